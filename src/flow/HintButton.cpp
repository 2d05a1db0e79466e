/*
 * Carries one hint at a time through a chain of phases. A tap that passes the checks notes the
 * time and the step count; the board is then copied once it is at rest, the copy is searched, and
 * the first move found becomes a finger over a layer and later over a plate. Update moves the
 * chain along each frame and drops the hint as soon as play ends or the step count changes. Coins
 * are checked at the tap but taken only in Reveal. Messages run on their own timer, apart from the
 * phases.
 */
#include "flow/HintButton.h"

#include "board/ClickChecker.h"
#include "board/Level.h"
#include "board/LiveBoardState.h"
#include "board/StackLayer.h"
#include "board/StackPosition.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "flow/CurrencyManager.h"
#include "flow/GameManager.h"
#include "flow/HintSearch.h"
#include "flow/LevelManager.h"
#include "flow/OwnButton.h"
#include "sdk/HalcyonSDK.h"
#include "tutorial/FingerAnimations.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/UIMaskController.h"

namespace {

// The analytics event of every hint shown.
constexpr const char* HINT_SHOWN_EVENT = "Hint_Shown";

// Null outside the Gameplay state as well as without a manager, so a single null test in the
// callers covers a level that has ended.
GameManager* GameInPlay() {
    GameManager* game = GameManager::instance();
    return game != nullptr && game->currentState == GameManager::GameState::Gameplay ? game : nullptr;
}

Level* PlayedLevel(const GameManager& game) {
    const Kestrel::LevelManager* levels = game.levelManager.get();
    return levels != nullptr ? levels->GetCurrentLevel() : nullptr;
}

// Null for an index outside the level's plates and also for an empty reference, so callers have
// one case to check.
StackPosition* PlateAt(const Level& level, std::int32_t plate) {
    const auto index = static_cast<std::size_t>(plate);
    return plate >= 0 && index < level.stackPositions.size() ? level.stackPositions[index].get() : nullptr;
}

// The layer a tap on stack order `order` of the plate finds: the first, bottom up, that carries it.
StackLayer* LayerTappedBy(const StackPosition& plate, std::int32_t order) {
    for (const engine::Ref<StackLayer>& layer : plate.GetStackLayers()) {
        if (layer && layer->currentStackOrder == order) {
            return layer.get();
        }
    }
    return nullptr;
}

}  // namespace

// Both are defined here because the header only declares HintSearch, and the unique_ptr member
// needs the complete type to destroy it.
HintButton::HintButton() = default;
HintButton::~HintButton() = default;

std::string HintButton::CostMessage(std::int32_t price) {
    return "A hint costs " + std::to_string(price) + " coins";
}

std::string HintButton::message() const {
    const engine::Text* text = messageText.get();
    return text != nullptr && text->gameObject().activeSelf() ? text->text() : std::string();
}

void HintButton::Awake() {
    OwnButton::OnClick(*this, &HintButton::HintButtonClick);
}

// Leaves the phase at Idle, so a button that is enabled again starts fresh and accepts a new tap.
void HintButton::OnDisable() {
    search_.reset();
    Dismiss();
}

void HintButton::HintButtonClick() {
    GameManager* game = GameInPlay();
    Level* level = game != nullptr ? PlayedLevel(*game) : nullptr;
    ClickChecker* taps = game != nullptr ? game->clickChecker.get() : nullptr;
    // A hint already on its way or shown is not bought twice.
    if (level == nullptr || taps == nullptr || phase_ != Phase::Idle) {
        return;
    }
    if (TutorialRunning(*taps)) {
        Say(TUTORIAL_MESSAGE);
        return;
    }
    const CurrencyManager* coins = CurrencyManager::instance();
    if (coins == nullptr || coins->GetSoftAmount() < price) {
        Say(CostMessage(price));
        return;
    }
    askedAt_ = engine().time().unscaledTime();
    askedAtStep_ = level->currentSteps;
    // Set before the call below, which may go straight on to Searching when the board is already
    // at rest. Setting it afterwards would undo that step.
    phase_ = Phase::WaitingForRest;
    StartSearchWhenAtRest(*level);
}

// A tutorial counts as running when the click checker is in tutorial mode, or when one is due for
// the current level number even if that mode is not on.
bool HintButton::TutorialRunning(const ClickChecker& taps) const {
    if (taps.isTutorial) {
        return true;
    }
    const TutorialManager* tutorials = TutorialManager::instance();
    const GameManager* game = GameManager::instance();
    const Kestrel::LevelManager* levels = game != nullptr ? game->levelManager.get() : nullptr;
    return tutorials != nullptr && levels != nullptr && tutorials->IsTutorialDue(levels->GetLevelNumber());
}

void HintButton::Update() {
    // Handled before the Idle test, because a refusal such as the price message is shown while no
    // hint is under way. A value of 0 means that no message is waiting to be hidden.
    if (messageUntil_ > 0.0 && engine().time().unscaledTime() >= messageUntil_) {
        messageUntil_ = 0.0;
        if (engine::Text* text = messageText.get()) {
            text->gameObject().SetActive(false);
        }
    }
    if (phase_ == Phase::Idle) {
        return;
    }
    GameManager* game = GameInPlay();
    Level* level = game != nullptr ? PlayedLevel(*game) : nullptr;
    ClickChecker* taps = game != nullptr ? game->clickChecker.get() : nullptr;
    // The level has ended, or a move was made while the hint was on its way: it no longer fits the board.
    if (level == nullptr || taps == nullptr || level->currentSteps != askedAtStep_) {
        search_.reset();
        Dismiss();
        return;
    }
    switch (phase_) {
        case Phase::WaitingForRest:
            StartSearchWhenAtRest(*level);
            break;
        case Phase::Searching:
            RevealWhenFound(*level, *taps);
            break;
        case Phase::PointingAtLayer:
        case Phase::PointingAtPlate:
            Follow(*level, *taps);
            break;
        case Phase::Idle:
            break;
    }
}

// Tried once at the tap and then each frame, since a board still in motion yields no state.
// Counted from the tap, the wait ends after SETTLE_SECONDS: asked for at 10.0 s, the hint is
// dropped from 15.0 s on, and no coins are taken.
void HintButton::StartSearchWhenAtRest(Level& level) {
    std::optional<rules::BoardState> board = LiveBoardState(level);
    if (!board) {
        if (engine().time().unscaledTime() - askedAt_ >= SETTLE_SECONDS) {
            engine().log().Warning("The board did not come to rest for a hint");
            Dismiss();
        }
        return;
    }
    search_ = std::make_unique<HintSearch>(std::move(*board), SEARCH_STATES);
    // Restarts the clock for the search. If the board took 3 s to settle, the search still gets
    // its full SEARCH_SECONDS instead of having run out already.
    askedAt_ = engine().time().unscaledTime();
    phase_ = Phase::Searching;
    if (!waitForSearch) {
        Say(THINKING_MESSAGE);
    }
}

void HintButton::RevealWhenFound(Level& level, ClickChecker& taps) {
    // With `waitForSearch` set, neither the finished test nor the time limit applies, and Result
    // is asked for directly.
    if (!waitForSearch && !search_->Finished()) {
        if (engine().time().unscaledTime() - askedAt_ < SEARCH_SECONDS) {
            return;
        }
        search_->GiveUp();
    }
    // The result is held by value, so it outlives the search that is released on the next line.
    const rules::SolveResult result = search_->Result();
    search_.reset();
    Reveal(level, taps, result);
}

void HintButton::Reveal(Level& level, ClickChecker& taps, const rules::SolveResult& result) {
    if (!result.solvable || result.moves.empty()) {
        Dismiss();
        Say(NO_WIN_MESSAGE);
        return;
    }
    // Checked again because the balance may have changed between the tap and the end of the
    // search.
    CurrencyManager* coins = CurrencyManager::instance();
    if (coins == nullptr || coins->GetSoftAmount() < price) {
        Dismiss();
        Say(CostMessage(price));
        return;
    }
    const rules::Move& move = result.moves.front();
    const StackPosition* plate = PlateAt(level, move.plate);
    StackLayer* layer = plate != nullptr ? LayerTappedBy(*plate, move.order) : nullptr;
    if (layer == nullptr) {
        Dismiss();
        return;
    }
    // Paid only once the move has been matched to a layer on the board; each return above leaves
    // the coins alone.
    coins->RemoveMoney(price);
    HalcyonSDK::Tracking::TrackEvent(HINT_SHOWN_EVENT);
    shown_ = move;
    hintedLayer_ = *layer;
    // Must come before StartFromTheLift, which moves the phase on to PointingAtPlate when the
    // hinted layer is already up.
    phase_ = Phase::PointingAtLayer;
    StartFromTheLift(taps, *layer);
    if (engine::Text* text = messageText.get()) {
        text->gameObject().SetActive(false);
    }
    // The line was just hidden, so its timer is cleared too.
    messageUntil_ = 0.0;
    PointAt(level);
}

void HintButton::StartFromTheLift(ClickChecker& taps, const StackLayer& hinted) {
    const engine::GameObject* lifted = taps.currentObject.get();
    if (lifted == nullptr) {
        return;
    }
    if (lifted == &hinted.gameObject()) {
        phase_ = Phase::PointingAtPlate;
        return;
    }
    // Another layer is up: it goes back down, so that the finger's first tap lifts the hint's layer instead
    // of dropping it there.
    const StackLayer* liftedLayer = lifted->GetComponent<StackLayer>();
    if (const auto* plate = liftedLayer != nullptr
                                ? dynamic_cast<const StackPosition*>(liftedLayer->GetStackPosition())
                                : nullptr) {
        taps.PutBackFrom(*plate);
    }
}

// Runs each frame while the finger is up. Lifting the hinted layer moves the finger on to the
// plate; lifting another one, or letting go of the hinted one, ends the hint. With nothing lifted
// yet it goes on pointing at the layer.
void HintButton::Follow(Level& level, ClickChecker& taps) {
    const engine::GameObject* lifted = taps.currentObject.get();
    const StackLayer* layer = hintedLayer_.get();
    if (layer == nullptr) {
        Dismiss();
        return;
    }
    if (phase_ == Phase::PointingAtLayer && lifted != nullptr) {
        if (lifted != &layer->gameObject()) {
            // Another layer was lifted: the player goes another way.
            Dismiss();
            return;
        }
        phase_ = Phase::PointingAtPlate;
    } else if (phase_ == Phase::PointingAtPlate && lifted == nullptr) {
        // Dropped (the step count moves on next) or put back: either way the hint has been used.
        Dismiss();
        return;
    }
    PointAt(level);
}

void HintButton::PointAt(const Level& level) {
    if (!shown_) {
        return;
    }
    if (phase_ == Phase::PointingAtLayer) {
        if (StackLayer* layer = hintedLayer_.get()) {
            ShowFinger(layer->gameObject(), glm::vec3(0.0f, CAKE_LAYER_HEIGHT, 0.0f));
        }
        return;
    }
    if (StackPosition* plate = PlateAt(level, shown_->target)) {
        // On top of what the plate holds now.
        const auto height = static_cast<float>(plate->GetStackLayers().size()) * CAKE_LAYER_HEIGHT;
        // The plate's own height is subtracted because the offset is added to the plate's
        // position. With three layers on the plate, the finger points at a height of 3 *
        // CAKE_LAYER_HEIGHT, wherever the plate itself stands.
        ShowFinger(plate->gameObject(), glm::vec3(0.0f, height - plate->transform().position().y, 0.0f));
    }
}

void HintButton::ShowFinger(engine::GameObject& target, const glm::vec3& offset) {
    UIMaskController* highlight = finger.get();
    if (highlight == nullptr) {
        return;
    }
    highlight->Init(&target, offset, highlight->maskSize);
    // PointAt comes through here each frame, so the animation is started only when the finger goes
    // from hidden to shown. Playing it each time would hold it at its first frame.
    if (!highlight->gameObject().activeSelf()) {
        highlight->gameObject().SetActive(true);
        if (engine::Animator* animator = fingerAnimator.get()) {
            animator->Play(FingerAnimations::TAP_STATE, engine::Animator::BASE_LAYER, 0.0);
        }
    }
}

std::optional<glm::vec3> HintButton::pointedAt() const {
    const UIMaskController* highlight = finger.get();
    const engine::GameObject* target = highlight != nullptr ? highlight->PositionTransform.get() : nullptr;
    if (target == nullptr || !highlight->gameObject().activeSelf()) {
        return std::nullopt;
    }
    return target->transform().position() + highlight->Offset;
}

// Neither the search nor the message is touched. Callers with a search still running reset it
// themselves, and a message set right after this call stays up.
void HintButton::Dismiss() {
    phase_ = Phase::Idle;
    shown_.reset();
    hintedLayer_ = {};
    if (UIMaskController* highlight = finger.get()) {
        highlight->gameObject().SetActive(false);
    }
}

// A new message replaces the one showing and restarts the full MESSAGE_SECONDS.
void HintButton::Say(const std::string& text) {
    engine::Text* line = messageText.get();
    if (line == nullptr) {
        return;
    }
    line->SetText(text);
    line->gameObject().SetActive(true);
    messageUntil_ = engine().time().unscaledTime() + MESSAGE_SECONDS;
}
