#include "sdk/LocalSocialSdk.h"

#include "engine/Engine.h"

void LocalSocialSdk::LogAppEvent(const std::string& eventName) {
    if (engine::Engine* current = engine::Engine::Current()) {
        current->log().Info("Social app event: " + eventName);
    }
}
