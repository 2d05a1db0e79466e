#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/base/HandlerList.h"
#include "engine/base/Subscription.h"

namespace engine {

// Whether the application is in the background. The platform's runner says so when its window is minimised or
// loses the focus, or the page's tab is hidden, and again when it is back. No frame runs in between, so the
// game's clocks stand still by themselves; this is for what lives beside them (the ads front and the services
// behind it), which must hear it as it happens.
class ApplicationPause {
  public:
    using Handler = std::function<void(bool paused)>;

    ApplicationPause() : subscribers_(std::make_shared<Subscribers>()) {}
    ApplicationPause(const ApplicationPause&) = delete;
    ApplicationPause& operator=(const ApplicationPause&) = delete;

    // The handler hears every change from the next one on, until the subscription is cancelled or destroyed.
    [[nodiscard]] Subscription Subscribe(Handler handler);
    // Tells the subscribers at once, between frames, when it is a change.
    void Set(bool paused);
    bool paused() const { return paused_; }

  private:
    struct Subscribers final : SubscriberList {
        void Remove(std::uint64_t subscriberId) override { handlers.Remove(subscriberId); }
        bool Contains(std::uint64_t subscriberId) const override { return handlers.Contains(subscriberId); }

        HandlerList<bool> handlers;
        std::uint64_t nextId = 1;
    };

    std::shared_ptr<Subscribers> subscribers_;
    bool paused_ = false;
};

}  // namespace engine
