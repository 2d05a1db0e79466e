#pragma once

#include <string>
#include <string_view>

namespace engine {

class Component;

// Logs that a UI component kept its old value: "<kind> <object name>: <setting> <value> refused; <reason>".
void WarnRefused(const Component& component, std::string_view kind, std::string_view setting,
                 std::string_view value, std::string_view reason);
// A number as a person writes it: "0", "2.5", "nan".
std::string UiNumber(float value);

}  // namespace engine
