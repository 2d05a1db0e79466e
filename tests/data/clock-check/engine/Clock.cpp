// A fixture for the clock check: the engine may read the wall clock.
#include <chrono>

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
