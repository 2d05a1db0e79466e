/*
 * Checks and converts single JSON values for the level parser, throwing LevelFileError with the
 * field's path when a value does not fit. LevelJsonFields checks an object's keys once on
 * construction and then hands out members by key; the free readers turn those members into C++
 * values. The object keeps a reference to the JSON and Find returns pointers into it, so the
 * document must outlive both.
 */
#include "board/LevelJsonFields.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Returns the article with its trailing space, ready to put before a type name: "an array", "a
// string".
std::string Article(std::string_view typeName) {
    return (typeName == "object" || typeName == "array" || typeName == "integer") ? "an " : "a ";
}

// "got a string"; numbers and null are shown as written: "got 2.5".
[[noreturn]] void ThrowWrongType(const nlohmann::json& value, const std::string& path,
                                 std::string_view expected) {
    // The JSON library calls whole and fractional numbers alike "number", so the value itself
    // tells more: "expected an integer, got 2.5".
    const std::string got =
        value.is_number() || value.is_null() ? value.dump() : Article(value.type_name()) + value.type_name();
    throw LevelFileError(path, "expected " + Article(expected) + std::string(expected) + ", got " + got);
}

}  // namespace

// Refusing unknown keys here means a misspelt optional key is an error rather than a silently used
// default.
LevelJsonFields::LevelJsonFields(const nlohmann::json& value, std::string path,
                                 std::span<const std::string_view> knownKeys)
    : object_(value), path_(std::move(path)) {
    if (!value.is_object()) {
        // The top-level object has an empty path, so the word "document" stands in to keep the
        // message from starting with a bare colon.
        ThrowWrongType(value, path_.empty() ? "document" : path_, "object");
    }
    for (const auto& [key, field] : value.items()) {
        if (std::find(knownKeys.begin(), knownKeys.end(), key) == knownKeys.end()) {
            throw LevelFileError(PathOf(key), "unknown key");
        }
    }
}

// Joins with a dot except at the top: "stackPositions[2]" and "position" give
// "stackPositions[2].position", while an empty path gives just "position".
std::string LevelJsonFields::PathOf(std::string_view key) const {
    return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
}

// A key present with the value null still yields a pointer, so an explicit null goes on to the
// typed reader and fails there instead of counting as absent.
const nlohmann::json* LevelJsonFields::Find(std::string_view key) const {
    const auto found = object_.find(key);
    return found == object_.end() ? nullptr : &*found;
}

const nlohmann::json& LevelJsonFields::Require(std::string_view key) const {
    if (const nlohmann::json* value = Find(key)) {
        return *value;
    }
    throw LevelFileError(PathOf(key), "missing");
}

// The index counts from 0, as in the JSON array.
std::string ElementPath(const std::string& arrayPath, std::size_t index) {
    return arrayPath + "[" + std::to_string(index) + "]";
}

bool ReadBool(const nlohmann::json& value, const std::string& path) {
    if (!value.is_boolean()) {
        ThrowWrongType(value, path, "boolean");
    }
    return value.get<bool>();
}

// Whole numbers only: 2.0 is stored as a floating-point value and is refused like 2.5.
std::int32_t ReadInt32(const nlohmann::json& value, const std::string& path) {
    if (!value.is_number_integer()) {
        ThrowWrongType(value, path, "integer");
    }
    constexpr auto LOWEST = std::numeric_limits<std::int32_t>::min();
    constexpr auto HIGHEST = std::numeric_limits<std::int32_t>::max();
    // The library stores signed and unsigned integers apart, and each must be compared in its own
    // type. Read as int64, the unsigned 18446744073709551615 would turn into -1 and pass the range
    // test.
    const bool fits = value.is_number_unsigned()
                          ? value.get<std::uint64_t>() <= std::uint64_t{HIGHEST}
                          : value.get<std::int64_t>() >= LOWEST && value.get<std::int64_t>() <= HIGHEST;
    if (!fits) {
        throw LevelFileError(path, value.dump() + " is out of range");
    }
    return static_cast<std::int32_t>(value.get<std::int64_t>());
}

// The type and int32 range are checked first by the other overload, then the inclusive limits.
std::int32_t ReadInt32(const nlohmann::json& value, const std::string& path, std::int32_t lowest,
                       std::int32_t highest) {
    const std::int32_t number = ReadInt32(value, path);
    if (number < lowest || number > highest) {
        throw LevelFileError(path, "must be from " + std::to_string(lowest) + " to " +
                                       std::to_string(highest) + ", not " + std::to_string(number));
    }
    return number;
}

// Whole numbers are accepted too, so a position may be written [1, 2].
float ReadFloat(const nlohmann::json& value, const std::string& path) {
    if (!value.is_number()) {
        ThrowWrongType(value, path, "number");
    }
    const double number = value.get<double>();
    // The comparison is made in double, before the cast, because converting a value beyond the
    // float range is undefined. 1e39 is refused here; 0.1 passes and is rounded to the nearest
    // float.
    if (std::abs(number) > double{std::numeric_limits<float>::max()}) {
        throw LevelFileError(path, value.dump() + " is out of range");
    }
    return static_cast<float>(number);
}

std::string ReadString(const nlohmann::json& value, const std::string& path) {
    if (!value.is_string()) {
        ThrowWrongType(value, path, "string");
    }
    return value.get<std::string>();
}

// Returns the same value it was given, so callers can check and bind in one step.
const nlohmann::json& ReadArray(const nlohmann::json& value, const std::string& path) {
    if (!value.is_array()) {
        ThrowWrongType(value, path, "array");
    }
    return value;
}

// The view points into the string held by the JSON value, without a copy, and is valid only while
// that value lives unchanged.
std::string_view ReadName(const nlohmann::json& value, const std::string& path) {
    if (!value.is_string()) {
        ThrowWrongType(value, path, "string");
    }
    return value.get_ref<const std::string&>();
}

// Kept out of the ReadList template, so the message is built in one place for all element types.
void ThrowTooLong(const std::string& path, std::size_t count, std::size_t maxCount) {
    throw LevelFileError(
        path, std::to_string(count) + " entries; at most " + std::to_string(maxCount) + " are allowed");
}

void ThrowUnknownName(const std::string& path, std::string_view typeName, std::string_view name,
                      const std::string& knownNames) {
    throw LevelFileError(path, "unknown " + std::string(typeName) + " \"" + std::string(name) +
                                   "\" (one of " + knownNames + ")");
}
