#pragma once

#include <string>
#include <variant>
#include <vector>

// How the progression analytics service names a progress.
enum class ProgressionStatus { Undefined, Start, Fail, Complete };

// The three kinds of full-screen and banner ads the reports tell apart.
enum class AdKind { Interstitial, RewardedVideo, Banner };

// What the progression analytics service records of an ad.
enum class AdAction { Loaded, Clicked, Shown };

// The attribution service's predefined level events.
enum class AttributionLevelEvent { LevelStart, LevelFail, LevelFinish };

// The attribution service's predefined ad events, for each ad kind.
enum class AttributionAdEvent { Load, Open, Close, Click, Show };

// A named parameter of an event, a text or a number; events keep their parameters in order, and a name may
// repeat.
struct EventParameter {
    std::string name;
    std::variant<std::string, double> value;
};
using EventParameters = std::vector<EventParameter>;

const char* ProgressionStatusName(ProgressionStatus status);
const char* AdKindName(AdKind kind);
const char* AdActionName(AdAction action);
const char* AttributionLevelEventName(AttributionLevelEvent event);
const char* AttributionAdEventName(AttributionAdEvent event);
