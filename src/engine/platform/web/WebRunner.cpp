/*
 * Runs an engine from the browser's callbacks. Each listener and the frame callback carries a
 * plain pointer to the runner; touches and mouse events go through it to the pointer translator,
 * and the animation frame becomes one engine step. The constructor fits the canvas and makes the
 * renderers before it listens to the page, and Run then gives the loop to the browser. Hiding the
 * page stops the frames and forgets the last frame's time, so that the clock starts afresh on
 * return.
 */
#include "engine/platform/web/WebRunner.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/GlUiRenderer.h"

namespace engine {
namespace {

glm::vec2 TargetPoint(long x, long y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

double NowSeconds() {
    return emscripten_get_now() / 1000.0;
}

// An event also lists fingers that did not change, so these are skipped; passing them on would
// repeat their downs and ups. End and cancel share the default branch, where the time is noted for
// OnMouse, which hands the age of the last touch to the translator with each press.
EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* data) {
    auto& runner = *static_cast<WebRunner*>(data);
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        if (!touch.isChanged) {
            continue;
        }
        const glm::vec2 point = TargetPoint(touch.targetX, touch.targetY);
        switch (type) {
            case EMSCRIPTEN_EVENT_TOUCHSTART:
                runner.pointers().TouchDown(touch.identifier, point);
                break;
            case EMSCRIPTEN_EVENT_TOUCHMOVE:
                runner.pointers().TouchMove(touch.identifier, point);
                break;
            default:
                runner.pointers().TouchUp(touch.identifier, point, type == EMSCRIPTEN_EVENT_TOUCHCANCEL);
                runner.NoteTouchEnded(NowSeconds());
                break;
        }
    }
    // Taken: the page neither scrolls, nor zooms, nor makes up mouse clicks of its own.
    return EM_TRUE;
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* data) {
    auto& runner = *static_cast<WebRunner*>(data);
    const glm::vec2 point = TargetPoint(event->targetX, event->targetY);
    switch (type) {
        case EMSCRIPTEN_EVENT_MOUSEDOWN:
            // Button 0 is the main one; presses of the others never reach the game.
            if (event->button == 0) {
                runner.pointers().MouseDown(point, runner.SecondsSinceTouch(NowSeconds()));
            }
            break;
        case EMSCRIPTEN_EVENT_MOUSEUP:
            if (event->button == 0) {
                runner.pointers().MouseUp(point);
            }
            break;
        default:
            runner.pointers().MouseMove(point);
            break;
    }
    return EM_FALSE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* data) {
    static_cast<WebRunner*>(data)->SetHidden(event->hidden != 0);
    return EM_FALSE;
}

// Without focus the window may never hear of a release, so the pointers still held are cancelled
// now.
EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void* data) {
    static_cast<WebRunner*>(data)->pointers().CancelAll();
    return EM_FALSE;
}

void RunFrame(void* data) {
    static_cast<WebRunner*>(data)->Frame(NowSeconds());
}

}  // namespace

// The canvas_ member is built before this body runs and makes its GL context current, which both
// renderers need. The screen gets its size before they are made.
WebRunner::WebRunner(Engine& engine) : engine_(engine), canvas_(engine.log()), pointers_(engine.touch()) {
    canvas_.Fit(engine_.screen());
    renderer_ = std::make_unique<GlRenderer>(engine_);
    uiRenderer_ = std::make_unique<GlUiRenderer>(engine_, *renderer_);
    engine_.SetRenderer(renderer_.get());
    ListenToPage();
}

// Undone in the reverse order of need: the listeners hold this pointer, the engine holds the
// renderer's, and the UI renderer was made from the GL renderer. The canvas_ member goes after
// this body, so the GL context still exists while the renderers free their objects.
WebRunner::~WebRunner() {
    emscripten_html5_remove_all_event_listeners();
    engine_.SetRenderer(nullptr);
    uiRenderer_.reset();
    renderer_.reset();
}

void WebRunner::ListenToPage() {
    const char* canvas = WebCanvas::SELECTOR;
    emscripten_set_touchstart_callback(canvas, this, EM_FALSE, OnTouch);
    emscripten_set_touchmove_callback(canvas, this, EM_FALSE, OnTouch);
    emscripten_set_touchend_callback(canvas, this, EM_FALSE, OnTouch);
    emscripten_set_touchcancel_callback(canvas, this, EM_FALSE, OnTouch);
    emscripten_set_mousedown_callback(canvas, this, EM_FALSE, OnMouse);
    emscripten_set_mousemove_callback(canvas, this, EM_FALSE, OnMouse);
    // Over the whole page, so that a button let go outside the canvas still ends the press.
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnMouse);
    emscripten_set_visibilitychange_callback(this, EM_FALSE, OnVisibility);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnBlur);
}

double WebRunner::SecondsSinceTouch(double nowSeconds) const {
    return lastTouchEnd_ ? nowSeconds - *lastTouchEnd_ : WebPointerTranslator::MOUSE_ECHO_SECONDS;
}

void WebRunner::SetHidden(bool hidden) {
    if (hidden == hidden_) {
        return;
    }
    hidden_ = hidden;
    // The page may not report the end of a touch that was down when it was hidden.
    if (hidden) {
        pointers_.CancelAll();
    }
    // The first frame back counts as one frame, not the whole time away.
    lastFrame_.reset();
    if (AudioDevice* audio = engine_.audioDevice()) {
        audio->SetPaused(hidden);
    }
    engine_.applicationPause().Set(hidden);
}

void WebRunner::Frame(double nowSeconds) {
    if (hidden_) {
        return;
    }
    // A gap of 0.016 s passes unchanged, one of 3 s counts as 0.1 s, and a clock that steps back
    // gives 0. With no earlier frame, at the start or after hiding, a sixtieth of a second is
    // assumed.
    const double seconds =
        lastFrame_ ? std::clamp(nowSeconds - *lastFrame_, 0.0, MAX_FRAME_SECONDS) : 1.0 / 60.0;
    lastFrame_ = nowSeconds;
    canvas_.Fit(engine_.screen());
    // Comes after Fit, so that the pointers are mapped with the same canvas size this frame is
    // drawn at.
    pointers_.SetViewport({canvas_.cssSize(), canvas_.pixelSize()});
    engine_.Step(seconds);
    if (frameListener_) {
        frameListener_();
    }
}

void WebRunner::Run() {
    pointers_.SetViewport({canvas_.cssSize(), canvas_.pixelSize()});
    // The browser's animation frames; the game's target frame rate is the display's.
    emscripten_set_main_loop_arg(RunFrame, this, 0, EM_TRUE);
    // The last argument above makes Emscripten leave the call by a JavaScript exception, so
    // control does not get here.
    __builtin_unreachable();
}

}  // namespace engine
