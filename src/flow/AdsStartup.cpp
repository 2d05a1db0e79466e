/*
 * Builds the object that runs the ads and translates the ads settings into the form the SDK
 * behaviour takes. Install creates the object inactive, adds and configures the mediation, builds
 * the ad screens on it, then fills in the behaviour and activates the object. That order matters,
 * since the screens need the mediation and the behaviour needs both.
 */
#include "flow/AdsStartup.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "flow/HouseAdCanvas.h"
#include "flow/HouseAdScreensBuilder.h"
#include "flow/MainSettings.h"
#include "framework/ScreenKit.h"
#include "sdk/HalcyonSDKBehaviour.h"
#include "sdk/LocalMediation.h"
#include "tutorial/BannerWhiteSpaceHandler.h"

HalcyonSDKSettings AdsStartup::SdkSettingsFor(const AdsSettings& ads) {
    HalcyonTestGroupSettings group;
    group.isBannerEnabled = ads.placements.banner;
    group.isInterstitialEnabled = ads.placements.interstitialAfterWin;
    group.interstitialCooldown = ads.interstitialCooldown;
    group.isRewardedVideoEnabled = ads.placements.doubleCoinsOffer;
    HalcyonSDKSettings settings;
    // All three groups get the same values, so the chosen test group changes only which number is
    // reported as local, not which placements are enabled or the cooldown.
    settings.testGroup1Settings = group;
    settings.testGroup2Settings = group;
    settings.testGroup3Settings = group;
    settings.localTestGroup = ads.testGroup;
    return settings;
}

void AdsStartup::Install(engine::Engine& engine, const AdsSettings& ads) {
    engine::GameObject& root = engine.CreateGameObject(HalcyonSDKBehaviour::OBJECT_NAME);
    // Everything is wired before the behaviour wakes and starts the services.
    root.SetActive(false);
    auto& mediation = root.AddComponent<LocalMediation>();
    mediation.Configure(ads.mediation, ads.seed);
    ScreenKit kit(engine);
    // The builder receives the mediation whose view it creates, so the two end up referring to one
    // another through this call.
    mediation.SetView(HouseAdScreensBuilder::Build(kit, root, mediation));
    auto& sdk = root.AddComponent<HalcyonSDKBehaviour>();
    sdk.settings = SdkSettingsFor(ads);
    sdk.mediation = mediation;
    sdk.bannerWhiteSpace = engine::ObjectTemplate(&HouseAdScreensBuilder::BuildWhiteSpace);
    sdk.setBannerWhiteSpaceActive = &BannerWhiteSpaceHandler::SetWhiteSpaceActive;
    root.SetActive(true);
}
