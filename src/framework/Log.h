#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include <glm/vec4.hpp>

#include "engine/base/Log.h"
#include "framework/TypeName.h"

namespace Kestrel {

// Console lines in the engine log, with the console's rich-text colour and bold markup. The variants that
// take an object tag the line with the object's full type name; pass the object itself (`*this`), not a
// pointer. Colours are RGBA with channels in 0..1. Without a running engine the lines go to the terminal.
class Log final {
  public:
    Log() = delete;

    static void Print(std::string_view s);
    template <class T>
    static void Print(std::string_view s, const T& o) {
        Write(engine::LogLevel::Info, Colored(DEFAULT_COLOR, Tagged(TypeNameOf(o), s)));
    }
    static void Print(std::string_view s, const glm::vec4& color);
    template <class T>
    static void Print(std::string_view s, const T& o, const glm::vec4& color) {
        Write(engine::LogLevel::Info, Colored(ColorHex(color), Tagged(TypeNameOf(o), s)));
    }

    static void PrintWarning(std::string_view s);
    template <class T>
    static void PrintWarning(std::string_view s, const T& o) {
        Write(engine::LogLevel::Warning, Tagged(TypeNameOf(o), s));
    }

    static void PrintError(std::string_view s);
    template <class T>
    static void PrintError(std::string_view s, const T& o) {
        Write(engine::LogLevel::Error, Tagged(TypeNameOf(o), s));
    }

  private:
    static constexpr std::string_view DEFAULT_COLOR = "47DDFF";

    template <class T>
    static std::string TypeNameOf(const T& o) {
        static_assert(!std::is_pointer_v<T>, "pass the object to tag the line with, not a pointer to it");
        return TypeName::Full(typeid(o));
    }

    // Eight upper-case hex digits, RRGGBBAA; each channel is clamped to 0..1 (NaN reads as 0) and rounded to
    // the nearest of 0..255.
    static std::string ColorHex(const glm::vec4& color);
    static std::string Colored(std::string_view hex, std::string_view text);
    static std::string Tagged(std::string_view typeName, std::string_view text);
    static void Write(engine::LogLevel level, std::string_view line);
};

}  // namespace Kestrel
