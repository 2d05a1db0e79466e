/*
 * Checks the soft currency from end to end: the balance in memory, the digits on the persistent
 * counter and the value in the save store have to agree after each credit or debit. Tests boot to
 * the lobby first, because the currency manager and the counter are reached through singletons
 * that exist only once the main scene is up. Balances then change by direct calls, by coins flying
 * to the counter, by a collectable coin or by a tap. Flights are built on a canvas in the main
 * scene, so reloading the scenes cuts them short.
 */
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Camera.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/store/PlayerData.h"
#include "engine/store/PlayerDataFolder.h"
#include "engine/store/SaveStore.h"
#include "engine/ui/Text.h"
#include "flow/CoinScreensBuilder.h"
#include "flow/CollectOnTap.h"
#include "flow/CollectableCoinBuilder.h"
#include "flow/CollectableSoft.h"
#include "flow/CurrencyManager.h"
#include "flow/FlowTestKit.h"
#include "flow/FlyingCoinsCanvas.h"
#include "flow/GameScenes.h"
#include "flow/GameSounds.h"
#include "flow/MonitorSoft.h"
#include "framework/ScreenKit.h"
#include "support/TempFolder.h"

namespace flow_testing {
namespace {

constexpr const char* SOFT_AMOUNT = CurrencyManager::SOFT_AMOUNT_KEY;

class CoinsTest : public GameTest {
  protected:
    // Dereferences the singleton unchecked, so a test has to boot to the lobby before calling
    // this.
    CurrencyManager& Currency() { return *CurrencyManager::instance(); }

    MonitorSoft& Counter() {
        MonitorSoft* counter = Screens().canvasPersistant->GetComponentInChildren<MonitorSoft>(true);
        EXPECT_NE(counter, nullptr);
        return *counter;
    }
    std::string CounterText() { return Counter().softAmountText->text(); }

    // What a later run of the game finds on disk.
    std::int32_t StoredBalance() {
        // A second SaveStore over the same folder reads what was really written, so a balance held
        // only in the running game's memory would not pass. A missing key gives -1, a value none
        // of these tests expects.
        const engine::SaveStore stored(engine.playerData().folder(), engine.log());
        return stored.GetInt(SOFT_AMOUNT, -1);
    }

    // A coin flight built on a screen of its own in the main scene, flying to the overlay's counter.
    FlyingCoinsCanvas& BuildFlight(int coins, double flyDuration) {
        ScreenKit kit(engine);
        engine::GameObject& screen = kit.Canvas(Screens().gameObject(), "TestWinCanvas", 0);
        engine::GameObject& content =
            kit.Element(kit.SafeArea(screen), "Reward", {0.5f, 0.5f}, {0.0f, 0.0f}, {640.0f, 240.0f});
        return CoinScreensBuilder::BuildCoinFlight(kit, content, *Screens().canvasPersistant.get(),
                                                   {.coinImages = coins, .flyDuration = flyDuration});
    }

    // Counts coins by their own active flag, which is how a test tells coins in flight from those
    // hidden before take-off or after landing.
    static int ActiveCoins(const FlyingCoinsCanvas& flight) {
        int active = 0;
        for (const auto& coin : flight.allFlyingObjects) {
            active += coin->gameObject().activeSelf() ? 1 : 0;
        }
        return active;
    }
};

// An empty `stored` means the key is not written at all, which is a different case from a stored
// 0.
struct StoredCase {
    std::optional<std::int32_t> stored;
    std::string shown;
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe the parameter in its
// output, so it has to stay in the same namespace as StoredCase.
void PrintTo(const StoredCase& balance, std::ostream* out) {
    *out << "stored " << (balance.stored ? std::to_string(*balance.stored) : "nothing");
}

class CoinCounterTest : public CoinsTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(CoinCounterTest, ShowsTheStoredBalanceInPlainDigitsFromTheStart) {
    // The balance is written before the boot, so the counter's first showing already has to come
    // from the store.
    if (GetParam().stored) {
        engine.saves().SetInt(SOFT_AMOUNT, *GetParam().stored);
    }
    BootToLobby();
    EXPECT_EQ(Currency().GetSoftAmount(), GetParam().stored.value_or(0));
    EXPECT_EQ(CounterText(), GetParam().shown);
}

// The cases cover a missing key, a plain number, a value close to the 32-bit limit that must
// appear without separators or shortening, and a debt that keeps its minus sign.
INSTANTIATE_TEST_SUITE_P(Balances, CoinCounterTest,
                         ::testing::Values(StoredCase{std::nullopt, "0"}, StoredCase{12345, "12345"},
                                           StoredCase{2000000000, "2000000000"}, StoredCase{-70, "-70"}));

TEST_F(CoinsTest, EveryChangeIsShownBouncedAndOnDiskAtOnce) {
    BootToLobby();
    // The bounce from the first showing has to run out here; otherwise the check for a time of 0.0
    // below could not tell a restarted bounce from one already under way.
    runner.StepFrames(60);
    engine::Animator& icon = *Counter().softIconAnimator;
    ASSERT_GE(icon.normalizedTime(), 1.0) << "the bounce of the first showing is over";

    Currency().AddMoney(100);
    EXPECT_EQ(StoredBalance(), 100);
    EXPECT_EQ(CounterText(), "100");
    EXPECT_TRUE(icon.IsInState(MonitorSoft::BOUNCE_STATE));
    EXPECT_EQ(icon.normalizedTime(), 0.0) << "each change bounces the icon from the start";

    // A removal larger than the balance is not refused: 100 - 250 leaves a debt of -150, on disk
    // as well.
    Currency().RemoveMoney(250);
    EXPECT_EQ(StoredBalance(), -150);
    EXPECT_EQ(CounterText(), "-150");

    // UpdateView changes the digits alone; the balance behind them stays at -150.
    Currency().UpdateView(7);
    EXPECT_EQ(CounterText(), "7");
    EXPECT_EQ(Currency().GetSoftAmount(), -150);

    // The balance stops at its limits rather than wrapping round to the other end.
    Currency().AddMoney(std::numeric_limits<std::int32_t>::max());
    // From -150 the first addition gives 2147483497, so another 1000 would pass the 32-bit maximum
    // by 850 and has to stop at it.
    Currency().AddMoney(1000);
    EXPECT_EQ(StoredBalance(), std::numeric_limits<std::int32_t>::max());
    // The first removal brings the maximum down to 0, the second to -2147483647, and the third
    // would go past the minimum, so it has to stop there.
    for (int i = 0; i < 3; ++i) {
        Currency().RemoveMoney(std::numeric_limits<std::int32_t>::max());
    }
    EXPECT_EQ(StoredBalance(), std::numeric_limits<std::int32_t>::min());
}

struct FlightCase {
    int coins;
    double flyDuration;
};

void PrintTo(const FlightCase& flight, std::ostream* out) {
    *out << flight.coins << " coins over " << flight.flyDuration << " s";
}

class CoinFlightTest : public CoinsTest, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(CoinFlightTest, CoinsLandOneAfterAnotherOnTheCounterCreditingFortyEach) {
    const FlightCase flightCase = GetParam();
    BootToLobby();
    FlyingCoinsCanvas& flight = BuildFlight(flightCase.coins, flightCase.flyDuration);
    // The flight gets one frame to hide its coins before they are counted.
    runner.StepFrame();
    ASSERT_EQ(ActiveCoins(flight), 0) << "the coins hide until they fly";
    const glm::vec3 counter = flight.flyPosition->transform().position();

    const std::int32_t before = Currency().GetSoftAmount();
    const double start = engine.time().time();
    flight.Fly();
    EXPECT_EQ(ActiveCoins(flight), flightCase.coins);

    std::vector<double> landings;
    // Expected time of the last landing, counted from the call to Fly. The loop runs 0.25 s beyond
    // it, so a late or surplus credit is still seen.
    const double last =
        (flightCase.coins - 1) * FlyingCoinsCanvas::RETURN_STAGGER + 0.7 * flightCase.flyDuration;
    while (engine.time().time() < start + last + 0.25) {
        runner.StepFrame();
        // Turns growth of the balance into landing times, one entry for each COINS_PER_IMAGE
        // credited. The checks inside compare the active coins after each entry, so they also
        // require that no two coins land within the same frame.
        while (before + static_cast<std::int32_t>(landings.size()) * FlyingCoinsCanvas::COINS_PER_IMAGE <
               Currency().GetSoftAmount()) {
            landings.push_back(engine.time().time() - start);
            EXPECT_EQ(ActiveCoins(flight), flightCase.coins - static_cast<int>(landings.size()));
            EXPECT_TRUE(Counter().softIconAnimator->IsInState(MonitorSoft::BOUNCE_STATE));
            EXPECT_EQ(Counter().softIconAnimator->normalizedTime(), 0.0);
        }
    }

    // Stops the test here if a landing is missing, since the loop below indexes `landings` by
    // coin.
    ASSERT_EQ(landings.size(), static_cast<std::size_t>(flightCase.coins));
    for (int i = 0; i < flightCase.coins; ++i) {
        // The 0.05 is written out instead of taken from RETURN_STAGGER, so changing that constant
        // fails here. With five coins over 1 s, coin 2 is due at 2 * 0.05 + 0.7 = 0.8 s. A landing
        // is noticed only after a whole frame, hence the tolerance of one frame.
        EXPECT_NEAR(landings[i], i * 0.05 + 0.7 * flightCase.flyDuration,
                    engine::HeadlessRunner::FRAME_SECONDS)
            << "coin " << i;
        const glm::vec3 landed = flight.allFlyingObjects[i]->transform().position();
        EXPECT_NEAR(landed.x, counter.x, 1e-3f);
        EXPECT_NEAR(landed.y, counter.y, 1e-3f);
    }
    const std::int32_t reward = flightCase.coins * FlyingCoinsCanvas::COINS_PER_IMAGE;
    EXPECT_EQ(Currency().GetSoftAmount(), before + reward);
    EXPECT_EQ(StoredBalance(), before + reward);
    EXPECT_EQ(CounterText(), std::to_string(before + reward));
}

// The single coin has no stagger and lands at 0.7 * 0.4 = 0.28 s; the last of eight over 2 s lands
// at 0.35 + 1.4 = 1.75 s.
INSTANTIATE_TEST_SUITE_P(CountsAndDurations, CoinFlightTest,
                         ::testing::Values(FlightCase{5, 1.0}, FlightCase{1, 0.4}, FlightCase{8, 2.0}));

TEST_F(CoinsTest, TheLineFlightStreamsTheCoinsToTheCounterWithoutReward) {
    BootToLobby();
    FlyingCoinsCanvas& flight = BuildFlight(3, 1.0);
    runner.StepFrame();
    const std::int32_t before = Currency().GetSoftAmount();
    // Cleared so that the count of "Arrived" covers this flight alone.
    logged.Clear();

    flight.FlyLine();
    // Allows 0.5 s for the first coin, 0.1 s for each of the two behind it and 0.1 s to spare, 0.8
    // s in all.
    runner.Advance(0.5 + 2 * 0.1 + 0.1);
    EXPECT_EQ(logged.Count("Arrived"), 3u);
    EXPECT_EQ(ActiveCoins(flight), 0) << "it leaves the coins hidden";
    runner.Advance(0.5);
    EXPECT_EQ(flight.allFlyingObjects.back()->transform().localScale(), glm::vec3(0.0f));
    EXPECT_EQ(Currency().GetSoftAmount(), before);
}

TEST_F(CoinsTest, CoinsStillFlyingWhenTheMainSceneGoesAreNotCredited) {
    const engine::testing::TempFolder profile;
    // Opened before the boot, so the game saves into this folder and the test can read it back by
    // path at the end.
    engine.OpenPlayerData(engine::PlayerDataFolder::At(profile.path()));
    BootToLobby();
    const engine::Ref<CurrencyManager> first(CurrencyManager::instance());
    FlyingCoinsCanvas& flight = BuildFlight(5, 1.0);
    runner.StepFrame();
    flight.Fly();
    // The second coin lands at 0.75 s and the third at 0.8 s: the scene goes in between.
    ASSERT_TRUE(StepUntil([this] { return Currency().GetSoftAmount() == 80; }, 1.0));
    engine.scenes().LoadScene(GameScenes::FIRST_SCENE_INDEX);
    // The old lobby may still be up just after the load is requested. Waiting for `first` to
    // become empty proves the old manager is gone, so the lobby found is the new one.
    ASSERT_TRUE(StepUntil([&] { return !first && LobbyIsUp(); }, BOOT_TIMEOUT));
    // Long enough for the three remaining coins, due within 0.2 s of the second landing, to credit
    // something if they were still alive. The balance has to stay at two coins of 40.
    runner.Advance(1.0);

    EXPECT_EQ(Currency().GetSoftAmount(), 80);
    EXPECT_EQ(CounterText(), "80");
    engine::Log log;
    const engine::SaveStore onDisk(profile.path(), log);
    EXPECT_EQ(onDisk.GetInt(SOFT_AMOUNT, 0), 80);
}

class CollectableCoinTest : public CoinsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CollectableCoinTest, CollectAnimatesAndCreditsOneWithOrWithoutParticles) {
    const bool particles = GetParam();
    BootToLobby();
    engine::GameObject& coin = CollectableCoinBuilder::Build(engine, Create("Shelf"), {0.0f, 0.0f, 0.0f});
    auto& collectable = *coin.GetComponent<CollectableSoft>();
    // Taken before the reference may be reset below, so the particle system can still be asked
    // whether it plays.
    engine::ParticleSystem& sparkle = *collectable.collectParticles;
    if (!particles) {
        collectable.collectParticles.Reset();
    }
    runner.StepFrame();
    const std::int32_t before = Currency().GetSoftAmount();

    collectable.Collect();
    // Read with no frame in between: the credit belongs to the call itself and does not wait for
    // the animation.
    EXPECT_EQ(Currency().GetSoftAmount(), before + 1);
    EXPECT_EQ(StoredBalance(), before + 1);
    runner.Advance(0.3);
    EXPECT_TRUE(collectable.collectAnimator->IsInState(CollectableSoft::COLLECT_STATE));
    EXPECT_EQ(sparkle.isPlaying(), particles);
}

INSTANTIATE_TEST_SUITE_P(Particles, CollectableCoinTest, ::testing::Bool());

TEST_F(CoinsTest, ATapOnTheLobbyCoinCollectsItOnce) {
    BootToLobby();
    engine::GameObject* coin = engine.FindGameObject(CollectableCoinBuilder::OBJECT_NAME);
    ASSERT_NE(coin, nullptr);
    runner.StepFrames(10);
    const glm::vec3 onScreen = engine::Camera::main()->WorldToScreenPoint(coin->transform().position());
    // A positive z puts the coin in front of the camera, and the next four checks keep it within
    // the screen. Without them a tap that hits nothing would look like a fault in collecting.
    ASSERT_GT(onScreen.z, 0.0f);
    ASSERT_GT(onScreen.x, 0.0f);
    ASSERT_LT(onScreen.x, static_cast<float>(engine.screen().width()));
    ASSERT_GT(onScreen.y, 0.0f);
    ASSERT_LT(onScreen.y, static_cast<float>(engine.screen().height()));
    const std::int32_t before = Currency().GetSoftAmount();

    // Three tenths of the screen's width to the left, at the same height, so only the horizontal
    // miss decides.
    tapper.Tap({onScreen.x - 0.3f * engine.screen().width(), onScreen.y});
    EXPECT_EQ(Currency().GetSoftAmount(), before) << "a tap beside the coin leaves it";

    tapper.Tap({onScreen.x, onScreen.y});
    EXPECT_EQ(Currency().GetSoftAmount(), before + 1);
    EXPECT_TRUE(coin->GetComponent<CollectOnTap>()->collected());
    EXPECT_EQ(SoundsPlayed(GameSounds::CoinCollect()->name()), 1u);
    // The second tap comes a second later at the same point and must credit nothing more.
    runner.Advance(1.0);
    tapper.Tap({onScreen.x, onScreen.y});
    EXPECT_EQ(Currency().GetSoftAmount(), before + 1);
}

}  // namespace
}  // namespace flow_testing
