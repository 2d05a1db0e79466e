#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

// Where a canvas shows.
enum class CanvasRenderMode {
    // Over everything else, in screen pixels: one canvas unit is `scaleFactor` pixels.
    ScreenSpaceOverlay,
    // On a plane `planeDistance` in front of its camera, filling the camera's view; drawn with that camera's
    // view and projection. Without a camera it shows as an overlay.
    ScreenSpaceCamera,
    // Placed in the world by its object's Transform: one canvas unit is one unit of the canvas object's
    // local space. Drawn through its camera, or the main camera when it has none.
    WorldSpace,
};

// How a canvas scaler picks the number of pixels per canvas unit.
enum class CanvasScaleMode {
    // A fixed factor.
    ConstantPixelSize,
    // Scales a layout made for a reference resolution to the screen, matching its width, its height or a
    // blend of the two.
    ScaleWithScreenSize,
};

// Where a box sits inside the space it is given: a row (upper, middle, lower) and a column (left, centre,
// right). Used for text and for the children of layout groups.
enum class UiAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// The alignment as fractions of the free space: x 0 left to 1 right, y 0 bottom to 1 top.
constexpr glm::vec2 AlignmentFraction(UiAlignment alignment) {
    const int index = static_cast<int>(alignment);
    return {static_cast<float>(index % 3) * 0.5f, 1.0f - static_cast<float>(index / 3) * 0.5f};
}

// Space kept free inside an element's edges, in canvas units.
struct UiPadding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    friend bool operator==(const UiPadding&, const UiPadding&) = default;
};

// The two axes of a rectangle.
enum class UiAxis { Horizontal, Vertical };

// How a UI image draws its sprite over its rectangle.
enum class UiImageType {
    // Stretched over the rectangle (or fitted inside it, keeping its shape, with preserveAspect).
    Simple,
    // Nine-slice: the sprite's border strips keep their size and only the middle stretches.
    Sliced,
    // Stretched over the rectangle but cut off at the fill amount across it, for progress bars.
    Filled,
};

// Which edge a filled image grows from.
enum class UiFillOrigin { Left, Right };

// Which way a slider's value grows.
enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// How a grid layout decides how many columns it has.
enum class GridConstraint {
    // As many as fit across the content area (at least one).
    Flexible,
    // Exactly the constraint count.
    FixedColumnCount,
    // As many as it takes to put the children in the constraint count of rows.
    FixedRowCount,
};

// Colours a button or slider multiplies its graphic by, state by state.
struct UiColorTints {
    glm::vec4 normal{1.0f};
    glm::vec4 pressed{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

// How a button or slider shows that it is pressed or disabled.
enum class UiTransition {
    None,
    // Multiplies the target graphic's colour by the state's tint.
    ColorTint,
    // Shows the state's sprite on the target image instead of its own (the normal state keeps its own).
    SpriteSwap,
};

// The look state of a button or slider.
enum class UiSelectionState { Normal, Pressed, Disabled };

}  // namespace engine
