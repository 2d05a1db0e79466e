#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the finger of a step does as the step shows.
enum class FingerCue {
    // It keeps the motion it has, the hover it starts with.
    None,
    // It plays "Finger_Tap".
    Tap,
    // It is handed the trigger "Tap", which leads into "Finger_Tap".
    TapTrigger,
    // It plays "Finger_LeftRightMovement", the hint to turn the table.
    LeftRight,
};

// How a tutorial ends, when one of its steps ends it.
enum class TutorialEnd {
    None,
    // The steps are hidden and the tutorial's key is stored; the board stays as the steps left it.
    Record,
    // As Record, and every layer and plate can be tapped.
    RecordWithBoard,
    // As RecordWithBoard, and the table can be turned again: TutorialCompleted.
    Complete,
};

// Names the layer a step points at: entry `index` of the level's layer list `list` (1 to 4).
struct StepTarget {
    std::int32_t list = 1;
    std::size_t index = 0;
};

// One step of a tutorial: what its panel says and where it points while it shows, and what showing it does.
// Steps past the last one with a text show no panel; they only have their effects.
struct TutorialStep {
    std::string text;
    // The layer the finger and the highlight sit on; none for a hint over the middle of the table.
    std::optional<StepTarget> target;
    // For a step that teaches a drop: the layer that the step before had the player lift, from which a
    // finger glides the move to the target.
    std::optional<StepTarget> movesFrom;
    // The level and its layer lists are read as this step shows.
    bool fetchLevel = false;
    FingerCue finger = FingerCue::None;
    // Layer lists (1 to 4) whose layers are made tappable, then those made untappable.
    std::vector<std::int32_t> tappable;
    std::vector<std::int32_t> untappable;
    // The player may turn the table from this step on.
    bool freeRotation = false;
    // How the tutorial ends as this step shows, and how it ends with the next touch on the screen.
    TutorialEnd endsNow = TutorialEnd::None;
    TutorialEnd endsOnTouch = TutorialEnd::None;
};

// One tutorial: its number, its timings and its steps, step i showing while i steps are completed.
struct TutorialScript {
    std::int32_t number = 0;
    // The name the step operation is called by after its delays.
    std::string stepOperation;
    // From Initialize to the first step; none shows it at once.
    std::optional<double> firstStepDelay;
    // From the tap that completes a step to the next step.
    double nextStepDelay = 0.0;
    std::vector<TutorialStep> steps;

    // The steps that show a panel: those with a text, which come first.
    std::size_t PanelCount() const;
    // The script of tutorial 1 to 7.
    static const TutorialScript& Of(std::int32_t number);
};
