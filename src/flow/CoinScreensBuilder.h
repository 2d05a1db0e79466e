#pragma once

namespace engine {
class GameObject;
}

class FlyingCoinsCanvas;
class ScreenKit;
struct CoinFlightSettings;

// Lays out the coins' part of the screens: the overlay with the coin counter, and the coin flight of the
// win screen that lands on it.
class CoinScreensBuilder final {
  public:
    static constexpr const char* OVERLAY_NAME = "PersistantCanvas";
    static constexpr const char* COUNTER_NAME = "CoinCounter";
    static constexpr const char* COIN_ICON_NAME = "CoinIcon";

    CoinScreensBuilder() = delete;

    // The persistent overlay (drawn over the screens): a coin counter pill in the top right corner of the
    // safe area, with MonitorSoft and PersistantCanvas wired to its icon; and the CurrencyManager, on an
    // object of its own in the scene being built. Returns the overlay's canvas.
    static engine::GameObject& BuildOverlay(ScreenKit& kit, engine::GameObject& parent);
    // The coin box filling `winContent`, with the coin images (hidden until they fly) and the
    // FlyingCoinsCanvas that flies them to the counter of `overlay` (built by BuildOverlay). Build it after
    // the rest of `winContent` so that the coins are drawn over it. Throws std::invalid_argument when
    // `overlay` has no counter.
    static FlyingCoinsCanvas& BuildCoinFlight(ScreenKit& kit, engine::GameObject& winContent,
                                              engine::GameObject& overlay,
                                              const CoinFlightSettings& settings);
};
