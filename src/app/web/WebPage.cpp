/*
 * Passes each call on to a function the page must have set on Emscripten's Module object, turning
 * C text into a JavaScript string.
 */
#include "app/web/WebPage.h"

#include <emscripten.h>

namespace torte {
namespace {

EM_JS(void, NotifyFirstFrame, (), { Module["torteFirstFrame"](); });
EM_JS(void, NotifyError, (const char* message), { Module["torteError"](UTF8ToString(message)); });

}  // namespace

void WebPage::FirstFrameDrawn() {
    NotifyFirstFrame();
}

void WebPage::ShowError(const char* message) {
    NotifyError(message);
}

}  // namespace torte
