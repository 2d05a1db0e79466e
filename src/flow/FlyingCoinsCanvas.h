#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

class PersistantCanvas;

// The win screen's reward: coin images burst out over the coin box, then fly one after another onto the
// coin counter, each crediting its coins as it lands. The flight is one tween sequence tied to this
// component, so coins still in the air when the screen goes are never credited.
class FlyingCoinsCanvas final : public engine::Component {
  public:
    static constexpr std::int32_t COINS_PER_IMAGE = 40;
    // Seconds between the returns of two coins in a row.
    static constexpr double RETURN_STAGGER = 0.05;
    static constexpr float BURST_SCALE = 2.0f;

    // The coin counter the coins fly to; where it is, is read once per flight.
    engine::Ref<engine::RectTransform> flyPosition;
    // In flight order, children of the coin box.
    std::vector<engine::Ref<engine::RectTransform>> allFlyingObjects;
    // The area the coins burst out over.
    engine::Ref<engine::RectTransform> coinBox;
    // Seconds from which every phase of a flight is derived.
    double flyDuration = 1.0;
    // Kept for the scenes that set it; the flights do not read it.
    double populateDuration = 0.0;
    // The overlay whose coin icon bounces as each coin lands.
    engine::Ref<PersistantCanvas> persistantCanvas;

    // The reward flight: every coin lands (n - 1) * RETURN_STAGGER + 0.7 * flyDuration seconds in at the
    // latest and credits COINS_PER_IMAGE.
    void Fly();
    // A flight without reward: the coins swell, then stream to the counter one by one and shrink away.
    void FlyLine();
    void BounceCoin();
    void DebugLog();

  private:
    // Takes the coin box's rectangle; the builder sets coinBox before the component first wakes.
    void Awake() override;
    // Where the counter is now; none, with a warning, when there is no counter.
    std::optional<glm::vec3> LandingPoint() const;

    engine::Ref<engine::RectTransform> _rectTransform;
};
