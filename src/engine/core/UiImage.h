#pragma once

#include <optional>

#include "engine/core/Graphic.h"
#include "engine/core/UiTypes.h"
#include "engine/graphics/SpriteTypes.h"

namespace engine {

// A sprite drawn over its element's rectangle in its colour; without a sprite, a plain rectangle of the
// colour. Simple images stretch the sprite (or fit it in, keeping its shape, with preserveAspect), sliced
// ones keep the sprite's border strips at their size (scaled down together when the rectangle is smaller
// than the borders), filled ones show the part of a simple image up to the fill amount across it. A raycast
// target unless told otherwise.
class UiImage final : public Graphic {
  public:
    UiImage() : Graphic(true) {}

    const Sprite& sprite() const { return sprite_; }
    void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
    // Drawn instead of the sprite while set: a button's sprite swap sets it.
    const std::optional<Sprite>& overrideSprite() const { return overrideSprite_; }
    void SetOverrideSprite(std::optional<Sprite> sprite) { overrideSprite_ = std::move(sprite); }
    // The sprite drawn now.
    const Sprite& activeSprite() const { return overrideSprite_ ? *overrideSprite_ : sprite_; }

    UiImageType type() const { return type_; }
    void SetType(UiImageType type) { type_ = type; }

    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

    // The shown part of a filled image, clamped to [0, 1].
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    UiFillOrigin fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(UiFillOrigin origin) { fillOrigin_ = origin; }

    // Scales a sliced sprite's borders down (above 1) or up (below 1). Must be positive; anything else is
    // refused with a warning.
    float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void SetPixelsPerUnitMultiplier(float multiplier);

    // Sizes the rectangle to the sprite's own size in canvas units.
    void SetNativeSize();

  private:
    void Populate(UiQuadWriter& out, const glm::vec4& multiplier) override;
    void PopulateSimple(UiQuadWriter& out, const Sprite& sprite, const Rect& area,
                        const glm::vec4& color) const;
    void PopulateSliced(UiQuadWriter& out, const Sprite& sprite, const Rect& area,
                        const glm::vec4& color) const;
    void PopulateFilled(UiQuadWriter& out, const Sprite& sprite, const Rect& area,
                        const glm::vec4& color) const;

    Sprite sprite_;
    std::optional<Sprite> overrideSprite_;
    UiImageType type_ = UiImageType::Simple;
    bool preserveAspect_ = false;
    float fillAmount_ = 1.0f;
    UiFillOrigin fillOrigin_ = UiFillOrigin::Left;
    float pixelsPerUnitMultiplier_ = 1.0f;
};

}  // namespace engine
