/*
 * Describes the order cards in play by joining two sources. The orders view supplies the cards,
 * their numbers, sliders and symbol images; the level supplies the target cakes. They are matched
 * by index alone, card 0 with target 0, and the lists may differ in length, so each lookup is
 * checked against its own list. A missing part becomes null or an empty array and does not end the
 * snapshot.
 */
#include "app/SimOrdersSnapshot.h"

#include <charconv>

#include "app/SimSnapshot.h"
#include "board/LayerSymbols.h"
#include "board/Level.h"
#include "engine/core/GameObject.h"
#include "engine/core/UiImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "flow/UserInterfaceManager.h"
#include "mechanics/OrdersCanvas.h"
#include "mechanics/OrdersView.h"
#include "rules/BoardTypes.h"
#include "tools/GameLookup.h"

namespace torte {
namespace {

using nlohmann::ordered_json;

// The symbol card slot `slot` shows over its layer, or null.
ordered_json CardSymbol(const OrderGroup& group, std::size_t slot, ColorType color) {
    const engine::UiImage* symbol =
        slot < group.cakeLayerSymbols.size() ? group.cakeLayerSymbols[slot].get() : nullptr;
    // An image counts only while it and all its parents are active.
    const bool shown = symbol != nullptr && symbol->gameObject().activeInHierarchy();
    // The image decides only whether a symbol shows; its name is worked out from the target's
    // colour.
    return shown ? ordered_json(EnumName(SymbolOf(color))) : ordered_json(nullptr);
}

ordered_json LayersOf(const LevelTarget& target, const OrderGroup& group) {
    ordered_json layers = ordered_json::array();
    for (std::size_t i = 0; i < target.stackLayerColorType.size(); ++i) {
        const ColorType color = target.stackLayerColorType[i];
        // The upgrade list may be shorter than the colour list, and a layer beyond its end has no
        // candy. Three colours with the single upgrade Candies give true, false, false.
        const bool candy = i < target.stackLayerUpgrades.size() &&
                           target.stackLayerUpgrades[i] == StackLayerUpgrade::Candies;
        layers.push_back(
            {{"color", EnumName(color)}, {"candy", candy}, {"symbol", CardSymbol(group, i, color)}});
    }
    return layers;
}

ordered_json OrderNumberOf(const Order* order) {
    const engine::Text* text = order != nullptr ? order->orderNumberText.get() : nullptr;
    // The text may still hold a number while its group is hidden, so the group is asked as well.
    if (text == nullptr || !GameLookup::IsShown(order->orderNumberGroup)) {
        return nullptr;
    }
    const std::string& shown = text->text();
    int number = 0;
    const auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), number);
    // The whole text has to be a number: "12" gives 12, while "12a" or an empty text gives null.
    return error == std::errc() && end == shown.data() + shown.size() ? ordered_json(number)
                                                                      : ordered_json(nullptr);
}

ordered_json SliderOf(const Order* order) {
    const engine::Slider* slider = order != nullptr ? order->orderSlider.get() : nullptr;
    return slider != nullptr ? ordered_json(SimSnapshot::Rounded(slider->value())) : ordered_json(nullptr);
}

// Walks from the screens manager through the orders panel and its canvas to the view; a null at
// one step carries on to the end, so the caller has a single test to make.
const OrdersView* InPlayOrders(const Kestrel::Pattern::UserInterfaceManager* screens) {
    const engine::GameObject* panel = screens != nullptr ? screens->canvasOrders.get() : nullptr;
    const OrdersCanvas* canvas = panel != nullptr ? panel->GetComponent<OrdersCanvas>() : nullptr;
    return canvas != nullptr ? canvas->ordersView.get() : nullptr;
}

}  // namespace

ordered_json SimOrdersSnapshot::Take(const Kestrel::Pattern::UserInterfaceManager* screens,
                                     const Level* level) {
    ordered_json cards = ordered_json::array();
    const OrdersView* view = InPlayOrders(screens);
    if (view == nullptr) {
        // Without a view the result is an empty array, not null.
        return cards;
    }
    for (std::size_t card = 0; card < view->currentOrderGroups.size(); ++card) {
        // Null when there are more card groups than orders; the number and the slider then come
        // out as null.
        const Order* order = card < view->currentOrders.size() ? view->currentOrders[card].get() : nullptr;
        // Without a level or a target for this card, its layers are an empty array while the rest
        // of the card is still reported.
        const bool hasTarget = level != nullptr && card < level->levelTargets.size();
        const OrderGroup& group = view->currentOrderGroups[card];
        cards.push_back(
            {{"shown", GameLookup::IsShown(group.orderWrapper)},
             {"layers", hasTarget ? LayersOf(level->levelTargets[card], group) : ordered_json::array()},
             {"orderNumber", OrderNumberOf(order)},
             {"slider", SliderOf(order)}});
    }
    return cards;
}

}  // namespace torte
