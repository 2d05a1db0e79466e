/*
 * Keeps the list of canvases and drives layout, hit testing and drawing from it. Refresh is the
 * shared path: it lays out the visible root canvases and then collects them into the one frame_
 * object. Raycasts, finger handling and draw list building all start from that fresh frame. Each
 * refresh refills the same object, so a reference from an earlier Snapshot shows the newer
 * contents.
 */
#include "engine/core/UiSystem.h"

#include <algorithm>

#include "engine/core/Button.h"
#include "engine/core/Canvas.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Graphic.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Selectable.h"
#include "engine/core/UiDrawListBuilder.h"
#include "engine/core/UiFrame.h"
#include "engine/core/UiLayoutPass.h"
#include "engine/core/UiPointerTracker.h"
#include "engine/text/FontAtlasCache.h"

namespace engine {

Selectable* UiSystem::ControlAbove(const Graphic* graphic) {
    if (graphic == nullptr) {
        return nullptr;
    }
    // The search starts at the graphic's own object and climbs to the root. Disabled controls are
    // passed over, so a live one further up can still take the touch.
    for (const Transform* node = &graphic->transform(); node != nullptr; node = node->parent()) {
        for (Selectable* control : node->gameObject().GetComponents<Selectable>()) {
            if (control->isActiveAndEnabled()) {
                return control;
            }
        }
    }
    return nullptr;
}

UiSystem::UiSystem(Engine& engine)
    : engine_(engine),
      fontAtlases_(std::make_unique<FontAtlasCache>()),
      frame_(std::make_unique<UiFrame>()),
      pointers_(std::make_unique<UiPointerTracker>()),
      drawing_(std::make_unique<UiDrawListBuilder>()) {
    engine_.touch().SetOverUiQuery([this](glm::vec2 screen) { return IsPointerOverUi(screen); });
}

UiSystem::~UiSystem() {
    // The query captured this, so it must be taken back before the object goes.
    engine_.touch().SetOverUiQuery({});
}

void UiSystem::AddCanvas(Canvas& canvas) {
    const Ref<Canvas> added(canvas);
    if (std::find(canvases_.begin(), canvases_.end(), added) == canvases_.end()) {
        canvases_.push_back(added);
    }
}

void UiSystem::RemoveCanvas(Canvas& canvas) {
    std::erase(canvases_, Ref<Canvas>(canvas));
}

std::vector<Canvas*> UiSystem::CanvasesInDrawOrder() {
    // Dropping dead references first lets the loop below use each pointer without a null check.
    std::erase_if(canvases_, [](const Ref<Canvas>& canvas) { return !canvas; });
    std::vector<Canvas*> shown;
    for (const Ref<Canvas>& ref : canvases_) {
        Canvas* canvas = ref.get();
        const bool unseen =
            canvas->renderMode() == CanvasRenderMode::WorldSpace && canvas->viewCamera() == nullptr;
        if (canvas->isActiveAndEnabled() && canvas->isRootCanvas() && !unseen) {
            shown.push_back(canvas);
        }
    }
    std::sort(shown.begin(), shown.end(), [](const Canvas* a, const Canvas* b) {
        // World-space canvases without a camera are already filtered out, so no camera here means
        // an overlay.
        const bool aOverlay = a->viewCamera() == nullptr;
        const bool bOverlay = b->viewCamera() == nullptr;
        if (aOverlay != bOverlay) {
            // When only b is an overlay, a comes first, so overlays end up last and on top.
            return bOverlay;
        }
        if (a->sortingOrder() != b->sortingOrder()) {
            return a->sortingOrder() < b->sortingOrder();
        }
        // std::sort does not keep equal elements in order, so this tie-break makes the result
        // repeatable.
        return a->creationOrder() < b->creationOrder();
    });
    return shown;
}

void UiSystem::UpdateLayout() {
    for (Canvas* canvas : CanvasesInDrawOrder()) {
        // The canvas is fitted first because its children are placed within its rectangle.
        canvas->Fit();
        UiLayoutPass::Run(canvas->transform());
    }
}

UiFrame& UiSystem::Refresh() {
    UpdateLayout();
    frame_->Collect(CanvasesInDrawOrder());
    return *frame_;
}

Graphic* UiSystem::Raycast(const glm::vec2& screen) {
    return Refresh().Raycast(screen);
}

Selectable* UiSystem::ControlAt(const glm::vec2& screen) {
    return ControlAbove(Raycast(screen));
}

void UiSystem::ProcessFrame() {
    const UiFrame& frame = Refresh();
    // One frame serves all the hit tests. That works because the tracker finishes them before it
    // calls any control, and the frame's plain pointers may not outlive such calls.
    pointers_->Process(engine_.touch().fingers(),
                       [&frame](const glm::vec2& screen) { return ControlAbove(frame.Raycast(screen)); });
}

Button* UiSystem::FindButton(std::string_view objectName) {
    for (Button* button : engine_.FindObjectsOfType<Button>()) {
        // Buttons outside any canvas are skipped even when the name matches.
        if (button->enabled() && button->gameObject().name() == objectName &&
            button->rectTransform().canvas() != nullptr) {
            return button;
        }
    }
    return nullptr;
}

void UiSystem::BuildDrawList(UiDrawList& out) {
    // Refreshes again rather than reusing the input phase's frame, so changes made since then are
    // drawn.
    drawing_->Build(Refresh(), engine_.screen(), out);
}

}  // namespace engine
