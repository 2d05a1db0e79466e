/*
 * Builds a clip step by step and evaluates its tracks. AddTrack puts keys in time order, which the
 * binary search in Sample relies on, and both adders return the clip so calls can be chained.
 * Sample keeps no state between calls.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <stdexcept>

#include <glm/common.hpp>

#include "engine/curves/Easing.h"

namespace engine {

AnimationClip::AnimationClip(double lengthSeconds, bool loop)
    : length_(lengthSeconds > MIN_LENGTH ? lengthSeconds : MIN_LENGTH), loop_(loop) {}

AnimationClip& AnimationClip::AddTrack(KeyframeTrack track) {
    if (track.keys.empty()) {
        throw std::invalid_argument("AnimationClip: a keyframe track for '" + track.target + "' has no keys");
    }
    // Keys sharing a time keep their given order, so the last one added wins from that time on.
    std::stable_sort(track.keys.begin(), track.keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    tracks_.push_back(std::move(track));
    return *this;
}

AnimationClip& AnimationClip::SetSampler(ClipSampler sampler) {
    sampler_ = std::move(sampler);
    return *this;
}

glm::vec3 AnimationClip::Sample(const KeyframeTrack& track, double seconds) {
    const std::vector<Keyframe>& keys = track.keys;
    const auto next = std::upper_bound(keys.begin(), keys.end(), seconds,
                                       [](double time, const Keyframe& key) { return time < key.time; });
    if (next == keys.begin()) {
        return keys.front().value;
    }
    if (next == keys.end()) {
        return keys.back().value;
    }
    const Keyframe& from = *(next - 1);
    // The next key is strictly later than `seconds`, so the divisor is never zero. With keys at 1
    // and 3, second 1.5 gives progress 0.25.
    const double progress = (seconds - from.time) / (next->time - from.time);
    const auto eased = static_cast<float>(EvaluateEase(next->ease, progress));
    return glm::mix(from.value, next->value, eased);
}

}  // namespace engine
