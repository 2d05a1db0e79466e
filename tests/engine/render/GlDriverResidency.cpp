#include "engine/render/GlDriverResidency.h"

#include <dlfcn.h>
#include <link.h>

#include <cstddef>

namespace engine::testing {
namespace {

int KeepResident(dl_phdr_info* library, std::size_t, void*) {
    if (library->dlpi_name != nullptr && library->dlpi_name[0] != '\0') {
        // RTLD_NOLOAD only finds an already loaded library; RTLD_NODELETE then pins it.
        dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
    return 0;
}

}  // namespace

void KeepLoadedLibrariesResident() {
    dl_iterate_phdr(KeepResident, nullptr);
}

}  // namespace engine::testing
