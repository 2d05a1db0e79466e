// A level file (data/levels/NAME.json) through the reader the game loads levels with.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "board/LevelDocumentParser.h"
#include "board/LevelFileError.h"
#include "engine/base/JsonInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const nlohmann::json document = engine::ParseJsonText(
            std::string_view(reinterpret_cast<const char*>(data), size), engine::DATA_FILE_LIMITS);
        ParseLevelDocument(document, "Level_01");
    } catch (const engine::JsonInputError&) {
    } catch (const LevelFileError&) {
    }
    return 0;
}
