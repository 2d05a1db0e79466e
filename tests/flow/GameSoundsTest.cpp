/*
 * Checks the game's sound clips directly on their samples, with no engine or mixer running. The
 * first two tests go through one shared list of clips, measuring loudness by peak and the fading
 * end by root mean square; the last covers the music's length and that repeated calls return the
 * same objects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSynth.h"
#include "flow/GameSounds.h"

namespace flow_testing {
namespace {

// Works on a copy of the list of pops, so appending leaves the shared one unchanged. A new sound
// has to be added here and to the names expected below.
std::vector<engine::AudioClipRef> EveryClip() {
    std::vector<engine::AudioClipRef> clips = GameSounds::Pops();
    for (const engine::AudioClipRef& clip :
         {GameSounds::Merge(), GameSounds::CakeComplete(), GameSounds::Win(), GameSounds::Lose(),
          GameSounds::CoinCollect(), GameSounds::LaunchJingle(), GameSounds::MusicLoop()}) {
        clips.push_back(clip);
    }
    return clips;
}

// The largest distance from zero on either side: samples of 0.4 and -0.6 give 0.6. No samples give
// 0.
float Peak(std::span<const float> samples) {
    float peak = 0.0f;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

// Sums in double so that long clips don't lose precision, and returns 0 for no samples instead of
// dividing by zero.
float Rms(std::span<const float> samples) {
    double sum = 0.0;
    for (const float sample : samples) {
        sum += static_cast<double>(sample) * sample;
    }
    return samples.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

TEST(GameSoundsTest, EveryClipIsNamedAudibleAndPeaksUnderTheMixersLimiter) {
    std::set<std::string> names;
    for (const engine::AudioClipRef& clip : EveryClip()) {
        ASSERT_NE(clip, nullptr);
        names.insert(clip->name());
        const float peak = Peak(clip->samples());
        EXPECT_GT(peak, 0.2f) << clip->name();
        // The limiter starts bending at 0.8: a sound on its own stays clean.
        EXPECT_LE(peak, 0.7f) << clip->name();
    }
    // Compared as a set, so order doesn't matter, but a missing or an unexpected name fails.
    EXPECT_EQ(names, (std::set<std::string>{"pop_lift", "pop_drop", "merge", "cake_complete", "win", "lose",
                                            "coin_collect", "launch_jingle", "music_loop"}));
}

TEST(GameSoundsTest, EveryClipStartsAtSilenceAndHasDiedAwayBeforeItsEnd) {
    // The windows are 10 ms at the end and 1 ms at the start.
    const std::size_t tail = engine::AudioSynth::FrameCount(0.01);
    const std::size_t onset = engine::AudioSynth::FrameCount(0.001);
    for (const engine::AudioClipRef& clip : EveryClip()) {
        const std::span<const float> samples = clip->samples();
        // Has to hold before the spans below are cut, since first() and last() may not reach
        // beyond the clip.
        ASSERT_GT(samples.size(), tail) << clip->name();
        EXPECT_EQ(samples.front(), 0.0f) << clip->name();
        EXPECT_EQ(samples.back(), 0.0f) << clip->name();
        const float peak = Peak(samples);
        // A rise, not a jump, at the start; a sound that rang out, not one cut off, at the end.
        EXPECT_LT(Peak(samples.first(onset)), 0.5f * peak) << clip->name();
        // Relative to the clip's own peak: at a peak of 0.6 the last 10 ms must stay below 0.018.
        EXPECT_LT(Rms(samples.last(tail)), 0.03f * peak) << clip->name();
    }
}

TEST(GameSoundsTest, TheMusicIsALoopOfEightToSixteenSecondsAndEverySoundIsMadeOnce) {
    const double length = GameSounds::MusicLoop()->duration();
    EXPECT_GE(length, 8.0);
    EXPECT_LE(length, 16.0);
    // Equal references mean one shared clip; a clip made anew on each call would differ.
    EXPECT_EQ(GameSounds::MusicLoop(), GameSounds::MusicLoop());
    EXPECT_EQ(&GameSounds::Pops(), &GameSounds::Pops());
    EXPECT_GE(GameSounds::Pops().size(), 2u);
}

}  // namespace
}  // namespace flow_testing
