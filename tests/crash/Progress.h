#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace crashtest {

// What the player keeps between runs, as a `torte sim` snapshot shows it.
struct Progress {
    std::int64_t level = 1;
    std::int64_t coins = 0;
    bool sound = true;
    bool haptics = true;

    // Throws std::runtime_error when the snapshot lacks one of its keys.
    static Progress FromSnapshot(const nlohmann::json& snapshot);
    std::string Describe() const;
    bool operator==(const Progress&) const = default;
};

// The progress a game may read back after one was killed: the last one it had saved for sure, or one that
// a save under way at the kill could have put in its place, never anything older or corrupt.
class AllowedProgress {
  public:
    // Exactly this progress.
    static AllowedProgress Exactly(const Progress& progress);
    // `last`, or what the step after it could have saved: `last` moved on by the difference between
    // `before` and `after` of the reference run, counters by any part of it (coins land one by one).
    static AllowedProgress Between(const Progress& last, const Progress& before, const Progress& after);

    bool Allows(const Progress& progress) const;
    std::string Describe() const;

  private:
    Progress low_;
    Progress high_;
};

// Whether `later` is `start` moved on the way the reference run moved from `referenceStart` to
// `referenceLater`: the same number of levels and coins gained, the same switches flipped.
bool MovedOnAlike(const Progress& start, const Progress& later, const Progress& referenceStart,
                  const Progress& referenceLater);

}  // namespace crashtest
