/*
 * Reports elapsed time from the steady clock, which clock adjustments do not disturb, and peak
 * memory from getrusage.
 */
#include "engine/base/ProcessMeter.h"

#include <sys/resource.h>

namespace engine {

double ProcessMeter::ElapsedSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

double ProcessMeter::PeakResidentMiB() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) {
        // Zero stands for a failed query.
        return 0.0;
    }
    // Linux gives the peak in KiB.
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

}  // namespace engine
