#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/HandlerList.h"
#include "framework/Singleton.h"

// The player's wish to tell the layer colours apart by shape as well as by hue: while it is on, every layer
// and every order card shows its colour's symbol. The game puts one on its main scene and sets it from the
// player's settings; with none around (a board of its own, the icon tool) no symbol shows. What draws
// symbols listens to it, so that a change holds at once.
class LayerSymbolSwitch final : public Kestrel::Pattern::Singleton<LayerSymbolSwitch> {
  public:
    using Listener = std::function<void(bool showSymbols)>;

    bool showSymbols() const { return showSymbols_; }
    // Tells every listener, in the order they came, when the switch changes.
    void SetShowSymbols(bool show);

    // The returned number ends the subscription; 0 is never one.
    std::uint64_t Subscribe(Listener listener);
    // Unknown or ended subscriptions are ignored.
    void Unsubscribe(std::uint64_t subscription);

    // Whether symbols show now: off when the scenes hold no switch.
    static bool Shown();

  private:
    bool showSymbols_ = false;
    engine::HandlerList<bool> listeners_;
    std::uint64_t nextSubscription_ = 1;
};

// A subscription of a component to the switch that is live while it is enabled: it remembers the switch it
// subscribed to, so that ending it is safe whichever of the two goes first.
class LayerSymbolSubscription {
  public:
    // Subscribes to the scenes' switch, if there is one, and returns whether symbols show now.
    bool Start(LayerSymbolSwitch::Listener listener);
    void End();

  private:
    engine::Ref<LayerSymbolSwitch> switch_;
    std::uint64_t id_ = 0;
};
