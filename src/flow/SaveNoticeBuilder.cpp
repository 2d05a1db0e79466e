#include "flow/SaveNoticeBuilder.h"

#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/UiImage.h"
#include "engine/ui/Text.h"
#include "flow/SaveFailureNotice.h"
#include "flow/ScreenLayers.h"
#include "framework/ScreenKit.h"

namespace {

// Under the coin counter and the settings button, over the board's far edge.
constexpr glm::vec2 NOTICE_PANEL_SIZE{960.0f, 150.0f};
constexpr float PANEL_CENTRE_FROM_TOP = 300.0f;
constexpr float TEXT_SIZE = 44.0f;
constexpr float TEXT_MIN_SIZE = 26.0f;
constexpr float TEXT_MARGIN = 40.0f;

}  // namespace

SaveFailureNotice& SaveNoticeBuilder::Build(ScreenKit& kit, engine::GameObject& parent) {
    engine::GameObject& canvas = kit.Canvas(parent, CANVAS_NAME, ScreenLayers::NOTICE);
    auto& notice = canvas.AddComponent<SaveFailureNotice>();
    engine::GameObject& panel = kit.Element(kit.SafeArea(canvas), PANEL_NAME, {0.5f, 1.0f},
                                            {0.0f, -PANEL_CENTRE_FROM_TOP}, NOTICE_PANEL_SIZE);
    // Only told, never in the way: fingers pass through to the board and the buttons under it.
    kit.AddPanel(panel, ScreenPalette::CREAM).SetRaycastTarget(false);
    engine::GameObject& line = kit.Element(panel, "Message", {0.5f, 0.5f}, {0.0f, 0.0f},
                                           NOTICE_PANEL_SIZE - glm::vec2(2.0f * TEXT_MARGIN, TEXT_MARGIN));
    engine::Text& message = kit.AddText(line, "", TEXT_SIZE, ScreenPalette::COCOA);
    message.SetWrap(true);
    message.SetBestFit(true, TEXT_MIN_SIZE, TEXT_SIZE);
    panel.SetActive(false);
    notice.panel = panel;
    notice.message = message;
    return notice;
}
