#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

class ScreenKit;

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The frame that the result screens and pop-ups share: a canvas that dims what lies under it and keeps
// fingers off it, and a cream panel in the middle of its safe area.
struct DialogFrame {
    engine::GameObject& canvas;
    engine::GameObject& panel;

    // `panelOffset` moves the panel up from the middle of the safe area, in reference units.
    static DialogFrame Build(ScreenKit& kit, engine::GameObject& parent, const std::string& name,
                             int sortingOrder, const glm::vec2& panelSize, float panelOffset = 0.0f);

    // A line of text across the panel, centred `fromTop` reference units below the panel's top edge.
    engine::Text& AddLine(ScreenKit& kit, const std::string& name, const std::string& text, float fromTop,
                          float size, const glm::vec4& color) const;
    // A button across the lower part of the panel, centred `fromBottom` units above its bottom edge.
    engine::GameObject& AddButton(ScreenKit& kit, const std::string& name, const std::string& label,
                                  float fromBottom, const glm::vec4& color) const;
};
