#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include <glm/common.hpp>

namespace engine {

// A value over a particle's life, as keys at times in [0, 1] (0 = birth, 1 = death) with straight lines
// between them, held flat before the first key and after the last. Particles multiply their start size or
// colour by it; a curve without keys is 1 throughout and changes nothing.
template <class T>
class LifetimeCurve final {
  public:
    struct Key {
        float time;
        T value;
    };

    LifetimeCurve() = default;
    // Keys may come in any order.
    LifetimeCurve(std::initializer_list<Key> keys) : keys_(keys) {
        std::stable_sort(keys_.begin(), keys_.end(),
                         [](const Key& a, const Key& b) { return a.time < b.time; });
    }

    const std::vector<Key>& keys() const { return keys_; }

    T Evaluate(float lifeFraction) const {
        if (keys_.empty()) {
            return T(1.0f);
        }
        const auto next = std::upper_bound(keys_.begin(), keys_.end(), lifeFraction,
                                           [](float time, const Key& key) { return time < key.time; });
        if (next == keys_.begin()) {
            return keys_.front().value;
        }
        if (next == keys_.end()) {
            return keys_.back().value;
        }
        const Key& from = *(next - 1);
        return glm::mix(from.value, next->value, (lifeFraction - from.time) / (next->time - from.time));
    }

  private:
    std::vector<Key> keys_;
};

}  // namespace engine
