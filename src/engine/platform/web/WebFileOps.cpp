#include "engine/platform/web/WebFileOps.h"

#include <emscripten.h>

namespace engine {
namespace {

// The page's copy runs in the background; the page queues a second one when a save comes during a copy.
EM_JS(void, PersistPlayerFolder, (), { Module["tortePersistPlayerData"](); });

}  // namespace

std::error_code WebFileOps::ReadAll(const std::filesystem::path& file, std::string& contents) {
    return files_.ReadAll(file, contents);
}

std::error_code WebFileOps::OpenForWriting(const std::filesystem::path& file,
                                           std::unique_ptr<OutputFile>& opened) {
    return files_.OpenForWriting(file, opened);
}

std::error_code WebFileOps::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    return files_.Rename(from, to);
}

// The page's memory has no disk to wait for: the browser's storage is where the save becomes lasting.
std::error_code WebFileOps::SyncFolder(const std::filesystem::path&) {
    PersistPlayerFolder();
    return {};
}

std::error_code WebFileOps::Remove(const std::filesystem::path& file) {
    return files_.Remove(file);
}

std::error_code WebFileOps::ListFolder(const std::filesystem::path& folder, std::vector<std::string>& names) {
    return files_.ListFolder(folder, names);
}

bool WebFileOps::Exists(const std::filesystem::path& file) {
    return files_.Exists(file);
}

}  // namespace engine
