/*
 * Tests LocalMediation on its own, without the SDK behaviour on top: which loads fill for a given
 * seed, when answers and the close button arrive, and that it stays off without an app key. Each
 * test configures and starts the component, then moves time through the runner, since starting and
 * loading are answered in later frames and not inside the call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/base/Random.h"
#include "sdk/AdsTestKit.h"

namespace sdk_testing {
namespace {

class LocalMediationTest : public engine::testing::EngineTest {
  protected:
    // A mediation SDK on its own, started for interstitials, filling half its loads.
    LocalMediation& Started(std::uint64_t seed) {
        LocalMediationSettings settings = InstantAds();
        settings.interstitial.fillRate = 0.5;
        auto& mediation = Create("Mediation").AddComponent<LocalMediation>();
        mediation.Configure(settings, seed);
        mediation.Start("key", {.interstitial = true});
        // Starting takes effect with the next frame, so a load asked for before this step would
        // come too early.
        runner.StepFrame();
        return mediation;
    }

    // Which of `loads` interstitial loads filled, an ad shown and closed after each fill.
    std::vector<bool> Fills(LocalMediation& mediation, int loads) {
        std::vector<bool> fills;
        for (int load = 0; load < loads; ++load) {
            mediation.LoadInterstitial();
            // InstantAds sets the load time to 0, so a single frame is enough for the answer,
            // filled or not.
            runner.StepFrame();
            fills.push_back(mediation.IsInterstitialReady());
            if (mediation.IsInterstitialReady()) {
                mediation.ShowInterstitial("test");
                // The close delay is 0 here, so the card closes at once and the next load begins
                // with no ad waiting or on screen.
                mediation.CloseCard();
            }
        }
        return fills;
    }
};

TEST_F(LocalMediationTest, TheSameSeedFillsTheSameLoadsAndLeavesTheGamesDrawsAlone) {
    constexpr int LOADS = 40;
    const std::vector<bool> first = Fills(Started(7), LOADS);
    const std::vector<bool> again = Fills(Started(7), LOADS);
    const std::vector<bool> other = Fills(Started(8), LOADS);

    EXPECT_EQ(first, again);
    // The seeds are fixed, so this comes out the same on every run. Two unrelated patterns of 40
    // even draws would agree about once in 2^40.
    EXPECT_NE(first, other);
    const long filled = std::count(first.begin(), first.end(), true);
    EXPECT_GT(filled, 0);
    EXPECT_LT(filled, LOADS);
    engine::Random fresh(engine::Engine::DEFAULT_RANDOM_SEED);
    // A new generator with the default seed gives its first value. The engine's own can only match
    // if its first value is still to come, so the loads must have drawn from a generator of their
    // own.
    EXPECT_EQ(engine.random().Value(), fresh.Value()) << "the game's generator was not drawn from";
}

TEST_F(LocalMediationTest, AnswersComeAfterTheLoadTimeAndTheCloseButtonAfterTheCloseDelay) {
    LocalMediationSettings settings = InstantAds();
    settings.interstitial = {.fillRate = 1.0, .loadTime = 2.0, .adLength = 5.0, .closeDelay = 3.0};
    auto& mediation = Create("Mediation").AddComponent<LocalMediation>();
    mediation.Configure(settings, 1);
    mediation.Start("key", {.interstitial = true});
    runner.StepFrame();
    mediation.LoadInterstitial();
    // The steps go round each limit: 1.9 s and then 2.1 s for the load time of 2, and below 2.9 s
    // and then 3.1 s for the close delay of 3. The ad lasts 5 s, so it can be closed before it
    // ends.
    runner.Advance(1.9);
    EXPECT_FALSE(mediation.IsInterstitialReady());
    runner.Advance(0.2);
    ASSERT_TRUE(mediation.IsInterstitialReady());

    mediation.ShowInterstitial("test");
    runner.Advance(2.9);
    EXPECT_FALSE(mediation.IsCardClosable());
    mediation.CloseCard();
    EXPECT_TRUE(mediation.IsShowingCard()) << "a close before the delay is ignored";
    runner.Advance(0.2);
    EXPECT_TRUE(mediation.IsCardClosable());
    mediation.CloseCard();
    EXPECT_FALSE(mediation.IsShowingCard());
}

TEST_F(LocalMediationTest, WithoutAnAppKeyItNeverStarts) {
    auto& mediation = Create("Mediation").AddComponent<LocalMediation>();
    mediation.Start("", {.interstitial = true});
    runner.Advance(1.0);
    mediation.LoadInterstitial();
    // Longer than any frame or load needs, so an ad that is still not ready was never going to
    // come.
    runner.Advance(3.0);
    EXPECT_FALSE(mediation.IsStarted());
    EXPECT_FALSE(mediation.IsInterstitialReady());
}

}  // namespace
}  // namespace sdk_testing
