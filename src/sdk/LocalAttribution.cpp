/*
 * Writes attribution calls as entries in the analytics record, each led by an "event" key that
 * tells the kinds apart. The class holds no state, so entries depend only on the arguments and
 * follow the order of the calls. StartMediation is the one call that also acts on another object:
 * after its entry it starts the mediation SDK it was given.
 */
#include "sdk/LocalAttribution.h"

#include <nlohmann/json.hpp>

#include "sdk/AnalyticsRecordFile.h"

std::optional<std::int32_t> LocalAttribution::LookUpTestGroup(std::optional<std::int32_t> configured) {
    // A failed lookup is recorded too, with a null group: 1 gives "group": 1, and no value gives
    // "group": null. Both branches are made ordered_json because the conditional needs one common
    // type.
    AnalyticsRecordFile::Append(SERVICE, {{"event", "testGroup"},
                                          {"group", configured ? nlohmann::ordered_json(*configured)
                                                               : nlohmann::ordered_json(nullptr)}});
    return configured;
}

void LocalAttribution::StartMediation(AdMediation& mediation, const std::string& appKey,
                                      const MediationAdUnits& units) {
    // An empty key leaves no entry and no start, so a "mediationStart" entry means that Start was
    // called.
    if (appKey.empty()) {
        return;
    }
    // Appended before Start, so this entry precedes whatever the mediation causes to be recorded
    // while starting. The entry tells which ad units were asked for, but leaves out the app key.
    AnalyticsRecordFile::Append(SERVICE, {{"event", "mediationStart"},
                                          {"sdkName", mediation.Name()},
                                          {"banner", units.banner},
                                          {"interstitial", units.interstitial},
                                          {"rewardedVideo", units.rewardedVideo},
                                          {"offerwall", units.offerwall}});
    // LocalMediation only notes the request here and reports itself started in its next Update, so
    // its ads cannot be loaded straight after this returns.
    mediation.Start(appKey, units);
}

void LocalAttribution::StartAdQualityMonitor(const std::string& appKey) {
    // The key only decides whether the entry is written; its value is not recorded.
    if (!appKey.empty()) {
        AnalyticsRecordFile::Append(SERVICE, {{"event", "adQualityStart"}});
    }
}

void LocalAttribution::LevelEvent(AttributionLevelEvent event, const std::string& elementName,
                                  const std::string& elementId) {
    // The event name comes from the enum, while the element's name and id are passed through
    // unchanged.
    AnalyticsRecordFile::Append(SERVICE, {{"event", AttributionLevelEventName(event)},
                                          {"elementName", elementName},
                                          {"elementId", elementId}});
}

void LocalAttribution::CustomEvent(const std::string& name) {
    // Shares the event "custom" with the longer overload, but has no category, element or action
    // keys, so a reader of the record must allow for their absence.
    AnalyticsRecordFile::Append(SERVICE, {{"event", "custom"}, {"name", name}});
}

void LocalAttribution::CustomEvent(const std::string& name, const std::string& category,
                                   const std::string& element, const std::string& action) {
    AnalyticsRecordFile::Append(SERVICE, {{"event", "custom"},
                                          {"name", name},
                                          {"category", category},
                                          {"element", element},
                                          {"action", action}});
}

void LocalAttribution::CustomUserEvent(const std::string& name, const std::string& category,
                                       const std::string& element, const std::string& action, double value,
                                       const std::string& unit) {
    // A separate event, "customUser", marks entries that carry a measurement. The value stays a
    // number with its unit beside it, for example 12.5 and "seconds".
    AnalyticsRecordFile::Append(SERVICE, {{"event", "customUser"},
                                          {"name", name},
                                          {"category", category},
                                          {"element", element},
                                          {"action", action},
                                          {"value", value},
                                          {"unit", unit}});
}

void LocalAttribution::AdEvent(AdKind kind, AttributionAdEvent event, const std::string& sdkName,
                               const std::string& network, const std::string& placement) {
    // The kind and the step are joined by a dot into one event name. The kind is turned into a
    // std::string first so that + joins text.
    AnalyticsRecordFile::Append(
        SERVICE, {{"event", std::string(AdKindName(kind)) + "." + AttributionAdEventName(event)},
                  {"sdkName", sdkName},
                  {"network", network},
                  {"placement", placement}});
}

void LocalAttribution::AdImpression(const std::string& adFormat, const std::string& sdkName,
                                    const std::string& network, const std::string& placement, double revenue,
                                    const std::string& currency) {
    // Revenue is stored as a number and the currency under its own key, so amounts can be added up
    // only among entries of the same currency.
    AnalyticsRecordFile::Append(SERVICE, {{"event", "adImpression"},
                                          {"adFormat", adFormat},
                                          {"sdkName", sdkName},
                                          {"network", network},
                                          {"placement", placement},
                                          {"revenue", revenue},
                                          {"currency", currency}});
}
