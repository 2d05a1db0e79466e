#pragma once

namespace engine {
class Engine;
}

struct AdsSettings;
struct HalcyonSDKSettings;

// The initializer of the publisher's SDK, run at application load before the first scene: the object
// "HalcyonSDK" with the local mediation SDK, its house ads and the SDK behaviour, kept across scene loads.
class AdsStartup final {
  public:
    AdsStartup() = delete;

    static void Install(engine::Engine& engine, const AdsSettings& ads);
    // The publisher's settings the game's ad settings make: every test group alike, each ad kind enabled
    // where the game places it.
    static HalcyonSDKSettings SdkSettingsFor(const AdsSettings& ads);
};
