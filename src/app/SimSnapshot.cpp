/*
 * Reads the state of the running game into one JSON object. Take looks up the managers, the
 * current level and the screens once, then fills the keys from them through the helpers here and
 * the other snapshot classes. During a scene load or outside a level some of these objects are
 * missing, so the helpers here test each pointer and give null or an empty list, and the key
 * itself stays in the output. ordered_json keeps insertion order, which makes the order of the
 * statements in Take the order of the printed keys.
 */
#include "app/SimSnapshot.h"

#include <cmath>

#include "app/SimAccessSnapshot.h"
#include "app/SimAdsSnapshot.h"
#include "app/SimHintSnapshot.h"
#include "app/SimLayoutSnapshot.h"
#include "app/SimOrdersSnapshot.h"
#include "app/SimTutorialSnapshot.h"
#include "board/ClickChecker.h"
#include "board/Level.h"
#include "board/StackLayer.h"
#include "board/StackPosition.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/store/PlayerData.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/SaveStore.h"
#include "engine/ui/Text.h"
#include "flow/CurrencyManager.h"
#include "flow/GameCanvas.h"
#include "flow/GameManager.h"
#include "flow/LevelManager.h"
#include "flow/LevelTextView.h"
#include "flow/LobbyController.h"
#include "flow/SaveFailureNotice.h"
#include "flow/SoundManager.h"
#include "flow/StepTextView.h"
#include "flow/UserInterfaceManager.h"
#include "rules/BoardTypes.h"
#include "tools/GameLookup.h"

namespace torte {
namespace {

using Kestrel::Pattern::UserInterfaceManager;
using nlohmann::ordered_json;

// The main screen shown: the result screens over the in-play screen over the lobby.
ordered_json ScreenName(const UserInterfaceManager* screens) {
    // A returned nullptr becomes JSON null.
    if (screens == nullptr) {
        return nullptr;
    }
    if (GameLookup::IsShown(screens->winCanvas)) {
        return "win";
    }
    if (GameLookup::IsShown(screens->loseCanvas)) {
        return "lose";
    }
    if (GameLookup::IsShown(screens->gameplayCanvas)) {
        return "gameplay";
    }
    if (GameLookup::IsShown(screens->menuCanvas)) {
        return "menu";
    }
    // Reached when none of the four main canvases is shown. Another canvas, such as the settings,
    // may still be up; ScreensActive lists it.
    return nullptr;
}

// Gives null when the screen manager, its gameplay canvas or the GameCanvas component on it is
// missing, so callers need a single test. It does not ask whether the canvas is shown.
GameCanvas* InPlayScreen(const UserInterfaceManager* screens) {
    const engine::GameObject* canvas = screens != nullptr ? screens->gameplayCanvas.get() : nullptr;
    return canvas != nullptr ? canvas->GetComponent<GameCanvas>() : nullptr;
}

// The canvases the screen manager switches, in the order it lists them: the names of those shown.
ordered_json ScreensActive(const UserInterfaceManager* screens) {
    ordered_json names = ordered_json::array();
    if (screens == nullptr) {
        return names;
    }
    // Holds pointers to the references, because an initializer list cannot hold C++ references and
    // would otherwise copy each Ref. The order here is the order in the output.
    for (const engine::Ref<engine::GameObject>* canvas :
         {&screens->menuCanvas, &screens->gameplayCanvas, &screens->loseCanvas, &screens->winCanvas,
          &screens->settingsButtonCanvas, &screens->settingsCanvas, &screens->canvasNewWeapon,
          &screens->canvasOrders, &screens->canvasOrdersLobby, &screens->canvasPersistant}) {
        if (GameLookup::IsShown(*canvas)) {
            // The reference is followed without a test of its own, which relies on IsShown being
            // false for an empty one.
            names.push_back(canvas->get()->name());
        }
    }
    return names;
}

// The save-failure notice's message while it is on screen.
ordered_json SaveNotice(engine::Engine& engine) {
    const SaveFailureNotice* notice = engine.FindObjectOfType<SaveFailureNotice>();
    // No notice object and a notice with an empty message are treated alike: both come out as
    // null.
    const std::string shown = notice != nullptr ? notice->shownMessage() : std::string();
    return shown.empty() ? ordered_json(nullptr) : ordered_json(shown);
}

// The object name of the lobby's active character, or null when there is no lobby controller or no
// character in it.
ordered_json Customer(engine::Engine& engine) {
    const LobbyController* lobby = engine.FindObjectOfType<LobbyController>();
    const engine::GameObject* customer = lobby != nullptr ? lobby->activeCharacter.get() : nullptr;
    return customer != nullptr ? ordered_json(customer->name()) : ordered_json(nullptr);
}

// Copies the mixer's records in their order and clears nothing, so a later snapshot repeats the
// sounds of an earlier one. Sounds that could not be heard are listed too, with `audible` false.
ordered_json SoundsPlayed(const engine::AudioMixer& audio) {
    ordered_json sounds = ordered_json::array();
    for (const engine::AudioPlayRecord& record : audio.records()) {
        // The braces make a JSON object because each inner list is a pair that starts with a
        // string; a list of any other shape would become an array.
        sounds.push_back({{"clip", record.clipName}, {"audible", record.audible}});
    }
    return sounds;
}

// These strings are part of the printed interface, so renaming an enumerator must leave its string
// as it is. Without a default case, a compiler can warn when a new type has no name here; the
// empty string after the switch covers values outside the enum.
const char* HapticName(engine::HapticType type) {
    switch (type) {
        case engine::HapticType::Selection:
            return "Selection";
        case engine::HapticType::Success:
            return "Success";
        case engine::HapticType::Warning:
            return "Warning";
        case engine::HapticType::Failure:
            return "Failure";
        case engine::HapticType::LightImpact:
            return "LightImpact";
        case engine::HapticType::MediumImpact:
            return "MediumImpact";
        case engine::HapticType::HeavyImpact:
            return "HeavyImpact";
        case engine::HapticType::RigidImpact:
            return "RigidImpact";
        case engine::HapticType::SoftImpact:
            return "SoftImpact";
    }
    return "";
}

// Lists requested haptics in the order of their records, with `delivered` telling whether each one
// went out.
ordered_json HapticsPlayed(const engine::Haptics& haptics) {
    ordered_json played = ordered_json::array();
    for (const engine::HapticRecord& record : haptics.records()) {
        played.push_back({{"type", HapticName(record.type)}, {"delivered", record.delivered}});
    }
    return played;
}

// `field` says which member of the view holds its label, so one function serves both the step and
// the level text. Null means that the view or its label is missing, which differs from an empty
// string, a label with nothing in it.
template <class View>
ordered_json TextOf(const engine::Ref<View>& view, engine::Ref<engine::Text> View::*field) {
    const View* live = view.get();
    const engine::Text* text = live != nullptr ? (live->*field).get() : nullptr;
    return text != nullptr ? ordered_json(text->text()) : ordered_json(nullptr);
}

// Follows the tapped object to its StackLayer; an object without that component counts as nothing
// lifted. The plate is tested separately, so a layer of order 2 that belongs to no plate gives a
// null `plate` beside `order` 2.
ordered_json Lifted(const ClickChecker* taps) {
    const engine::GameObject* object = taps != nullptr ? taps->currentObject.get() : nullptr;
    const StackLayer* layer = object != nullptr ? object->GetComponent<StackLayer>() : nullptr;
    if (layer == nullptr) {
        return nullptr;
    }
    const StackPosition* plate = StackPosition::Of(*layer);
    return {{"plate", plate != nullptr ? ordered_json(plate->stackPositionID) : ordered_json(nullptr)},
            {"order", layer->currentStackOrder}};
}

// Enums are written by name, so reordering their values does not change the output. `active` takes
// the parents into account: a layer that is switched on under an inactive object is reported as
// false.
ordered_json LayerOf(const StackLayer& layer) {
    return {{"order", layer.currentStackOrder},
            {"color", EnumName(layer.stackLayerColorType)},
            {"layerID", layer.layerID},
            {"upgrade", EnumName(layer.stackLayerUpgrade)},
            {"type", EnumName(layer.stackLayerType)},
            {"canBePicked", layer.canBePicked},
            {"finished", layer.isFinishedStack},
            {"active", layer.gameObject().activeInHierarchy()},
            {"y", SimSnapshot::Rounded(layer.transform().position().y)},
            {"lockAmount", layer.lockAmount},
            {"beeNumber", layer.beeNumber},
            {"hasKey", layer.hasKey},
            {"collider", SimTutorialSnapshot::Tappable(layer.layerCollider)}};
}

// Without a level the list is empty, not null. Emptied references are skipped, so an entry's place
// in the list need not match its number: find a plate by `stackPositionID`. A plate without layers
// is still listed, with an empty `layers`.
ordered_json Plates(const Level* level) {
    ordered_json plates = ordered_json::array();
    if (level == nullptr) {
        return plates;
    }
    for (const engine::Ref<StackPosition>& reference : level->stackPositions) {
        const StackPosition* plate = reference.get();
        if (plate == nullptr) {
            continue;
        }
        ordered_json layers = ordered_json::array();
        for (const engine::Ref<StackLayer>& layer : plate->GetStackLayers()) {
            if (const StackLayer* live = layer.get()) {
                layers.push_back(LayerOf(*live));
            }
        }
        plates.push_back({{"stackPositionID", plate->stackPositionID},
                          {"completeAvailable", plate->_isStackCompleteAvailable},
                          {"collider", SimTutorialSnapshot::Tappable(plate->stackPositionCollider)},
                          {"layers", std::move(layers)}});
    }
    return plates;
}

// Keeps a real 0 apart from a missing owner, which gives null. `field` picks the member to read,
// so this serves any class with a 32-bit integer field.
template <class T>
ordered_json ValueOr(const T* owner, std::int32_t T::*field) {
    return owner != nullptr ? ordered_json(owner->*field) : ordered_json(nullptr);
}

}  // namespace

// Scales by 1000, rounds and scales back: 1.23456 becomes 1234.56, then 1235, then 1.235. Halves
// go away from zero. A small negative value such as -0.0002 rounds to minus zero, which compares
// equal to 0.0 and is replaced by it.
double SimSnapshot::Rounded(double value) {
    const double rounded = std::round(value * 1000.0) / 1000.0;
    // No "-0" in the output.
    return rounded == 0.0 ? 0.0 : rounded;
}

ordered_json SimSnapshot::Take(engine::Engine& engine, const std::vector<std::string>& log, double time) {
    // Each lookup depends on the one before, so without a game manager there is no level manager
    // and no level either. The screen manager is found on its own and can be there without them.
    const GameManager* game = GameManager::instance();
    const Kestrel::LevelManager* levels = game != nullptr ? game->levelManager.get() : nullptr;
    const Level* level = levels != nullptr ? levels->GetCurrentLevel() : nullptr;
    const UserInterfaceManager* screens = UserInterfaceManager::instance();
    const GameCanvas* inPlay = InPlayScreen(screens);
    const engine::PreferenceStore& preferences = engine.preferences();

    ordered_json snapshot;
    snapshot["time"] = Rounded(time);
    snapshot["gameState"] =
        game != nullptr ? ordered_json(GameManager::StateName(game->currentState)) : ordered_json(nullptr);
    snapshot["screen"] = ScreenName(screens);
    snapshot["screensActive"] = ScreensActive(screens);
    snapshot["customer"] = Customer(engine);
    snapshot["levelNumber"] = ValueOr(levels, &Kestrel::LevelManager::LevelNumber);
    // What the preferences hold, which can differ from the level manager's own `levelNumber`
    // above. HasKey is asked first so that a number never stored shows as null and not as a
    // default.
    snapshot["storedLevelNumber"] =
        preferences.HasKey(Kestrel::LevelManager::LEVEL_NUMBER_SAVE_KEY)
            ? ordered_json(preferences.GetInt(Kestrel::LevelManager::LEVEL_NUMBER_SAVE_KEY))
            : ordered_json(nullptr);
    snapshot["currentSteps"] = ValueOr(level, &Level::currentSteps);
    snapshot["maximumSteps"] = ValueOr(level, &Level::maximumSteps);
    snapshot["matchingListsCount"] = ValueOr(level, &Level::matchingListsCount);
    snapshot["stackWinAmount"] = ValueOr(level, &Level::stackWinAmount);
    snapshot["orders"] = SimOrdersSnapshot::Take(screens, level);
    snapshot["stepText"] =
        inPlay != nullptr ? TextOf(inPlay->stepTextView, &StepTextView::stepTextView) : ordered_json(nullptr);
    snapshot["levelText"] = inPlay != nullptr ? TextOf(inPlay->levelTextView, &LevelTextView::levelTextView)
                                              : ordered_json(nullptr);
    // Read from the save store, so no currency object has to exist in the scene; 0 stands in when
    // nothing is stored.
    snapshot["coins"] = engine.saves().GetInt(CurrencyManager::SOFT_AMOUNT_KEY, 0);
    engine::PlayerData& player = engine.playerData();
    const std::optional<std::string> saveError = player.saveError();
    snapshot["saveError"] = saveError ? ordered_json(*saveError) : ordered_json(nullptr);
    snapshot["saveNotice"] = SaveNotice(engine);
    snapshot["storeWarnings"] = player.loadProblems();
    const SoundManager* sound = SoundManager::instance();
    snapshot["soundEnabled"] = sound != nullptr ? ordered_json(sound->soundEnabled) : ordered_json(nullptr);
    snapshot["hapticsEnabled"] = engine.haptics().enabled();
    snapshot["soundsPlayed"] = SoundsPlayed(engine.audio());
    snapshot["hapticsPlayed"] = HapticsPlayed(engine.haptics());
    snapshot["ads"] = SimAdsSnapshot::Take(engine);
    // This call and SimHintSnapshot::Add write their keys straight into the snapshot instead of
    // returning a value. Where they are called therefore decides where those keys appear in the
    // output.
    SimTutorialSnapshot::AddTo(snapshot, engine);
    snapshot["layout"] = SimLayoutSnapshot::Take(engine);
    SimHintSnapshot::Add(engine, snapshot);
    snapshot["access"] = SimAccessSnapshot::Take(engine);
    snapshot["lifted"] = Lifted(game != nullptr ? game->clickChecker.get() : nullptr);
    snapshot["plates"] = Plates(level);
    // The whole list is copied each time, so every snapshot repeats the lines of the ones before
    // it.
    snapshot["log"] = log;
    return snapshot;
}

}  // namespace torte
