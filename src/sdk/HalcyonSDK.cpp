/*
 * Turns each report of the game into calls on up to four local services: progression analytics,
 * attribution, event analytics and the social SDK. Level reports meet in TrackProgress and ad
 * reports of the three ad kinds in TrackAd, where small mapping functions translate the game's
 * enums into each service's own; an empty result means that the service is skipped. Calls to event
 * analytics wait on HalcyonSDKBehaviour::eventAnalyticsReady, while the other services are called
 * without that check. The latest started level lives in the preference store, and later custom
 * events read it back as their level index.
 */
#include "sdk/HalcyonSDK.h"

#include <optional>

#include "engine/core/Engine.h"
#include "engine/store/PreferenceStore.h"
#include "sdk/HalcyonSDKBehaviour.h"
#include "sdk/LocalAttribution.h"
#include "sdk/LocalEventAnalytics.h"
#include "sdk/LocalProgressionAnalytics.h"
#include "sdk/LocalSocialSdk.h"

namespace {

using Tracking = HalcyonSDK::Tracking;

constexpr const char* APP_OPEN_PLACEMENT = "AppOpenAd";
constexpr const char* APP_OPEN_FORMAT = "appOpen";
constexpr const char* REVENUE_CURRENCY = "USD";
// Social app events go out for the first levels and then every tenth one, up to this level.
constexpr std::int32_t SOCIAL_FIRST_LEVELS_BELOW = 6;
constexpr std::int32_t SOCIAL_LEVEL_STRIDE = 10;
constexpr std::int32_t SOCIAL_LAST_LEVEL = 100;

// Gives nullopt for a value outside the three enumerators, such as one cast from an integer;
// TrackProgress then leaves attribution out but still reports to the other services.
std::optional<AttributionLevelEvent> AttributionEventOf(Tracking::ProgressEvent progressEvent) {
    switch (progressEvent) {
        case Tracking::ProgressEvent::Start:
            return AttributionLevelEvent::LevelStart;
        case Tracking::ProgressEvent::Fail:
            return AttributionLevelEvent::LevelFail;
        case Tracking::ProgressEvent::Complete:
            return AttributionLevelEvent::LevelFinish;
    }
    return std::nullopt;
}

std::optional<AttributionAdEvent> AttributionEventOf(Tracking::AdEvent adEvent) {
    switch (adEvent) {
        case Tracking::AdEvent::Load:
            return AttributionAdEvent::Load;
        case Tracking::AdEvent::Open:
            return AttributionAdEvent::Open;
        case Tracking::AdEvent::Close:
            return AttributionAdEvent::Close;
        case Tracking::AdEvent::Click:
            return AttributionAdEvent::Click;
        case Tracking::AdEvent::Show:
            return AttributionAdEvent::Show;
    }
    return std::nullopt;
}

// What the progression analytics service hears of an ad event: loads, clicks, and shows of full-screen ads.
std::optional<AdAction> ProgressionActionOf(Tracking::AdEvent adEvent, AdKind kind) {
    switch (adEvent) {
        case Tracking::AdEvent::Load:
            return AdAction::Loaded;
        case Tracking::AdEvent::Click:
            return AdAction::Clicked;
        case Tracking::AdEvent::Show:
            // A banner show is dropped for progression analytics only: TrackAd maps the same event
            // a second time for attribution, which does hear of it.
            return kind == AdKind::Banner ? std::nullopt : std::optional(AdAction::Shown);
        case Tracking::AdEvent::Open:
        case Tracking::AdEvent::Close:
            // Open and Close fall through to the empty result, so attribution alone hears of them.
            break;
    }
    return std::nullopt;
}

// Each service has its own mapping and its own check, so an event can reach one, both or neither.
// sdkName goes to attribution only; the progression call has no place for it.
void TrackAd(AdKind kind, Tracking::AdEvent adEvent, const std::string& sdkName, const std::string& network,
             const std::string& placement) {
    if (const std::optional<AdAction> action = ProgressionActionOf(adEvent, kind)) {
        LocalProgressionAnalytics::AdEvent(*action, kind, network, placement);
    }
    if (const std::optional<AttributionAdEvent> event = AttributionEventOf(adEvent)) {
        LocalAttribution::AdEvent(kind, *event, sdkName, network, placement);
    }
}

// Joins the four parts with colons, so "shop", "coins", "button", "tap" become
// "shop:coins:button:tap". Empty parts keep their colons, and a colon inside a part is not
// escaped.
std::string JoinedId(const std::string& eventName, const std::string& category, const std::string& element,
                     const std::string& action) {
    return eventName + ":" + category + ":" + element + ":" + action;
}

}  // namespace

std::int32_t HalcyonSDK::ActiveTestGroupIndex() {
    const HalcyonSDKBehaviour* behaviour = HalcyonSDKBehaviour::Instance();
    // The behaviour's own field starts at 1, so with a live instance this reads 1 until a test
    // group has been looked up.
    return behaviour != nullptr ? behaviour->activeTestGroupIndex : 0;
}

std::optional<HalcyonTestGroupSettings> HalcyonSDK::ActiveTestGroupSettings() {
    const HalcyonSDKBehaviour* behaviour = HalcyonSDKBehaviour::Instance();
    // The caller gets a copy; changing it does not alter the settings the behaviour works with.
    return behaviour != nullptr ? std::optional(behaviour->activeTestGroupSettings) : std::nullopt;
}

std::int32_t HalcyonSDK::LastLevelStartIndexReceived() {
    engine::Engine* current = engine::Engine::Current();
    // Without an engine the answer is the same 0 as for a player who has started no level, so
    // callers cannot tell the two apart.
    return current != nullptr ? current->preferences().GetInt(LAST_LEVEL_START_KEY, 0) : 0;
}

void HalcyonSDK::SetLastLevelStartIndexReceived(std::int32_t level) {
    if (engine::Engine* current = engine::Engine::Current()) {
        current->preferences().SetInt(LAST_LEVEL_START_KEY, level);
        current->preferences().Save();
    }
}

void Tracking::TrackLevelStart(std::int32_t level, const std::string& param1, const std::string& param2) {
    // Stored before the reports go out, so that a TrackEvent made from here on carries this level.
    // Completing or failing a level leaves the stored number alone.
    SetLastLevelStartIndexReceived(level);
    // param1 becomes a present eventName even when it is empty, so the level id fallback of
    // TrackProgress does not apply to calls made through here.
    TrackProgress(ProgressEvent::Start, level, param1, param2);
}

void Tracking::TrackLevelComplete(std::int32_t level, const std::string& param1, const std::string& param2) {
    TrackProgress(ProgressEvent::Complete, level, param1, param2);
}

void Tracking::TrackLevelFail(std::int32_t level, const std::string& param1, const std::string& param2) {
    TrackProgress(ProgressEvent::Fail, level, param1, param2);
}

void Tracking::TrackProgress(ProgressEvent progressEvent, std::int32_t level,
                             const std::optional<std::string>& eventName, const std::string& details) {
    // For level 7 and Start, levelId is "Level_7" and progress is "Start"; the event names below
    // are then "Level_7_Start" and "Level_Start".
    const std::string levelId = "Level_" + std::to_string(level);
    // Only an absent name falls back to the level id. An empty string is kept, and event analytics
    // and attribution then receive an empty element name.
    const std::string elementName = eventName.value_or(levelId);
    const std::string progress = ProgressWord(progressEvent);
    const std::optional<AttributionLevelEvent> attributionEvent = AttributionEventOf(progressEvent);

    if (engine::Engine* current = engine::Engine::Current()) {
        current->log().Info("Track Progress:" + progress);
    }
    if (HalcyonSDKBehaviour::eventAnalyticsReady) {
        LocalEventAnalytics::LogEvent(levelId + "_" + progress, {{"eventName", elementName},
                                                                 {"progressType", progress},
                                                                 {"levelId", levelId},
                                                                 {"details", details}});
        // The second event has the same name for all levels and carries the number as a parameter,
        // so progress can be counted across levels as well as for one level.
        LocalEventAnalytics::LogEvent("Level_" + progress, {{"Level_Index", std::to_string(level)}});
    }
    const ProgressionStatus status = GetProgressionStatus(progressEvent);
    // Here absent and empty are treated alike, unlike in elementName above: both send the status
    // with the level id alone, and details is left out.
    if (!eventName || eventName->empty()) {
        LocalProgressionAnalytics::ProgressionEvent(status, levelId);
    } else {
        LocalProgressionAnalytics::ProgressionEvent(status, levelId, *eventName, details);
    }
    if (attributionEvent) {
        LocalAttribution::LevelEvent(*attributionEvent, elementName, levelId);
    }
    // Called for every progress report; the level filter sits inside LogSocialAppEvent.
    LogSocialAppEvent(progress, level);
}

void Tracking::TrackEvent(const std::string& eventName) {
    LocalProgressionAnalytics::DesignEvent(eventName);
    LocalAttribution::CustomEvent(eventName);
    if (HalcyonSDKBehaviour::eventAnalyticsReady) {
        LocalEventAnalytics::LogEvent(eventName,
                                      {{"Level_Index", std::to_string(LastLevelStartIndexReceived())}});
    }
}

void Tracking::TrackEvent(const std::string& eventName, const std::string& category,
                          const std::string& element, const std::string& action) {
    // Progression analytics takes the four parts as one joined id, while attribution and event
    // analytics receive them separately.
    LocalProgressionAnalytics::DesignEvent(JoinedId(eventName, category, element, action));
    LocalAttribution::CustomEvent(eventName, category, element, action);
    if (HalcyonSDKBehaviour::eventAnalyticsReady) {
        LocalEventAnalytics::LogEvent(eventName,
                                      {{"Level_Index", std::to_string(LastLevelStartIndexReceived())},
                                       {"Category", category},
                                       {"Element", element},
                                       {"Action", action}});
    }
}

void Tracking::TrackSetUserProperty(const std::string& pname, const std::string& value) {
    // Only event analytics receives user properties. One set before the service is ready is
    // dropped and not sent later, so a caller that needs it has to set it again.
    if (HalcyonSDKBehaviour::eventAnalyticsReady) {
        LocalEventAnalytics::SetUserProperty(pname, value);
    }
}

void Tracking::TrackEventCount(const std::string& eventName, const std::string& category,
                               const std::string& element, const std::string& action, float value) {
    LocalProgressionAnalytics::DesignEvent(JoinedId(eventName, category, element, action), value);
    // The unit string is what sets a count apart from a duration in the attribution report; the
    // progression id is built the same way for both. Event analytics is not told of either.
    LocalAttribution::CustomUserEvent(eventName, category, element, action, value, "count");
}

void Tracking::TrackEventDuration(const std::string& eventName, const std::string& category,
                                  const std::string& element, const std::string& action, double value) {
    LocalProgressionAnalytics::DesignEvent(JoinedId(eventName, category, element, action), value);
    LocalAttribution::CustomUserEvent(eventName, category, element, action, value, "seconds");
}

Tracking::ProgressionStatus Tracking::GetProgressionStatus(ProgressEvent progressEvent) {
    switch (progressEvent) {
        case ProgressEvent::Start:
            return ProgressionStatus::Start;
        case ProgressEvent::Fail:
            return ProgressionStatus::Fail;
        case ProgressEvent::Complete:
            return ProgressionStatus::Complete;
    }
    // Reached only by a value outside the enumerators. TrackProgress still sends a progression
    // event then, with the status Undefined.
    return ProgressionStatus::Undefined;
}

std::string Tracking::ProgressWord(ProgressEvent progressEvent) {
    switch (progressEvent) {
        case ProgressEvent::Start:
            return "Start";
        case ProgressEvent::Fail:
            return "Fail";
        case ProgressEvent::Complete:
            return "Complete";
    }
    return {};
}

void Tracking::LogSocialAppEvent(const std::string& progress, std::int32_t level) {
    // Levels 1 to 5 pass by the first test, and 10, 20 and so on by the second; 25 passes neither.
    const bool counted = level < SOCIAL_FIRST_LEVELS_BELOW || level % SOCIAL_LEVEL_STRIDE == 0;
    // The lower bound is needed because 0 and negative levels would pass the counted test: 0 is
    // below 6 and also divisible by 10. Level 110 is a multiple of ten but is stopped by the upper
    // bound.
    if (level < 1 || level > SOCIAL_LAST_LEVEL || !counted) {
        return;
    }
    LocalSocialSdk::LogAppEvent("Level_" + std::to_string(level) + "_" + progress);
}

void Tracking::TrackInterstitial(AdEvent adEvent, const std::string& sdkName, const std::string& network,
                                 const std::string& placement) {
    TrackAd(AdKind::Interstitial, adEvent, sdkName, network, placement);
}

void Tracking::TrackRewarded(AdEvent adEvent, const std::string& sdkName, const std::string& network,
                             const std::string& placement) {
    TrackAd(AdKind::RewardedVideo, adEvent, sdkName, network, placement);
}

void Tracking::TrackBanner(AdEvent adEvent, const std::string& sdkName, const std::string& network,
                           const std::string& placement) {
    TrackAd(AdKind::Banner, adEvent, sdkName, network, placement);
}

void Tracking::TrackAppOpenAds(double revenue) {
    // App-open ads skip TrackAd and reach attribution alone, as a single impression with its
    // revenue in US dollars. The one network constant fills two neighbouring arguments, so take
    // care with their order when editing.
    LocalAttribution::AdImpression(APP_OPEN_FORMAT, APP_OPEN_AD_NETWORK, APP_OPEN_AD_NETWORK,
                                   APP_OPEN_PLACEMENT, revenue, REVENUE_CURRENCY);
}
