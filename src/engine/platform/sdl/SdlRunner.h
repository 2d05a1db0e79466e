#pragma once

#include <chrono>
#include <memory>

#include "engine/graphics/Image.h"
#include "engine/platform/sdl/FramePacer.h"
#include "engine/platform/sdl/FrameTimeMeter.h"
#include "engine/platform/sdl/SdlEventTranslator.h"
#include "engine/platform/sdl/SdlPlatformTypes.h"
#include "engine/platform/sdl/WindowPlacement.h"

union SDL_Event;

namespace engine {

class Engine;
class FrameTimeReadout;
class GlRenderer;
class GlUiRenderer;
class SdlWindow;

// Plays an engine in a window (or offscreen): opens it, draws every frame with the GL renderer, feeds the
// engine real frame times and the player's mouse and touches, draws the UI over the picture, and paces frames
// to the rate the game asks for (Engine::targetFrameRate, DEFAULT_FRAME_RATE when it asks for none). F3 shows
// or hides the frame time, F11 switches fullscreen, F12 saves a screenshot into the player's data folder; the
// arrow keys, Enter, Space, Escape and Tab go to the engine's keyboard. While the window is in the background
// (it lost the focus or was minimised) the game is paused: no frame is played, so its clocks stand still, the
// sound output is held, the engine's application pause is set, and the runner sleeps until the window system
// has something to say. The engine must
// outlive the runner.
class SdlRunner {
  public:
    // Longer frames (a breakpoint, a dragged window) count as this long, so that the game never leaps.
    static constexpr double MAX_FRAME_SECONDS = 0.1;
    static constexpr int DEFAULT_FRAME_RATE = 60;
    // When the display paces frames, the pacer only stops a swap that does not wait for it (some drivers
    // accept vsync and ignore it) from running far faster.
    static constexpr double VSYNC_PACER_MARGIN = 1.05;

    // Throws std::runtime_error when nothing can be drawn into (no window and no offscreen context) or the
    // renderer cannot start.
    SdlRunner(Engine& engine, const RunSettings& settings);
    ~SdlRunner();
    SdlRunner(const SdlRunner&) = delete;
    SdlRunner& operator=(const SdlRunner&) = delete;

    // Plays at real frame times until the window is closed, the game quits (Engine::Quit) or the process is
    // told to stop (Ctrl+C).
    void Run();
    // Plays `frames` frames of the headless frame time, so that a picture of a scene is the same every
    // time, and returns the last one as it was drawn.
    Image RenderFrames(int frames);
    // Where the window is now, for the next run to open there.
    WindowPlacement placement() const;

  private:
    using Clock = std::chrono::steady_clock;

    // False once the player has asked to quit.
    bool HandleEvents();
    bool HandleEvent(const SDL_Event& event);
    void HandleWindowEvent(const SDL_Event& event);
    bool Paused() const;
    // Sleeps on the window system's events until the window is back or the player quits (then false),
    // drawing the last picture again whenever the window system asks for it.
    bool WaitWhilePaused();
    void HandleKey(const SDL_Event& event);
    void ApplyWindowSize();
    void StepFrame(double seconds);
    void SaveScreenshot();
    int FrameRate() const;
    // Paces frames to the game's frame rate, again whenever the game changes it.
    void PaceFrames();

    Engine& engine_;
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<GlRenderer> renderer_;
    std::unique_ptr<GlUiRenderer> uiRenderer_;
    std::unique_ptr<FrameTimeReadout> readout_;
    SdlEventTranslator translator_;
    FramePacer pacer_;
    FrameTimeMeter meter_;
    PointerSpace appliedSpace_;
    glm::ivec2 safeAreaInsets_;
    int pacedFrameRate_ = 0;
    bool screenshotRequested_ = false;
    bool focused_ = true;
    bool minimised_ = false;
    // The window system asked for the picture again while nothing was drawn.
    bool exposed_ = false;
};

}  // namespace engine
