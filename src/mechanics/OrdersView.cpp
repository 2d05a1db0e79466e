/*
 * Fills a row of prebuilt cards from a level's targets and afterwards finds those cards again by
 * index. SetLayersBySettings picks the cards with ChooseCards, blanks them with Hide, then writes
 * each target with ShowTarget and ShowSymbol. The lookups by order go through CurrentOrderAt,
 * which sees only the cards picked, so they need the fill to have run. Symbols written on the way
 * are collected in symbolsInUse_, the list that ShowSymbols walks when the symbol switch changes.
 */
#include "mechanics/OrdersView.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/core/UiImage.h"
#include "engine/core/UiLayoutPass.h"
#include "engine/scene/SetActiveIfAlive.h"
#include "mechanics/CanvasWorldPoint.h"

namespace {

constexpr glm::vec4 OPAQUE_WHITE{1.0f, 1.0f, 1.0f, 1.0f};

// The holder is the image's direct parent, and both are switched because an active image under an
// inactive parent stays invisible.
void SetShown(const engine::Ref<engine::UiImage>& image, bool shown) {
    engine::UiImage* live = image.get();
    if (live == nullptr) {
        return;
    }
    live->gameObject().SetActive(shown);
    if (engine::Transform* holder = live->transform().parent()) {
        holder->gameObject().SetActive(shown);
    }
}

}  // namespace

void OrdersView::OnEnable() {
    // The state that Start returns is applied at once, so the symbols catch up with a switch that
    // changed while the panel was disabled and not subscribed.
    ShowSymbols(symbolSubscription_.Start([this](bool shown) { ShowSymbols(shown); }));
}

void OrdersView::OnDisable() {
    symbolSubscription_.End();
}

void OrdersView::ShowSymbols(bool shown) const {
    for (const engine::Ref<engine::UiImage>& symbol : symbolsInUse_) {
        if (engine::UiImage* live = symbol.get()) {
            live->gameObject().SetActive(shown);
        }
    }
}

void OrdersView::Start() {
    // A panel filled before its first frame (its object was switched on just to fill it) stays shown.
    if (currentOrders.empty()) {
        engine::SetActiveIfAlive(ordersWrapper, false);
    }
}

void OrdersView::SetLayersBySettings(const LevelSO& levelSO) {
    engine::GameObject* wrapper = ordersWrapper.get();
    if (wrapper != nullptr) {
        wrapper->SetActive(true);
    }
    const std::vector<LevelTarget>& targets = levelSO.levelTargets;
    ChooseCards(targets.size());
    // Blanking comes before filling, so whatever a target does not use stays hidden: with 3
    // targets on 8 cards, cards 3 to 7 remain off.
    for (const OrderGroup& group : currentOrderGroups) {
        Hide(group);
    }
    for (std::size_t t = 0; t < targets.size(); ++t) {
        // With 9 targets and 8 cards the loop stops at t = 8, after the first eight targets are
        // shown.
        if (t >= currentOrderGroups.size()) {
            engine().log().Error("The orders panel has " + std::to_string(currentOrderGroups.size()) +
                                 " cards for " + std::to_string(targets.size()) +
                                 " targets; the targets from " + std::to_string(t) + " on are not shown");
            break;
        }
        ShowTarget(currentOrderGroups[t], targets[t]);
        if (levelSO.currentLevelType == LevelType::Ordered) {
            if (Order* card = currentOrders[t].get()) {
                card->ActivateOrderNumber(targets[t].targetID);
            }
        }
    }
    if (wrapper != nullptr) {
        engine::UiLayoutPass::Run(wrapper->transform());
    }
    if (engine::Animator* animator = orderAnimator.get()) {
        animator->Play(LOBBY_ORDERS_BOUNCE_STATE, engine::Animator::BASE_LAYER, 0.0);
    }
}

// Any count but six takes all cards in panel order, including those beyond the targets, which Hide
// then leaves off. With six targets the list skips the middle of the row, so target 3 lands on
// panel card 5.
void OrdersView::ChooseCards(std::size_t targetCount) {
    if (targetCount == SIX_ORDERS) {
        engine().log().Info("You have 6 orders");
        for (const std::size_t card : SIX_ORDER_CARDS) {
            AppendCard(card);
        }
        return;
    }
    for (std::size_t card = 0; card < orders.size(); ++card) {
        AppendCard(card);
    }
}

// Pushes to both lists or to neither, so that entry i of each belongs to the same card.
// SetLayersBySettings relies on this: it checks its index against the groups alone and then uses
// it on the orders too.
void OrdersView::AppendCard(std::size_t card) {
    if (card >= orders.size() || card >= orderGroups.size()) {
        engine().log().Error("The orders panel has no card " + std::to_string(card));
        return;
    }
    currentOrders.push_back(orders[card]);
    currentOrderGroups.push_back(orderGroups[card]);
}

void OrdersView::Hide(const OrderGroup& group) {
    engine::SetActiveIfAlive(group.orderWrapper, false);
    for (const engine::Ref<engine::UiImage>& image : group.cakeLayerImages) {
        SetShown(image, false);
    }
    // The symbols' holders are the images' holders, already switched off by the loop above, so
    // only the symbol objects are left to do.
    for (const engine::Ref<engine::UiImage>& symbol : group.cakeLayerSymbols) {
        if (engine::UiImage* live = symbol.get()) {
            live->gameObject().SetActive(false);
        }
    }
}

void OrdersView::ShowTarget(const OrderGroup& group, const LevelTarget& target) {
    engine::SetActiveIfAlive(group.orderWrapper, true);
    const std::size_t slots = group.cakeLayerImages.size();
    if (target.cakeIDs.size() > slots) {
        engine().log().Error("Target " + std::to_string(target.targetID) + " has " +
                             std::to_string(target.cakeIDs.size()) + " layers, its order card shows " +
                             std::to_string(slots));
    }
    // Starts from the smaller of the two counts, so surplus layers at the bottom of the cake are
    // dropped. Three layers are visited as k = 2, 1, 0; the test compares k before decrementing
    // it, which lets an unsigned counter reach 0 and stop.
    for (std::size_t k = std::min(target.cakeIDs.size(), slots); k-- > 0;) {
        const engine::Ref<engine::UiImage>& image = group.cakeLayerImages[k];
        SetShown(image, true);
        // The upgrade list may be shorter than the layer list; a layer without an entry counts as
        // plain.
        const StackLayerUpgrade upgrade =
            k < target.stackLayerUpgrades.size() ? target.stackLayerUpgrades[k] : StackLayerUpgrade::Default;
        engine::UiImage* live = image.get();
        const engine::Sprite* picture = PictureOf(target.cakeIDs[k], upgrade);
        if (live != nullptr && picture != nullptr) {
            live->SetSprite(*picture);
            live->SetColor(OPAQUE_WHITE);
        }
        ShowSymbol(group, k, target.cakeIDs[k]);
    }
}

// A missing symbol image or an identifier without a symbol is passed over without a log, and the
// slot's symbol stays off as Hide left it.
void OrdersView::ShowSymbol(const OrderGroup& group, std::size_t slot, std::int32_t layerID) {
    engine::UiImage* symbol =
        slot < group.cakeLayerSymbols.size() ? group.cakeLayerSymbols[slot].get() : nullptr;
    const std::int32_t index = layerID - 1;
    if (symbol == nullptr || index < 0 || static_cast<std::size_t>(index) >= cakeLayerSymbols.size()) {
        return;
    }
    const LayerSymbolPicture& picture = cakeLayerSymbols[static_cast<std::size_t>(index)];
    symbol->SetSprite(picture.sprite);
    symbol->SetColor(picture.ink);
    symbol->gameObject().SetActive(LayerSymbolSwitch::Shown());
    // Only symbols recorded here follow later changes of the switch, so unused slots stay hidden
    // even when the player asks for symbols.
    symbolsInUse_.emplace_back(*symbol);
}

// Identifier 1 maps to entry 0. Zero and negative identifiers are rejected before the cast, which
// would turn them into huge unsigned values. The result points into the panel's own picture list,
// so it holds only until that list changes.
const engine::Sprite* OrdersView::PictureOf(std::int32_t layerID, StackLayerUpgrade upgrade) const {
    const std::vector<engine::Sprite>& pictures =
        upgrade != StackLayerUpgrade::Default ? cakeLayerSpritesMerged : cakeLayerSprites;
    const std::int32_t index = layerID - 1;
    if (index < 0 || static_cast<std::size_t>(index) >= pictures.size()) {
        engine().log().Error("No order card picture for layer identifier " + std::to_string(layerID));
        return nullptr;
    }
    return &pictures[static_cast<std::size_t>(index)];
}

// The index counts the cards in use, not the panel's: with six targets, index 3 is panel card 5.
// An index past the targets but within the chosen cards still yields a card, a hidden one.
Order* OrdersView::CurrentOrderAt(std::int32_t index, std::string_view asker) const {
    if (index < 0 || static_cast<std::size_t>(index) >= currentOrders.size()) {
        engine().log().Error(std::string(asker) + ": no order card " + std::to_string(index) + " among the " +
                             std::to_string(currentOrders.size()) + " in use");
        return nullptr;
    }
    return currentOrders[static_cast<std::size_t>(index)].get();
}

// The identifier is used as an index without a search, so this finds the right card only while
// each target's targetID equals its place in levelTargets.
Order* OrdersView::GetOrder(std::int32_t levelTargetTargetID) const {
    return CurrentOrderAt(levelTargetTargetID, "GetOrder");
}

void OrdersView::OrderCompleted(std::int32_t orderID) {
    if (Order* card = CurrentOrderAt(orderID, "OrderCompleted")) {
        card->OrderCompleted();
    }
}

glm::vec3 OrdersView::GetWorldPositionOfCanvasElement(std::int32_t orderID) const {
    const Order* card = CurrentOrderAt(orderID, "GetWorldPositionOfCanvasElement");
    const engine::Canvas* canvas = ordersCanvas.get();
    // A missing canvas also gives the origin, but without a log.
    if (card == nullptr || canvas == nullptr) {
        return glm::vec3(0.0f);
    }
    return GetWorldPosFor(*canvas, *card);
}

glm::vec3 OrdersView::GetWorldPosFor(const engine::Canvas& canvas, const engine::Component& comp) {
    return CanvasWorldPoint(canvas, comp.transform().position());
}
