/*
 * Update keeps the offer's button in step with one condition, ShouldShow, and a tap tests that
 * condition again before it asks for a video. From the request until OnResult runs, the continue
 * button is locked and the offer counts as not showable. OnResult unlocks the button whatever the
 * outcome, then pays at most once.
 */
#include "flow/DoubleCoinsOffer.h"

#include <string>

#include "engine/core/Button.h"
#include "engine/ui/Text.h"
#include "flow/CurrencyManager.h"
#include "sdk/HalcyonSDKBehaviour.h"
#include "sdk/HalcyonSDKMonetization.h"

void DoubleCoinsOffer::Awake() {
    engine::GameObject* offer = offerButton.get();
    engine::Button* button = offer != nullptr ? offer->GetComponent<engine::Button>() : nullptr;
    if (button != nullptr) {
        button->onClick().AddListener(*this, [this] { OfferClicked(); });
    }
}

bool DoubleCoinsOffer::ShouldShow() const {
    const engine::Button* next = continueButton.get();
    return !credited_ && !awaitingResult_ && next != nullptr && next->IsInteractable() &&
           HalcyonSDK::Monetization::IsRewardedVideoAvailable();
}

void DoubleCoinsOffer::Update() {
    engine::GameObject* offer = offerButton.get();
    const bool show = ShouldShow();
    if (offer != nullptr && offer->activeSelf() != show) {
        offer->SetActive(show);
    }
}

void DoubleCoinsOffer::OfferClicked() {
    if (!ShouldShow()) {
        return;
    }
    // Set before the request, so that a result delivered during the call itself can clear it
    // again.
    awaitingResult_ = true;
    continueButton->SetInteractable(false);
    // The result may come after this component is gone; the Ref then yields null and the result is
    // dropped.
    const engine::Ref<DoubleCoinsOffer> self(*this);
    HalcyonSDK::Monetization::ShowRewardedVideo(PLACEMENT, [self](bool earned) {
        if (DoubleCoinsOffer* offer = self.get()) {
            offer->OnResult(earned);
        }
    });
    // A request that failed at once hears no result: the offer stands again.
    const HalcyonSDKBehaviour* sdk = HalcyonSDKBehaviour::Instance();
    if (awaitingResult_ && (sdk == nullptr || !sdk->isShowingRewarded)) {
        OnResult(false);
    }
}

void DoubleCoinsOffer::OnResult(bool earned) {
    awaitingResult_ = false;
    if (engine::Button* next = continueButton.get()) {
        next->SetInteractable(true);
    }
    if (!earned || credited_) {
        return;
    }
    credited_ = true;
    if (CurrencyManager* currency = CurrencyManager::instance()) {
        currency->AddMoney(reward);
    }
    if (engine::Text* amount = amountText.get()) {
        // Only the extra coins are added here, but the label shows the total: a reward of 40 adds
        // 40 and reads "+80".
        amount->SetText("+" + std::to_string(2 * reward));
    }
}
