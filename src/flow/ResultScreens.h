#pragma once

namespace engine {
class GameObject;
}

class ScreenKit;
struct AdPlacementSettings;
struct CoinFlightSettings;

// The two screens that end a level, each with the one button that leads on.
class ResultScreens final {
  public:
    ResultScreens() = delete;

    // "Out of moves", the consolation coins and the LoseContinueButton; inactive.
    static engine::GameObject& BuildLose(ScreenKit& kit, engine::GameObject& parent);
    // "Well done!" under three stars, the reward coins that fly to the coin counter on `overlay` and the
    // WinContinueButton; inactive. Without an overlay there is no counter, and so no coin flight. The ad
    // placements add the rewarded "double coins" offer and the interstitial on continuing.
    static engine::GameObject& BuildWin(ScreenKit& kit, engine::GameObject& parent,
                                        engine::GameObject* overlay, const CoinFlightSettings& coinFlight,
                                        const AdPlacementSettings& ads);
};
