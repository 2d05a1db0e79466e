#include "engine/UiLayoutPass.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/LayoutController.h"
#include "engine/RectTransform.h"

namespace engine {

void UiLayoutPass::Run(Transform& root) {
    GameObject& object = root.gameObject();
    if (!object.activeSelf()) {
        return;
    }
    if (auto* rect = object.GetComponent<RectTransform>()) {
        rect->Reanchor();
    }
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
    for (Transform* child : std::vector<Transform*>(root.children())) {
        Run(*child);
    }
}

}  // namespace engine
