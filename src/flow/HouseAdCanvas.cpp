/*
 * Turns the mediation's ad state into what the card and banner show. ShowHouseCard fills in the
 * cake and the pitch and remembers whether the ad is rewarded; UpdateHouseCard then refreshes the
 * countdown and the close button, and HideHouseCard puts the card away. A tap on the close button
 * goes back to the mediation, which is asked to close the card. Widget references are tested
 * before use, so a missing widget is skipped.
 */
#include "flow/HouseAdCanvas.h"

#include <cmath>

#include "engine/core/Button.h"
#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/core/UiImage.h"
#include "engine/ui/Text.h"
#include "mechanics/LayerPictures.h"
#include "sdk/LocalMediation.h"
#include "tutorial/BannerWhiteSpaceHandler.h"

namespace {

// CakeOfTheDay picks by position, so adding, removing or moving an entry changes which cake a
// number gives.
constexpr HouseCake CAKES[] = {
    {"Raspberry Ripple", {ColorType::White, ColorType::Pink, ColorType::Red}},
    {"Blueberry Cloud", {ColorType::Blue, ColorType::White, ColorType::BlueLight}},
    {"Lemon Drizzle", {ColorType::Yellow, ColorType::White, ColorType::Yellow}},
    {"Black Forest", {ColorType::Brown, ColorType::Red, ColorType::Black}},
    {"Pistachio Dream", {ColorType::Green, ColorType::White, ColorType::Green}},
    {"Orange Blossom", {ColorType::Orange, ColorType::Yellow, ColorType::White}},
    {"Violet Velvet", {ColorType::Purple, ColorType::PinkLight, ColorType::Violet}},
    {"Strawberry Shortcake", {ColorType::PinkLight, ColorType::White, ColorType::Red}},
};

}  // namespace

const HouseCake& HouseAdCanvas::CakeOfTheDay(std::uint32_t number) {
    // The remainder accepts any number: with eight cakes, 10 gives index 2, the Lemon Drizzle.
    return CAKES[number % std::size(CAKES)];
}

std::string HouseAdCanvas::CountdownLabel(double secondsLeft, bool rewarded) {
    if (secondsLeft <= 0.0) {
        return "Thanks for watching!";
    }
    // Rounding up keeps the count at 1 until time runs out: 2.1 seconds reads 3 and 0.2 reads 1,
    // so 0 is never shown.
    const std::string seconds = std::to_string(static_cast<int>(std::ceil(secondsLeft)));
    return (rewarded ? "Reward in " : "Ends in ") + seconds;
}

void HouseAdCanvas::Awake() {
    engine::GameObject* close = closeButton.get();
    engine::Button* button = close != nullptr ? close->GetComponent<engine::Button>() : nullptr;
    if (button != nullptr) {
        button->onClick().AddListener(*this, [this] {
            if (LocalMediation* sdk = mediation.get()) {
                sdk->CloseCard();
            }
        });
    }
}

void HouseAdCanvas::ShowHouseCard(bool rewarded, std::uint32_t cakeOfTheDay) {
    // Kept because UpdateHouseCard is not told the kind of ad, yet its label depends on it.
    rewarded_ = rewarded;
    const HouseCake& cake = CakeOfTheDay(cakeOfTheDay);
    if (engine::Text* name = cakeNameText.get()) {
        name->SetText(cake.name);
    }
    if (engine::Text* pitch = pitchText.get()) {
        pitch->SetText(rewarded ? "Watch it all for double coins" : "Bake it today in Torte");
    }
    LayerPictures pictures(engine().pictures());
    for (std::size_t i = 0; i < CAKE_LAYERS; ++i) {
        if (engine::UiImage* layer = cakeLayers[i].get()) {
            layer->SetSprite(pictures.Plain(cake.layers[i]));
        }
    }
    // Passing false hides a close button that the previous card left active, before this card is
    // shown.
    UpdateHouseCard(0.0, false);
    if (engine::GameObject* shown = card.get()) {
        shown->SetActive(true);
    }
}

void HouseAdCanvas::UpdateHouseCard(double secondsLeft, bool closable) {
    if (engine::Text* countdown = countdownText.get()) {
        countdown->SetText(CountdownLabel(secondsLeft, rewarded_));
    }
    // The state is compared first, so SetActive runs just when the button has to change.
    if (engine::GameObject* close = closeButton.get(); close != nullptr && close->activeSelf() != closable) {
        close->SetActive(closable);
    }
}

void HouseAdCanvas::HideHouseCard() {
    if (engine::GameObject* shown = card.get()) {
        shown->SetActive(false);
    }
}

void HouseAdCanvas::ShowHouseBanner(bool shown) {
    if (engine::GameObject* strip = banner.get()) {
        strip->SetActive(shown);
    }
}

void HouseAdCanvas::LateUpdate() {
    const BannerWhiteSpaceHandler* handler = BannerWhiteSpaceHandler::instance();
    engine::GameObject* strip = banner.get();
    const engine::RectTransform* space = handler != nullptr ? handler->whiteSpaceTransform.get() : nullptr;
    if (strip == nullptr || space == nullptr) {
        return;
    }
    engine::RectTransform& rect = engine::RectTransform::Of(*strip);
    // The strip's bottom edge goes to the height of the white space, so a space 120 high puts the
    // banner at y = 120. This relies on the bottom anchor and pivot the strip is built with; x
    // stays as it was.
    const glm::vec2 place{rect.anchoredPosition().x, space->sizeDelta().y};
    if (rect.anchoredPosition() != place) {
        rect.SetAnchoredPosition(place);
    }
}
