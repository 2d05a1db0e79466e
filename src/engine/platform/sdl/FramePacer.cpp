/*
 * Holds each frame until one period after the previous mark, by a coarse SDL sleep and then a
 * yielding spin.
 */
#include "engine/platform/sdl/FramePacer.h"

#include <SDL2/SDL.h>

#include <thread>

namespace engine {

void FramePacer::SetFrameRate(double framesPerSecond) {
    period_ = framesPerSecond > 0.0 ? std::chrono::duration_cast<Clock::duration>(
                                          std::chrono::duration<double>(1.0 / framesPerSecond))
                                    : Clock::duration::zero();
}

void FramePacer::Wait() {
    const Clock::time_point deadline = lastFrameEnd_ + period_;
    Clock::time_point now = Clock::now();
    if (now >= deadline) {
        // Slightly late keeps the cadence; a whole period late starts again from now.
        lastFrameEnd_ = now - deadline < period_ ? deadline : now;
        return;
    }
    const Clock::duration sleep = deadline - now - SPIN_TIME;
    if (sleep > Clock::duration::zero()) {
        // The cast rounds down to whole milliseconds: a 10.7 ms wait sleeps for 9 and spins
        // through the rest.
        SDL_Delay(static_cast<Uint32>(std::chrono::duration_cast<std::chrono::milliseconds>(sleep).count()));
    }
    while (Clock::now() < deadline) {
        std::this_thread::yield();
    }
    // Stores the deadline, not the actual time, so small overshoots don't add up.
    lastFrameEnd_ = deadline;
}

}  // namespace engine
