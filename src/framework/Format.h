#pragma once

#include <cstdint>
#include <string>

namespace Kestrel {

// Number formatting for counters shown to the player.
class Format final {
  public:
    Format() = delete;

    // 1250 -> "1.2k", 1500000 -> "1.5M": one decimal at most, cut off rather than rounded.
    static std::string ShortenNumber(std::int32_t number);
};

}  // namespace Kestrel
