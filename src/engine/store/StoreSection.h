#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// How one type of value is kept in a store file: the name of its section and the checks on load. The
// library would turn 4294967296 into 0 or 1e300 into an infinite float without a word, so every value is
// checked here before it is taken.
template <typename T>
struct StoreSection;

template <>
struct StoreSection<std::int32_t> {
    static constexpr char NAME[] = "ints";
    static constexpr char KIND[] = "a 32-bit integer";
    static std::optional<std::int32_t> Read(const nlohmann::json& value);
};

template <>
struct StoreSection<float> {
    static constexpr char NAME[] = "floats";
    static constexpr char KIND[] = "a finite 32-bit float";
    static std::optional<float> Read(const nlohmann::json& value);
};

template <>
struct StoreSection<std::string> {
    static constexpr char NAME[] = "strings";
    static constexpr char KIND[] = "a string";
    static std::optional<std::string> Read(const nlohmann::json& value);
};

template <>
struct StoreSection<bool> {
    static constexpr char NAME[] = "bools";
    static constexpr char KIND[] = "true or false";
    static std::optional<bool> Read(const nlohmann::json& value);
};

// A short description of a value that failed its check, for the log.
std::string DescribeStoreValue(const nlohmann::json& value);

}  // namespace engine
