#include "flow/LobbyController.h"

void LobbyController::CheerCharacter() {
    if (engine::Animator* animator = activeCharacterAnimator.get()) {
        animator->SetTrigger(CLAPPING_TRIGGER);
    }
    if (engine::ParticleSystem* particles = cheerParticles.get()) {
        particles->Play();
    }
}
