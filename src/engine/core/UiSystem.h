#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"

namespace engine {

class Button;
class Canvas;
class Engine;
class Font;
class FontAtlasCache;
class Graphic;
class Selectable;
class UiDrawListBuilder;
class UiFrame;
class UiPointerTracker;
struct UiDrawList;

// The engine's UI: the live canvases, their layout, what fingers touch on them and what they draw.
//
// While it lives it answers the touch service's question whether a finger touches down over the UI: it
// does where a raycast target that fingers can reach lies under it (a panel behind a pop-up catches the
// finger as much as a button does, so the board never sees taps through the UI). Those fingers are the
// UI's: in the input phase of every frame it lays the canvases out and hands them to the controls they
// touched down on (UiPointerTracker). Drawing builds a draw list (BuildDrawList) that the renderer's UI
// pass draws.
//
// The topmost element wins a touch: later canvases in drawing order over earlier ones, and within a
// canvas later elements in hierarchy order over earlier ones. Inactive objects and disabled components
// take no part.
class UiSystem {
  public:
    explicit UiSystem(Engine& engine);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // Fits every canvas to the screen and runs the layout pass over it now, so that rectangles, world
    // positions and screen rectangles are current (it runs by itself every frame before input and before
    // drawing).
    void UpdateLayout();

    // Lays the canvases out and gathers what fingers can reach, once: the frame answers Raycast for any
    // number of pixels until something in the UI changes. A tool that tries point after point asks this
    // once instead of laying everything out again for each point.
    const UiFrame& Snapshot() { return Refresh(); }
    // The control a touch on this graphic goes to (see ControlAt), or null.
    static Selectable* ControlAbove(const Graphic* graphic);

    // The topmost raycast target under a screen pixel that fingers can reach, or null.
    Graphic* Raycast(const glm::vec2& screen);
    bool IsPointerOverUi(const glm::vec2& screen) { return Raycast(screen) != nullptr; }
    // The control that a touch at this screen pixel would go to: the first live button or slider on the
    // topmost raycast target's object or above it (whether it is interactable or not), or null.
    Selectable* ControlAt(const glm::vec2& screen);

    // The first live button on an object of this name that a canvas shows, in creation order, or null.
    // With RectTransform::screenCenter this is what a tool taps to press a button by name.
    Button* FindButton(std::string_view objectName);

    // The live root canvases in drawing order: those seen through a camera first, then the overlays; each
    // by sorting order, then creation order. World-space canvases with no camera to show them are left out.
    std::vector<Canvas*> CanvasesInDrawOrder();

    // Lays out, puts the controls' looks on and gathers everything the canvases draw this frame.
    void BuildDrawList(UiDrawList& out);

    // Goes up whenever a rectangle's anchors, pivot or size change; with the versions of the canvases'
    // transforms it tells a watcher of the screen's elements that none of them moved or changed size.
    std::uint64_t layoutVersion() const { return layoutVersion_; }
    void CountLayoutChange() { ++layoutVersion_; }

    // The font of texts that have none of their own.
    const std::shared_ptr<const Font>& defaultFont() const { return defaultFont_; }
    void SetDefaultFont(std::shared_ptr<const Font> font) { defaultFont_ = std::move(font); }
    // The glyph atlases texts are drawn from.
    FontAtlasCache& fontAtlases() { return *fontAtlases_; }

  private:
    friend class Canvas;
    friend class Engine;

    // The input phase: layout, then the claimed fingers.
    void ProcessFrame();
    // Layout and a fresh frame.
    UiFrame& Refresh();
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    std::uint64_t NextCanvasNumber() { return nextCanvasNumber_++; }

    Engine& engine_;
    std::vector<Ref<Canvas>> canvases_;
    std::uint64_t nextCanvasNumber_ = 1;
    std::uint64_t layoutVersion_ = 0;
    std::shared_ptr<const Font> defaultFont_;
    std::unique_ptr<FontAtlasCache> fontAtlases_;
    std::unique_ptr<UiFrame> frame_;
    std::unique_ptr<UiPointerTracker> pointers_;
    std::unique_ptr<UiDrawListBuilder> drawing_;
};

}  // namespace engine
