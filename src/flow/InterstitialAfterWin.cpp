/*
 * Requests an interstitial when the continue button is clicked, unless ShowsAfter rules out the
 * level that was last reported as started. The level threshold is checked first, then whether a
 * tutorial ran.
 */
#include "flow/InterstitialAfterWin.h"

#include "flow/OwnButton.h"
#include "sdk/HalcyonSDK.h"
#include "sdk/HalcyonSDKMonetization.h"
#include "tutorial/TutorialManager.h"

void InterstitialAfterWin::Awake() {
    OwnButton::OnClick(*this, &InterstitialAfterWin::ContinueClicked);
}

bool InterstitialAfterWin::ShowsAfter(std::int32_t level) const {
    if (level < fromLevel) {
        return false;
    }
    const TutorialManager* tutorials = TutorialManager::instance();
    // A level counts as a tutorial level when tutorials are switched on and it has one. Without a
    // manager the answer is no, and the ad may show.
    const bool ranTutorial = tutorials != nullptr && tutorials->GetTutorialStatus() &&
                             TutorialManager::TutorialOf(level).has_value();
    return !ranTutorial;
}

void InterstitialAfterWin::ContinueClicked() {
    // The level just won is the one whose start was reported last.
    if (ShowsAfter(HalcyonSDK::LastLevelStartIndexReceived())) {
        HalcyonSDK::Monetization::ShowInterstitial(PLACEMENT, false);
    }
}
