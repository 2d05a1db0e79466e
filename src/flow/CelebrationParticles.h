#pragma once

#include "engine/particles/ParticleSettings.h"

// The one-shot confetti bursts of the main scene.
class CelebrationParticles final {
  public:
    CelebrationParticles() = delete;

    // Over the table when the level is won.
    static engine::ParticleSettings WinBurst();
    // Over the lobby counter when the customer cheers.
    static engine::ParticleSettings LobbyCheer();
};
