#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/LevelFileError.h"
#include "rules/BoardTypes.h"

// One JSON object of a level file, read field by field. Every failure throws LevelFileError naming the
// field: an object with a key it does not know, a missing required key, a value of the wrong type.
class LevelJsonFields {
  public:
    // Throws when `value` is not an object or holds a key outside knownKeys. An empty path is the document.
    LevelJsonFields(const nlohmann::json& value, std::string path,
                    std::span<const std::string_view> knownKeys);

    // Null when the key is absent.
    const nlohmann::json* Find(std::string_view key) const;
    // Throws "missing" when the key is absent.
    const nlohmann::json& Require(std::string_view key) const;
    std::string PathOf(std::string_view key) const;
    const std::string& path() const { return path_; }

  private:
    const nlohmann::json& object_;
    std::string path_;
};

std::string ElementPath(const std::string& arrayPath, std::size_t index);

// Typed values; each throws LevelFileError at `path` for a value of another type.
bool ReadBool(const nlohmann::json& value, const std::string& path);
std::int32_t ReadInt32(const nlohmann::json& value, const std::string& path);
// Also throws for a whole number outside lowest..highest.
std::int32_t ReadInt32(const nlohmann::json& value, const std::string& path, std::int32_t lowest,
                       std::int32_t highest);
float ReadFloat(const nlohmann::json& value, const std::string& path);
std::string ReadString(const nlohmann::json& value, const std::string& path);
const nlohmann::json& ReadArray(const nlohmann::json& value, const std::string& path);
// An enumeration value by its exact name.
std::string_view ReadName(const nlohmann::json& value, const std::string& path);
[[noreturn]] void ThrowUnknownName(const std::string& path, std::string_view typeName, std::string_view name,
                                   const std::string& knownNames);

template <NamedEnum E>
E ReadEnum(const nlohmann::json& value, const std::string& path) {
    const std::string_view name = ReadName(value, path);
    if (const auto parsed = EnumFromName<E>(name)) {
        return *parsed;
    }
    std::string known;
    for (const std::string_view each : EnumNames<E>::names) {
        known += (known.empty() ? "" : ", ") + std::string(each);
    }
    ThrowUnknownName(path, EnumNames<E>::typeName, name, known);
}

[[noreturn]] void ThrowTooLong(const std::string& path, std::size_t count, std::size_t maxCount);

// A list of at most maxCount elements, each read by `read(element, elementPath)`. The length is checked
// before any element is read.
template <class T, class Read>
std::vector<T> ReadList(const nlohmann::json& value, const std::string& path, std::size_t maxCount,
                        Read read) {
    std::vector<T> list;
    const nlohmann::json& array = ReadArray(value, path);
    if (array.size() > maxCount) {
        ThrowTooLong(path, array.size(), maxCount);
    }
    list.reserve(array.size());
    for (std::size_t i = 0; i < array.size(); ++i) {
        list.push_back(read(array[i], ElementPath(path, i)));
    }
    return list;
}
