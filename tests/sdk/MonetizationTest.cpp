/*
 * Follows ad requests from the static Monetization calls through HalcyonSDKBehaviour to the local
 * mediation and back. A test usually starts the SDK with StartSdk, asks for an ad, moves the
 * unscaled clock and closes the card by hand. It then reads the outcome from callbacks, failure
 * listeners, the behaviour's flags, the log or the recorded analytics events. Much of the state is
 * static, such as the listener lists and the time of the last interstitial, so the order of
 * set-up, start and destruction matters.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/store/PlayerData.h"
#include "engine/store/PreferenceStore.h"
#include "sdk/AdsTestKit.h"
#include "sdk/HalcyonSDK.h"

namespace sdk_testing {
namespace {

// StartSdk is left out on purpose, so the static calls have no behaviour to pass the request to.
// Both failures still reach the listener lists, which exist without an instance.
TEST_F(AdsTest, WithoutAnInstanceNothingIsAvailableAndBothShowsFailAsNotInitialized) {
    ListenToFailures();
    bool called = false;
    Monetization::ShowInterstitial("level_complete", true);
    Monetization::ShowRewardedVideo("double_coins", [&called](bool) { called = true; });

    EXPECT_FALSE(Monetization::IsInterstitialAvailable());
    EXPECT_FALSE(Monetization::IsRewardedVideoAvailable());
    EXPECT_FALSE(Monetization::IsInterstitialCooldownReady());
    // 0 means that no group is active; the groups themselves count from 1.
    EXPECT_EQ(HalcyonSDK::ActiveTestGroupIndex(), 0);
    EXPECT_FALSE(HalcyonSDK::ActiveTestGroupSettings().has_value());
    EXPECT_EQ(failures, (std::vector<std::string>{
                            "LocalMediation: Interstitial Failed: HalcyonSDK is not initialized yet",
                            "LocalMediation: Rewarded Failed: HalcyonSDK is not initialized yet"}));
    EXPECT_FALSE(called) << "a failed rewarded request hears no result";
}

TEST_F(AdsTest, TheCooldownIsStrictlyLongerThanItsSecondsAfterTheClose) {
    HalcyonSDKSettings settings;
    settings.testGroup1Settings.interstitialCooldown = 30.0f;
    HalcyonSDKBehaviour& sdk = StartSdk(InstantAds(), settings);
    ListenToFailures();
    // The second argument skips the cooldown, so this ad opens without waiting for one.
    Monetization::ShowInterstitial("level_complete", true);
    ASSERT_TRUE(sdk.isShowingInterstitial);
    // The clock stands at 0.75 after three start frames of 0.25 s, and binary fractions hold these
    // sums exactly. That is why the times below can be compared with EXPECT_EQ.
    StepTo(100.0);
    mediation->CloseCard();
    ASSERT_FALSE(sdk.isShowingInterstitial);
    EXPECT_EQ(HalcyonSDKBehaviour::lastInterstitialShowTime, 100.0) << "the close restarts the cooldown";

    // 130 - 100 is exactly the 30 s cooldown, which is not yet enough. At 130.1 the same request
    // goes through.
    StepTo(130.0);
    Monetization::ShowInterstitial("level_complete", false);
    EXPECT_EQ(failures,
              std::vector<std::string>{"LocalMediation: Interstitial Failed: Cooldown is not ready yet"});
    EXPECT_FALSE(sdk.isShowingInterstitial);

    StepTo(130.1);
    Monetization::ShowInterstitial("level_complete", false);
    // Still the one failure from 130.0, so the second request added none.
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_TRUE(sdk.isShowingInterstitial);
}

TEST_F(AdsTest, IgnoringTheIntervalSkipsOnlyTheCooldownNotAnOngoingAd) {
    HalcyonSDKBehaviour& sdk = StartSdk();
    ListenToFailures();
    Monetization::ShowInterstitial("first", true);
    ASSERT_TRUE(sdk.isShowingInterstitial);
    EXPECT_FALSE(Monetization::IsInterstitialCooldownReady()) << "the opening restarted it";

    // Ignoring the interval does not lift the check for an ad already on screen, and that check
    // must come before the placement is stored. Otherwise the events of the first ad would be
    // reported under the second one's name.
    Monetization::ShowInterstitial("second", true);
    EXPECT_EQ(failures,
              std::vector<std::string>{"LocalMediation: Interstitial Failed: There is an ongoing ad"});
    EXPECT_EQ(HalcyonSDKBehaviour::activeInterstitialVideoPlacementName, "first")
        << "a request that meets an ongoing ad does not take its placement";

    mediation->CloseCard();
    // Two frames give the next interstitial time to load, yet are far too short for the cooldown
    // to run out.
    runner.StepFrames(2);
    Monetization::ShowInterstitial("third", true);
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_TRUE(sdk.isShowingInterstitial) << "the cooldown was not over, and did not matter";
}

TEST_F(AdsTest, ARewardBeforeTheCloseIsEarnedOnceAndNoTimeoutFollows) {
    HalcyonSDKBehaviour& sdk = StartSdk();
    std::vector<bool> results;
    Monetization::ShowRewardedVideo("double_coins", [&results](bool earned) { results.push_back(earned); });
    ASSERT_TRUE(sdk.isShowingRewarded);
    // The ad lasts 1 s and InstantAds grants the reward before the close, so at 1.5 s the result
    // is in while the card is still open.
    runner.Advance(1.5);
    ASSERT_EQ(results, std::vector<bool>{true}) << "the reward comes as the video ends";

    mediation->CloseCard();
    const double closedAt = engine.time().unscaledTime();
    // Goes past the five seconds after which a missing reward counts as failed. A timeout that was
    // still armed would add a false to the results.
    runner.Advance(7.0);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(HalcyonSDKBehaviour::lastInterstitialShowTime, closedAt) << "the close restarts the cooldown";
}

TEST_F(AdsTest, ARewardedVideoClosedWithoutRewardFailsOnTheFirstUpdateFiveSecondsAfterTheClose) {
    LocalMediationSettings ads = InstantAds();
    ads.rewarded.reward = RewardTiming::Never;
    HalcyonSDKBehaviour& sdk = StartSdk(ads);
    std::vector<double> failedAt;
    Monetization::ShowRewardedVideo("double_coins", [&](bool earned) {
        EXPECT_FALSE(earned);
        failedAt.push_back(engine.time().unscaledTime());
    });
    // Well past the ad's length and its close delay of 1 s, so the close is accepted, and on a
    // whole second, so the timeout can be measured exactly.
    StepTo(20.0);
    mediation->CloseCard();
    EXPECT_TRUE(sdk.isShowingRewarded) << "the result is awaited after the close";

    // 25 - 20 is exactly 5, and the timeout needs more than that. The next frame, however short,
    // is the first update beyond it.
    StepTo(25.0);
    EXPECT_TRUE(failedAt.empty()) << "5.0 s after the close is not yet past the timeout";
    runner.StepFrame();
    EXPECT_EQ(failedAt, std::vector<double>{engine.time().unscaledTime()});
    EXPECT_FALSE(sdk.isShowingRewarded);
    // The end time goes back to its "none" value together with the failure. This is what keeps the
    // later updates from reporting the same video again, as the last check shows.
    EXPECT_EQ(sdk.lastRewardedVideoEndTime, HalcyonSDKBehaviour::NO_END_TIME);
    runner.Advance(10.0);
    EXPECT_EQ(failedAt.size(), 1u);
}

TEST_F(AdsTest, ARewardedRequestWhileAnAdShowsIsDroppedWithoutAResult) {
    HalcyonSDKBehaviour& sdk = StartSdk();
    Monetization::ShowInterstitial("level_complete", true);
    ASSERT_TRUE(sdk.isShowingInterstitial);
    bool called = false;
    sdk.ShowRewardedVideo("double_coins", [&called](bool) { called = true; });
    // Longer than the reward timeout, so a late false would also have been noticed. The caller
    // gets no answer at all, and code that waits for one must not rely on it here.
    runner.Advance(8.0);
    EXPECT_FALSE(called);
    EXPECT_FALSE(sdk.isShowingRewarded);
}

TEST_F(AdsTest, AFailedShowTellsTheCallbackTheListenersAndEventAnalytics) {
    HalcyonSDKBehaviour& sdk = StartSdk();
    ListenToFailures();
    // Set after the start, so the ads have loaded normally and it is the showing that fails, not
    // the availability.
    mediation->SetForcing(AdForcing::FailShow);
    std::vector<bool> results;
    Monetization::ShowRewardedVideo("double_coins", [&results](bool earned) { results.push_back(earned); });

    // No frame has passed since the request: the callback is told within the call itself. This
    // differs from a request without an instance, where only the listeners hear of the failure.
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(sdk.isShowingRewarded);
    ASSERT_EQ(failures.size(), 1u);
    // rfind with position 0 can only match at the very start, so this checks the prefix and leaves
    // the rest of the message open.
    EXPECT_EQ(failures[0].rfind("LocalMediation: Rewarded Failed: ", 0), 0u) << failures[0];
    const std::vector<nlohmann::json> events = Events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back()["event"], "Ad_Resp");
    EXPECT_EQ(ParameterNames(events.back()),
              (std::vector<std::string>{"Ad_Type", "Level_Index", "Placement", "Reason", "Resp_Time"}));
    // Index 3 is Reason in the list above. It carries the error code as text.
    EXPECT_EQ(events.back()["parameters"][3]["value"], std::to_string(LocalMediation::SHOW_FAILED_CODE));
}

TEST_F(AdsTest, TheAdEventsCarryTheirParametersInOrder) {
    // Set before the ad is asked for, since each ad event reports it as Level_Index, here as the
    // text "4".
    HalcyonSDK::SetLastLevelStartIndexReceived(4);
    StartSdk();
    Monetization::ShowInterstitial("level_complete", true);
    runner.Advance(0.5);
    mediation->CloseCard();

    const std::vector<nlohmann::json> events = Events();
    std::vector<std::string> names;
    for (const nlohmann::json& event : events) {
        names.push_back(event["event"]);
    }
    // An ASSERT, because the checks below index into the events and would read past the end if one
    // were missing.
    ASSERT_EQ(names, (std::vector<std::string>{"Ad_Opp", "Ad_Req", "ad_impression", "Ad_Resp"}));
    const std::vector<std::string> common{"Ad_Type", "Level_Index", "Placement"};
    EXPECT_EQ(ParameterNames(events[0]), common);
    EXPECT_EQ(ParameterNames(events[1]), common);
    EXPECT_EQ(events[0]["parameters"][0]["value"], "interstitial");
    EXPECT_EQ(events[0]["parameters"][1]["value"], "4");
    EXPECT_EQ(events[0]["parameters"][2]["value"], "level_complete");
    EXPECT_EQ(ParameterNames(events[2]), (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name",
                                                                   "ad_format", "currency", "value"}));
    EXPECT_EQ(events[2]["parameters"][0]["value"], LocalMediation::NAME);
    EXPECT_EQ(events[2]["parameters"][5]["value"], LocalMediation::INTERSTITIAL_REVENUE) << "a number";
    // Placement appears twice in this event, which puts Reason at index 4, Ad_Network at 5 and
    // Resp_Time at 6. Code that reads parameters by position depends on this order.
    EXPECT_EQ(ParameterNames(events[3]),
              (std::vector<std::string>{"Ad_Type", "Level_Index", "Placement", "Placement", "Reason",
                                        "Ad_Network", "Resp_Time"}));
    EXPECT_EQ(events[3]["parameters"][4]["value"], "Filled");
    EXPECT_EQ(events[3]["parameters"][5]["value"], LocalMediation::NETWORK);
    // The 0.5 s between showing and closing, written as text with four decimals.
    EXPECT_EQ(events[3]["parameters"][6]["value"], "0.5000");
}

TEST_F(AdsTest, TheTestGroupFoundPicksItsSettingsAndAFailedLookupCountsAsGroupOne) {
    struct Case {
        std::optional<std::int32_t> reported;
        std::int32_t group;
        float cooldown;
    };
    // Each group has a cooldown of its own, so the value read back proves which settings were
    // picked. An empty report stands for a failed lookup and must end in group 1 with its 10 s.
    for (const Case& lookup : {Case{2, 2, 20.0f}, Case{3, 3, 30.0f}, Case{std::nullopt, 1, 10.0f}}) {
        HalcyonSDKSettings settings;
        settings.testGroup1Settings.interstitialCooldown = 10.0f;
        settings.testGroup2Settings.interstitialCooldown = 20.0f;
        settings.testGroup3Settings.interstitialCooldown = 30.0f;
        settings.localTestGroup = lookup.reported;
        std::vector<std::int32_t> found;
        // Has to be in place before StartSdk, during which the group is reported. Assigning the
        // whole list also drops the listener of the previous round, whose captured `found` no
        // longer exists.
        HalcyonSDKBehaviour::OnTestGroupFound = {[&found](std::int32_t group) { found.push_back(group); }};
        HalcyonSDKBehaviour& sdk = StartSdk(InstantAds(), settings);

        EXPECT_EQ(found, std::vector<std::int32_t>{lookup.group});
        EXPECT_EQ(HalcyonSDK::ActiveTestGroupIndex(), lookup.group);
        EXPECT_EQ(HalcyonSDK::ActiveTestGroupSettings()->interstitialCooldown, lookup.cooldown);
        EXPECT_TRUE(
            logged.Contains("Progression analytics: custom dimension 01 " + std::to_string(lookup.group)));
        // Only one behaviour may exist at a time. Without this, the one created in the next round
        // would destroy itself and the old group would stay active.
        engine.DestroyImmediate(sdk.gameObject());
    }
}

TEST_F(AdsTest, WithoutAnAttributionTokenNoGroupIsLookedUpAndNoAdsLoad) {
    HalcyonSDKSettings settings;
    settings.attributionToken.clear();
    StartSdk(InstantAds(), settings);
    runner.Advance(1.0);
    // Group 1 is the fallback here too, and event analytics still gets ready. Only the mediation
    // SDK is held back, so no ad can load.
    EXPECT_EQ(HalcyonSDK::ActiveTestGroupIndex(), 1);
    EXPECT_TRUE(HalcyonSDKBehaviour::eventAnalyticsReady);
    EXPECT_FALSE(mediation->IsStarted());
    EXPECT_FALSE(Monetization::IsRewardedVideoAvailable());
}

TEST_F(AdsTest, ASecondBehaviourDestroysItselfAndLeavesTheFirstInCharge) {
    HalcyonSDKBehaviour& first = StartSdk();
    engine::GameObject& again = Create(HalcyonSDKBehaviour::OBJECT_NAME);
    // Both behaviours are given the same mediation component, so the second could take over its
    // answers if it did more than remove itself.
    again.AddComponent<HalcyonSDKBehaviour>().mediation = *mediation;
    runner.StepFrame();

    EXPECT_TRUE(logged.Contains("HalcyonSDK: Multiple instances detected, destroying self."));
    // The static instance must still be the first one after the frame in which the second goes
    // away.
    EXPECT_EQ(HalcyonSDKBehaviour::Instance(), &first);
    Monetization::ShowInterstitial("level_complete", true);
    EXPECT_TRUE(first.isShowingInterstitial) << "the mediation SDK still answers the first";
}

// What the mediation SDK heard of the application going to the background and back, in order.
std::vector<std::string> PausesHeard(const engine::CapturingLogSink& logged) {
    std::vector<std::string> heard;
    for (const engine::LogEntry& entry : logged.entries()) {
        // Keeps only the lines about pausing and resuming, so the other messages of the mediation
        // SDK do not disturb the counts.
        if (entry.text.starts_with("LocalMediation: application ")) {
            heard.push_back(entry.text);
        }
    }
    return heard;
}

TEST_F(AdsTest, TheApplicationPauseReachesTheMediationOnceItHasStartedWhileTheBehaviourIsEnabled) {
    HalcyonSDKBehaviour& sdk = CreateSdk();
    ASSERT_FALSE(mediation->IsStarted());
    engine.applicationPause().Set(true);
    engine.applicationPause().Set(false);
    EXPECT_TRUE(PausesHeard(logged).empty()) << "the mediation SDK has not started yet";

    runner.StepFrame();
    ASSERT_TRUE(mediation->IsStarted());
    engine.applicationPause().Set(true);
    // Setting the same value again is no change and must not be passed on, so three calls lead to
    // two messages.
    engine.applicationPause().Set(true);
    engine.applicationPause().Set(false);
    EXPECT_EQ(PausesHeard(logged), (std::vector<std::string>{"LocalMediation: application paused",
                                                             "LocalMediation: application resumed"}))
        << "once per change";

    sdk.SetEnabled(false);
    // This pause falls while the behaviour is disabled and is not made up for when it is enabled
    // again. Only the resume that follows is heard, which brings the total from 2 to 3.
    engine.applicationPause().Set(true);
    sdk.SetEnabled(true);
    engine.applicationPause().Set(false);
    EXPECT_EQ(PausesHeard(logged).size(), 3u) << "a disabled behaviour hears nothing";
    EXPECT_EQ(PausesHeard(logged).back(), "LocalMediation: application resumed");
}

TEST_F(AdsTest, UnlockedInterstitialsAreStoredAndOnlyAOneReadsAsUnlocked) {
    StartSdk();
    EXPECT_FALSE(HalcyonSDKBehaviour::interstitialUnlocked);
    Monetization::UnlockInterstitialAds();
    EXPECT_TRUE(HalcyonSDKBehaviour::interstitialUnlocked);
    // A second store opened on the same folder sees only what was written to disk, so this shows
    // that unlocking saves at once and does not just change the value in memory.
    const engine::PreferenceStore reread(engine.playerData().folder(), engine.log());
    EXPECT_EQ(reread.GetInt(HalcyonSDKBehaviour::INTERSTITIAL_UNLOCKED_KEY), 1);

    HalcyonSDKBehaviour::Instance()->LockInterstitialAds();
    EXPECT_EQ(engine.preferences().GetInt(HalcyonSDKBehaviour::INTERSTITIAL_UNLOCKED_KEY), 0);
    engine.preferences().SetInt(HalcyonSDKBehaviour::INTERSTITIAL_UNLOCKED_KEY, 7);
    // The stored value is read when a behaviour starts, so the old one has to go and a new one be
    // started before the 7 can have any effect.
    engine.DestroyImmediate(HalcyonSDKBehaviour::Instance()->gameObject());
    StartSdk();
    EXPECT_FALSE(HalcyonSDKBehaviour::interstitialUnlocked) << "anything but 1 is locked";
}

}  // namespace
}  // namespace sdk_testing
