/*
 * Checks JSON values against the exact type a store wants and gives nothing when one does not fit.
 * Ranges are tested in the wider type before narrowing.
 */
#include "engine/store/StoreSection.h"

#include <cmath>
#include <limits>

namespace engine {

std::optional<std::int32_t> StoreSection<std::int32_t>::Read(const nlohmann::json& value) {
    constexpr std::int64_t LOWEST = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t HIGHEST = std::numeric_limits<std::int32_t>::max();
    // The library counts unsigned numbers as integers too, so they are handled first. Read as
    // int64, 18446744073709551615 would turn into -1 and pass the range test.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(HIGHEST)) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(number);
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number < LOWEST || number > HIGHEST) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(number);
    }
    return std::nullopt;
}

std::optional<float> StoreSection<float>::Read(const nlohmann::json& value) {
    // Whole numbers are accepted as well, so 1 reads as 1.0f.
    if (!value.is_number()) {
        return std::nullopt;
    }
    const auto number = value.get<double>();
    // Compared as double, because converting a value beyond float's range, such as 1e300, is
    // undefined in C++.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
        return std::nullopt;
    }
    return static_cast<float>(number);
}

std::optional<std::string> StoreSection<std::string>::Read(const nlohmann::json& value) {
    if (!value.is_string()) {
        return std::nullopt;
    }
    return value.get<std::string>();
}

std::optional<bool> StoreSection<bool>::Read(const nlohmann::json& value) {
    if (!value.is_boolean()) {
        return std::nullopt;
    }
    return value.get<bool>();
}

std::string DescribeStoreValue(const nlohmann::json& value) {
    if (value.is_number() || value.is_boolean()) {
        return value.dump();
    }
    // Strings, arrays and objects are named by type only, which keeps their contents out of the
    // message.
    return std::string("a value of type ") + value.type_name();
}

}  // namespace engine
