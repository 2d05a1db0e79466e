#pragma once

namespace engine {

// Where the mixer's output goes. A backend either pulls the mixer from its own audio thread or, when there is
// no sound output, pulls it in Advance so that voices still start, run and end in step with the game.
class AudioDevice {
  public:
    virtual ~AudioDevice() = default;

    // True when the mix is being played through a real sound output.
    virtual bool available() const = 0;
    // Called once a frame with the real time that passed.
    virtual void Advance(double unscaledDeltaTime) = 0;
    // Holds the output, for instance while the game is in the background; voices do not advance meanwhile.
    virtual void SetPaused(bool paused) = 0;
    virtual bool paused() const = 0;
};

}  // namespace engine
