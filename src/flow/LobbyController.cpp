/*
 * Runs the lobby customer from choice to cheer. Start shows one character and keeps its animator
 * and face; the end of the walk sets off the wave and a routine that waits for the level before
 * showing the order. CheerCharacter marks play as started, which stops a routine still waiting
 * from opening the order screen.
 */
#include "flow/LobbyController.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/scene/SetActiveIfAlive.h"
#include "flow/GameManager.h"
#include "flow/LevelManager.h"
#include "flow/UserInterfaceManager.h"

namespace {

// A missing game manager or level manager counts as not loaded, so the routine that polls this
// keeps waiting.
bool CurrentLevelIsLoaded() {
    const GameManager* game = GameManager::instance();
    const Kestrel::LevelManager* levels = game != nullptr ? game->levelManager.get() : nullptr;
    return levels != nullptr && levels->GetCurrentLevel() != nullptr;
}

}  // namespace

void LobbyController::Start() {
    EnableRandomCharacter();
}

void LobbyController::EnableRandomCharacter() {
    for (const engine::Ref<engine::GameObject>& character : allCharacters) {
        engine::SetActiveIfAlive(character, false);
    }
    if (allCharacters.empty()) {
        engine().log().Error("The lobby has no characters to show");
        return;
    }
    // The upper bound is exclusive: with three characters the index is 0, 1 or 2.
    const int index = engine().random().Range(0, static_cast<int>(allCharacters.size()));
    engine::GameObject* chosen = allCharacters[static_cast<std::size_t>(index)].get();
    // If the chosen object is gone, no one is shown and the references below keep their earlier
    // values.
    if (chosen == nullptr) {
        return;
    }
    chosen->SetActive(true);
    activeCharacter = *chosen;
    activeCharacterAnimator = chosen->GetComponentInChildren<engine::Animator>();
    customerFaceAnimations = chosen->GetComponentInChildren<CustomerFaceAnimations>();
}

void LobbyController::SplineEndReached() {
    if (engine::Animator* animator = activeCharacterAnimator.get()) {
        animator->SetTrigger(Wave);
    }
    StartCoroutine(ShowOrdersOnceTheLevelIsLoaded());
}

engine::Routine LobbyController::ShowOrdersOnceTheLevelIsLoaded() {
    co_await engine::WaitUntil{CurrentLevelIsLoaded};
    // Once play has begun the lobby is on its way out: its order preview would cover the board.
    if (playStarted_) {
        co_return;
    }
    if (auto* screens = Kestrel::Pattern::UserInterfaceManager::instance()) {
        screens->ShowLobbyOrdersCanvas();
    }
}

void LobbyController::CheerCharacter() {
    // Set ahead of the optional effects, so it holds even when there is no animator, face or
    // confetti.
    playStarted_ = true;
    if (engine::Animator* animator = activeCharacterAnimator.get()) {
        animator->SetTrigger(Clapping);
    }
    if (CustomerFaceAnimations* face = customerFaceAnimations.get()) {
        face->MakeHappyFace();
    }
    if (engine::ParticleSystem* particles = cheerParticles.get()) {
        particles->Play();
    }
}
