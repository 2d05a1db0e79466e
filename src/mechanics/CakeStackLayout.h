#pragma once

#include "engine/ui/LayoutGroup.h"

// Stacks its children as the layers of a cake: the first child in the hierarchy at the bottom, each next one
// `step` of a picture's height higher (so that a picture's lower part lies over the one below it, as a layer
// sits on the layer under it), all of the same shape, centred across the content area and standing on its
// bottom edge. The pictures are as wide as the content area unless the stack would be too tall; then all
// shrink together until it fits.
class CakeStackLayout final : public engine::LayoutGroup {
  public:
    // Width over height of every child. Must be positive; anything else leaves the setting as it was.
    float pictureAspect() const { return pictureAspect_; }
    void SetPictureAspect(float aspect);
    // How far up the next child stands, as a share of a child's height; 1 stacks them edge to edge.
    float step() const { return step_; }
    void SetStep(float step);

  private:
    void Arrange(const std::vector<engine::RectTransform*>& children, const engine::Rect& content) override;

    float pictureAspect_ = 2.0f;
    float step_ = 1.0f;
};
