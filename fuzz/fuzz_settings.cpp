// The main scene's settings (data/main.json, or a `--settings` file) through the game's reader.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "engine/base/JsonInput.h"
#include "flow/MainSettingsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const nlohmann::json document = engine::ParseJsonText(
            std::string_view(reinterpret_cast<const char*>(data), size), engine::DATA_FILE_LIMITS);
        MainSettingsFile::Parse(document, "main.json");
    } catch (const std::runtime_error&) {
        // Every refusal is a runtime_error naming the file; anything else escaping is a fault.
    }
    return 0;
}
