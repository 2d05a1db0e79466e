/*
 * Maps the enumerators that the SDK classes share to fixed texts for logs and reports. Each
 * function returns a string literal, so the pointer stays valid for the whole run and nobody frees
 * it. The switches have no default case, which lets a compiler warn when a new enumerator is left
 * without a name.
 */
#include "sdk/SdkTypes.h"

const char* ProgressionStatusName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start:
            return "start";
        case ProgressionStatus::Fail:
            return "fail";
        case ProgressionStatus::Complete:
            return "complete";
        // Leaves the switch to share the final return with values outside the enumeration, so this
        // function never gives an empty text, unlike the others here.
        case ProgressionStatus::Undefined:
            break;
    }
    return "undefined";
}

const char* AdKindName(AdKind kind) {
    switch (kind) {
        case AdKind::Interstitial:
            return "interstitial";
        case AdKind::RewardedVideo:
            return "rewardedVideo";
        case AdKind::Banner:
            return "banner";
    }
    // Reached only by a value cast from outside the enumeration.
    return "";
}

const char* AdActionName(AdAction action) {
    switch (action) {
        case AdAction::Loaded:
            return "loaded";
        case AdAction::Clicked:
            return "clicked";
        case AdAction::Shown:
            return "shown";
    }
    return "";
}

const char* AttributionLevelEventName(AttributionLevelEvent event) {
    switch (event) {
        case AttributionLevelEvent::LevelStart:
            return "levelStart";
        case AttributionLevelEvent::LevelFail:
            return "levelFail";
        case AttributionLevelEvent::LevelFinish:
            return "levelFinish";
    }
    return "";
}

const char* AttributionAdEventName(AttributionAdEvent event) {
    switch (event) {
        case AttributionAdEvent::Load:
            return "load";
        case AttributionAdEvent::Open:
            return "open";
        case AttributionAdEvent::Close:
            return "close";
        case AttributionAdEvent::Click:
            return "click";
        case AttributionAdEvent::Show:
            return "show";
    }
    return "";
}
