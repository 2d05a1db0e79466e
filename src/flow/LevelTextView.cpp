/*
 * Writes the given text to the label, if one is set.
 */
#include "flow/LevelTextView.h"

void LevelTextView::SetText(const std::string& levelText) {
    if (engine::Text* text = levelTextView.get()) {
        text->SetText(levelText);
    }
}
