#pragma once

#include <cstdint>
#include <memory>

namespace engine {

// Anything a Subscription can leave.
class SubscriberList {
  public:
    virtual ~SubscriberList() = default;
    virtual void Remove(std::uint64_t subscriberId) = 0;
    virtual bool Contains(std::uint64_t subscriberId) const = 0;
};

// Holds one subscription to an event; destroying or cancelling it unsubscribes. Keep it as a member of the
// subscribing component so that the subscription cannot outlive it. Safe to outlive the event itself.
class Subscription {
  public:
    Subscription() = default;
    Subscription(std::weak_ptr<SubscriberList> list, std::uint64_t subscriberId)
        : list_(std::move(list)), subscriberId_(subscriberId) {}
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept { *this = std::move(other); }
    // Cancels the subscription held so far, then takes over the other's.
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { Cancel(); }

    void Cancel();
    // Whether the handler is still subscribed: not cancelled, not moved away, its owner and the event alive.
    bool active() const;

  private:
    std::weak_ptr<SubscriberList> list_;
    std::uint64_t subscriberId_ = 0;
};

}  // namespace engine
