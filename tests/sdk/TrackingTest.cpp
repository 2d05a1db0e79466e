/*
 * Drives the tracking calls and compares what they leave behind: the analytics records, read back
 * as JSON in order, and the lines in the captured log. Whether the event analytics takes part
 * hangs on one static flag, so a test that wants its records raises the flag before its first
 * tracking call, and the fixture lowers it afterwards. With the flag up, a level complete or fail
 * makes three records; with it down, a level start makes one.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/store/PlayerData.h"
#include "flow/FlowTestKit.h"
#include "sdk/HalcyonSDK.h"
#include "sdk/HalcyonSDKBehaviour.h"

namespace flow_testing {
namespace {

using Tracking = HalcyonSDK::Tracking;

class TrackingTest : public GameTest {
  protected:
    // The flag is static and outlives the fixture. Left up, it would carry over into the next test
    // of the process, whose record count would then depend on the order of the tests.
    ~TrackingTest() override { HalcyonSDKBehaviour::eventAnalyticsReady = false; }

    // Gives an array of name and value objects, so a comparison checks the order too:
    // {"Level_Index", "7"} becomes [{"name": "Level_Index", "value": "7"}]. Values are strings, so
    // a number 7 would not match.
    static nlohmann::json Parameters(std::initializer_list<std::pair<const char*, std::string>> parameters) {
        nlohmann::json list = nlohmann::json::array();
        for (const auto& [name, value] : parameters) {
            list.push_back({{"name", name}, {"value", value}});
        }
        return list;
    }
};

TEST_F(TrackingTest, ALevelStartReachesEveryServiceButTheEventAnalyticsWhileItIsNotReady) {
    Tracking::TrackLevelStart(7, "", "");

    EXPECT_EQ(HalcyonSDK::LastLevelStartIndexReceived(), 7);
    // A second store on the same folder has to get the value from what was saved, not from the
    // running game's memory.
    const engine::PreferenceStore reread(engine.playerData().folder(), engine.log());
    EXPECT_EQ(reread.GetInt(HalcyonSDK::LAST_LEVEL_START_KEY), 7) << "written through at once";
    EXPECT_TRUE(logged.Contains("Track Progress:Start"));
    EXPECT_TRUE(logged.Contains("Progression analytics: progression start Level_7"));
    const std::vector<nlohmann::json> records = AnalyticsRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["service"], "attribution");
    EXPECT_EQ(records[0]["event"], "levelStart");
    EXPECT_EQ(records[0]["elementName"], "");
    EXPECT_EQ(records[0]["elementId"], "Level_7");
}

TEST_F(TrackingTest, ReadyEventAnalyticsGetsBothLevelEventsWithTheirParametersInOrder) {
    HalcyonSDKBehaviour::eventAnalyticsReady = true;
    Tracking::TrackLevelComplete(7, "", "");

    const std::vector<nlohmann::json> records = AnalyticsRecords();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0]["service"], "eventAnalytics");
    EXPECT_EQ(records[0]["event"], "Level_7_Complete");
    EXPECT_EQ(
        records[0]["parameters"],
        Parameters(
            {{"eventName", ""}, {"progressType", "Complete"}, {"levelId", "Level_7"}, {"details", ""}}));
    EXPECT_EQ(records[1]["event"], "Level_Complete");
    EXPECT_EQ(records[1]["parameters"], Parameters({{"Level_Index", "7"}}));
    EXPECT_EQ(records[2]["event"], "levelFinish");
    EXPECT_FALSE(engine.preferences().HasKey(HalcyonSDK::LAST_LEVEL_START_KEY)) << "only starts are stored";
}

TEST_F(TrackingTest, AnAbsentEventNameNamesTheElementByItsLevelAndAGivenOneIsAThreePartEvent) {
    HalcyonSDKBehaviour::eventAnalyticsReady = true;
    // Without a name the level stands in, as Level_3, while the empty string of the tests above
    // stays an empty name. Each call makes three records, so the second call's begin at index 3.
    Tracking::TrackProgress(Tracking::ProgressEvent::Fail, 3, std::nullopt, "");
    Tracking::TrackProgress(Tracking::ProgressEvent::Fail, 3, std::string("boss"), "late");

    const std::vector<nlohmann::json> records = AnalyticsRecords();
    ASSERT_EQ(records.size(), 6u);
    EXPECT_EQ(records[0]["parameters"][0]["value"], "Level_3");
    EXPECT_EQ(records[2]["elementName"], "Level_3");
    EXPECT_EQ(records[3]["parameters"][0]["value"], "boss");
    EXPECT_EQ(records[5]["elementName"], "boss");
    EXPECT_TRUE(logged.Contains("Progression analytics: progression fail Level_3"));
    EXPECT_TRUE(logged.Contains("Progression analytics: progression fail Level_3 / boss / late"));
}

TEST_F(TrackingTest, SocialAppEventsGoOutForTheFirstLevelsAndEveryTenthUpToAHundred) {
    const struct {
        std::int32_t level;
        bool sent;
    } cases[] = {{0, false},  {1, true},  {5, true},   {6, false},   {9, false},  {10, true},
                 {11, false}, {40, true}, {100, true}, {101, false}, {110, false}};
    for (const auto& social : cases) {
        Tracking::TrackLevelFail(social.level, "", "");
        // The log keeps the events of earlier rounds, so the ending matters: Level_1_Fail is no
        // part of Level_10_Fail.
        EXPECT_EQ(logged.Contains("Social app event: Level_" + std::to_string(social.level) + "_Fail"),
                  social.sent)
            << "level " << social.level;
    }
}

TEST_F(TrackingTest, ABannerShowReachesOnlyTheAttributionService) {
    Tracking::TrackBanner(Tracking::AdEvent::Show, "mediation", "network", "bottom");
    // Sent beside the banner to prove the wording of the log line: if the message changed, the
    // banner's negative check alone would still pass.
    Tracking::TrackInterstitial(Tracking::AdEvent::Show, "mediation", "network", "level_end");

    EXPECT_FALSE(logged.Contains("Progression analytics: ad shown banner network network placement bottom"));
    EXPECT_TRUE(
        logged.Contains("Progression analytics: ad shown interstitial network network placement level_end"));
    const std::vector<nlohmann::json> records = AnalyticsRecords();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]["event"], "banner.show");
    EXPECT_EQ(records[0]["placement"], "bottom");
    EXPECT_EQ(records[1]["event"], "interstitial.show");
}

TEST_F(TrackingTest, CustomEventsCarryTheLastLevelStart) {
    HalcyonSDKBehaviour::eventAnalyticsReady = true;
    Tracking::TrackLevelStart(4, "", "");
    // The level start sends records of its own, so the custom event's two are counted from here.
    const std::size_t before = AnalyticsRecords().size();
    Tracking::TrackEvent("shop", "ui", "button", "open");

    EXPECT_TRUE(logged.Contains("Progression analytics: design shop:ui:button:open"));
    const std::vector<nlohmann::json> records = AnalyticsRecords();
    ASSERT_EQ(records.size(), before + 2);
    EXPECT_EQ(records[before]["event"], "custom");
    EXPECT_EQ(
        records[before + 1]["parameters"],
        Parameters({{"Level_Index", "4"}, {"Category", "ui"}, {"Element", "button"}, {"Action", "open"}}));
}

}  // namespace
}  // namespace flow_testing
