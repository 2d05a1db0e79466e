#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "rules/BoardTypes.h"
#include "sdk/HouseAdView.h"

namespace engine {
class Text;
class UiImage;
}  // namespace engine

class LocalMediation;

// A cake the house cards advertise, bottom layer first.
struct HouseCake {
    const char* name;
    std::array<ColorType, 3> layers;
};

// The local mediation SDK's ads on screen: a full-screen card with the cake of the day, a countdown and a
// close button that shows once the ad allows it, and the house banner at the bottom above its white space.
// It lives as long as the SDK, across scene loads.
class HouseAdCanvas final : public engine::Component, public HouseAdView {
  public:
    static constexpr const char* CLOSE_BUTTON_NAME = "AdCloseButton";
    static constexpr std::size_t CAKE_LAYERS = 3;

    engine::Ref<LocalMediation> mediation;
    engine::Ref<engine::GameObject> card;
    engine::Ref<engine::Text> pitchText;
    engine::Ref<engine::Text> cakeNameText;
    engine::Ref<engine::Text> countdownText;
    std::array<engine::Ref<engine::UiImage>, CAKE_LAYERS> cakeLayers;
    engine::Ref<engine::GameObject> closeButton;
    engine::Ref<engine::GameObject> banner;

    // The same number always gives the same cake.
    static const HouseCake& CakeOfTheDay(std::uint32_t number);
    // "Ends in 3", rounded up to whole seconds, and a thank-you at the end.
    static std::string CountdownLabel(double secondsLeft, bool rewarded);

    void ShowHouseCard(bool rewarded, std::uint32_t cakeOfTheDay) override;
    void UpdateHouseCard(double secondsLeft, bool closable) override;
    void HideHouseCard() override;
    void ShowHouseBanner(bool shown) override;

  private:
    void Awake() override;
    // Keeps the banner on top of the white space, whose height follows the safe area.
    void LateUpdate() override;

    bool rewarded_ = false;
};
