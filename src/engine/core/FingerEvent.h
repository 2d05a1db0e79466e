#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Subscription.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/device/TouchTypes.h"

namespace engine {

// Subscribers to one kind of finger event, called in the order they subscribed. Every subscriber names the
// component it belongs to: once that component is destroyed its handler is never called again, even if its
// Subscription was kept somewhere else.
class FingerEvent {
  public:
    using Handler = std::function<void(const Finger&)>;

    FingerEvent() : subscribers_(std::make_shared<Subscribers>()) {}
    FingerEvent(const FingerEvent&) = delete;
    FingerEvent& operator=(const FingerEvent&) = delete;

    [[nodiscard]] Subscription Subscribe(Component& owner, Handler handler);
    // A handler added while the event is being raised hears the next one; one removed by then is not called.
    void Raise(const Finger& finger);

  private:
    struct Entry {
        std::uint64_t id;
        Ref<Component> owner;
        std::shared_ptr<const Handler> handler;
    };
    struct Subscribers final : SubscriberList {
        void Remove(std::uint64_t subscriberId) override;
        bool Contains(std::uint64_t subscriberId) const override;

        std::vector<Entry> entries;
        std::uint64_t nextId = 1;
    };

    std::shared_ptr<Subscribers> subscribers_;
};

}  // namespace engine
