#pragma once

#include <functional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/UiTypes.h"
#include "engine/graphics/SpriteFactory.h"

namespace engine {
class Engine;
class GameObject;
class Text;
class UiImage;
}  // namespace engine

// The colours of the game's screens: warm cream panels, cocoa text, raspberry for what the player acts on.
struct ScreenPalette {
    static constexpr glm::vec4 CREAM{1.0f, 0.97f, 0.92f, 1.0f};
    // Opaque: the title and buttons of the screen behind a pop-up would show through its panel.
    static constexpr glm::vec4 PANEL{1.0f, 0.96f, 0.90f, 1.0f};
    static constexpr glm::vec4 COCOA{0.36f, 0.22f, 0.18f, 1.0f};
    static constexpr glm::vec4 COCOA_SOFT{0.55f, 0.40f, 0.34f, 1.0f};
    static constexpr glm::vec4 RASPBERRY{0.90f, 0.33f, 0.47f, 1.0f};
    static constexpr glm::vec4 MINT{0.36f, 0.74f, 0.60f, 1.0f};
    static constexpr glm::vec4 HONEY{0.98f, 0.74f, 0.27f, 1.0f};
    static constexpr glm::vec4 SHADOW{0.30f, 0.16f, 0.10f, 0.28f};
    // Lies over the screen behind a pop-up.
    static constexpr glm::vec4 DIM{0.22f, 0.12f, 0.08f, 0.45f};
};

// Builds screen elements in the game's one style. Sizes and offsets are in units of the 1080 x 1920
// portrait reference layout that every canvas scales from; buttons are never less than MIN_BUTTON_HEIGHT
// (48 logical pixels at 540 x 960).
class ScreenKit final {
  public:
    static constexpr float REFERENCE_WIDTH = 1080.0f;
    static constexpr float REFERENCE_HEIGHT = 1920.0f;
    static constexpr float MIN_BUTTON_HEIGHT = 96.0f;
    static constexpr float CORNER_RADIUS = 40.0f;

    explicit ScreenKit(engine::Engine& engine);

    engine::Engine& engine() { return engine_; }
    engine::SpriteFactory& sprites() { return sprites_; }

    // A picture painted in code at the kit's density, `size` units across, painted once while the engine
    // runs: `name` tells it from every other picture of that size.
    using Painter = std::function<engine::Sprite(float size, float pixelsPerUnit)>;
    const engine::Sprite& PaintedOnce(const std::string& name, float size, const Painter& paint);

    // A screen-space canvas scaled from the reference layout, drawn over canvases of lower sorting order.
    engine::GameObject& Canvas(engine::GameObject& parent, const std::string& name, int sortingOrder);
    // The part of a canvas inside the screen's safe area, where its content goes.
    engine::GameObject& SafeArea(engine::GameObject& canvas);
    // An element anchored at a point of its parent (fractions of the parent's rectangle), centred there.
    engine::GameObject& Element(engine::GameObject& parent, const std::string& name, const glm::vec2& anchor,
                                const glm::vec2& offset, const glm::vec2& size);
    // An element filling its parent.
    engine::GameObject& FullElement(engine::GameObject& parent, const std::string& name);

    engine::Text& AddText(engine::GameObject& object, const std::string& text, float size,
                          const glm::vec4& color);
    // A picture filling `object`, tinted `color`, that fingers pass through to what lies behind it.
    static engine::UiImage& AddPicture(engine::GameObject& object, const engine::Sprite& sprite,
                                       const glm::vec4& color = glm::vec4(1.0f),
                                       engine::UiImageType type = engine::UiImageType::Simple);
    // A rounded panel filling `object`, with a soft shadow under it when `shadow` is set. The panel is drawn
    // by children of `object` ("Shadow", then "Face"), so add it before any other child: later children are
    // drawn over it. Returns the face, which also stops fingers from reaching what lies behind it. A corner
    // radius of half the side of a square object makes a disc.
    engine::UiImage& AddPanel(engine::GameObject& object, const glm::vec4& color, bool shadow = true,
                              float cornerRadius = CORNER_RADIUS);
    // A rounded button with a centred label, on an object named `name` (the name tools tap it by). The
    // caller adds the component that handles its click.
    engine::GameObject& Button(engine::GameObject& parent, const std::string& name, const std::string& label,
                               const glm::vec2& anchor, const glm::vec2& offset, const glm::vec2& size,
                               const glm::vec4& color);
    // A round button of the given diameter (at least MIN_BUTTON_HEIGHT), for an icon the caller adds.
    engine::GameObject& RoundButton(engine::GameObject& parent, const std::string& name,
                                    const glm::vec2& anchor, const glm::vec2& offset, float diameter,
                                    const glm::vec4& color);

  private:
    engine::Engine& engine_;
    engine::SpriteFactory sprites_;
};
