#pragma once

#include <memory>
#include <stdexcept>

#include "engine/text/Font.h"
#include "engine/text/FontFinder.h"

namespace engine::testing {

// The game's UI typeface as this machine has it, loaded once for all tests.
inline const std::shared_ptr<const Font>& UiTestFont() {
    static const std::shared_ptr<const Font> font = [] {
        FontLoadResult loaded = FontFinder::LoadUiFont(FontWeight::Regular, TORTE_DATA_DIR);
        if (!loaded.ok()) {
            throw std::runtime_error(loaded.error);
        }
        return loaded.font;
    }();
    return font;
}

}  // namespace engine::testing
