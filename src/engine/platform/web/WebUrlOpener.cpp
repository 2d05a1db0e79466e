#include "engine/platform/web/WebUrlOpener.h"

#include <emscripten.h>

namespace engine {
namespace {

// A blocked pop-up gives no window; noopener gives none either, so the opener cannot tell the two apart.
EM_JS(int, OpenInNewTab, (const char* address), {
    window.open(UTF8ToString(address), "_blank", "noopener,noreferrer");
    return 1;
});

}  // namespace

bool WebUrlOpener::Open(const std::string& address) {
    return OpenInNewTab(address.c_str()) != 0;
}

}  // namespace engine
