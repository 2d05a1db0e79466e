/*
 * Fetches the controller's rectangle through its game object on each call.
 */
#include "engine/LayoutController.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace engine {

RectTransform& LayoutController::rectTransform() const {
    return RectTransform::Of(gameObject());
}

}  // namespace engine
