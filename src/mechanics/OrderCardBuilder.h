#pragma once

#include "mechanics/Order.h"
#include "mechanics/OrderGroup.h"

class ScreenKit;

namespace engine {
class GameObject;
}

// Builds one order card of the orders panel: a cream card with a soft shadow, the target's layer pictures
// stacked on a little cake board, each with its hidden symbol on the layer's side as the board's layers wear
// it, the progress bar under them, the order-number badge in the top left
// corner, the completion mark in the top right one, the sugar burst of an arriving layer and the card's
// animator. The card's size is its row's to set.
class OrderCardBuilder final {
  public:
    // Layer pictures per card: as many layers as a plate holds comfortably.
    static constexpr int LAYER_SLOTS = 8;

    // The shape of the layer pictures: width over height, how far up the next one stands as a share of a
    // picture's height, and where the front of a layer's side starts, as a share of it from the bottom.
    struct PictureShape {
        float aspect;
        float step;
        float sideBottom = 0.0f;
    };

    struct Card {
        Order& order;
        OrderGroup group;
    };

    OrderCardBuilder() = delete;

    // `worldPerUnit` is the size of one canvas unit in the world, for the particles, which the world draws.
    static Card Build(ScreenKit& kit, engine::GameObject& row, int index, float worldPerUnit,
                      PictureShape pictures);
};
