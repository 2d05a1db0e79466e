// The save store's file (save.json: progress, coins, switches) through the store's loader.
#include "StoreFuzzing.h"
#include "engine/store/SaveStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzStoreFile<engine::SaveStore>(
        data, size, [](engine::SaveStore& store) { store.SetInt("fuzz_marker", 7); },
        [](const engine::SaveStore& store) { return store.GetInt("fuzz_marker", 0) == 7; });
    return 0;
}
