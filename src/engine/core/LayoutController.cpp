/*
 * Gives a layout controller its object's rectangle, adding one when the object has none.
 */
#include "engine/core/LayoutController.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

namespace engine {

RectTransform& LayoutController::rectTransform() const {
    return RectTransform::Of(gameObject());
}

}  // namespace engine
