#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "rules/RulesTypes.h"
#include "rules/Solver.h"

namespace engine {
class Animator;
class GameObject;
class Text;
}  // namespace engine

class ClickChecker;
class HintSearch;
class Level;
class StackLayer;
class UIMaskController;

// The in-play screen's hint. A tap looks for the fewest moves that win from the board as it stands, on a
// thread of its own, and shows the first of them: the finger points at the layer to lift and, once it is up,
// at the plate to drop it on, until the player's taps take another way. A hint costs its price in coins,
// taken only when one is shown; none is shown during a tutorial, without the coins, or when no win is found
// within the moves left and the search's time.
class HintButton final : public engine::Component {
  public:
    static constexpr const char* NO_WIN_MESSAGE = "No winning move from here";
    static constexpr const char* TUTORIAL_MESSAGE = "No hints during a tutorial";
    static constexpr const char* THINKING_MESSAGE = "Thinking...";
    // The search gives up, undecided, this long after it began, on the unscaled clock (unless it is waited
    // for).
    static constexpr double SEARCH_SECONDS = 1.0;
    // The boards a search may keep: bounds its memory, and its time where it is waited for.
    static constexpr std::uint64_t SEARCH_STATES = 1'000'000;
    // A hint asked for while the last move is still coming to rest waits for it this long at most.
    static constexpr double SETTLE_SECONDS = 5.0;
    // A message stays up this long.
    static constexpr double MESSAGE_SECONDS = 2.5;

    // Coins a hint costs.
    std::int32_t price = 100;
    // Wait for the search in the frame after the tap, bounded by SEARCH_STATES alone (headless runs).
    bool waitForSearch = false;
    // The tutorials' finger: its highlight, which keeps it over the point it shows, and its animator.
    engine::Ref<UIMaskController> finger;
    engine::Ref<engine::Animator> fingerAnimator;
    // The price on the button, and the line under it that says why no hint shows.
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Text> messageText;

    HintButton();
    ~HintButton() override;

    void HintButtonClick();
    // The move the finger shows, none while no hint is shown.
    const std::optional<rules::Move>& shownHint() const { return shown_; }
    // A hint has been asked for and is still on its way.
    bool searching() const { return phase_ == Phase::WaitingForRest || phase_ == Phase::Searching; }
    // The point of the board the finger shows, as it is now; none while it is hidden.
    std::optional<glm::vec3> pointedAt() const;
    // What the line under the button says now; empty when it says nothing.
    std::string message() const;

    static std::string CostMessage(std::int32_t price);

  private:
    enum class Phase { Idle, WaitingForRest, Searching, PointingAtLayer, PointingAtPlate };

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    void StartSearchWhenAtRest(Level& level);
    void RevealWhenFound(Level& level, ClickChecker& taps);
    void Reveal(Level& level, ClickChecker& taps, const rules::SolveResult& result);
    // The finger starts at the plate when the hint's layer is already up.
    void StartFromTheLift(ClickChecker& taps, const StackLayer& hinted);
    void Follow(Level& level, ClickChecker& taps);
    void PointAt(const Level& level);
    // Shows the finger over `target` moved by `offset`, tapping from the moment it appears.
    void ShowFinger(engine::GameObject& target, const glm::vec3& offset);
    void Dismiss();
    void Say(const std::string& text);
    bool TutorialRunning(const ClickChecker& taps) const;

    Phase phase_ = Phase::Idle;
    std::unique_ptr<HintSearch> search_;
    // Unscaled time at which the hint was asked for, and the step count then.
    double askedAt_ = 0.0;
    std::int32_t askedAtStep_ = 0;
    std::optional<rules::Move> shown_;
    engine::Ref<StackLayer> hintedLayer_;
    double messageUntil_ = 0.0;
};
