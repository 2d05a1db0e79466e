#pragma once

#include <string>

// The social SDK, kept local: it needs no start-up, and the app events it receives go to the log at
// information level as "Social app event: NAME".
class LocalSocialSdk final {
  public:
    LocalSocialSdk() = delete;

    static void Init();
    static void LogAppEvent(const std::string& eventName);
};
