/*
 * Writes one log line for each call through the current engine, and drops the line when there is
 * none.
 */
#include "sdk/LocalSocialSdk.h"

#include "engine/core/Engine.h"

void LocalSocialSdk::Init() {
    if (engine::Engine* current = engine::Engine::Current()) {
        current->log().Info("Social SDK: initialized");
    }
}

void LocalSocialSdk::LogAppEvent(const std::string& eventName) {
    if (engine::Engine* current = engine::Engine::Current()) {
        current->log().Info("Social app event: " + eventName);
    }
}
