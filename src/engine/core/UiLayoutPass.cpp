#include "engine/core/UiLayoutPass.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LayoutController.h"
#include "engine/core/RectTransform.h"

namespace engine {

void UiLayoutPass::Run(Transform& root) {
    GameObject& object = root.gameObject();
    if (!object.activeSelf()) {
        return;
    }
    object.ForEachComponentOf<RectTransform>([](RectTransform& rect) { rect.Reanchor(); });
    // Most objects have a rectangle and no controller.
    if (object.GetComponent<LayoutController>() != nullptr) {
        const std::vector<LayoutController*> controllers = object.GetComponents<LayoutController>();
        for (LayoutController* controller : controllers) {
            if (controller->enabled()) {
                controller->LayoutSelf();
            }
        }
        for (LayoutController* controller : controllers) {
            if (controller->enabled()) {
                controller->LayoutChildren();
            }
        }
    }
    // By index: a controller may add children, never take them away.
    for (std::size_t i = 0; i < root.childCount(); ++i) {
        Run(root.GetChild(i));
    }
}

}  // namespace engine
