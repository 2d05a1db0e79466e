/*
 * Plays the game's ad placements end to end: the double coins offer, the interstitial after a win,
 * the banner, and the developer menu's forced ad results. Each test boots to the lobby with some
 * settings, steers the local mediation through its forcing mode or the settings, taps real
 * buttons, and then checks what is on screen and, for the offer, what is in the save store. Ads
 * load over simulated time, so the tests advance past a load time before expecting one.
 */
#include <gtest/gtest.h>

#include "engine/store/SaveStore.h"
#include "flow/CheatMenuPopup.h"
#include "flow/CurrencyManager.h"
#include "flow/DoubleCoinsOffer.h"
#include "flow/FlyingCoinsCanvas.h"
#include "flow/HouseAdCanvas.h"
#include "flow/ScreenTestKit.h"
#include "sdk/HalcyonSDKBehaviour.h"
#include "sdk/HalcyonSDKMonetization.h"
#include "sdk/LocalMediation.h"
#include "tutorial/BannerWhiteSpaceHandler.h"

namespace flow_testing {
namespace {

using Monetization = HalcyonSDK::Monetization;

class AdPlacementsTest : public ScreenTest {
  protected:
    // Read from the save store, so a reward counts here once it has been stored; a missing key
    // reads as 0.
    std::int32_t StoredCoins() { return engine.saves().GetInt(CurrencyManager::SOFT_AMOUNT_KEY, 0); }
    // This and Mediation dereference the search result, so the game has to be booted first.
    HouseAdCanvas& HouseAds() { return *engine.FindObjectOfType<HouseAdCanvas>(); }
    LocalMediation& Mediation() { return *engine.FindObjectOfType<LocalMediation>(); }
    bool CardShown() { return Shown(HouseAds().card); }
    // Asks for a point where the button can be tapped, so an offer that is covered counts as not
    // shown.
    bool OfferShown() { return tapper.LocateButton(MainScreens::DOUBLE_COINS_BUTTON_NAME).point.has_value(); }

    // The event analytics events of the ad flow for one placement, by name, in order.
    std::vector<std::string> AdEvents(const std::string& placement) const {
        std::vector<std::string> names;
        for (const nlohmann::json& record : AnalyticsRecords()) {
            // The records are const, and reading an absent key of a const json with operator[] is
            // undefined, so the key is looked for first.
            if (record["service"] != "eventAnalytics" || !record.contains("parameters")) {
                continue;
            }
            for (const nlohmann::json& parameter : record["parameters"]) {
                if (parameter["name"] == "Placement" && parameter["value"] == placement) {
                    names.push_back(record["event"]);
                    break;
                }
            }
            // Impressions are taken by event name, whatever their placement, so a test that shows
            // ads of several placements would get them all in this list.
            if (record["event"] == "ad_impression") {
                names.push_back("ad_impression");
            }
        }
        return names;
    }

    // Adjusts a copy of the flow settings, leaving the rest of them as other tests have them.
    static MainSettings WithAds(const std::function<void(AdsSettings&)>& adjust) {
        MainSettings settings = FlowSettings();
        adjust(settings.ads);
        return settings;
    }
};

TEST_F(AdPlacementsTest, TheDoubleCoinsOfferPlaysAHouseCardAndCreditsTheWinsCoinsOnceMore) {
    BootToLobby();
    WinToTheWinScreen();
    runner.Advance(0.5);
    ASSERT_TRUE(OfferShown()) << tapper.LocateButton(MainScreens::DOUBLE_COINS_BUTTON_NAME).problem;
    // Read before Continue is tapped, while the win's own coins are not yet credited; the sums
    // below rest on that.
    const std::int32_t before = StoredCoins();
    const std::int32_t reward = FlowSettings().coinFlight.coinImages * FlyingCoinsCanvas::COINS_PER_IMAGE;

    ASSERT_TRUE(TapButton(MainScreens::DOUBLE_COINS_BUTTON_NAME));
    ASSERT_TRUE(CardShown());
    EXPECT_FALSE(OfferShown());
    EXPECT_FALSE(TapButton(MainScreens::WIN_CONTINUE_BUTTON_NAME)) << "the card covers the win screen";
    EXPECT_FALSE(TapButton(HouseAdCanvas::CLOSE_BUTTON_NAME)) << "no close button before the ad allows it";

    // The reward comes at the video's end, not at the closing of the card, so the coins are
    // checked before the close button is tapped.
    const double length = FlowSettings().ads.mediation.rewarded.adLength;
    runner.Advance(length + 0.1);
    EXPECT_EQ(StoredCoins(), before + reward) << "the reward comes as the video ends";
    ASSERT_TRUE(TapButton(HouseAdCanvas::CLOSE_BUTTON_NAME));
    EXPECT_FALSE(CardShown());
    // Waits out the rewarded ad timeout as well, so that a late second result would show up as
    // extra coins or as another event.
    runner.Advance(HalcyonSDK::REWARDED_AD_TIMEOUT_DURATION + 1.0);
    EXPECT_EQ(StoredCoins(), before + reward) << "credited once";
    EXPECT_FALSE(OfferShown()) << "the offer is used up";
    EXPECT_EQ(AdEvents(DoubleCoinsOffer::PLACEMENT),
              (std::vector<std::string>{"Ad_Opp", "Ad_Req", "ad_impression", "Ad_Resp"}));

    ASSERT_TRUE(TapButton(MainScreens::WIN_CONTINUE_BUTTON_NAME));
    // The last coin lands at 0.9 s, before the next scene replaces the win screen at 1 s.
    runner.Advance(0.95);
    // One reward is from the video and one from the coin flight: starting from 0 coins with a
    // reward of 50, the store would hold 50 after the ad and 100 now.
    EXPECT_EQ(StoredCoins(), before + 2 * reward) << "the coin flight still credits the win";
}

TEST_F(AdPlacementsTest, TheOfferStaysAwayWhileNoRewardedVideoIsAvailableAndComesBackWithOne) {
    BootToLobby();
    // Forced before the win, so that no video is at hand when the win screen opens.
    Mediation().SetForcing(AdForcing::NoFill);
    WinToTheWinScreen();
    runner.Advance(0.5);
    EXPECT_FALSE(Monetization::IsRewardedVideoAvailable());
    EXPECT_FALSE(OfferShown());

    Mediation().SetForcing(AdForcing::Fill);
    // The offer needs no new win screen: once the load time has passed, it appears on the one
    // already open.
    runner.Advance(FlowSettings().ads.mediation.rewarded.loadTime + 0.1);
    EXPECT_TRUE(OfferShown());
}

TEST_F(AdPlacementsTest, AFailedShowLeavesTheCoinsAndTheWayOnAsTheyWere) {
    BootToLobby();
    WinToTheWinScreen();
    runner.Advance(0.5);
    // Set after the offer has appeared, so the video is available and it is the show itself that
    // fails.
    Mediation().SetForcing(AdForcing::FailShow);
    const std::int32_t before = StoredCoins();

    ASSERT_TRUE(TapButton(MainScreens::DOUBLE_COINS_BUTTON_NAME));
    EXPECT_FALSE(CardShown());
    EXPECT_EQ(StoredCoins(), before);
    EXPECT_TRUE(TapButton(MainScreens::WIN_CONTINUE_BUTTON_NAME)) << "the player can go on";
}

TEST_F(AdPlacementsTest, AnInterstitialFollowsAWinFromItsLevelOnAndOnlyWhenTheCooldownIsOver) {
    const MainSettings settings = WithAds([](AdsSettings& ads) {
        ads.placements.interstitialAfterWin = true;
        ads.placements.interstitialFromLevel = 2;
    });
    // Level 1 is below the first level allowed, level 2 has waited long enough, and level 3 is
    // allowed but has waited just 1 s. The order matters, since each win leads to the next level.
    const struct {
        std::int32_t level;
        double waitBefore;
        bool shown;
    } cases[] = {{1, 40.0, false}, {2, 40.0, true}, {3, 1.0, false}};
    BootToLobby(settings);
    for (const auto& win : cases) {
        // Restarts the cooldown, so waitBefore is counted from here and not from an earlier ad.
        Monetization::ResetInterstitialTime();
        runner.Advance(win.waitBefore);
        // Taken while this game still exists; NextLobby needs it after Continue has led on to the
        // next scene.
        const engine::ObjectId game = Game().id();
        WinToTheWinScreen();
        ASSERT_EQ(HalcyonSDK::LastLevelStartIndexReceived(), win.level);
        ASSERT_TRUE(TapButton(MainScreens::WIN_CONTINUE_BUTTON_NAME));
        EXPECT_EQ(CardShown(), win.shown) << "level " << win.level;
        if (CardShown()) {
            // The interstitial's close button can be tapped only after this delay.
            runner.Advance(settings.ads.mediation.interstitial.closeDelay);
            ASSERT_TRUE(TapButton(HouseAdCanvas::CLOSE_BUTTON_NAME));
        }
        ASSERT_TRUE(NextLobby(game));
    }
}

TEST_F(AdPlacementsTest, TheBannerShowsAboveItsWhiteSpaceUntilBannersAreDisabled) {
    BootToLobby(WithAds([](AdsSettings& ads) { ads.placements.banner = true; }));
    runner.Advance(FlowSettings().ads.mediation.banner.loadTime + 0.1);
    const BannerWhiteSpaceHandler* handler = BannerWhiteSpaceHandler::instance();
    ASSERT_NE(handler, nullptr);
    engine::GameObject& strip = handler->whiteSpaceTransform->gameObject();
    EXPECT_TRUE(strip.activeInHierarchy());
    EXPECT_TRUE(Mediation().IsBannerShown());
    EXPECT_TRUE(Shown(HouseAds().banner));
    // The strip's height is the margin plus the gap, with nothing added for a screen inset.
    EXPECT_FLOAT_EQ(handler->whiteSpaceTransform->sizeDelta().y,
                    handler->marginPoints + BannerWhiteSpaceHandler::BANNER_GAP)
        << "no bottom inset on the desktop";

    // The checks below follow without a frame in between, so strip and banner must go within the
    // call.
    Monetization::DisableBanners();
    EXPECT_FALSE(strip.activeInHierarchy());
    EXPECT_FALSE(Mediation().IsBannerShown());
    EXPECT_FALSE(Shown(HouseAds().banner));
}

TEST_F(AdPlacementsTest, TheDesktopDefaultsLoadNoInterstitialAndNoBanner) {
    BootToLobby();
    runner.Advance(3.0);
    // A ready rewarded video shows that the mediation has been loading ads, so the missing
    // interstitial is not just a matter of nothing having run.
    EXPECT_TRUE(Monetization::IsRewardedVideoAvailable());
    EXPECT_FALSE(Monetization::IsInterstitialAvailable());
    EXPECT_FALSE(Mediation().IsBannerShown());
    EXPECT_EQ(HalcyonSDK::ActiveTestGroupIndex(), 1);
}

TEST_F(AdPlacementsTest, TheDeveloperMenuForcesAFillANoFillAndAFailedShow) {
    MainSettings settings = FlowSettings();
    settings.developerMenu = true;
    // With a fill rate of 0 no video loads by itself, so one that turns up below can come only
    // from the forced fill.
    settings.ads.mediation.rewarded.fillRate = 0.0;
    BootToLobby(settings);
    ASSERT_TRUE(TapButton(MainScreens::CHEAT_MENU_BUTTON_NAME));
    runner.StepFrame();
    EXPECT_FALSE(Monetization::IsRewardedVideoAvailable()) << "nothing fills by the settings";

    ASSERT_TRUE(TapButton(MainScreens::AD_FILL_BUTTON_NAME));
    runner.Advance(settings.ads.mediation.rewarded.loadTime + 0.1);
    EXPECT_TRUE(Monetization::IsRewardedVideoAvailable());
    ASSERT_TRUE(TapButton(MainScreens::AD_NO_FILL_BUTTON_NAME));
    // No load time is waited out here: forcing no fill also withdraws the video that was already
    // loaded.
    EXPECT_FALSE(Monetization::IsRewardedVideoAvailable());
    ASSERT_TRUE(TapButton(MainScreens::AD_FAIL_SHOW_BUTTON_NAME));
    // Checks just that the button sets the mode; what a failed show does to the game has its own
    // test above.
    EXPECT_EQ(Mediation().forcing(), AdForcing::FailShow);
}

}  // namespace
}  // namespace flow_testing
