#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

// Every clip is stored, and the mixer runs, at this rate; loaders resample to it.
inline constexpr int MIXER_SAMPLE_RATE = 48000;

// Mono samples at the mixer rate, nominally in -1..1.
using SampleBuffer = std::vector<float>;

using AudioClipRef = std::shared_ptr<const AudioClip>;

enum class Waveform { Sine, Triangle, Square, Saw };

enum class NoiseColor { White, Pink };

// How a pitch sweep moves between its two frequencies: Exponential sounds even to the ear.
enum class SweepCurve { Linear, Exponential };

enum class FilterMode { LowPass, HighPass };

// A handle to one playing voice. A default-constructed id names no voice; ids are never reused.
struct VoiceId {
    std::uint64_t value = 0;

    bool valid() const { return value != 0; }
    friend bool operator==(VoiceId, VoiceId) = default;
};

// One request the mixer was given, kept so that tests can check what the player would have heard.
struct AudioPlayRecord {
    std::string clipName;
    // False when the request could not be heard: sound muted, zero volume, an empty clip or no voice free.
    bool audible = false;
    // 1 for the first request, counting every PlayOneShot, Play and PlayMusic.
    std::uint64_t sequence = 0;
};

// The outcome of loading a clip: either a clip or a message that says what is wrong with the input.
struct AudioClipLoadResult {
    AudioClipRef clip;
    std::string error;

    bool ok() const { return clip != nullptr; }
};

}  // namespace engine
