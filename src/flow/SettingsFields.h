#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

// A fault in one field of a settings file, "path.to.field: what is wrong"; the reader puts the file in
// front.
class SettingsFieldError : public std::runtime_error {
  public:
    SettingsFieldError(const std::string& path, const std::string& problem)
        : std::runtime_error(path + ": " + problem) {}
};

// The checks the settings readers share.
namespace SettingsFields {

// "path.key", or "key" at the top.
std::string Child(const std::string& path, std::string_view key);
// `value` is an object holding every one of `keys`, and no key besides those and `optionalKeys`.
const nlohmann::json& RequireObject(const nlohmann::json& value, const std::string& path,
                                    std::initializer_list<std::string_view> keys,
                                    std::initializer_list<std::string_view> optionalKeys = {});

}  // namespace SettingsFields
