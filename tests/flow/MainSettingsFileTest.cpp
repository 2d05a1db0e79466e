/*
 * Checks how a main settings JSON document becomes a MainSettings value, through Read, which takes
 * a file path and a level folder, and through Parse, which takes a parsed document and the name to
 * put in front of its messages. The Parse tests start from GoodDocument and alter their own copy
 * of it, so one test's damage never reaches another. Refusals have to arrive as
 * std::runtime_error, and the text is mostly compared by its beginning. The tests keep no shared
 * mutable state and need no set order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "flow/MainSettingsFile.h"

namespace flow_testing {
namespace {

// Only joined here, not opened; its string form is also the prefix expected in the message when
// Read refuses a level name.
const std::filesystem::path SHIPPED = std::filesystem::path(TORTE_DATA_DIR) / "main.json";
const std::filesystem::path SHIPPED_LEVELS = std::filesystem::path(TORTE_DATA_DIR) / "levels";

// Builds a new document on each call, so callers may edit the result freely. Several values differ
// from the defaults that hold without their section, such as a hint price of 250 against 100 and
// interstitialFromLevel 5 against 3, so a field that was ignored would show up.
nlohmann::json GoodDocument() {
    return nlohmann::json::parse(R"({
        "levelNames": ["Level_01", "Level_02"],
        "waits": { "firstScene": 1.5 },
        "tutorialStatus": true,
        "coinFlight": { "coinImages": 4, "flyDuration": 0.8 },
        "links": { "privacyPolicy": "https://torte.game/privacy", "termsOfService": "http://torte.game/terms" },
        "hint": { "price": 250 },
        "ads": {
            "placements": { "doubleCoinsOffer": false, "interstitialAfterWin": true, "interstitialFromLevel": 5,
                            "banner": true },
            "interstitialCooldown": 45, "testGroup": 2,
            "mediation": {
                "interstitial": { "fillRate": 0.8, "loadTime": 2, "adLength": 4, "closeDelay": 2 },
                "rewarded": { "fillRate": 0.5, "loadTime": 3, "adLength": 10, "closeDelay": 11,
                              "reward": "afterClose" },
                "banner": { "fillRate": 0.25, "loadTime": 0.5 }
            }
        }
    })");
}

// Checks loosely, so that the list can grow and the wait can be tuned without touching the test;
// only the first level's name is pinned.
TEST(MainSettingsFileTest, TheShippedSettingsRead) {
    const MainSettings settings = MainSettingsFile::Read(SHIPPED, SHIPPED_LEVELS);
    EXPECT_FALSE(settings.levelNames.empty());
    EXPECT_EQ(settings.levelNames.front(), "Level_01");
    EXPECT_GE(settings.firstSceneWait, 0.0);
}

// Parse is given no level folder, so these level names need no files behind them.
TEST(MainSettingsFileTest, EveryFieldIsTaken) {
    const MainSettings settings = MainSettingsFile::Parse(GoodDocument(), "main.json");
    EXPECT_EQ(settings.levelNames, (std::vector<std::string>{"Level_01", "Level_02"}));
    EXPECT_DOUBLE_EQ(settings.firstSceneWait, 1.5);
    EXPECT_TRUE(settings.tutorialStatus);
    EXPECT_EQ(settings.coinFlight.coinImages, 4);
    EXPECT_DOUBLE_EQ(settings.coinFlight.flyDuration, 0.8);
    EXPECT_EQ(settings.links.privacyPolicy, "https://torte.game/privacy");
    EXPECT_EQ(settings.links.termsOfService, "http://torte.game/terms");
    // GoodDocument has no such key, and leaving it out must neither be an error nor yield a name.
    EXPECT_FALSE(settings.specificLevelName);
    EXPECT_EQ(settings.hint.price, 250);
    EXPECT_FALSE(settings.hint.waitForSearch) << "never read from the file";
    EXPECT_FALSE(settings.ads.placements.doubleCoinsOffer);
    EXPECT_TRUE(settings.ads.placements.interstitialAfterWin);
    EXPECT_EQ(settings.ads.placements.interstitialFromLevel, 5);
    EXPECT_TRUE(settings.ads.placements.banner);
    // The document writes 45 without a decimal point: a whole number is accepted where seconds are
    // expected, as it is for closeDelay below.
    EXPECT_FLOAT_EQ(settings.ads.interstitialCooldown, 45.0f);
    EXPECT_EQ(settings.ads.testGroup, 2);
    EXPECT_DOUBLE_EQ(settings.ads.mediation.interstitial.fillRate, 0.8);
    EXPECT_DOUBLE_EQ(settings.ads.mediation.interstitial.closeDelay, 2.0);
    EXPECT_DOUBLE_EQ(settings.ads.mediation.rewarded.adLength, 10.0);
    // The text "afterClose" has to be turned into the enum value; an unknown word is refused in
    // the table of bad settings.
    EXPECT_EQ(settings.ads.mediation.rewarded.reward, RewardTiming::AfterClose);
    EXPECT_DOUBLE_EQ(settings.ads.mediation.banner.loadTime, 0.5);
}

// Both sections may be left out whole, unlike "waits", whose absence is an error. The expected
// values differ from those in GoodDocument, so they can only be defaults.
TEST(MainSettingsFileTest, WithoutTheAdsAndHintSectionsTheDesktopDefaultsHold) {
    nlohmann::json document = GoodDocument();
    document.erase("ads");
    document.erase("hint");
    const MainSettings settings = MainSettingsFile::Parse(document, "main.json");
    EXPECT_EQ(settings.hint.price, 100);
    const AdsSettings& ads = settings.ads;
    EXPECT_TRUE(ads.placements.doubleCoinsOffer);
    EXPECT_FALSE(ads.placements.interstitialAfterWin);
    EXPECT_FALSE(ads.placements.banner);
    EXPECT_EQ(ads.placements.interstitialFromLevel, 3);
}

// Each row plants one bad value and expects a message of the form file, dotted field, fault:
// /levelNames/1 is reported as levelNames[1]. Rows sit just past a limit where there is one, such
// as 101 coin images or a 65-letter name. The 1001 equal names must be refused for their count, so
// that check has to come before the one for duplicates. A fraction such as 2.5 is refused, not
// rounded.
TEST(MainSettingsFileTest, BadSettingsAreRefusedWithTheFileTheFieldAndTheFault) {
    const struct {
        // A JSON pointer: a number steps into an array by index from 0, and the last step may name
        // a key the document does not have yet.
        const char* pointer;
        nlohmann::json value;
        // Only the start of the expected text, so a row may stop early: the one for flyDuration
        // 10.5 leaves out whatever follows "at most 10 seconds".
        const char* message;
    } cases[] = {
        {"/levelNames", nlohmann::json::array(), "main.json: levelNames: must be a list of at least one"},
        {"/levelNames/1", "Level_01", "main.json: levelNames[1]: 'Level_01' is listed twice"},
        {"/levelNames/0", "../Level_01", "main.json: levelNames[0]: must be a level scene name"},
        {"/levelNames/0", 3, "main.json: levelNames[0]: must be a level scene name"},
        {"/levelNames/0", std::string(1, '\0'), "main.json: levelNames[0]: must be a level scene name"},
        {"/levelNames/0", "Level 01", "main.json: levelNames[0]: must be a level scene name"},
        {"/levelNames/0", std::string(65, 'L'), "main.json: levelNames[0]: must be a level scene name"},
        {"/levelNames", std::vector<std::string>(1001, "Level_01"),
         "main.json: levelNames: 1001 names; at most 1000 are allowed"},
        {"/waits/firstScene", -1.0, "main.json: waits.firstScene: must be 0 seconds or more"},
        {"/waits/firstScene", "soon", "main.json: waits.firstScene: must be a number of seconds"},
        {"/waits/firstScene", 1e308, "main.json: waits.firstScene: must be at most 10 seconds, not 1e+308"},
        {"/coinFlight/flyDuration", 10.5, "main.json: coinFlight.flyDuration: must be at most 10 seconds"},
        {"/waits/other", 1.0, "main.json: waits.other: unknown key"},
        {"/tutorialStatus", 1, "main.json: tutorialStatus: must be true or false"},
        {"/coinFlight/coinImages", 2.5,
         "main.json: coinFlight.coinImages: must be a whole number from 0 to 100"},
        {"/coinFlight/coinImages", 101,
         "main.json: coinFlight.coinImages: must be a whole number from 0 to 100"},
        {"/coinFlight/flyDuration", 0.0, "main.json: coinFlight.flyDuration: must be more than 0 seconds"},
        {"/links/privacyPolicy", "file:///etc/passwd",
         "main.json: links.privacyPolicy: must be a web address"},
        {"/links/privacyPolicy", "torte.game/privacy",
         "main.json: links.privacyPolicy: must be a web address"},
        {"/links/termsOfService", "https://torte.game/terms of use",
         "main.json: links.termsOfService: must be a web address"},
        {"/links/termsOfService", "https://", "main.json: links.termsOfService: must be a web address"},
        {"/links/termsOfService", 7, "main.json: links.termsOfService: must be a web address"},
        {"/links/imprint", "https://torte.game/imprint", "main.json: links.imprint: unknown key"},
        {"/extra", true, "main.json: extra: unknown key"},
        {"/ads/placements/banner", "yes", "main.json: ads.placements.banner: must be true or false"},
        {"/ads/placements/interstitialFromLevel", 0,
         "main.json: ads.placements.interstitialFromLevel: must be a whole number from 1"},
        {"/ads/testGroup", 4, "main.json: ads.testGroup: must be a whole number from 1 to 3"},
        {"/ads/interstitialCooldown", -1, "main.json: ads.interstitialCooldown: must be a number of seconds"},
        {"/ads/mediation/rewarded/fillRate", 1.5,
         "main.json: ads.mediation.rewarded.fillRate: must be a share"},
        {"/ads/mediation/rewarded/reward", "sometimes",
         "main.json: ads.mediation.rewarded.reward: must be \"beforeClose\", \"afterClose\" or \"never\""},
        {"/ads/mediation/interstitial/reward", "never",
         "main.json: ads.mediation.interstitial.reward: unknown key"},
        {"/ads/mediation/banner/adLength", 3, "main.json: ads.mediation.banner.adLength: unknown key"},
        {"/hint/price", -1, "main.json: hint.price: must be a whole number of coins from 0 to 1000000000"},
        {"/hint/price", 2.5, "main.json: hint.price: must be a whole number of coins"},
        {"/hint/waitForSearch", true, "main.json: hint.waitForSearch: unknown key"},
        {"/ads/mediation/interstitial/loadTime", 601,
         "main.json: ads.mediation.interstitial.loadTime: must be a number of seconds from 0 to 600"},
    };
    for (const auto& bad : cases) {
        // A fresh copy for each row keeps an earlier bad value from being reported in place of
        // this one.
        nlohmann::json document = GoodDocument();
        // The non-const operator[] creates a missing object key, which is how rows such as /extra
        // and /waits/other add unknown keys; at() would throw instead.
        document[nlohmann::json::json_pointer(bad.pointer)] = bad.value;
        try {
            MainSettingsFile::Parse(document, "main.json");
            // Reached only when Parse returns normally. The failure is not fatal, so the remaining
            // rows still run.
            ADD_FAILURE() << bad.pointer << " was taken";
        } catch (const std::runtime_error& error) {
            // With a start position of 0, rfind can match only at the very beginning, so a result
            // of 0 means "starts with" and anything else is npos.
            EXPECT_EQ(std::string(error.what()).rfind(bad.message, 0), 0u) << error.what();
        }
    }
}

TEST(MainSettingsFileTest, AMissingFieldAndABrokenFileAreNamed) {
    nlohmann::json document = GoodDocument();
    document.erase("waits");
    // The inner catch looks at the message and throws again, so that EXPECT_THROW still sees the
    // exception. Without the rethrow it would report that nothing was thrown; without
    // EXPECT_THROW, a Parse that accepts the document would go unnoticed.
    EXPECT_THROW(
        {
            try {
                MainSettingsFile::Parse(document, "main.json");
            } catch (const std::runtime_error& error) {
                // Compared in full: the message names the absent section itself, not the
                // firstScene field inside it.
                EXPECT_STREQ(error.what(), "main.json: waits: is missing");
                throw;
            }
        },
        std::runtime_error);
    // The level folder is the one that goes with the shipped settings, so the absent settings file
    // is what makes this call fail.
    EXPECT_THROW(MainSettingsFile::Read(std::filesystem::path(TORTE_TEST_DATA_DIR) / "no-such-main.json",
                                        SHIPPED_LEVELS),
                 std::runtime_error);
}

TEST(MainSettingsFileTest, ALevelNameWithoutItsLevelFileIsRefused) {
    try {
        // The same settings file is accepted with its own level folder in the first test, so the
        // refusal here comes from the folder alone.
        MainSettingsFile::Read(SHIPPED, std::filesystem::path(TORTE_TEST_DATA_DIR) / "flow");
        ADD_FAILURE() << "levels without files were taken";
    } catch (const std::runtime_error& error) {
        // Read puts the path in front of the message, where the Parse tests see the bare name they
        // passed in.
        EXPECT_EQ(std::string(error.what())
                      .rfind(SHIPPED.string() + ": levelNames[0]: 'Level_01' names no level file", 0),
                  0u)
            << error.what();
    }
}

}  // namespace
}  // namespace flow_testing
