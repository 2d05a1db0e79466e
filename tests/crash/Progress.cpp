/*
 * Reads the kept progress out of a snapshot and decides whether one progress is an acceptable
 * successor of another. Exactly and Between build a range from low_ to high_, and Allows tests
 * each field against it separately, so a new level together with old coins passes. MovedOnAlike
 * compares differences rather than values, because a player's folder carries its progress from run
 * to run while the reference began fresh.
 */
#include "Progress.h"

#include <algorithm>
#include <stdexcept>

namespace crashtest {

Progress Progress::FromSnapshot(const nlohmann::json& snapshot) {
    const auto field = [&](const char* key) -> const nlohmann::json& {
        const auto found = snapshot.find(key);
        if (found == snapshot.end()) {
            throw std::runtime_error(std::string("the snapshot has no \"") + key + "\"");
        }
        return *found;
    };
    Progress progress;
    const nlohmann::json& level = field("storedLevelNumber");
    // A null level counts as level 1, the same as a fresh Progress.
    progress.level = level.is_null() ? 1 : level.get<std::int64_t>();
    progress.coins = field("coins").get<std::int64_t>();
    progress.sound = field("soundEnabled").get<bool>();
    progress.haptics = field("hapticsEnabled").get<bool>();
    return progress;
}

std::string Progress::Describe() const {
    return "level " + std::to_string(level) + ", " + std::to_string(coins) + " coins, sound " +
           (sound ? "on" : "off") + ", vibration " + (haptics ? "on" : "off");
}

AllowedProgress AllowedProgress::Exactly(const Progress& progress) {
    AllowedProgress allowed;
    allowed.low_ = progress;
    allowed.high_ = progress;
    return allowed;
}

AllowedProgress AllowedProgress::Between(const Progress& last, const Progress& before,
                                         const Progress& after) {
    AllowedProgress allowed = Exactly(last);
    // With 120 coins last saved and a reference step from 50 to 80, high_ gets 150 coins, and
    // anything from 120 to 150 is allowed.
    allowed.high_.level += after.level - before.level;
    allowed.high_.coins += after.coins - before.coins;
    // On booleans != acts as exclusive or: the switch flips exactly when the reference step
    // flipped it, whatever its present position.
    allowed.high_.sound = last.sound != (after.sound != before.sound);
    allowed.high_.haptics = last.haptics != (after.haptics != before.haptics);
    return allowed;
}

bool AllowedProgress::Allows(const Progress& progress) const {
    // The bounds are sorted first, since a step that spends coins puts high_ below low_.
    const auto within = [](std::int64_t value, std::int64_t a, std::int64_t b) {
        return value >= std::min(a, b) && value <= std::max(a, b);
    };
    return within(progress.level, low_.level, high_.level) &&
           within(progress.coins, low_.coins, high_.coins) &&
           (progress.sound == low_.sound || progress.sound == high_.sound) &&
           (progress.haptics == low_.haptics || progress.haptics == high_.haptics);
}

std::string AllowedProgress::Describe() const {
    return low_ == high_ ? low_.Describe() : low_.Describe() + " up to " + high_.Describe();
}

bool MovedOnAlike(const Progress& start, const Progress& later, const Progress& referenceStart,
                  const Progress& referenceLater) {
    // Going from level 7 to 9 matches a reference going from 1 to 3.
    return later.level - start.level == referenceLater.level - referenceStart.level &&
           later.coins - start.coins == referenceLater.coins - referenceStart.coins &&
           (later.sound != start.sound) == (referenceLater.sound != referenceStart.sound) &&
           (later.haptics != start.haptics) == (referenceLater.haptics != referenceStart.haptics);
}

}  // namespace crashtest
