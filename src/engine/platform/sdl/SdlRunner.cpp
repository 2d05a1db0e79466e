/*
 * Runs the game loop on an SDL window: a pass of Run sets the pace, takes events, steps the
 * engine, shows the picture and waits for the next frame. Events reach the engine through its
 * keyboard and touch queues, while window events only set flags that Paused and WaitWhilePaused
 * read. The window must exist before the GL renderers, since it owns their context, and must
 * outlive them.
 */
#include "engine/platform/sdl/SdlRunner.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <exception>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/null/HeadlessRunner.h"
#include "engine/platform/sdl/FrameTimeReadout.h"
#include "engine/platform/sdl/ScreenshotFolder.h"
#include "engine/platform/sdl/SdlKeys.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/GlUiRenderer.h"
#include "engine/store/PlayerData.h"

namespace engine {
namespace {

double SecondsBetween(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

}  // namespace

// The engine is given its renderer only after the window, the screen size and both renderers
// exist, because the GL renderers need the context that the window's constructor makes.
SdlRunner::SdlRunner(Engine& engine, const RunSettings& settings)
    : engine_(engine),
      window_(std::make_unique<SdlWindow>(settings.window, engine.log())),
      readout_(std::make_unique<FrameTimeReadout>(engine, !window_->offscreen())),
      safeAreaInsets_(settings.safeAreaInsets) {
    ApplyWindowSize();
    renderer_ = std::make_unique<GlRenderer>(engine_);
    uiRenderer_ = std::make_unique<GlUiRenderer>(engine_, *renderer_);
    engine_.SetRenderer(renderer_.get());
    engine_.SetPictureCapture(renderer_.get());
    readout_->SetVisible(settings.showFrameTime);
}

// The engine outlives the runner, so it must drop its pointers before the renderer dies. The UI
// renderer was built on the renderer and goes before it; window_ is destroyed after this body, so
// the context is still there for all three resets.
SdlRunner::~SdlRunner() {
    engine_.SetRenderer(nullptr);
    engine_.SetPictureCapture(nullptr);
    readout_.reset();
    uiRenderer_.reset();
    renderer_.reset();
}

void SdlRunner::Run() {
    if (!window_->offscreen()) {
        engine_.log().Info(
            "Keys: arrows and Enter play the board, Escape closes a pop-up, F3 frame time, F11 fullscreen, "
            "F12 screenshot");
    }
    // Empty on the first pass and after a pause, when there is no earlier frame to measure from.
    std::optional<Clock::time_point> lastFrameStart;
    while (true) {
        PaceFrames();
        const Clock::time_point frameStart = Clock::now();
        // Without an earlier frame, one nominal frame is assumed, 1/60 s at a rate of 60.
        // PaceFrames has run by now, so the divisor is never 0.
        const double realSeconds =
            lastFrameStart ? SecondsBetween(*lastFrameStart, frameStart) : 1.0 / pacedFrameRate_;
        // The game gets the capped time and the meter below the real one: a stall of 0.5 s plays
        // as 0.1 s but is reported as 0.5 s.
        const double frameSeconds = std::min(realSeconds, MAX_FRAME_SECONDS);
        lastFrameStart = frameStart;
        if (!HandleEvents()) {
            return;
        }
        // Tested after the events, so a focus loss taken in this pass pauses before another frame
        // is played.
        if (Paused()) {
            if (!WaitWhilePaused()) {
                return;
            }
            // The time away is no frame time: the game goes on where it stopped.
            lastFrameStart.reset();
            continue;
        }
        StepFrame(frameSeconds);
        if (engine_.quitRequested()) {
            return;
        }
        // Taken before Present, which may block until the display refreshes; that wait would
        // otherwise count as work.
        const double workSeconds = SecondsBetween(frameStart, Clock::now());
        window_->Present();
        if (const std::optional<FrameTimeReport> report = meter_.Add(realSeconds, workSeconds)) {
            readout_->Show(*report);
        }
        pacer_.Wait();
    }
}

// Steps a fixed time with no pacing, pausing or Present. The result of HandleEvents is ignored, so
// a quit request does not cut the run short; events are still taken so that input and window state
// stay current.
Image SdlRunner::RenderFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        HandleEvents();
        StepFrame(HeadlessRunner::FRAME_SECONDS);
    }
    return renderer_->ReadFrame();
}

// A rate of 0 or less falls back to the default, so the result is always positive, which the
// division in Run relies on.
int SdlRunner::FrameRate() const {
    return engine_.targetFrameRate() > 0 ? engine_.targetFrameRate() : DEFAULT_FRAME_RATE;
}

void SdlRunner::PaceFrames() {
    const int frameRate = FrameRate();
    // pacedFrameRate_ starts at 0, which FrameRate never returns, so the first call always sets
    // the pace. Later calls act only on a change.
    if (frameRate == pacedFrameRate_) {
        return;
    }
    pacedFrameRate_ = frameRate;
    const double displayRate = window_->EnableVsync(frameRate);
    if (displayRate > 0.0) {
        // Set slightly above the display's rate so that the swap, not the pacer, decides the
        // timing: a display pacing to 60 gives a pacer limit of 63.
        pacer_.SetFrameRate(displayRate * VSYNC_PACER_MARGIN);
        engine_.log().Info("Frames: paced by the display, " + std::to_string(static_cast<int>(displayRate)) +
                           " a second");
    } else {
        pacer_.SetFrameRate(frameRate);
        engine_.log().Info("Frames: at most " + std::to_string(frameRate) + " a second");
    }
}

bool SdlRunner::HandleEvents() {
    bool playing = true;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        // HandleEvent stands before the && so that events queued behind a quit are still handled;
        // with the operands swapped they would be skipped.
        playing = HandleEvent(event) && playing;
    }
    return playing;
}

bool SdlRunner::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN) {
        HandleKey(event);
    } else if (event.type == SDL_WINDOWEVENT) {
        HandleWindowEvent(event);
    }
    // Key and window events pass through here as well; the translator's result decides which
    // events give pointer input.
    for (const PointerInput& pointer : translator_.Translate(event)) {
        engine_.touch().QueuePointerEvent(pointer.fingerId, pointer.phase, pointer.position);
    }
    return event.type != SDL_QUIT;
}

// Focus and minimising are kept as separate flags because either one alone pauses the game, and
// getting one back does not undo the other.
void SdlRunner::HandleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focused_ = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focused_ = true;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            minimised_ = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            minimised_ = false;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            exposed_ = true;
            break;
        default:
            break;
    }
}

// An offscreen run never pauses, since there is no player to bring its window back.
bool SdlRunner::Paused() const {
    return !window_->offscreen() && (!focused_ || minimised_);
}

bool SdlRunner::WaitWhilePaused() {
    engine_.log().Info("Paused: the window is in the background");
    AudioDevice* sound = engine_.audioDevice();
    if (sound != nullptr) {
        sound->SetPaused(true);
    }
    engine_.applicationPause().Set(true);
    bool playing = true;
    while (playing && Paused()) {
        SDL_Event event;
        // A failed wait leaves playing true, so the pause is lifted and Run goes on, testing
        // Paused again on its next pass.
        if (SDL_WaitEvent(&event) == 0) {
            break;
        }
        playing = HandleEvent(event);
        // Draws without stepping the engine, so the game's clocks stay still. While minimised the
        // request is kept until the window can be seen.
        if (exposed_ && !minimised_) {
            exposed_ = false;
            renderer_->Render();
            window_->Present();
        }
    }
    if (sound != nullptr) {
        sound->SetPaused(false);
    }
    // The sound is released in either case, but on a quit the application pause stays set, so the
    // game is not told to resume just before it ends.
    if (playing) {
        engine_.log().Info("Resumed");
        engine_.applicationPause().Set(false);
    }
    return playing;
}

WindowPlacement SdlRunner::placement() const {
    return window_->placement();
}

void SdlRunner::HandleKey(const SDL_Event& event) {
    // Key repeats are dropped, so holding F11 switches fullscreen once instead of flickering.
    if (event.key.repeat != 0) {
        return;
    }
    if (const std::optional<Key> key = SdlKeys::GameKey(event.key.keysym.sym)) {
        engine_.keyboard().QueuePress(*key);
        return;
    }
    switch (event.key.keysym.sym) {
        case SDLK_F3:
            readout_->SetVisible(!readout_->visible());
            break;
        case SDLK_F11:
            window_->SetFullscreen(!window_->fullscreen());
            break;
        case SDLK_F12:
            // Only noted here; StepFrame takes the picture once the next frame has been drawn.
            screenshotRequested_ = true;
            break;
        default:
            break;
    }
}

void SdlRunner::ApplyWindowSize() {
    const PointerSpace space = window_->space();
    // Compared on every frame instead of waiting for resize events, so a change in pixel size
    // alone is noticed too.
    if (space.windowSize == appliedSpace_.windowSize && space.drawableSize == appliedSpace_.drawableSize) {
        return;
    }
    appliedSpace_ = space;
    translator_.SetSpace(space);
    engine_.screen().SetSize(space.drawableSize.x, space.drawableSize.y);
    engine_.screen().SetDpiScale(window_->dpiScale());
    if (safeAreaInsets_ != glm::ivec2(0)) {
        // The y inset is taken off at the rectangle's origin and x at its far end, in drawable
        // pixels: a height of 1920 with insets (100, 60) gives y 60 and height 1760.
        engine_.screen().SetSafeArea(
            {0.0f, static_cast<float>(safeAreaInsets_.y), static_cast<float>(space.drawableSize.x),
             static_cast<float>(space.drawableSize.y - safeAreaInsets_.x - safeAreaInsets_.y)});
    }
}

void SdlRunner::StepFrame(double seconds) {
    ApplyWindowSize();
    engine_.Step(seconds);
    if (screenshotRequested_) {
        screenshotRequested_ = false;
        SaveScreenshot();
    }
}

// A failure to name, read or write the picture becomes a warning, so a full disk does not end the
// game.
void SdlRunner::SaveScreenshot() {
    try {
        const std::filesystem::path file =
            ScreenshotFolder::NextFile(engine_.playerData().folder(), std::chrono::system_clock::now());
        renderer_->ReadFrame().WritePng(file);
        engine_.log().Info("Screenshot: saved " + file.string());
    } catch (const std::exception& error) {
        engine_.log().Warning(std::string("Screenshot: not saved: ") + error.what());
    }
}

}  // namespace engine
