#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The keys the game plays with, whatever keyboard they come from.
enum class Key { Left, Right, Up, Down, Enter, Space, Escape, Tab };

// The key's name as scripts and the README write it ("Left", "Enter", ...).
std::string_view KeyName(Key key);
// The key of that name, matched exactly; none for any other word.
std::optional<Key> KeyNamed(std::string_view name);

}  // namespace engine
