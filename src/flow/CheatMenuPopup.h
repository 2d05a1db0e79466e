#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "sdk/LocalMediation.h"

// The developer pop-up's actions, for trying the game out: wipe all progress, get coins, switch the camera,
// and bend the local mediation SDK: every ad load fills, none fills, or every show fails.
class CheatMenuPopup final : public engine::Component {
  public:
    static constexpr std::int32_t DEVELOPER_COINS = 1000;

    // Deletes every stored value and quits the application.
    void Reset();
    // Removes the pop-up.
    void CloseCheatMenu();
    void AddMoney();
    void ChangeCamera();
    void ForceAdFill();
    void ForceAdNoFill();
    void ForceAdShowFailure();

  private:
    void ForceAds(AdForcing forcing);
};
