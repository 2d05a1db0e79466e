// A fixture for the clock check: game code that times itself and rolls its own dice.
#include <chrono>
#include <cstdlib>

double Elapsed() {
    const auto start = std::chrono::steady_clock::now();
    return static_cast<double>(std::rand()) + static_cast<double>(start.time_since_epoch().count());
}
