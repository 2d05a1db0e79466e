/*
 * Holds one on/off flag and passes each real change to its listeners. A subscription keeps hold of
 * the very switch it joined, so ending it reaches that one even if another has since become the
 * instance.
 */
#include "board/LayerSymbolSwitch.h"

void LayerSymbolSwitch::SetShowSymbols(bool show) {
    if (show == showSymbols_) {
        return;
    }
    showSymbols_ = show;
    listeners_.Notify(show);
}

std::uint64_t LayerSymbolSwitch::Subscribe(Listener listener) {
    const std::uint64_t id = nextSubscription_++;
    listeners_.Add(id, std::move(listener));
    return id;
}

void LayerSymbolSwitch::Unsubscribe(std::uint64_t subscription) {
    listeners_.Remove(subscription);
}

bool LayerSymbolSwitch::Shown() {
    const LayerSymbolSwitch* current = instance();
    return current != nullptr && current->showSymbols();
}

bool LayerSymbolSubscription::Start(LayerSymbolSwitch::Listener listener) {
    // End whatever was running first, or a second Start would overwrite the id of a listener that
    // is still subscribed.
    End();
    LayerSymbolSwitch* current = LayerSymbolSwitch::instance();
    if (current == nullptr) {
        return false;
    }
    switch_ = *current;
    id_ = current->Subscribe(std::move(listener));
    return current->showSymbols();
}

void LayerSymbolSubscription::End() {
    if (LayerSymbolSwitch* subscribed = switch_.get()) {
        subscribed->Unsubscribe(id_);
    }
    switch_ = {};
    id_ = 0;
}
