/*
 * Projects a world object through the main camera each frame and writes the shifted result as the
 * element's position.
 */
#include "mechanics/UIObjectFollow.h"

#include "engine/core/Camera.h"
#include "engine/core/Transform.h"

void UIObjectFollow::Update() {
    const engine::GameObject* target = targetObject.get();
    engine::RectTransform* element = uiElement.get();
    const engine::Camera* camera = engine::Camera::main();
    // Otherwise the element stays where it was.
    if (target == nullptr || element == nullptr || camera == nullptr) {
        return;
    }
    element->transform().SetPosition(camera->WorldToScreenPoint(target->transform().position()) + offset);
}
