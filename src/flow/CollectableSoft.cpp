/*
 * Starts the sparkle and the way out, where they are set, and credits the coin's value. Each call
 * credits again, so the caller has to make sure of a single call, as CollectOnTap does.
 */
#include "flow/CollectableSoft.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "flow/CurrencyManager.h"

void CollectableSoft::Collect() {
    if (engine::ParticleSystem* particles = collectParticles.get()) {
        particles->Play();
    }
    if (engine::Animator* animator = collectAnimator.get()) {
        animator->Play(COLLECT_STATE, engine::Animator::BASE_LAYER, 0.0);
    }
    if (CurrencyManager* currency = CurrencyManager::instance()) {
        currency->AddMoney(COIN_VALUE);
    }
}
