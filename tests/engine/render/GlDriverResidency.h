#pragma once

namespace engine::testing {

// Keeps every shared library loaded so far in memory until the test program exits. GL drivers unload
// their parts when the last context goes; the leak checker at exit can then no longer see the driver's own
// globals and reports everything they still point to. Call it once a context exists.
void KeepLoadedLibrariesResident();

}  // namespace engine::testing
