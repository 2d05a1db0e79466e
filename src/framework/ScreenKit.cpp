/*
 * Builds screen elements in code: canvases, anchored or stretched rectangles, texts, pictures,
 * panels and buttons. The larger pieces are put together from the smaller ones: a button is an
 * Element with a panel on it, and the panel is a shadow with a face above it. Each call creates
 * its objects under the given parent and returns a reference to the new object or component for
 * further set-up; SafeArea alone may hand back an object that was already there.
 */
#include "framework/ScreenKit.h"

#include <algorithm>
#include <string>

#include "engine/core/Button.h"
#include "engine/core/Canvas.h"
#include "engine/core/CanvasScaler.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/UiImage.h"
#include "engine/ui/SafeAreaFitter.h"
#include "engine/ui/Text.h"

namespace {

using engine::GameObject;
using engine::RectTransform;

constexpr float SHADOW_BLUR = 18.0f;
// The shadow falls a little below its panel, as from a light above the screen.
constexpr float SHADOW_DROP = 10.0f;
// Font size as a share of the button's height: a height of 200 gives 92.
constexpr float BUTTON_LABEL_SHARE = 0.46f;
// The safe-area child of a canvas is found by this name.
constexpr const char* SAFE_AREA_NAME = "SafeArea";

void Fill(RectTransform& rect, const glm::vec2& grow, const glm::vec2& offset) {
    // With the anchors in the parent's opposite corners, the size delta is added to the parent's
    // size. So `grow` is the total for both sides, and zero matches the parent exactly.
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta(grow);
    rect.SetAnchoredPosition(offset);
}

}  // namespace

ScreenKit::ScreenKit(engine::Engine& engine) : engine_(engine) {}

const engine::Sprite& ScreenKit::PaintedOnce(const std::string& name, float size, const Painter& paint) {
    const float density = sprites_.pixelsPerUnit();
    // Size and density are part of the key because the painter draws for both; the same name at
    // another density must not get a picture painted for the first.
    const std::string key = name + " " + std::to_string(size) + " at " + std::to_string(density);
    return engine_.pictures().Get(key, [&] { return paint(size, density); });
}

GameObject& ScreenKit::Canvas(GameObject& parent, const std::string& name, int sortingOrder) {
    GameObject& object = engine_.CreateGameObject(name, &parent);
    auto& canvas = object.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::CanvasRenderMode::ScreenSpaceOverlay);
    canvas.SetSortingOrder(sortingOrder);
    auto& scaler = object.AddComponent<engine::CanvasScaler>();
    scaler.SetScaleMode(engine::CanvasScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({REFERENCE_WIDTH, REFERENCE_HEIGHT});
    // Halfway between following the width and following the height, so neither alone sets the
    // scale when the screen's shape differs from the reference.
    scaler.SetMatchWidthOrHeight(0.5f);
    return object;
}

GameObject& ScreenKit::SafeArea(GameObject& canvas) {
    // Looks among the direct children first, so repeated calls for one canvas share a single area.
    // Renaming that child would make the next call add a second one.
    for (engine::Transform* child : canvas.transform().children()) {
        if (child->gameObject().name() == SAFE_AREA_NAME) {
            return child->gameObject();
        }
    }
    GameObject& area = FullElement(canvas, SAFE_AREA_NAME);
    area.AddComponent<engine::SafeAreaFitter>();
    return area;
}

GameObject& ScreenKit::Element(GameObject& parent, const std::string& name, const glm::vec2& anchor,
                               const glm::vec2& offset, const glm::vec2& size) {
    GameObject& object = engine_.CreateGameObject(name, &parent);
    RectTransform& rect = RectTransform::Of(object);
    // Both anchors are the same point, so the size delta is the element's actual size and does not
    // change with the parent.
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(offset);
    return object;
}

GameObject& ScreenKit::FullElement(GameObject& parent, const std::string& name) {
    GameObject& object = engine_.CreateGameObject(name, &parent);
    Fill(RectTransform::Of(object), {0.0f, 0.0f}, {0.0f, 0.0f});
    return object;
}

engine::Text& ScreenKit::AddText(GameObject& object, const std::string& text, float size,
                                 const glm::vec4& color) {
    auto& label = object.AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetAlignment(engine::UiAlignment::MiddleCenter);
    // Labels lie on top of button faces; as raycast targets they would catch the taps meant for
    // the face.
    label.SetRaycastTarget(false);
    return label;
}

engine::UiImage& ScreenKit::AddPicture(GameObject& object, const engine::Sprite& sprite,
                                       const glm::vec4& color, engine::UiImageType type) {
    auto& image = object.AddComponent<engine::UiImage>();
    image.SetSprite(sprite);
    image.SetType(type);
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

engine::UiImage& ScreenKit::AddPanel(GameObject& object, const glm::vec4& color, bool shadow,
                                     float cornerRadius) {
    // Created before the face, so that it lies beneath it.
    if (shadow) {
        GameObject& under = engine_.CreateGameObject("Shadow", &object);
        const float margin = sprites_.ShadowMargin(SHADOW_BLUR);
        // The margin is needed on each side, hence twice; the sprite's blur then spreads outside
        // the panel's own outline.
        Fill(RectTransform::Of(under), glm::vec2(2.0f * margin), {0.0f, -SHADOW_DROP});
        AddPicture(under, sprites_.SoftShadow(cornerRadius, SHADOW_BLUR), ScreenPalette::SHADOW,
                   engine::UiImageType::Sliced);
    }
    GameObject& face = FullElement(object, "Face");
    // Built here and not through AddPicture, which would turn off the raycast target: this face is
    // what a button is tapped on.
    auto& image = face.AddComponent<engine::UiImage>();
    image.SetSprite(sprites_.RoundedRect(cornerRadius));
    image.SetType(engine::UiImageType::Sliced);
    image.SetColor(color);
    return image;
}

GameObject& ScreenKit::Button(GameObject& parent, const std::string& name, const std::string& label,
                              const glm::vec2& anchor, const glm::vec2& offset, const glm::vec2& size,
                              const glm::vec4& color) {
    // Only the height is raised to the minimum; the width stays as asked.
    GameObject& object = Element(parent, name, anchor, offset, {size.x, std::max(size.y, MIN_BUTTON_HEIGHT)});
    engine::UiImage& face = AddPanel(object, color);
    auto& button = object.AddComponent<engine::Button>();
    button.SetTargetGraphic(&face);
    if (!label.empty()) {
        // Uses the raised height, so the label fits the button as it is drawn. A button with an
        // empty label gets no text object at all.
        AddText(FullElement(object, "Label"), label, std::max(size.y, MIN_BUTTON_HEIGHT) * BUTTON_LABEL_SHARE,
                ScreenPalette::CREAM);
    }
    return object;
}

GameObject& ScreenKit::RoundButton(GameObject& parent, const std::string& name, const glm::vec2& anchor,
                                   const glm::vec2& offset, float diameter, const glm::vec4& color) {
    // One side for both directions keeps the button round when the minimum applies, and a corner
    // radius of half that side turns the rounded square into a circle.
    const float side = std::max(diameter, MIN_BUTTON_HEIGHT);
    GameObject& object = Element(parent, name, anchor, offset, {side, side});
    engine::UiImage& face = AddPanel(object, color, true, side * 0.5f);
    object.AddComponent<engine::Button>().SetTargetGraphic(&face);
    return object;
}
