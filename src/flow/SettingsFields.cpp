/*
 * Checks that a JSON value is an object with the expected keys, and throws a SettingsFieldError
 * naming the dotted path of the first fault it meets.
 */
#include "flow/SettingsFields.h"

#include <algorithm>

#include <nlohmann/json.hpp>

std::string SettingsFields::Child(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

const nlohmann::json& SettingsFields::RequireObject(const nlohmann::json& value, const std::string& path,
                                                    std::initializer_list<std::string_view> keys,
                                                    std::initializer_list<std::string_view> optionalKeys) {
    if (!value.is_object()) {
        throw SettingsFieldError(path.empty() ? "(document)" : path, "must be an object");
    }
    const auto listed = [](std::initializer_list<std::string_view> list, std::string_view key) {
        return std::find(list.begin(), list.end(), key) != list.end();
    };
    // Unknown keys are looked for before missing ones, so a misspelt required key is reported
    // under the name found in the file.
    for (const auto& [key, unused] : value.items()) {
        if (!listed(keys, key) && !listed(optionalKeys, key)) {
            throw SettingsFieldError(Child(path, key), "unknown key");
        }
    }
    for (std::string_view key : keys) {
        if (!value.contains(key)) {
            throw SettingsFieldError(Child(path, key), "is missing");
        }
    }
    // This is the caller's own value, not a copy, and must not be used after that value is gone.
    return value;
}
