/*
 * Translates keys to names and back by searching one shared table, so both directions agree.
 */
#include "engine/device/KeyTypes.h"

#include <array>
#include <utility>

namespace engine {
namespace {

// A new key needs a row here and a larger array size; without a row it reads as "?" and cannot be
// found by name.
constexpr std::array<std::pair<Key, std::string_view>, 8> KEY_NAMES{{
    {Key::Left, "Left"},
    {Key::Right, "Right"},
    {Key::Up, "Up"},
    {Key::Down, "Down"},
    {Key::Enter, "Enter"},
    {Key::Space, "Space"},
    {Key::Escape, "Escape"},
    {Key::Tab, "Tab"},
}};

}  // namespace

std::string_view KeyName(Key key) {
    for (const auto& [known, name] : KEY_NAMES) {
        if (known == key) {
            return name;
        }
    }
    return "?";
}

std::optional<Key> KeyNamed(std::string_view name) {
    for (const auto& [key, known] : KEY_NAMES) {
        if (known == name) {
            return key;
        }
    }
    return std::nullopt;
}

}  // namespace engine
