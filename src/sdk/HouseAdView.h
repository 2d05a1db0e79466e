#pragma once

#include <cstdint>

// Shows what the local mediation SDK plays: full-screen house cards of the game's own in place of
// interstitials and rewarded videos, and a house banner. The game's screens implement it.
class HouseAdView {
  public:
    // A card comes up; `cakeOfTheDay` picks the cake it shows, the same number the same cake.
    virtual void ShowHouseCard(bool rewarded, std::uint32_t cakeOfTheDay) = 0;
    // Every frame while a card is up: the seconds its countdown still shows, and whether it may be closed.
    virtual void UpdateHouseCard(double secondsLeft, bool closable) = 0;
    virtual void HideHouseCard() = 0;
    virtual void ShowHouseBanner(bool shown) = 0;

  protected:
    ~HouseAdView() = default;
};
