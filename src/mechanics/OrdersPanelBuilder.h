#pragma once

struct LayerPictureSet;
class ScreenKit;

namespace engine {
class GameObject;
}

enum class OrdersPanelPlace { Lobby, Gameplay };

// Builds an orders panel: a canvas drawn by the main camera, carrying OrdersView and OrdersCanvas, with a row
// of CARD_COUNT order cards in a wrapper that stays hidden until the panel is filled. In play the row runs
// along the top of the screen under the level label and the move counter; in the lobby it hangs under the
// customer (see HangUnder), springing out when it is filled. The in-play panel's canvas starts switched off
// (the screen manager switches it on with play); the lobby's starts on, since nothing else switches it on.
class OrdersPanelBuilder final {
  public:
    static constexpr int CARD_COUNT = 8;
    // How far in front of the camera the panel stands: nearer than anything on the table, so that the sugar
    // of the cards' particles shows in front of the board.
    static constexpr float PLANE_DISTANCE = 1.0f;
    // Reference-layout measures: the card row's height, and its top below the top of the safe area.
    static constexpr float CARD_HEIGHT = 250.0f;
    static constexpr float GAMEPLAY_TOP = 380.0f;
    // The lobby's card row hangs this far under the point where the customer stands, clear of its feet.
    static constexpr float LOBBY_GAP = 70.0f;

    OrdersPanelBuilder() = delete;

    // `pictures` may serve several panels: the cards share their images.
    static engine::GameObject& Build(ScreenKit& kit, engine::GameObject& parent, OrdersPanelPlace place,
                                     const LayerPictureSet& pictures);
    // Hangs the lobby panel's card row under `customer` (where it stands) as the screen shows it: the
    // customer's place on screen depends on the screen's shape, and a row at a fixed height would hide the
    // customer on a tall screen.
    static void HangUnder(engine::GameObject& lobbyPanel, engine::GameObject& customer);
};
