// The preference store's file (preferences.json: level number, tutorials) through the store's loader.
#include "StoreFuzzing.h"
#include "engine/store/PreferenceStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzStoreFile<engine::PreferenceStore>(
        data, size, [](engine::PreferenceStore& store) { store.SetInt("fuzz_marker", 7); },
        [](const engine::PreferenceStore& store) { return store.GetInt("fuzz_marker", 0) == 7; });
    return 0;
}
