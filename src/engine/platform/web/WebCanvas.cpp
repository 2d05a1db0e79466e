#include "engine/platform/web/WebCanvas.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/base/Log.h"
#include "engine/device/CssViewport.h"
#include "engine/device/Screen.h"

namespace engine {
namespace {

// The page keeps an element whose padding is the safe-area insets (see index.html); its computed style
// gives them in CSS pixels.
EM_JS(float, SafeAreaInset, (int side), {
    const probe = document.getElementById("safe-area");
    if (!probe) {
        return 0;
    }
    const names = [ "padding-top", "padding-right", "padding-bottom", "padding-left" ];
    return parseFloat(getComputedStyle(probe).getPropertyValue(names[side])) || 0;
});

glm::vec4 PageInsets() {
    return {SafeAreaInset(0), SafeAreaInset(1), SafeAreaInset(2), SafeAreaInset(3)};
}

}  // namespace

WebCanvas::WebCanvas(Log& log) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    // With alpha, the page's framebuffer has the format of the renderer's multisampled one, which WebGL 2 blits
    // only between framebuffers of one format; the picture itself is opaque.
    attributes.alpha = EM_TRUE;
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_TRUE;
    // The renderer multisamples offscreen, where it can choose the sample count.
    attributes.antialias = EM_FALSE;
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    context_ = emscripten_webgl_create_context(SELECTOR, &attributes);
    if (context_ <= 0) {
        throw std::runtime_error("Canvas: the browser gives no WebGL 2 context (error " +
                                 std::to_string(context_) + ")");
    }
    emscripten_webgl_make_context_current(context_);
    log.Info("Canvas: WebGL 2");
}

WebCanvas::~WebCanvas() {
    emscripten_webgl_destroy_context(context_);
}

glm::vec2 WebCanvas::pixelsPerCssPixel() const {
    return CssViewport{cssSize_, pixelSize_}.PixelsPerCssPixel();
}

void WebCanvas::Fit(Screen& screen) {
    double cssWidth = 0.0;
    double cssHeight = 0.0;
    emscripten_get_element_css_size(SELECTOR, &cssWidth, &cssHeight);
    const float ratio = static_cast<float>(emscripten_get_device_pixel_ratio());
    const glm::vec2 css(static_cast<float>(cssWidth), static_cast<float>(cssHeight));
    const glm::vec4 insets = PageInsets();
    if (css == cssSize_ && ratio == pixelRatio_ && insets == insets_) {
        return;
    }
    cssSize_ = css;
    pixelRatio_ = ratio;
    insets_ = insets;
    pixelSize_ = glm::max(glm::ivec2(static_cast<int>(std::lround(css.x * ratio)),
                                     static_cast<int>(std::lround(css.y * ratio))),
                          glm::ivec2(1));
    emscripten_set_canvas_element_size(SELECTOR, pixelSize_.x, pixelSize_.y);
    screen.SetSize(pixelSize_.x, pixelSize_.y);
    screen.SetDpiScale(ratio);
    screen.SetSafeArea(CssViewport{cssSize_, pixelSize_}.SafeArea(insets));
}

}  // namespace engine
