#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/device/CssViewport.h"
#include "engine/device/TouchTypes.h"

namespace engine {

class TouchInput;

// Turns the page's touch and mouse events into the touch service's pointer events, as a player means them:
//  - every finger on the screen is a finger of its own, numbered with the smallest number free when it
//    touches down;
//  - the mouse's main button is a finger too (a desktop browser), while no finger is down;
//  - the mouse events a browser makes up after a touch are dropped, so that one touch is one tap;
//  - the page going to the background cancels every finger that is down, so none is left stuck.
class WebPointerTranslator {
  public:
    explicit WebPointerTranslator(TouchInput& touch) : touch_(touch) {}

    void SetViewport(const CssViewport& viewport) { viewport_ = viewport; }

    // `touchId` is the browser's identifier of the touch, `cssPoint` where it is on the canvas.
    void TouchDown(long touchId, const glm::vec2& cssPoint);
    void TouchMove(long touchId, const glm::vec2& cssPoint);
    void TouchUp(long touchId, const glm::vec2& cssPoint, bool cancelled);
    // `sinceTouchSeconds`: how long ago the last touch ended, the way the browser's made-up mouse events
    // are told from a real mouse.
    void MouseDown(const glm::vec2& cssPoint, double sinceTouchSeconds);
    void MouseMove(const glm::vec2& cssPoint);
    void MouseUp(const glm::vec2& cssPoint);
    void CancelAll();

    // A mouse event this soon after a touch is the browser's echo of it.
    static constexpr double MOUSE_ECHO_SECONDS = 0.8;

  private:
    static constexpr long MOUSE = -1;

    struct HeldPointer {
        long source;
        int finger;
        glm::vec2 position;
    };

    HeldPointer* Find(long source);
    int SmallestFreeFinger() const;
    void Press(long source, const glm::vec2& cssPoint);
    void Move(long source, const glm::vec2& cssPoint);
    void Release(long source, const glm::vec2& cssPoint, PointerPhase phase);

    TouchInput& touch_;
    CssViewport viewport_;
    std::vector<HeldPointer> held_;
};

}  // namespace engine
