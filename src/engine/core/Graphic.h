#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class RectTransform;
class UiQuadWriter;

// Something a canvas draws over its element's rectangle: an image or a text. Its colour multiplies what it
// draws. A raycast target catches the fingers that touch it, for itself and the button or slider above it,
// and keeps them from the board.
class Graphic : public Component {
  public:
    const glm::vec4& color() const { return color_; }
    void SetColor(const glm::vec4& color) { color_ = color; }
    float alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }

    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    // The colour the graphic is tinted with by the button or slider that shows its state on it.
    const glm::vec4& tint() const { return tint_; }

    // Its element's rectangle (added with the graphic when the object has none).
    RectTransform& rectTransform() const;

  protected:
    explicit Graphic(bool raycastTarget) : raycastTarget_(raycastTarget) {}

    // Writes the quads that draw the graphic over its rectangle, in the rectangle's own space.
    // `multiplier` (the tint and the canvas groups' alpha) multiplies every colour it draws with.
    virtual void Populate(UiQuadWriter& out, const glm::vec4& multiplier) = 0;

  private:
    friend class Selectable;
    friend class UiDrawListBuilder;

    void Awake() override;

    glm::vec4 color_{1.0f};
    glm::vec4 tint_{1.0f};
    bool raycastTarget_;
    mutable Ref<RectTransform> rect_;
};

}  // namespace engine
