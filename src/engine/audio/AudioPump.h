#pragma once

#include <array>
#include <memory>

namespace engine {

class AudioMixer;

// Pulls a mixer for a stretch of time and throws the sound away: keeps voices moving when nothing is
// listening.
class AudioPump final {
  public:
    explicit AudioPump(std::shared_ptr<AudioMixer> mixer);

    // Mixes as many frames as `seconds` holds at the mixer rate; the fraction of a frame left over carries
    // on.
    void Advance(double seconds);

  private:
    static constexpr int CHUNK_FRAMES = 512;

    std::shared_ptr<AudioMixer> mixer_;
    double pendingFrames_ = 0.0;
    std::array<float, 2 * CHUNK_FRAMES> scratch_{};
};

}  // namespace engine
