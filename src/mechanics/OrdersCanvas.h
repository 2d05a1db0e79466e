#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "board/LevelSO.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "mechanics/Order.h"
#include "mechanics/OrdersView.h"

// What the screen manager asks of an orders panel; everything goes to the panel's view.
class OrdersCanvas final : public engine::Component {
  public:
    engine::Ref<OrdersView> ordersView;

    // Fills the panel with the level's targets.
    void Initialize(const LevelSO& currentLevelSO);
    void OrderCompleted(std::int32_t id);
    // The world point under card `id` on screen.
    glm::vec3 GetOrderUIPosition(std::int32_t id) const;
    // The card of the target with this targetID, or null.
    Order* GetOrder(std::int32_t levelTargetTargetID) const;

  private:
    OrdersView* View() const;
};
