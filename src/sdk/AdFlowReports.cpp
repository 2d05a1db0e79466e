/*
 * Turns the steps of showing an ad into named analytics events. Most reports start from the same
 * three parameters and append their own, while impressions build a separate list. All of them
 * leave through one function that drops the event, without queueing it, while analytics is not
 * ready.
 */
#include "sdk/AdFlowReports.h"

#include <cstdio>

#include "sdk/HalcyonSDK.h"
#include "sdk/HalcyonSDKBehaviour.h"
#include "sdk/LocalEventAnalytics.h"
#include "sdk/RevenueFix.h"

namespace {

EventParameters Common(const char* adType, const std::string& placement) {
    // The level is read when the report is built, so it is the last level start received by then,
    // not necessarily the one at which the ad was requested.
    return {{"Ad_Type", adType},
            {"Level_Index", std::to_string(HalcyonSDK::LastLevelStartIndexReceived())},
            {"Placement", placement}};
}

void Send(const std::string& name, const EventParameters& parameters) {
    if (HalcyonSDKBehaviour::eventAnalyticsReady) {
        LocalEventAnalytics::LogEvent(name, parameters);
    }
}

}  // namespace

std::string AdFlowReports::FormatResponseTime(double seconds) {
    // printf's "C" locale rules hold here: the game never switches the process's locale.
    char text[64];
    // Four decimals, rounded: 1.23456 seconds becomes "1.2346".
    std::snprintf(text, sizeof text, "%.4f", seconds);
    return text;
}

void AdFlowReports::Opportunity(const char* adType, const std::string& placement) {
    Send("Ad_Opp", Common(adType, placement));
}

void AdFlowReports::Request(const char* adType, const std::string& placement) {
    Send("Ad_Req", Common(adType, placement));
}

void AdFlowReports::ResponseOnClose(const char* adType, const std::string& placement,
                                    const std::optional<AdImpressionData>& impression, double responseTime) {
    EventParameters parameters = Common(adType, placement);
    // Wrapping adType in a string compares the text; two char pointers would compare addresses.
    if (std::string(adType) == INTERSTITIAL) {
        parameters.push_back({"Placement", placement});
    }
    parameters.push_back({"Reason", "Filled"});
    // An absent impression record still yields the parameter, so the list keeps its shape.
    parameters.push_back({"Ad_Network", impression ? impression->adNetwork : UNKNOWN});
    parameters.push_back({"Resp_Time", FormatResponseTime(responseTime)});
    Send("Ad_Resp", parameters);
}

void AdFlowReports::ResponseOnShowFailure(const char* adType, const std::string& placement, int errorCode,
                                          double responseTime) {
    EventParameters parameters = Common(adType, placement);
    // Shares the "Ad_Resp" name with closed ads; here the reason is the error code as decimal
    // text, and no network is added.
    parameters.push_back({"Reason", std::to_string(errorCode)});
    parameters.push_back({"Resp_Time", FormatResponseTime(responseTime)});
    Send("Ad_Resp", parameters);
}

void AdFlowReports::Impression(const std::string& platform, const AdImpressionData& impression) {
    const auto orUnknown = [](const std::string& text) { return text.empty() ? std::string(UNKNOWN) : text; };
    // Only the source and unit names fall back to "Unknown" when empty; the format is sent as it
    // stands, and the revenue passes through RevenueFix first.
    Send("ad_impression", {{"ad_platform", platform},
                           {"ad_source", orUnknown(impression.adNetwork)},
                           {"ad_unit_name", orUnknown(impression.adUnit)},
                           {"ad_format", impression.adFormat},
                           {"currency", "USD"},
                           {"value", RevenueFix::Apply(impression.revenue)}});
}
