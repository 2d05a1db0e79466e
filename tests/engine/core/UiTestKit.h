/*
 * Gives UI tests a fixture that builds canvases, elements, images and buttons in one call each and
 * sends finger events to them. AddButton builds on AddImage, which builds on AddElement and Place,
 * so a Placement means the same for all three. Tap is two calls of Touch, and each Touch steps a
 * frame.
 */
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Button.h"
#include "engine/core/Canvas.h"
#include "engine/core/CanvasScaler.h"
#include "engine/core/RectTransform.h"
#include "engine/core/UiImage.h"
#include "engine/core/UiSystem.h"
#include "support/EngineTest.h"

namespace engine::testing {

// Where an element sits in its parent.
struct Placement {
    // Unnamed fields keep these defaults: a 100 by 100 element centred in its parent. An explicit
    // {} for the size gives zero instead, which with anchors from 0 to 1 fills the parent exactly.
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 position{0.0f};
    glm::vec2 size{100.0f};
};

// Canvases scaled from a portrait 1080 x 1920 layout on a fresh headless engine, with elements, buttons
// and finger taps through the real touch service.
class UiTest : public EngineTest {
  protected:
    static constexpr glm::vec2 REFERENCE{1080.0f, 1920.0f};

    // On a 540 x 960 screen both 540 / 1080 and 960 / 1920 give a scale of 0.5.
    Canvas& AddCanvas(const std::string& name = "Canvas", float match = 0.0f, int sortingOrder = 0) {
        GameObject& object = Create(name);
        Canvas& canvas = object.AddComponent<Canvas>();
        CanvasScaler& scaler = object.AddComponent<CanvasScaler>();
        scaler.SetReferenceResolution(REFERENCE);
        scaler.SetMatchWidthOrHeight(match);
        canvas.SetSortingOrder(sortingOrder);
        return canvas;
    }

    RectTransform& AddElement(const std::string& name, GameObject& parent, const Placement& placement) {
        GameObject& object = Create(name, &parent);
        RectTransform& rect = object.AddComponent<RectTransform>();
        Place(rect, placement);
        return rect;
    }

    static void Place(RectTransform& rect, const Placement& placement) {
        rect.SetAnchors(placement.anchorMin, placement.anchorMax);
        rect.SetPivot(placement.pivot);
        rect.SetSizeDelta(placement.size);
        rect.SetAnchoredPosition(placement.position);
    }

    UiImage& AddImage(const std::string& name, GameObject& parent, const Placement& placement) {
        return AddElement(name, parent, placement).gameObject().AddComponent<UiImage>();
    }

    // A button with an image, counting its clicks.
    Button& AddButton(const std::string& name, GameObject& parent, const Placement& placement, int& clicks) {
        UiImage& image = AddImage(name, parent, placement);
        Button& button = image.gameObject().AddComponent<Button>();
        // Holds the counter by reference, so it must outlive the last click on the button.
        button.onClick().AddListener(button, [&clicks] { ++clicks; });
        return button;
    }

    // Queues the events before the frame that delivers them.
    void Touch(PointerPhase phase, const glm::vec2& at, int finger = 0) {
        engine.touch().QueuePointerEvent(finger, phase, at);
        runner.StepFrame();
    }
    // Press and release arrive in separate frames.
    void Tap(const glm::vec2& at, int finger = 0) {
        Touch(PointerPhase::Down, at, finger);
        Touch(PointerPhase::Up, at, finger);
    }
};

}  // namespace engine::testing
