/*
 * Writes the score as plain digits when a text is set.
 */
#include "flow/ScoreTextView.h"

#include <string>

void ScoreTextView::SetText(std::int32_t score) {
    if (engine::Text* text = scoreText.get()) {
        text->SetText(std::to_string(score));
    }
}
