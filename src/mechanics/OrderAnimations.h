#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/UiImage.h"

// The animator states of the orders panel.
class OrderAnimations final {
  public:
    static constexpr const char* IDLE_STATE = "Idle";
    static constexpr double ORDER_COMPLETE_LENGTH = 0.6;
    static constexpr double BOUNCE_LENGTH = 0.45;

    // The parts of a card the completion animation moves, by path below the card's animator.
    struct CardParts {
        // What pops: everything the card shows.
        std::string body;
        // The completion mark, hidden (scale 0) at rest.
        std::string mark;
        // The card's face, tinted a fresh mint as the order is done.
        engine::Ref<engine::UiImage> face;
    };

    OrderAnimations() = delete;

    // An idle default state and the card's "OrderUI_Complete": the card pops and wiggles, the mark springs
    // in with a twist and stays, the face turns mint.
    static void AddCardStates(engine::Animator& animator, const CardParts& parts);
    // An idle default state and the panel's "LobbyOrders_Bounce": the panel springs up to its size.
    static void AddPanelStates(engine::Animator& animator);
};
