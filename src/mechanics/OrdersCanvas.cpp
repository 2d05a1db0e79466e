/*
 * Forwards each request to the linked view, looked up afresh through View() on every call, so on a
 * panel without a view a request does nothing or returns the origin or null.
 */
#include "mechanics/OrdersCanvas.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

void OrdersCanvas::Initialize(const LevelSO& currentLevelSO) {
    if (OrdersView* view = View()) {
        view->SetLayersBySettings(currentLevelSO);
    }
}

void OrdersCanvas::OrderCompleted(std::int32_t id) {
    if (OrdersView* view = View()) {
        view->OrderCompleted(id);
    }
}

glm::vec3 OrdersCanvas::GetOrderUIPosition(std::int32_t id) const {
    const OrdersView* view = View();
    return view != nullptr ? view->GetWorldPositionOfCanvasElement(id) : glm::vec3(0.0f);
}

Order* OrdersCanvas::GetOrder(std::int32_t levelTargetTargetID) const {
    const OrdersView* view = View();
    return view != nullptr ? view->GetOrder(levelTargetTargetID) : nullptr;
}

// Logs the missing view here for every caller, so that they only have to handle null.
OrdersView* OrdersCanvas::View() const {
    OrdersView* view = ordersView.get();
    if (view == nullptr) {
        engine().log().Error("The orders canvas " + gameObject().name() + " has no orders view");
    }
    return view;
}
