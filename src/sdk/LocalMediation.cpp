/*
 * Simulates an ad SDK on the engine's clock: requests only set flags and due times, and Update
 * answers them on later frames. Each ad kind has a Slot that goes from loading to ready or
 * unfilled, and OpenCard uses up a ready slot to put a card on screen. PlayCard then runs the
 * countdown until CloseCard ends it. Listener and view are both optional, and the state advances
 * without them. Loads are ignored until Update has carried out the requested start.
 */
#include "sdk/LocalMediation.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace {

// Keeps the simulator's draws apart from the game's, which start from the same seed.
constexpr std::uint64_t SEED_SALT = 0x6d656469617469ULL;

}  // namespace

const char* AdForcingName(AdForcing forcing) {
    switch (forcing) {
        case AdForcing::None:
            return "none";
        case AdForcing::Fill:
            return "fill";
        case AdForcing::NoFill:
            return "noFill";
        case AdForcing::FailShow:
            return "failShow";
    }
    // Reached only by a value outside the enum, since the switch returns for each named one.
    return "";
}

void LocalMediation::Configure(const LocalMediationSettings& settings, std::uint64_t seed) {
    settings_ = settings;
    // Configuring again restarts the draws, so the same seed repeats the same sequence.
    random_.Seed(seed ^ SEED_SALT);
}

double LocalMediation::Now() const {
    return engine().time().unscaledTime();
}

void LocalMediation::SetRewardedAvailabilityListener(std::function<void(bool)> listener) {
    rewardedAvailability_ = std::move(listener);
}

void LocalMediation::Start(const std::string& appKey, const MediationAdUnits& units) {
    // Only the first start with a key counts; later ones do not replace the ad units.
    if (appKey.empty() || startRequested_) {
        return;
    }
    units_ = units;
    startRequested_ = true;
}

void LocalMediation::OnApplicationPause(bool paused) {
    engine().log().Info(std::string("LocalMediation: application ") + (paused ? "paused" : "resumed"));
}

// Forcing decides first; FailShow bends shows only, so its loads follow the fill rate. Rates of 1
// or more and of 0 or less are settled without a draw, leaving the random sequence where it was.
// At a rate of 0.25, a draw of 0.1 fills and 0.6 does not.
bool LocalMediation::Fills(const LocalAdKindSettings& kind) {
    switch (forcing_) {
        case AdForcing::Fill:
            return true;
        case AdForcing::NoFill:
            return false;
        case AdForcing::None:
        case AdForcing::FailShow:
            break;
    }
    if (kind.fillRate >= 1.0) {
        return true;
    }
    return kind.fillRate > 0.0 && random_.Value() < kind.fillRate;
}

void LocalMediation::BeginLoad(Slot& slot, double now, const LocalAdKindSettings& kind) {
    // A repeated request neither postpones a running load nor replaces a loaded ad.
    if (slot.loading || slot.ready) {
        return;
    }
    slot.loading = true;
    // This load takes the place of a waiting retry. With now at 10 and a load time of 2, the
    // answer is due at 12.
    slot.retryAt.reset();
    slot.due = now + kind.loadTime;
}

void LocalMediation::LoadInterstitial() {
    if (started_) {
        BeginLoad(interstitial_, Now(), settings_.interstitial);
    }
}

void LocalMediation::LoadRewardedVideo() {
    if (started_) {
        BeginLoad(rewarded_, Now(), settings_.rewarded);
    }
}

void LocalMediation::LoadBanner(BannerSize, BannerPosition) {
    if (started_) {
        BeginLoad(banner_, Now(), settings_.banner);
    }
}

void LocalMediation::DisplayBanner() {
    // Only the wish is stored; the strip appears once the banner is also loaded, so display and
    // load may come in either order.
    bannerDisplayed_ = true;
    RefreshBanner();
}

void LocalMediation::HideBanner() {
    bannerDisplayed_ = false;
    RefreshBanner();
}

void LocalMediation::DestroyBanner() {
    // Resetting the whole slot also cancels a running load and a waiting retry.
    banner_ = Slot{};
    bannerDisplayed_ = false;
    RefreshBanner();
}

void LocalMediation::RefreshBanner() {
    if (HouseAdView* view = view_.get()) {
        view->ShowHouseBanner(IsBannerShown());
    }
}

void LocalMediation::SetRewardedReady(bool ready) {
    // Changes to the rewarded ready flag go through here, so the availability listener hears
    // changes only. The flag is set before the call, and a listener that asks back sees the new
    // value.
    if (rewarded_.ready == ready) {
        return;
    }
    rewarded_.ready = ready;
    if (rewardedAvailability_) {
        rewardedAvailability_(ready);
    }
}

void LocalMediation::SetForcing(AdForcing forcing) {
    forcing_ = forcing;
    engine().log().Info(std::string("LocalMediation: forcing ") + AdForcingName(forcing));
    // Loads still running are not cancelled; they come out unfilled when due. The loaded banner
    // stays.
    if (forcing == AdForcing::NoFill) {
        interstitial_.ready = false;
        SetRewardedReady(false);
    }
    // Loads begin at once for the units named at start, cutting short a rewarded retry that is
    // waiting.
    if (forcing == AdForcing::Fill && started_) {
        const double now = Now();
        if (units_.interstitial) {
            BeginLoad(interstitial_, now, settings_.interstitial);
        }
        if (units_.rewardedVideo) {
            BeginLoad(rewarded_, now, settings_.rewarded);
        }
    }
}

void LocalMediation::Update() {
    const double now = Now();
    if (startRequested_ && !started_) {
        // Set before the listener is told, so that loads it requests from the callback are
        // accepted.
        started_ = true;
        if (listener_ != nullptr) {
            listener_->OnMediationStarted();
        }
    }
    AnswerLoads(now);
    PlayCard(now);
    if (rewardDue_ && engine::IsDue(now, *rewardDue_)) {
        // Cleared before the callback, so one close pays one reward.
        rewardDue_.reset();
        if (listener_ != nullptr) {
            listener_->OnRewardedRewarded();
        }
    }
}

void LocalMediation::AnswerLoads(double now) {
    if (interstitial_.loading && engine::IsDue(now, interstitial_.due)) {
        // Cleared before answering, because BeginLoad would refuse a new load requested from the
        // listener's callback.
        interstitial_.loading = false;
        AnswerInterstitialLoad();
    }
    // The retry is checked before the load, so a retry with no load time can be answered in the
    // same frame.
    if (rewarded_.retryAt && engine::IsDue(now, *rewarded_.retryAt)) {
        BeginLoad(rewarded_, now, settings_.rewarded);
    }
    if (rewarded_.loading && engine::IsDue(now, rewarded_.due)) {
        rewarded_.loading = false;
        AnswerRewardedLoad(now);
    }
    if (banner_.retryAt && engine::IsDue(now, *banner_.retryAt)) {
        BeginLoad(banner_, now, settings_.banner);
    }
    if (banner_.loading && engine::IsDue(now, banner_.due)) {
        banner_.loading = false;
        AnswerBannerLoad(now);
    }
}

// An unfilled interstitial is reported and not retried here, so the listener has to request the
// next load. Rewarded videos and banners instead set their own retry and report no failure.
void LocalMediation::AnswerInterstitialLoad() {
    if (Fills(settings_.interstitial)) {
        interstitial_.ready = true;
        if (listener_ != nullptr) {
            listener_->OnInterstitialReady();
        }
    } else if (listener_ != nullptr) {
        listener_->OnInterstitialLoadFailed({NO_FILL_CODE, "No fill"});
    }
}

void LocalMediation::AnswerRewardedLoad(double now) {
    if (Fills(settings_.rewarded)) {
        SetRewardedReady(true);
    } else {
        rewarded_.retryAt = now + LocalMediationSettings::REWARDED_RETRY_DELAY;
    }
}

void LocalMediation::AnswerBannerLoad(double now) {
    if (!Fills(settings_.banner)) {
        banner_.retryAt = now + LocalMediationSettings::REWARDED_RETRY_DELAY;
        return;
    }
    banner_.ready = true;
    RefreshBanner();
    if (listener_ != nullptr) {
        listener_->OnBannerLoaded();
    }
}

const LocalAdKindSettings& LocalMediation::ShowingSettings() const {
    // With no card up this would give the interstitial settings, so callers rule out None first.
    return showing_ == Showing::Rewarded ? settings_.rewarded : settings_.interstitial;
}

bool LocalMediation::IsCardClosable() const {
    // The tolerance keeps rounding in the clock from costing an extra frame. A card opened at 100
    // with a close delay of 5 can be closed from 105.
    return showing_ != Showing::None &&
           Now() - openedAt_ + engine::DUE_TOLERANCE >= ShowingSettings().closeDelay;
}

void LocalMediation::PlayCard(double now) {
    if (showing_ == Showing::None) {
        return;
    }
    const LocalAdKindSettings& kind = ShowingSettings();
    const double elapsed = now - openedAt_;
    // videoEnded_ makes the end, and a BeforeClose reward, happen once although the card may stay
    // open for many more frames.
    if (showing_ == Showing::Rewarded && !videoEnded_ && elapsed + engine::DUE_TOLERANCE >= kind.adLength) {
        videoEnded_ = true;
        if (listener_ != nullptr) {
            listener_->OnRewardedEnded();
            if (kind.reward == RewardTiming::BeforeClose) {
                listener_->OnRewardedRewarded();
            }
        }
    }
    if (HouseAdView* view = view_.get()) {
        // Clamped because a card can outlast its length: 16 seconds into a 15-second ad it shows
        // 0, not -1.
        view->UpdateHouseCard(std::max(0.0, kind.adLength - elapsed), IsCardClosable());
    }
}

bool LocalMediation::OpenCard(Showing kind, Slot& slot,
                              const std::function<void(const MediationError&)>& fail) {
    // Tested first, so a request made during another ad does not use up the loaded one.
    if (showing_ != Showing::None) {
        fail({AD_SHOWING_CODE, "An ad is already showing"});
        return false;
    }
    if (!slot.ready) {
        fail({NO_FILL_CODE, "No ads to show"});
        return false;
    }
    // The ad is spent before the forced failure is tested, so a failed show needs a new load. The
    // rewarded slot goes through SetRewardedReady to tell its listener.
    if (kind == Showing::Rewarded) {
        SetRewardedReady(false);
    } else {
        slot.ready = false;
    }
    if (forcing_ == AdForcing::FailShow) {
        fail({SHOW_FAILED_CODE, "The ad could not be shown (forced by the developer menu)"});
        return false;
    }
    showing_ = kind;
    openedAt_ = Now();
    videoEnded_ = false;
    if (HouseAdView* view = view_.get()) {
        // The cake is drawn only when a view is set, so the later draws differ between runs with
        // and without one.
        view->ShowHouseCard(kind == Showing::Rewarded, static_cast<std::uint32_t>(random_.Range(0, 1 << 30)));
    }
    return true;
}

void LocalMediation::ShowInterstitial(const std::string&) {
    const auto fail = [this](const MediationError& error) {
        if (listener_ != nullptr) {
            listener_->OnInterstitialShowFailed(error);
        }
    };
    // The card opens even without a listener; only the reports are skipped.
    if (!OpenCard(Showing::Interstitial, interstitial_, fail) || listener_ == nullptr) {
        return;
    }
    listener_->OnInterstitialOpened();
    listener_->OnImpressionDataReady(
        AdImpressionData{NETWORK, "house_interstitial", "interstitial", INTERSTITIAL_REVENUE});
    listener_->OnInterstitialShowSucceeded();
}

void LocalMediation::ShowRewardedVideo(const std::string&) {
    const auto fail = [this](const MediationError& error) {
        if (listener_ != nullptr) {
            listener_->OnRewardedShowFailed(error);
        }
    };
    // The reload in this branch has no effect if a video is still loaded, as when another ad
    // blocked the show.
    if (!OpenCard(Showing::Rewarded, rewarded_, fail)) {
        // A used or failed video is replaced, as such SDKs do by themselves.
        LoadRewardedVideo();
        return;
    }
    if (listener_ == nullptr) {
        return;
    }
    listener_->OnRewardedOpened();
    listener_->OnImpressionDataReady(
        AdImpressionData{NETWORK, "house_rewarded", "rewarded_video", REWARDED_REVENUE});
    listener_->OnRewardedStarted();
}

void LocalMediation::CloseCard() {
    if (!IsCardClosable()) {
        return;
    }
    // Kept aside because showing_ is cleared before the callbacks, which lets a listener open
    // another card from them.
    const Showing closed = showing_;
    showing_ = Showing::None;
    if (HouseAdView* view = view_.get()) {
        view->HideHouseCard();
    }
    if (closed == Showing::Interstitial) {
        if (listener_ != nullptr) {
            listener_->OnInterstitialClosed();
        }
        return;
    }
    // A video closed before its end earns nothing, and a BeforeClose reward was already paid by
    // PlayCard. Here the reward is only scheduled, and Update pays it after OnRewardedClosed has
    // been sent.
    if (videoEnded_ && settings_.rewarded.reward == RewardTiming::AfterClose) {
        rewardDue_ = Now() + LocalMediationSettings::REWARD_AFTER_CLOSE_DELAY;
    }
    if (listener_ != nullptr) {
        listener_->OnRewardedClosed();
    }
    // The next video is requested here, whereas after an interstitial that is left to the
    // listener.
    LoadRewardedVideo();
}
