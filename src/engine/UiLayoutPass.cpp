#include "engine/UiLayoutPass.h"

#include <typeinfo>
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
    // Most objects have a rectangle and no controller: one look at each component tells which it is.
    bool controlled = false;
    for (Component* component : object.components()) {
        if (typeid(*component) == typeid(RectTransform)) {
            static_cast<RectTransform*>(component)->Reanchor();
        } else {
            controlled = controlled || dynamic_cast<const LayoutController*>(component) != nullptr;
        }
    }
    if (controlled) {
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
