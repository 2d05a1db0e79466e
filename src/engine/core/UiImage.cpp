/*
 * Turns a sprite and a rectangle into textured quads, as one stretched quad, a nine-slice grid or
 * a partly filled strip. Populate reads the active sprite, the current rectangle and the
 * multiplied colour, sets the texture, then hands the rest to the method for the image type. Those
 * methods only compute matching pairs of area and uv rectangles; the writer transforms them and
 * drops empty ones. The setters keep the values that this arithmetic relies on within range.
 */
#include "engine/core/UiImage.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/UiQuadWriter.h"
#include "engine/core/UiWarning.h"

namespace engine {
namespace {

// The largest rectangle of the sprite's shape centred in `area`.
Rect FitAspect(const Rect& area, const glm::vec2& spriteSize) {
    // Without a positive size on both sides there is no shape to keep, and a zero sprite size
    // would divide by zero below.
    if (spriteSize.x <= 0.0f || spriteSize.y <= 0.0f || area.width <= 0.0f || area.height <= 0.0f) {
        return area;
    }
    // The tighter axis decides: a 50x50 sprite in a 200x100 area gets min(4, 2) = 2, so it becomes
    // 100x100 with 50 units free on either side.
    const float scale = std::min(area.width / spriteSize.x, area.height / spriteSize.y);
    const glm::vec2 size = spriteSize * scale;
    const glm::vec2 corner = area.position() + (area.size() - size) * 0.5f;
    return {corner.x, corner.y, size.x, size.y};
}

// Four cuts across one axis of a nine-slice: the outer edges and the two inner ones.
std::array<float, 4> Cuts(float start, float length, float before, float after) {
    // For example, start 10, length 100, before 20 and after 30 give 10, 30, 80, 110.
    return {start, start + before, start + length - after, start + length};
}

}  // namespace

void UiImage::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void UiImage::SetPixelsPerUnitMultiplier(float multiplier) {
    // Written as a negated comparison so that NaN is refused too. PopulateSliced divides by this
    // value, so zero must never be stored.
    if (!(multiplier > 0.0f) || !std::isfinite(multiplier)) {
        WarnRefused(*this, "Image", "pixels per unit multiplier", UiNumber(multiplier),
                    "it must be positive");
        return;
    }
    pixelsPerUnitMultiplier_ = multiplier;
}

void UiImage::SetNativeSize() {
    const Sprite& shown = activeSprite();
    // An override sprite counts here as well. With no image the rectangle keeps its size.
    if (shown.image != nullptr) {
        rectTransform().SetSize(shown.sizeInUnits());
    }
}

void UiImage::Populate(UiQuadWriter& out, const glm::vec4& multiplier) {
    const Sprite& shown = activeSprite();
    const Rect area = rectTransform().rect();
    const glm::vec4 drawn = color() * multiplier;
    out.SetTexture(shown.image);
    switch (type_) {
        case UiImageType::Simple:
            PopulateSimple(out, shown, area, drawn);
            return;
        case UiImageType::Sliced:
            PopulateSliced(out, shown, area, drawn);
            return;
        case UiImageType::Filled:
            PopulateFilled(out, shown, area, drawn);
            return;
    }
}

void UiImage::PopulateSimple(UiQuadWriter& out, const Sprite& sprite, const Rect& area,
                             const glm::vec4& color) const {
    out.AddQuad(preserveAspect_ ? FitAspect(area, sprite.size) : area, sprite.uv, color);
}

void UiImage::PopulateSliced(UiQuadWriter& out, const Sprite& sprite, const Rect& area,
                             const glm::vec4& color) const {
    // The size check also protects the division by sprite.size further down.
    if (!sprite.sliced() || sprite.size.x <= 0.0f || sprite.size.y <= 0.0f) {
        PopulateSimple(out, sprite, area, color);
        return;
    }
    const SpriteBorder& border = sprite.border;
    // With 100 pixels per unit, a 20-pixel border is 0.2 units wide, and a multiplier of 2 makes
    // it 0.1.
    const float unitsPerPixel = 1.0f / (sprite.pixelsPerUnit * pixelsPerUnitMultiplier_);
    glm::vec2 before = glm::vec2(border.left, border.bottom) * unitsPerPixel;
    glm::vec2 after = glm::vec2(border.right, border.top) * unitsPerPixel;
    // A rectangle narrower than its borders shrinks them together, so the corners still meet.
    for (int axis = 0; axis < 2; ++axis) {
        const float borders = before[axis] + after[axis];
        const float room = std::max(0.0f, area.size()[axis]);
        // Borders of 30 and 10 in a room of 20 are both halved, to 15 and 5, which leaves nothing
        // for the middle.
        if (borders > room && borders > 0.0f) {
            before[axis] *= room / borders;
            after[axis] *= room / borders;
        }
    }
    const glm::vec2 uvPerPixel = sprite.uv.size() / sprite.size;
    const std::array<float, 4> xs = Cuts(area.x, area.width, before.x, after.x);
    const std::array<float, 4> ys = Cuts(area.y, area.height, before.y, after.y);
    // The texture cuts use the full border in pixels, not the shrunk one, so a squeezed corner
    // still shows its whole border art.
    const std::array<float, 4> us =
        Cuts(sprite.uv.x, sprite.uv.width, border.left * uvPerPixel.x, border.right * uvPerPixel.x);
    const std::array<float, 4> vs =
        Cuts(sprite.uv.y, sprite.uv.height, border.bottom * uvPerPixel.y, border.top * uvPerPixel.y);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect piece{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            const Rect pieceUv{us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]};
            out.AddQuad(piece, pieceUv, color);
        }
    }
}

void UiImage::PopulateFilled(UiQuadWriter& out, const Sprite& sprite, const Rect& area,
                             const glm::vec4& color) const {
    Rect shown = area;
    Rect uv = sprite.uv;
    // Area and uv shrink by the same fraction, so the sprite is cut off rather than squeezed. At
    // 0.25 a 200-unit area shows 50 units; from the right, both start a quarter before their right
    // edge.
    shown.width = area.width * fillAmount_;
    uv.width = sprite.uv.width * fillAmount_;
    if (fillOrigin_ == UiFillOrigin::Right) {
        shown.x = area.xMax() - shown.width;
        uv.x = sprite.uv.xMax() - uv.width;
    }
    out.AddQuad(shown, uv, color);
}

}  // namespace engine
