#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "board/LayerSymbolSwitch.h"
#include "board/LevelSO.h"
#include "board/LevelSettings.h"
#include "engine/animation/Animator.h"
#include "engine/core/Canvas.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/graphics/SpriteTypes.h"
#include "mechanics/LayerSymbolPictures.h"
#include "mechanics/Order.h"
#include "mechanics/OrderGroup.h"

// The orders panel: one card per target cake of the level, each with pictures of the target's layers top
// first, candy pictures where the target asks for candy layers, each layer's colour symbol while the player
// asks for symbols, and in Ordered levels the order's number. Hidden until SetLayersBySettings fills it.
class OrdersView final : public engine::Component {
  public:
    static constexpr const char* LOBBY_ORDERS_BOUNCE_STATE = "LobbyOrders_Bounce";
    // A level with this many targets shows them on these cards of the panel, leaving out cards 3 and 4.
    static constexpr std::size_t SIX_ORDERS = 6;
    static constexpr std::array<std::size_t, SIX_ORDERS> SIX_ORDER_CARDS{0, 1, 2, 5, 6, 7};

    // Set by scenes; nothing reads it.
    engine::Ref<LevelSettings> levelSettings;
    // Pictures of plain and of candy layers, indexed by layer identifier - 1.
    std::vector<engine::Sprite> cakeLayerSprites;
    std::vector<engine::Sprite> cakeLayerSpritesMerged;
    // The colours' symbols, same indexing.
    std::vector<LayerSymbolPicture> cakeLayerSymbols;
    // Every card of the panel in panel order, and the cards in use, in target order.
    std::vector<OrderGroup> orderGroups;
    std::vector<OrderGroup> currentOrderGroups;
    std::vector<engine::Ref<Order>> orders;
    std::vector<engine::Ref<Order>> currentOrders;
    // The panel's root; its layout is rebuilt once the cards are filled.
    engine::Ref<engine::GameObject> ordersWrapper;
    // Drawn by a world camera.
    engine::Ref<engine::Canvas> ordersCanvas;
    // May be missing; plays LOBBY_ORDERS_BOUNCE_STATE when the panel is filled.
    engine::Ref<engine::Animator> orderAnimator;

    // Shows the panel with a card for each of the level's targets, in target order. Neither list of cards in
    // use is emptied first: a panel is filled once in the life of its scene.
    void SetLayersBySettings(const LevelSO& levelSO);
    // The card in use at this index, which is the target's targetID; null (an error logged) when the index
    // is out of range.
    Order* GetOrder(std::int32_t levelTargetTargetID) const;
    void OrderCompleted(std::int32_t orderID);
    // The world point under the card on screen (see GetWorldPosFor); the origin (an error logged) when the
    // index is out of range.
    glm::vec3 GetWorldPositionOfCanvasElement(std::int32_t orderID) const;
    // The world point that shows where `comp` shows, at the distance of `canvas` from its world camera.
    static glm::vec3 GetWorldPosFor(const engine::Canvas& canvas, const engine::Component& comp);

  private:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    Order* CurrentOrderAt(std::int32_t index, std::string_view asker) const;
    void ChooseCards(std::size_t targetCount);
    void AppendCard(std::size_t card);
    static void Hide(const OrderGroup& group);
    void ShowTarget(const OrderGroup& group, const LevelTarget& target);
    const engine::Sprite* PictureOf(std::int32_t layerID, StackLayerUpgrade upgrade) const;
    // Gives the slot's symbol the colour's shape and ink, shown while the player asks for symbols.
    void ShowSymbol(const OrderGroup& group, std::size_t slot, std::int32_t layerID);
    void ShowSymbols(bool shown) const;

    // The symbols of the layers the cards show.
    std::vector<engine::Ref<engine::UiImage>> symbolsInUse_;
    LayerSymbolSubscription symbolSubscription_;
};
