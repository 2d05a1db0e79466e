#include "engine/platform/web/WebHapticDevice.h"

#include <emscripten.h>

namespace engine {
namespace {

EM_JS(int, BrowserCanVibrate, (), { return typeof navigator.vibrate == "function" ? 1 : 0; });
// The API has no strength: every rumble is the motor's one buzz, for as long as asked.
EM_JS(void, BrowserVibrate, (int milliseconds), { navigator.vibrate(milliseconds); });

}  // namespace

WebHapticDevice::WebHapticDevice() : available_(BrowserCanVibrate() != 0) {}

void WebHapticDevice::Rumble(float strength, int milliseconds) {
    if (available_ && milliseconds > 0 && strength > 0.0f) {
        BrowserVibrate(milliseconds);
    }
}

void WebHapticDevice::StopRumble() {
    if (available_) {
        BrowserVibrate(0);
    }
}

}  // namespace engine
