/*
 * Assembles a dialog from a dimmed canvas and a panel within the safe area, then places lines and
 * buttons on that panel. Build must come first, since the other methods size their elements from
 * its panel. Lines are measured from the panel's top and buttons from its bottom.
 */
#include "flow/DialogFrame.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/UiImage.h"
#include "engine/ui/Text.h"
#include "framework/ScreenKit.h"

namespace {

// Lines and buttons leave this much of the panel's width free on each side.
constexpr float PANEL_MARGIN = 70.0f;
constexpr float LINE_HEIGHT_SHARE = 1.4f;
constexpr float BUTTON_HEIGHT = 170.0f;
constexpr float BUTTON_WIDTH_SHARE = 0.72f;

// Reads back the width that Build gave the panel, so the content follows panelSize without storing
// it again.
float PanelWidth(engine::GameObject& panel) {
    return engine::RectTransform::Of(panel).sizeDelta().x;
}

}  // namespace

DialogFrame DialogFrame::Build(ScreenKit& kit, engine::GameObject& parent, const std::string& name,
                               int sortingOrder, const glm::vec2& panelSize, float panelOffset) {
    engine::GameObject& canvas = kit.Canvas(parent, name, sortingOrder);
    // Under the safe area, so that it dims the whole screen, notch and all.
    kit.FullElement(canvas, "Dim").AddComponent<engine::UiImage>().SetColor(ScreenPalette::DIM);
    engine::GameObject& panel =
        kit.Element(kit.SafeArea(canvas), "Panel", {0.5f, 0.5f}, {0.0f, panelOffset}, panelSize);
    kit.AddPanel(panel, ScreenPalette::PANEL);
    return {canvas, panel};
}

engine::Text& DialogFrame::AddLine(ScreenKit& kit, const std::string& name, const std::string& text,
                                   float fromTop, float size, const glm::vec4& color) const {
    engine::GameObject& line =
        kit.Element(panel, name, {0.5f, 1.0f}, {0.0f, -fromTop},
                    {PanelWidth(panel) - 2.0f * PANEL_MARGIN, size * LINE_HEIGHT_SHARE});
    return kit.AddText(line, text, size, color);
}

// A panel 900 wide gives a button 648 wide; at 500 the gap on each side is exactly PANEL_MARGIN.
engine::GameObject& DialogFrame::AddButton(ScreenKit& kit, const std::string& name, const std::string& label,
                                           float fromBottom, const glm::vec4& color) const {
    return kit.Button(panel, name, label, {0.5f, 0.0f}, {0.0f, fromBottom},
                      {PanelWidth(panel) * BUTTON_WIDTH_SHARE, BUTTON_HEIGHT}, color);
}
