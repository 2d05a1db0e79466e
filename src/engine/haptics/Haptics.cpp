#include "engine/haptics/Haptics.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {

// Impacts are one pulse each, from the faint tap of LightImpact to the thud of HeavyImpact; Rigid is short
// and firm, Soft long and gentle. Notifications are small rhythms: rising for success, falling for a warning,
// a stutter ending hard for a failure.
constexpr std::array<HapticPulse, 1> SELECTION{{{0.3f, 10}}};
constexpr std::array<HapticPulse, 3> SUCCESS{{{0.5f, 25}, {0.0f, 60}, {0.9f, 35}}};
constexpr std::array<HapticPulse, 3> WARNING{{{0.8f, 35}, {0.0f, 80}, {0.5f, 25}}};
constexpr std::array<HapticPulse, 5> FAILURE{{{0.6f, 30}, {0.0f, 50}, {0.6f, 30}, {0.0f, 50}, {0.9f, 40}}};
constexpr std::array<HapticPulse, 1> LIGHT_IMPACT{{{0.25f, 18}}};
constexpr std::array<HapticPulse, 1> MEDIUM_IMPACT{{{0.5f, 25}}};
constexpr std::array<HapticPulse, 1> HEAVY_IMPACT{{{0.9f, 35}}};
constexpr std::array<HapticPulse, 1> RIGID_IMPACT{{{0.7f, 20}}};
constexpr std::array<HapticPulse, 1> SOFT_IMPACT{{{0.4f, 40}}};

// Until the platform provides a motor there is none: requests are recorded as not delivered.
class MissingHapticDevice final : public HapticDevice {
  public:
    bool available() const override { return false; }
    void Rumble(float, int) override {}
    void StopRumble() override {}
};

}  // namespace

Haptics::Haptics(std::shared_ptr<HapticDevice> device)
    : device_(device ? std::move(device) : std::make_shared<MissingHapticDevice>()) {}

HapticPattern Haptics::PatternFor(HapticType type) {
    switch (type) {
        case HapticType::Selection:
            return SELECTION;
        case HapticType::Success:
            return SUCCESS;
        case HapticType::Warning:
            return WARNING;
        case HapticType::Failure:
            return FAILURE;
        case HapticType::LightImpact:
            return LIGHT_IMPACT;
        case HapticType::MediumImpact:
            return MEDIUM_IMPACT;
        case HapticType::HeavyImpact:
            return HEAVY_IMPACT;
        case HapticType::RigidImpact:
            return RIGID_IMPACT;
        case HapticType::SoftImpact:
            return SOFT_IMPACT;
    }
    return {};
}

void Haptics::Play(HapticType type) {
    const bool delivered = enabled_ && device_->available();
    records_.Add({type, delivered, ++requestCount_});
    if (!delivered) {
        return;
    }
    pattern_ = PatternFor(type);
    nextPulse_ = 0;
    elapsed_ = 0.0;
    nextPulseAt_ = 0.0;
    StartDuePulses();
}

void Haptics::Advance(double unscaledDeltaTime) {
    if (pattern_.empty() || !std::isfinite(unscaledDeltaTime) || unscaledDeltaTime <= 0.0) {
        return;
    }
    elapsed_ += unscaledDeltaTime;
    StartDuePulses();
}

void Haptics::StartDuePulses() {
    while (nextPulse_ < pattern_.size() && elapsed_ >= nextPulseAt_) {
        const HapticPulse& pulse = pattern_[nextPulse_++];
        if (pulse.strength > 0.0f) {
            device_->Rumble(pulse.strength, pulse.milliseconds);
        }
        nextPulseAt_ += pulse.milliseconds / 1000.0;
    }
    // Keep the pattern until its last pulse has run out, so that switching off can still stop it.
    if (nextPulse_ == pattern_.size() && elapsed_ >= nextPulseAt_) {
        pattern_ = {};
    }
}

void Haptics::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled_ && !pattern_.empty()) {
        device_->StopRumble();
        pattern_ = {};
    }
}

}  // namespace engine
