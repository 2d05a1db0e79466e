#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "MemoryFileOps.h"
#include "engine/base/Log.h"

namespace fuzzing {

// Loads a store from the input as its file, whatever the file holds, then checks that what the store saves
// after a change loads again untouched: a store that took a value must be able to write it back.
template <class Store, class SetMarker, class GetMarker>
void FuzzStoreFile(const std::uint8_t* data, std::size_t size, SetMarker setMarker, GetMarker getMarker) {
    const std::filesystem::path folder = "/profile";
    MemoryFileOps files;
    files.Put(folder / Store::FILE_NAME, std::string(reinterpret_cast<const char*>(data), size));
    engine::Log log;
    {
        Store store(folder, log, files);
        setMarker(store);
    }
    engine::CapturingLogSink reloaded;
    log.AddSink(reloaded);
    {
        Store store(folder, log, files);
        if (!getMarker(store) || !reloaded.entries().empty()) {
            std::abort();
        }
    }
    log.RemoveSink(reloaded);
}

}  // namespace fuzzing
