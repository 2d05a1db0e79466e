/*
 * Builds its UI objects when the first report is drawn, not at construction, and keeps refs to
 * them. When the text ref comes back empty, the next drawn report builds a new canvas and label.
 * Drawing or logging is decided afresh for each report, so output can move from the log to the
 * screen once a default font exists.
 */
#include "engine/platform/sdl/FrameTimeReadout.h"

#include "engine/core/Canvas.h"
#include "engine/core/CanvasScaler.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

FrameTimeReadout::~FrameTimeReadout() {
    if (GameObject* root = root_.get()) {
        engine_.DestroyImmediate(*root);
    }
}

void FrameTimeReadout::SetVisible(bool visible) {
    if (visible != visible_) {
        engine_.log().Info(visible ? "Frame time: shown" : "Frame time: hidden");
    }
    visible_ = visible;
    // Before the first drawn report there is no root, so only the flag changes. Label needs no
    // check of its own: Show returns early while hidden.
    if (GameObject* root = root_.get()) {
        root->SetActive(visible);
    }
}

void FrameTimeReadout::Show(const FrameTimeReport& report) {
    if (!visible_) {
        return;
    }
    if (DrawsText()) {
        Label().SetText(report.ToText());
    } else {
        engine_.log().Info("Frame time: " + report.ToText());
    }
}

bool FrameTimeReadout::DrawsText() const {
    return onScreen_ && engine_.ui().defaultFont() != nullptr;
}

Text& FrameTimeReadout::Label() {
    if (Text* label = label_.get()) {
        return *label;
    }
    GameObject& root = engine_.CreateGameObject("Frame Time");
    engine_.DontDestroyOnLoad(root);
    auto& canvas = root.AddComponent<Canvas>();
    canvas.SetSortingOrder(SORTING_ORDER);
    root.AddComponent<CanvasScaler>().SetMatchWidthOrHeight(0.5f);

    GameObject& line = engine_.CreateGameObject("Frame Time Text", &root);
    auto& label = line.AddComponent<Text>();
    RectTransform& rect = label.rectTransform();
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.0f, 1.0f});
    // The anchors span the full width, so the width is relative: -40 leaves 20 units free on each
    // side. Both y anchors sit at the top, so the height is a plain 72.
    rect.SetSizeDelta({-2.0f * MARGIN, 2.0f * FONT_SIZE});
    rect.SetAnchoredPosition({MARGIN, -MARGIN});
    label.SetFontSize(FONT_SIZE);
    label.SetOutlineWidth(3.0f);
    label.SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    root_ = Ref<GameObject>(root);
    label_ = Ref<Text>(label);
    return label;
}

}  // namespace engine
