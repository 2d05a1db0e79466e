#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// How large a JSON file the game takes, checked before the work that grows with it: the size before the file
// is read, the nesting while it is parsed.
struct JsonLimits {
    std::size_t maxBytes = 0;
    int maxDepth = 0;
};

// The limits of every JSON file the game reads (levels, settings, the player's stores). The largest of them
// is a few kilobytes and none nests more than six levels deep; anything far beyond is broken or hostile.
inline constexpr JsonLimits DATA_FILE_LIMITS{.maxBytes = std::size_t{1} << 20, .maxDepth = 16};

// What is wrong with a JSON text, without the library's tags: "parse error at line 3, column 5: ...".
class JsonInputError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Parses a whole text. Throws JsonInputError for bad JSON, a text over the limits and numbers too large for
// a double; nothing of the library's own escapes.
nlohmann::json ParseJsonText(std::string_view text, const JsonLimits& limits);

// Reads and parses a file; the messages of the errors it throws start with "FILE: ".
nlohmann::json ReadJsonFile(const std::filesystem::path& file, const JsonLimits& limits);

}  // namespace engine
