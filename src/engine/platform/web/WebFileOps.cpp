#include "engine/platform/web/WebFileOps.h"

#include <emscripten.h>

namespace engine {
namespace {

// The page's copy runs in the background; the page queues a second one when a save comes during a copy.
EM_JS(void, PersistPlayerFolder, (), { Module["tortePersistPlayerData"](); });

}  // namespace

// The page's memory has no disk to wait for: the browser's storage is where the save becomes lasting.
std::error_code WebFileOps::SyncFolder(const std::filesystem::path&) {
    PersistPlayerFolder();
    return {};
}

}  // namespace engine
