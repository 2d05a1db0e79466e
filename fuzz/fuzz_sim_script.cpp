// A `torte sim` script through the game's script reader.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "app/SimScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    try {
        torte::SimScript::Parse(in, "script");
    } catch (const torte::ScriptError&) {
    }
    return 0;
}
