#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/base/Random.h"
#include "engine/core/Component.h"
#include "sdk/AdMediation.h"
#include "sdk/HouseAdView.h"
#include "sdk/LiveInterface.h"
#include "sdk/LocalMediationSettings.h"

// How the developer menu bends the local mediation SDK: every load fills, no load fills (ads already
// loaded are dropped), or every show fails. None plays by the settings.
enum class AdForcing { None, Fill, NoFill, FailShow };

const char* AdForcingName(AdForcing forcing);

// The mediation SDK of the desktop game and the tests. Loads answer after their load time and fill by the
// fill rate, drawn from a generator of its own seeded from the game's seed, so a run is the same every
// time and the game's own random draws are untouched. Interstitials and rewarded videos are house cards
// that count down and can be closed once their close delay has passed (CloseCard, the card's close
// button); the banner is a house strip. Time is the engine's unscaled clock. No network, ever.
class LocalMediation final : public engine::Component, public AdMediation {
  public:
    static constexpr const char* NAME = "LocalMediation";
    static constexpr const char* SHORT_LABEL = "local";
    static constexpr const char* NETWORK = "HouseCards";
    // What each kind of house ad is worth, in US dollars.
    static constexpr double INTERSTITIAL_REVENUE = 0.0125;
    static constexpr double REWARDED_REVENUE = 0.000042;
    static constexpr int NO_FILL_CODE = 509;
    static constexpr int SHOW_FAILED_CODE = 520;
    static constexpr int AD_SHOWING_CODE = 1036;

    void Configure(const LocalMediationSettings& settings, std::uint64_t seed);
    void SetView(LiveInterface<HouseAdView> view) { view_ = view; }
    void SetForcing(AdForcing forcing);
    AdForcing forcing() const { return forcing_; }

    // The player closes the card; nothing happens while the card does not allow it yet.
    void CloseCard();
    bool IsCardClosable() const;
    bool IsShowingCard() const { return showing_ != Showing::None; }
    bool IsBannerShown() const { return banner_.ready && bannerDisplayed_; }

    std::string Name() const override { return NAME; }
    std::string ShortLabel() const override { return SHORT_LABEL; }
    void SetListener(AdMediationListener* listener) override { listener_ = listener; }
    void SetRewardedAvailabilityListener(std::function<void(bool)> listener) override;
    void Start(const std::string& appKey, const MediationAdUnits& units) override;
    bool IsStarted() const override { return started_; }
    void SetNetworkStateTracking(bool tracking) override { networkStateTracking_ = tracking; }
    void OnApplicationPause(bool paused) override;
    bool IsInterstitialReady() const override { return interstitial_.ready; }
    void LoadInterstitial() override;
    void ShowInterstitial(const std::string& placement) override;
    bool IsRewardedVideoAvailable() const override { return rewarded_.ready; }
    void LoadRewardedVideo() override;
    void ShowRewardedVideo(const std::string& placement) override;
    void LoadBanner(BannerSize size, BannerPosition position) override;
    void DisplayBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;

  protected:
    // The component's own Start, which the mediation's Start would hide.
    using engine::Component::Start;

  private:
    enum class Showing { None, Interstitial, Rewarded };

    // One kind of ad: loading until `due`, then ready or not filled.
    struct Slot {
        bool loading = false;
        bool ready = false;
        double due = 0.0;
        // A retry after a no-fill.
        std::optional<double> retryAt;
    };

    void Update() override;
    double Now() const;
    bool Fills(const LocalAdKindSettings& kind);
    static void BeginLoad(Slot& slot, double now, const LocalAdKindSettings& kind);
    void AnswerLoads(double now);
    void AnswerInterstitialLoad();
    void AnswerRewardedLoad(double now);
    void AnswerBannerLoad(double now);
    void PlayCard(double now);
    void SetRewardedReady(bool ready);
    void RefreshBanner();
    // Opens a card in place of an ad; false, with the failure reported by `fail`, when it cannot be shown.
    bool OpenCard(Showing kind, Slot& slot, const std::function<void(const MediationError&)>& fail);
    const LocalAdKindSettings& ShowingSettings() const;

    LocalMediationSettings settings_;
    engine::Random random_{1};
    AdForcing forcing_ = AdForcing::None;
    AdMediationListener* listener_ = nullptr;
    std::function<void(bool)> rewardedAvailability_;
    LiveInterface<HouseAdView> view_;
    MediationAdUnits units_;
    bool startRequested_ = false;
    bool started_ = false;
    bool networkStateTracking_ = false;

    Slot interstitial_;
    Slot rewarded_;
    Slot banner_;
    bool bannerDisplayed_ = false;

    Showing showing_ = Showing::None;
    double openedAt_ = 0.0;
    bool videoEnded_ = false;
    std::optional<double> rewardDue_;
};
