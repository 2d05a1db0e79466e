/*
 * Settles on one device at construction and sends later requests to it. A controller is tried
 * first, and the haptic subsystem is started only when that gives nothing, so at most one of the
 * two handles is set. The destructor closes the open handle before it quits the subsystems that
 * did start.
 */
#include "engine/platform/sdl/SdlHapticDevice.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <string>

#include "engine/base/Log.h"

namespace engine {

// Defined here so that the header needs no SDL types. The flags are kept apart from the handles
// because a subsystem can be running with no device opened, and it must still be quit.
struct SdlHapticDevice::Handles {
    bool controllersStarted = false;
    bool hapticStarted = false;
    SDL_GameController* controller = nullptr;
    SDL_Haptic* haptic = nullptr;
};

namespace {

// Only the first game controller counts: it is the one the player is holding.
SDL_GameController* OpenFirstRumblingController() {
    const int joysticks = SDL_NumJoysticks();
    int index = 0;
    // Joysticks that SDL has no controller mapping for are skipped: if only the second of two is a
    // controller, the loop stops at 1. If none is, it stops at the count.
    while (index < joysticks && !SDL_IsGameController(index)) {
        ++index;
    }
    if (index == joysticks) {
        return nullptr;
    }
    SDL_GameController* controller = SDL_GameControllerOpen(index);
    // A first controller without rumble ends the search; the next one is not tried. It is closed
    // here, and the constructor turns to the haptic devices.
    if (controller != nullptr && SDL_GameControllerHasRumble(controller) != SDL_TRUE) {
        SDL_GameControllerClose(controller);
        return nullptr;
    }
    return controller;
}

// Looks at haptic device 0 alone. Simple rumble has to be initialised before it can be played, so
// a device that fails the query or the initialisation is closed and counts as none.
SDL_Haptic* OpenFirstRumblingHaptic() {
    if (SDL_NumHaptics() <= 0) {
        return nullptr;
    }
    SDL_Haptic* haptic = SDL_HapticOpen(0);
    if (haptic == nullptr) {
        return nullptr;
    }
    if (SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) {
        return haptic;
    }
    SDL_HapticClose(haptic);
    return nullptr;
}

}  // namespace

SdlHapticDevice::SdlHapticDevice(Log& log) : handles_(std::make_unique<Handles>()) {
    handles_->controllersStarted = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (handles_->controllersStarted) {
        handles_->controller = OpenFirstRumblingController();
    }
    if (handles_->controller == nullptr) {
        handles_->hapticStarted = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
        if (handles_->hapticStarted) {
            handles_->haptic = OpenFirstRumblingHaptic();
        }
    }
    if (handles_->controller != nullptr) {
        const char* name = SDL_GameControllerName(handles_->controller);
        log.Info(std::string("Haptics: rumble on controller '") + (name != nullptr ? name : "unnamed") + "'");
    } else if (handles_->haptic != nullptr) {
        // The same index that OpenFirstRumblingHaptic opened.
        const char* name = SDL_HapticName(0);
        log.Info(std::string("Haptics: rumble on '") + (name != nullptr ? name : "unnamed") + "'");
    } else {
        log.Info("Haptics: no device that can rumble; vibration requests are ignored");
    }
}

SdlHapticDevice::~SdlHapticDevice() {
    if (handles_->controller != nullptr) {
        SDL_GameControllerClose(handles_->controller);
    }
    if (handles_->haptic != nullptr) {
        SDL_HapticClose(handles_->haptic);
    }
    if (handles_->hapticStarted) {
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
    if (handles_->controllersStarted) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

bool SdlHapticDevice::available() const {
    return handles_->controller != nullptr || handles_->haptic != nullptr;
}

void SdlHapticDevice::Rumble(float strength, int milliseconds) {
    // The haptic call takes this 0 to 1 value as it is, while the controller's motors take 16
    // bits: 0.5 becomes 32767 and 1 becomes 65535. Without the clamp, a larger strength would not
    // fit.
    const float clamped = std::clamp(strength, 0.0f, 1.0f);
    // A negative time would turn into a huge unsigned one, so it counts as 0.
    const auto duration = static_cast<Uint32>(std::max(milliseconds, 0));
    if (handles_->controller != nullptr) {
        const auto motor = static_cast<Uint16>(clamped * 0xFFFF);
        SDL_GameControllerRumble(handles_->controller, motor, motor, duration);
    } else if (handles_->haptic != nullptr) {
        SDL_HapticRumblePlay(handles_->haptic, clamped, duration);
    }
}

void SdlHapticDevice::StopRumble() {
    if (handles_->controller != nullptr) {
        // A new controller rumble replaces the one in progress, so zero strength for zero time
        // ends it.
        SDL_GameControllerRumble(handles_->controller, 0, 0, 0);
    } else if (handles_->haptic != nullptr) {
        SDL_HapticRumbleStop(handles_->haptic);
    }
}

}  // namespace engine
