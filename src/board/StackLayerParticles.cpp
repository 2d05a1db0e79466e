/*
 * Each method looks up its effect's reference at the call, so an effect may be assigned or cleared
 * between calls.
 */
#include "board/StackLayerParticles.h"

void StackLayerParticles::PlayPoofParticles() {
    if (engine::ParticleSystem* particles = poofParticles.get()) {
        particles->Play();
    }
}

void StackLayerParticles::PlayUpgradeParticles() {
    if (engine::ParticleSystem* particles = upgradeParticles.get()) {
        particles->Play();
    }
}
