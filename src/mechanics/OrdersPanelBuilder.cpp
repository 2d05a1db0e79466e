#include "mechanics/OrdersPanelBuilder.h"

#include <stdexcept>

#include "engine/core/Camera.h"
#include "engine/core/Canvas.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "framework/HudElement.h"
#include "framework/ScreenKit.h"
#include "mechanics/LayerPictureSet.h"
#include "mechanics/LayerPictures.h"
#include "mechanics/LayerSymbolPictures.h"
#include "mechanics/OrderAnimations.h"
#include "mechanics/OrderCardBuilder.h"
#include "mechanics/OrderCardRowLayout.h"
#include "mechanics/OrdersCanvas.h"
#include "mechanics/OrdersView.h"
#include "mechanics/WorldPointPin.h"

namespace {

using engine::GameObject;

constexpr float SIDE_MARGIN = 24.0f;
constexpr float CARD_SPACING = 14.0f;
// A few cards keep this width; more share the row.
constexpr float MAX_CARD_WIDTH = 210.0f;

// A row across the top of `area`, its top edge `top` below the area's; the row's pivot is its top edge.
GameObject& AddCardRow(ScreenKit& kit, GameObject& area, float top) {
    GameObject& wrapper = kit.engine().CreateGameObject("OrdersWrapper", &area);
    auto& rect = engine::RectTransform::Of(wrapper);
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({-2.0f * SIDE_MARGIN, OrdersPanelBuilder::CARD_HEIGHT});
    rect.SetAnchoredPosition({0.0f, -top});
    wrapper.AddComponent<HudElement>();
    auto& row = wrapper.AddComponent<OrderCardRowLayout>();
    row.SetSpacing(CARD_SPACING);
    row.SetMaxCardWidth(MAX_CARD_WIDTH);
    return wrapper;
}

}  // namespace

GameObject& OrdersPanelBuilder::Build(ScreenKit& kit, GameObject& parent, OrdersPanelPlace place,
                                      const LayerPictureSet& pictures) {
    const bool lobby = place == OrdersPanelPlace::Lobby;
    GameObject& object = kit.Canvas(parent, lobby ? "CanvasOrdersLobby" : "CanvasOrders", 0);
    auto& canvas = *object.GetComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::CanvasRenderMode::ScreenSpaceCamera);
    canvas.SetPlaneDistance(PLANE_DISTANCE);
    canvas.SetWorldCamera(engine::Camera::main());
    // Fitted to the camera by now: the canvas's scale is the world size of one of its units.
    const float worldPerUnit = object.transform().lossyScale().x;

    // The lobby's row is hung in place by HangUnder.
    GameObject& wrapper = AddCardRow(kit, kit.SafeArea(object), lobby ? 0.0f : GAMEPLAY_TOP);
    auto& view = object.AddComponent<OrdersView>();
    view.cakeLayerSprites = pictures.plain;
    view.cakeLayerSpritesMerged = pictures.candy;
    view.cakeLayerSymbols = LayerSymbolPictures::All();
    // Painted or rendered by the icon tool, a layer's picture stands its foot as high.
    const OrderCardBuilder::PictureShape shape{pictures.aspect, pictures.step, LayerPictures::SideBottom()};
    for (int i = 0; i < CARD_COUNT; ++i) {
        OrderCardBuilder::Card card = OrderCardBuilder::Build(kit, wrapper, i, worldPerUnit, shape);
        view.orders.emplace_back(card.order);
        view.orderGroups.push_back(std::move(card.group));
    }
    view.ordersWrapper = wrapper;
    view.ordersCanvas = canvas;
    if (lobby) {
        auto& bounce = wrapper.AddComponent<engine::Animator>();
        OrderAnimations::AddPanelStates(bounce);
        view.orderAnimator = bounce;
    }
    object.AddComponent<OrdersCanvas>().ordersView = view;

    wrapper.SetActive(false);
    object.SetActive(lobby);
    return object;
}

void OrdersPanelBuilder::HangUnder(GameObject& lobbyPanel, GameObject& customer) {
    const OrdersView* view = lobbyPanel.GetComponent<OrdersView>();
    GameObject* wrapper = view != nullptr ? view->ordersWrapper.get() : nullptr;
    if (wrapper == nullptr) {
        throw std::invalid_argument("OrdersPanelBuilder: " + lobbyPanel.name() + " is no orders panel");
    }
    // On the panel's canvas, which stays active, so that the row is in place before it first shows.
    auto& pin = lobbyPanel.AddComponent<WorldPointPin>();
    pin.element = engine::RectTransform::Of(*wrapper);
    pin.target = customer;
    pin.offset = {0.0f, -LOBBY_GAP};
}
