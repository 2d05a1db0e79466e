#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The enumerations every board piece shares, their names as level files and snapshots write them, and the
// board's fixed measures.

// A layer's colour. Its value plus one is the layer identifier (LayerIDForColor).
enum class ColorType : std::int32_t {
    Black = 0,
    Blue = 1,
    BlueLight = 2,
    Brown = 3,
    Green = 4,
    Orange = 5,
    Pink = 6,
    PinkLight = 7,
    Purple = 8,
    Red = 9,
    White = 10,
    Yellow = 11,
    Violet = 12,
};

enum class StackLayerType : std::int32_t {
    Default = 0,
    // Held by one lock and its chains.
    Locked = 1,
    DoubleLocked = 2,
    // Covered by bees: cannot be lifted.
    Bees = 3,
};

// Over how many layers a lock reaches.
enum class LockType : std::int32_t {
    TwoLayers = 0,
    TreeLayers = 1,
    FourLayers = 2,
};

enum class StackLayerUpgrade : std::int32_t {
    Default = 0,
    // The layer a merge of three equal layers leaves.
    Candies = 1,
};

// How a level's targets must be met.
enum class LevelType : std::int32_t {
    Default = 0,
    // A target can only be finished when its targetID equals the number of cakes finished so far.
    Ordered = 1,
    // Played exactly like Default.
    Challenge = 2,
};

inline constexpr int COLOR_TYPE_COUNT = 13;
// The height of one cake layer: the layer of stack order k rests at CAKE_LAYER_HEIGHT * (k - 1).
inline constexpr float CAKE_LAYER_HEIGHT = 0.35f;
// What the completion test returns when a plate matches no target; it also bounds a level to this many
// plates.
inline constexpr std::int32_t NO_CAKE = 10;
inline constexpr int MAX_STACK_POSITIONS = NO_CAKE;

// The layer identifier of a colour: its value + 1, so 1 to 13. Throws std::out_of_range for a value outside
// the 13 colours.
std::int32_t LayerIDForColor(ColorType color);
// The colour of a layer identifier. Throws std::out_of_range "No ColorType defined for ID: N" outside 1..13.
ColorType ColorTypeForLayerID(std::int32_t id);

// The names enumeration values are written by, in value order, and the name of the enumeration.
template <class E>
struct EnumNames;

template <>
struct EnumNames<ColorType> {
    static constexpr std::string_view typeName = "ColorType";
    static constexpr std::array<std::string_view, COLOR_TYPE_COUNT> names{
        "Black",     "Blue",   "BlueLight", "Brown", "Green",  "Orange", "Pink",
        "PinkLight", "Purple", "Red",       "White", "Yellow", "Violet"};
};
template <>
struct EnumNames<StackLayerType> {
    static constexpr std::string_view typeName = "StackLayerType";
    static constexpr std::array<std::string_view, 4> names{"Default", "Locked", "DoubleLocked", "Bees"};
};
template <>
struct EnumNames<LockType> {
    static constexpr std::string_view typeName = "LockType";
    static constexpr std::array<std::string_view, 3> names{"TwoLayers", "TreeLayers", "FourLayers"};
};
template <>
struct EnumNames<StackLayerUpgrade> {
    static constexpr std::string_view typeName = "StackLayerUpgrade";
    static constexpr std::array<std::string_view, 2> names{"Default", "Candies"};
};
template <>
struct EnumNames<LevelType> {
    static constexpr std::string_view typeName = "LevelType";
    static constexpr std::array<std::string_view, 3> names{"Default", "Ordered", "Challenge"};
};

template <class E>
concept NamedEnum = requires {
    EnumNames<E>::names;
};

// The name of a value; an empty view for a value the enumeration does not define.
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
    const auto index = static_cast<std::size_t>(value);
    return index < EnumNames<E>::names.size() ? EnumNames<E>::names[index] : std::string_view{};
}

// The value of a name, matched exactly; nothing for an unknown name.
template <NamedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (std::size_t i = 0; i < EnumNames<E>::names.size(); ++i) {
        if (EnumNames<E>::names[i] == name) {
            return static_cast<E>(i);
        }
    }
    return std::nullopt;
}
