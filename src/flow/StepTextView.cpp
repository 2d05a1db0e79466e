/*
 * Writes the given string to the label, if there is one.
 */
#include "flow/StepTextView.h"

void StepTextView::SetText(const std::string& levelText) {
    if (engine::Text* text = stepTextView.get()) {
        text->SetText(levelText);
    }
}
