/*
 * Checks the preset vibration patterns as plain data, then how playing them reaches a device over
 * time. Play starts a pattern and Advance moves time forward in seconds, so the tests control the
 * timing without waiting. The null device lists the rumbles it was given, and the records show
 * what was requested and whether it was delivered, even while haptics are switched off.
 */
#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/haptics/Haptics.h"
#include "engine/platform/null/NullHapticDevice.h"

namespace engine {
namespace {

// Written by hand, so a new type has to be added here to be tested. The switched-off test also
// compares the records with this order.
constexpr HapticType ALL_TYPES[] = {
    HapticType::Selection,   HapticType::Success,     HapticType::Warning,
    HapticType::Failure,     HapticType::LightImpact, HapticType::MediumImpact,
    HapticType::HeavyImpact, HapticType::RigidImpact, HapticType::SoftImpact,
};

constexpr HapticType IMPACTS[] = {HapticType::LightImpact, HapticType::MediumImpact, HapticType::HeavyImpact,
                                  HapticType::RigidImpact, HapticType::SoftImpact};

// Counts every entry whatever its strength, so silent stretches are part of the total.
int TotalMilliseconds(HapticPattern pattern) {
    int total = 0;
    for (const HapticPulse& pulse : pattern) {
        total += pulse.milliseconds;
    }
    return total;
}

// Gives 0 for an empty pattern, as strengths are not negative.
float Strongest(HapticPattern pattern) {
    float strongest = 0.0f;
    for (const HapticPulse& pulse : pattern) {
        strongest = std::max(strongest, pulse.strength);
    }
    return strongest;
}

// One counter serves both calls, so a single check for 0 shows that the device was left alone.
class UnavailableHapticDevice final : public HapticDevice {
  public:
    bool available() const override { return false; }
    void Rumble(float, int) override { ++calls; }
    void StopRumble() override { ++calls; }
    int calls = 0;
};

// The test keeps its own share of the device to read what arrived. It must be declared before the
// haptics object, which is built from it.
struct HapticsTest : ::testing::Test {
    std::shared_ptr<NullHapticDevice> device = std::make_shared<NullHapticDevice>();
    Haptics haptics{device};
};

// The first and last pulses must be felt, while a strength of 0 is allowed in between as a pause.
// Every pulse needs a positive duration, and a whole pattern may last at most 400 ms.
TEST(HapticsPatternTest, EveryPresetIsAShortPatternOfValidPulses) {
    for (const HapticType type : ALL_TYPES) {
        const HapticPattern pattern = Haptics::PatternFor(type);
        ASSERT_FALSE(pattern.empty()) << static_cast<int>(type);
        EXPECT_GT(pattern.front().strength, 0.0f) << static_cast<int>(type);
        EXPECT_GT(pattern.back().strength, 0.0f) << static_cast<int>(type);
        EXPECT_LE(TotalMilliseconds(pattern), 400) << static_cast<int>(type);
        for (const HapticPulse& pulse : pattern) {
            EXPECT_GE(pulse.strength, 0.0f);
            EXPECT_LE(pulse.strength, 1.0f);
            EXPECT_GT(pulse.milliseconds, 0);
        }
    }
}

TEST(HapticsPatternTest, LightImpactIsTheWeakestAndShortestImpact) {
    const HapticPattern light = Haptics::PatternFor(HapticType::LightImpact);
    ASSERT_EQ(light.size(), 1u);
    EXPECT_NEAR(light[0].strength, 0.25f, 0.05f);
    EXPECT_GE(light[0].milliseconds, 15);
    EXPECT_LE(light[0].milliseconds, 20);
    for (const HapticType other : IMPACTS) {
        // The comparisons below are strict, so the light impact would fail against itself.
        if (other == HapticType::LightImpact) {
            continue;
        }
        EXPECT_LT(Strongest(light), Strongest(Haptics::PatternFor(other))) << static_cast<int>(other);
        EXPECT_LT(TotalMilliseconds(light), TotalMilliseconds(Haptics::PatternFor(other)))
            << static_cast<int>(other);
    }
    EXPECT_LT(Strongest(Haptics::PatternFor(HapticType::MediumImpact)),
              Strongest(Haptics::PatternFor(HapticType::HeavyImpact)));
}

TEST_F(HapticsTest, PatternPulsesReachTheDeviceOnTime) {
    // The first pulse goes out from Play itself, before any time has passed.
    haptics.Play(HapticType::Success);
    ASSERT_EQ(device->rumbles().size(), 1u);
    EXPECT_FLOAT_EQ(device->rumbles()[0].strength, 0.5f);
    EXPECT_EQ(device->rumbles()[0].milliseconds, 25);

    // The second pulse follows the first (25 ms) and the pause (60 ms).
    haptics.Advance(0.084);
    EXPECT_EQ(device->rumbles().size(), 1u);
    haptics.Advance(0.002);
    ASSERT_EQ(device->rumbles().size(), 2u);
    EXPECT_FLOAT_EQ(device->rumbles()[1].strength, 0.9f);

    haptics.Advance(1.0);
    EXPECT_EQ(device->rumbles().size(), 2u);
    EXPECT_TRUE(haptics.records().back().delivered);
}

// The two rumbles are the first pulse of the failure pattern and the light impact. If the old
// pattern were still running, its later pulses would add to the count during the second that
// follows.
TEST_F(HapticsTest, ANewRequestCutsTheOldPatternShort) {
    haptics.Play(HapticType::Failure);
    haptics.Play(HapticType::LightImpact);
    haptics.Advance(1.0);
    ASSERT_EQ(device->rumbles().size(), 2u);
    EXPECT_FLOAT_EQ(device->rumbles()[1].strength, 0.25f);
}

// Requests are still recorded and numbered from 1 but marked as not delivered. Nothing was
// started, so no stop is sent either.
TEST_F(HapticsTest, SwitchedOffNothingReachesTheDevice) {
    haptics.SetEnabled(false);
    EXPECT_FALSE(haptics.enabled());
    for (const HapticType type : ALL_TYPES) {
        haptics.Play(type);
        haptics.Advance(0.05);
    }
    haptics.Advance(1.0);
    EXPECT_TRUE(device->rumbles().empty());
    EXPECT_EQ(device->stopCount(), 0);
    ASSERT_EQ(haptics.records().size(), std::size(ALL_TYPES));
    for (std::size_t i = 0; i < haptics.records().size(); ++i) {
        EXPECT_EQ(haptics.records()[i].type, ALL_TYPES[i]);
        EXPECT_FALSE(haptics.records()[i].delivered);
        EXPECT_EQ(haptics.records()[i].sequence, i + 1);
    }

    haptics.SetEnabled(true);
    haptics.Play(HapticType::Selection);
    // The count of 1 also shows that requests made while switched off are dropped and not caught
    // up on later.
    EXPECT_EQ(device->rumbles().size(), 1u);
    EXPECT_TRUE(haptics.records().back().delivered);
}

// After 10 ms the pattern is still under way, so switching off must send one stop and cancel the
// remaining pulses.
TEST_F(HapticsTest, SwitchingOffStopsAPatternUnderWay) {
    haptics.Play(HapticType::Failure);
    haptics.Advance(0.01);
    haptics.SetEnabled(false);
    EXPECT_EQ(device->stopCount(), 1);
    haptics.Advance(1.0);
    EXPECT_EQ(device->rumbles().size(), 1u);

    // A pattern that has run out needs no stopping.
    haptics.SetEnabled(true);
    haptics.Play(HapticType::LightImpact);
    // 100 ms is well past the light impact, which lasts at most 20 ms, so the stop count stays at
    // 1.
    haptics.Advance(0.1);
    haptics.SetEnabled(false);
    EXPECT_EQ(device->stopCount(), 1);
}

// Covers the three paths that could touch the device: starting a pattern, advancing it and
// switching off. The request is still recorded, as not delivered.
TEST(HapticsWithoutDeviceTest, AnUnavailableDeviceIsNeverCalled) {
    auto device = std::make_shared<UnavailableHapticDevice>();
    Haptics haptics(device);
    haptics.Play(HapticType::HeavyImpact);
    haptics.Advance(1.0);
    haptics.SetEnabled(false);
    EXPECT_EQ(device->calls, 0);
    EXPECT_FALSE(haptics.records().back().delivered);
}

}  // namespace
}  // namespace engine
