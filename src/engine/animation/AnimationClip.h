#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/animation/AnimationTypes.h"

namespace engine {

// A procedural clip for an animator state: a length, whether it loops, keyframe tracks and, for anything keys
// cannot express, a sampler function that runs after the tracks have posed the object.
class AnimationClip final {
  public:
    // Clips shorter than this (including zero and negative lengths) are this long: a held pose.
    static constexpr double MIN_LENGTH = 1e-3;

    AnimationClip(double lengthSeconds, bool loop);

    // Keys may come in any order. Throws std::invalid_argument for a track without keys.
    AnimationClip& AddTrack(KeyframeTrack track);
    AnimationClip& SetSampler(ClipSampler sampler);

    double length() const { return length_; }
    bool loop() const { return loop_; }
    const std::vector<KeyframeTrack>& tracks() const { return tracks_; }
    const ClipSampler& sampler() const { return sampler_; }

    // The track's value `seconds` into the clip: exactly a key's value at its time, the first key's value
    // before it and the last key's value after it.
    static glm::vec3 Sample(const KeyframeTrack& track, double seconds);

  private:
    double length_;
    bool loop_;
    std::vector<KeyframeTrack> tracks_;
    ClipSampler sampler_;
};

}  // namespace engine
