/*
 * Reaches the subscriber list only by locking a weak pointer for the length of a call, so a handle
 * whose list is gone reads as inactive and cancels without effect.
 */
#include "engine/base/Subscription.h"

namespace engine {

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    // Without this test a self-move would cancel the subscription it should keep.
    if (this != &other) {
        Cancel();
        list_ = std::move(other.list_);
        subscriberId_ = other.subscriberId_;
        other.list_.reset();
        other.subscriberId_ = 0;
    }
    return *this;
}

bool Subscription::active() const {
    const std::shared_ptr<SubscriberList> list = list_.lock();
    return list != nullptr && list->Contains(subscriberId_);
}

void Subscription::Cancel() {
    if (std::shared_ptr<SubscriberList> list = list_.lock()) {
        list->Remove(subscriberId_);
    }
    list_.reset();
    subscriberId_ = 0;
}

}  // namespace engine
