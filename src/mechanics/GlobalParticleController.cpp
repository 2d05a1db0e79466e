/*
 * Activates the win effect's object before playing it, and does nothing without an effect.
 */
#include "mechanics/GlobalParticleController.h"

#include "engine/core/GameObject.h"

void GlobalParticleController::PlayWinParticles() {
    if (engine::ParticleSystem* particles = winParticles.get()) {
        particles->gameObject().SetActive(true);
        particles->Play();
    }
}
