#include <array>
#include <stdexcept>

#include "tutorial/TutorialScript.h"

namespace {

constexpr double FIRST_STEP_DELAY = 1.0;
constexpr double TUTORIAL_1_STEP_DELAY = 0.3;
constexpr double NEXT_STEP_DELAY = 0.6;
constexpr const char* TURN_THE_TABLE = "Drag to turn the table";

// A step with a panel pointing at a layer, its finger cue and the lists it makes tappable.
TutorialStep Point(std::string text, StepTarget target, FingerCue finger,
                   std::vector<std::int32_t> tappable) {
    TutorialStep step;
    step.text = std::move(text);
    step.target = target;
    step.finger = finger;
    step.tappable = std::move(tappable);
    return step;
}

// A step that points at where the layer lifted from `from` goes, and glides the move there.
TutorialStep Drop(std::string text, StepTarget from, StepTarget target, FingerCue finger,
                  std::vector<std::int32_t> tappable) {
    TutorialStep step = Point(std::move(text), target, finger, std::move(tappable));
    step.movesFrom = from;
    return step;
}

// The first step of a script that reads the level as it shows.
TutorialStep Opening(std::string text, FingerCue finger) {
    TutorialStep step = Point(std::move(text), {1, 0}, finger, {1});
    step.fetchLevel = true;
    return step;
}

// The hint to turn the table, over its middle; the next touch ends the tutorial as `end` says.
TutorialStep TurnTheTable(TutorialEnd end) {
    TutorialStep step;
    step.text = TURN_THE_TABLE;
    step.finger = FingerCue::LeftRight;
    step.endsOnTouch = end;
    return step;
}

// A step without a panel that ends the tutorial as it comes due.
TutorialStep Ending(TutorialEnd end) {
    TutorialStep step;
    step.endsNow = end;
    return step;
}

// Tutorial 1, level 1: the move. Its first layers can be tapped from the level's start, so its first step
// changes nothing. Both are pink, so that either of them can be lifted onto the other and the cake still
// comes out right; the lift of the last layer ends it, and the cake is finished on the layers its steps made
// tappable.
TutorialScript First() {
    TutorialStep drop =
        Drop("Now tap the other pink layer to stack them", {1, 0}, {1, 1}, FingerCue::Tap, {1});
    drop.fetchLevel = true;
    return {1,
            "EnableTutorial01",
            std::nullopt,
            TUTORIAL_1_STEP_DELAY,
            {Point("Tap the pink layer to lift it", {1, 0}, FingerCue::None, {}), std::move(drop),
             Point("Well done! Now lift the yellow layer", {2, 0}, FingerCue::Tap, {2}),
             Drop("Put it on top of the cake", {2, 0}, {1, 0}, FingerCue::TapTrigger, {3}),
             Point("Lift the green layer, then put it on the cake", {4, 0}, FingerCue::Tap, {4}),
             Ending(TutorialEnd::Record)}};
}

// Tutorial 2, level 2: the move again, then turning the table, which is free from the hint on.
TutorialScript Second() {
    TutorialStep turn = TurnTheTable(TutorialEnd::RecordWithBoard);
    turn.freeRotation = true;
    return {
        2,
        "EnableTutorial02",
        FIRST_STEP_DELAY,
        NEXT_STEP_DELAY,
        {Opening("Tap the orange layer", FingerCue::Tap),
         Drop("Now tap the blue layer to stack it", {1, 0}, {2, 0}, FingerCue::Tap, {2}), std::move(turn)}};
}

// Tutorials 3 and 4: a lift and a drop, then the hint to turn the table, which the next touch ends. Tutorial
// 3 takes the taught layers out of play while the hint shows; tutorial 4 leaves them.
TutorialScript LiftDropTurn(std::int32_t number, std::string lift, std::string drop, bool freezeTaught) {
    TutorialStep turn = TurnTheTable(TutorialEnd::Complete);
    if (freezeTaught) {
        turn.untappable = {1, 2};
    }
    return {
        number,
        "EnableTutorial03",
        FIRST_STEP_DELAY,
        NEXT_STEP_DELAY,
        {Opening(std::move(lift), FingerCue::Tap), Drop(std::move(drop), {1, 0}, {2, 0}, FingerCue::Tap, {2}),
         std::move(turn), Ending(TutorialEnd::Complete)}};
}

// Tutorials 5 to 7: a lift and a drop; the drop ends them.
TutorialScript LiftDrop(std::int32_t number, std::string lift, std::string drop) {
    return {number,
            "EnableTutorial03",
            FIRST_STEP_DELAY,
            NEXT_STEP_DELAY,
            {Opening(std::move(lift), FingerCue::None),
             Drop(std::move(drop), {1, 0}, {2, 0}, FingerCue::None, {2}), Ending(TutorialEnd::Complete)}};
}

std::array<TutorialScript, 7> AllScripts() {
    return {
        First(),
        Second(),
        LiftDropTurn(3, "Tap the pink layer", "Put it on the two pink layers: three in a row make candy",
                     true),
        LiftDropTurn(4, "Tap the yellow layer: its chain lifts the green one too",
                     "Put them both on the blue layer", false),
        LiftDrop(5, "Tap the layer under the finger", "Now tap where it goes"),
        LiftDrop(6, "Tap the green layer: it carries a key",
                 "Finish the cake on the yellow layer: its key opens the lock"),
        LiftDrop(7, "Tap the pink layer", "Finish a cake on the purple layer: the bees fly off"),
    };
}

}  // namespace

std::size_t TutorialScript::PanelCount() const {
    std::size_t count = 0;
    while (count < steps.size() && !steps[count].text.empty()) {
        ++count;
    }
    return count;
}

const TutorialScript& TutorialScript::Of(std::int32_t number) {
    static const std::array<TutorialScript, 7> scripts = AllScripts();
    if (number < 1 || number > static_cast<std::int32_t>(scripts.size())) {
        throw std::out_of_range("no tutorial " + std::to_string(number));
    }
    return scripts[static_cast<std::size_t>(number - 1)];
}
