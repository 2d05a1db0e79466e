#include "engine/base/JsonInput.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

namespace engine {
namespace {

// The library's messages start with a tag such as "[json.exception.parse_error.101] " that means nothing to
// the person who wrote the file.
std::string WithoutExceptionTag(std::string_view message) {
    const std::size_t tagEnd = message.find("] ");
    return std::string(!message.empty() && message.front() == '[' && tagEnd != std::string_view::npos
                           ? message.substr(tagEnd + 2)
                           : message);
}

}  // namespace

nlohmann::json ParseJsonText(std::string_view text, const JsonLimits& limits) {
    if (text.size() > limits.maxBytes) {
        throw JsonInputError(std::to_string(text.size()) + " bytes; at most " +
                             std::to_string(limits.maxBytes) + " are read");
    }
    const auto limitDepth = [&limits](int depth, nlohmann::json::parse_event_t event, const nlohmann::json&) {
        const bool opens = event == nlohmann::json::parse_event_t::object_start ||
                           event == nlohmann::json::parse_event_t::array_start;
        // `depth` counts the containers around this one.
        if (opens && depth >= limits.maxDepth) {
            throw JsonInputError("nested more than " + std::to_string(limits.maxDepth) + " levels deep");
        }
        return true;
    };
    try {
        return nlohmann::json::parse(text.begin(), text.end(), limitDepth);
    } catch (const nlohmann::json::exception& error) {
        throw JsonInputError(WithoutExceptionTag(error.what()));
    }
}

nlohmann::json ReadJsonFile(const std::filesystem::path& file, const JsonLimits& limits) {
    std::error_code sizeError;
    const std::uintmax_t size = std::filesystem::file_size(file, sizeError);
    std::ifstream in(file, std::ios::binary);
    if (sizeError || !in) {
        throw JsonInputError(file.string() + ": cannot be read (" +
                             (sizeError ? sizeError.message() : std::string(std::strerror(errno))) + ")");
    }
    if (size > limits.maxBytes) {
        throw JsonInputError(file.string() + ": " + std::to_string(size) + " bytes; at most " +
                             std::to_string(limits.maxBytes) + " are read");
    }
    // One byte more than was there, so that a file that grew since its size was taken past the limit is
    // still refused.
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) {
        throw JsonInputError(file.string() + ": reading failed (" + std::strerror(errno) + ")");
    }
    text.resize(static_cast<std::size_t>(in.gcount()));
    try {
        return ParseJsonText(text, limits);
    } catch (const JsonInputError& error) {
        throw JsonInputError(file.string() + ": " + error.what());
    }
}

}  // namespace engine
