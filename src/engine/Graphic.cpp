/*
 * Fetches the graphic's rectangle through its game object, the first time in Awake.
 */
#include "engine/Graphic.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace engine {

RectTransform& Graphic::rectTransform() const {
    return RectTransform::Of(gameObject());
}

void Graphic::Awake() {
    rectTransform();
}

}  // namespace engine
