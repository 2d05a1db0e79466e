#include "engine/core/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

namespace engine {

RectTransform& Graphic::rectTransform() const {
    // Drawing and hit tests ask for it every frame.
    if (RectTransform* known = rect_.get()) {
        return *known;
    }
    RectTransform& found = RectTransform::Of(gameObject());
    rect_ = &found;
    return found;
}

void Graphic::Awake() {
    rectTransform();
}

}  // namespace engine
