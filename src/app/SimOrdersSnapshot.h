#pragma once

#include <nlohmann/json.hpp>

class Level;

namespace Kestrel::Pattern {
class UserInterfaceManager;
}

namespace torte {

// The in-play orders panel as `torte sim` prints it under "orders": one entry per card in use, in target
// order, with the target cake the card shows.
class SimOrdersSnapshot final {
  public:
    SimOrdersSnapshot() = delete;

    // Each card: "shown", "layers" (the target's layers top first, each {"color", "candy"}), "orderNumber"
    // (the number on the card while it shows one, else null) and "slider" (the progress bar's value).
    static nlohmann::ordered_json Take(const Kestrel::Pattern::UserInterfaceManager* screens,
                                       const Level* level);
};

}  // namespace torte
