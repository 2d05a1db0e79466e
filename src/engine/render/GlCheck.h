#pragma once

namespace engine {

class Log;

// In debug builds, logs every GL error raised since the last check as an error naming where it was noticed,
// and returns how many there were. Release builds skip the check (it stalls the GPU) and return 0.
int CheckGlErrors(Log& log, const char* where);

}  // namespace engine
