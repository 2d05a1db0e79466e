/*
 * Builds a BoardPicture from either side, the rules core's BoardState or the live game objects, so
 * that the two can be compared with ==, and prints one for failure messages. It also drives the
 * game: LoadDocument starts a level from JSON and returns the rules board of the same description,
 * and Play makes a move with two taps. LoadDocument has to come first, since the others work on
 * the level it loads.
 */
#include "PlayedLevelKit.h"

#include <algorithm>
#include <sstream>

#include "board/LevelBoardState.h"
#include "board/LevelDescriptionFile.h"
#include "mechanics/LevelSceneBuilder.h"
#include "tools/GameLookup.h"
#include "tools/SolutionScript.h"

namespace tools_testing {

BoardPicture PictureOf(const rules::BoardState& state) {
    BoardPicture picture;
    for (const rules::Plate& plate : state.plates) {
        auto& layers = picture.plates.emplace_back();
        for (const rules::Layer& layer : plate.layers) {
            // The values are matched to LayerPicture's fields by position. Several neighbours are
            // plain integers, so a swapped pair would still compile; GamePicture has to use the
            // same order.
            layers.push_back({layer.id, layer.layerID, layer.upgrade, layer.kind, layer.stackOrder,
                              layer.lockAmount, layer.beeNumber, layer.canBePicked, layer.finished});
        }
    }
    picture.currentSteps = state.currentSteps;
    picture.matchingListsCount = state.matchingListsCount;
    picture.won = state.won;
    picture.lost = state.lost;
    return picture;
}

std::string Describe(const BoardPicture& picture) {
    std::ostringstream text;
    for (std::size_t p = 0; p < picture.plates.size(); ++p) {
        text << "  plate " << p << ":";
        for (const BoardPicture::LayerPicture& layer : picture.plates[p]) {
            text << " [#" << layer.id << " " << EnumName(ColorTypeForLayerID(layer.layerID)) << " order "
                 << layer.stackOrder;
            if (layer.upgrade != StackLayerUpgrade::Default) {
                text << " " << EnumName(layer.upgrade);
            }
            if (layer.kind != StackLayerType::Default) {
                text << " " << EnumName(layer.kind);
            }
            if (layer.lockAmount != 0) {
                text << " locks " << layer.lockAmount;
            }
            // The kind is tested as well as the number, so a bee layer whose number is 0 still
            // prints "bees 0".
            if (layer.kind == StackLayerType::Bees || layer.beeNumber != 0) {
                text << " bees " << layer.beeNumber;
            }
            text << (layer.canBePicked ? "" : " blocked") << (layer.finished ? " finished" : "") << "]";
        }
        text << '\n';
    }
    text << "  steps " << picture.currentSteps << ", cakes " << picture.matchingListsCount
         << (picture.won ? ", won" : "") << (picture.lost ? ", lost" : "") << '\n';
    return text.str();
}

nlohmann::json OnTestGrid(nlohmann::json document) {
    nlohmann::json& plates = document.at("stackPositions");
    for (std::size_t i = 0; i < plates.size(); ++i) {
        // PlateJson builds a whole plate, but its position alone is copied, so the layers and
        // other settings of the document stay. The caller's document is untouched, as this one is
        // a copy.
        plates[i]["position"] = board_testing::level_json::PlateJson(static_cast<int>(i), {})["position"];
    }
    return document;
}

rules::BoardState PlayedLevelTest::LoadDocument(nlohmann::json document) {
    // Set before the document is written and described, so the file, the description and the scene
    // loaded below go by the same name.
    document["name"] = SCENE;
    const std::string file = std::string(SCENE) + ".json";
    folder.Write(file, document.dump());
    description = DescribeLevelDocument(file, document);
    platePositions.clear();
    for (std::size_t i = 0; i < description.stackPositions.size(); ++i) {
        platePositions.push_back(LevelSceneBuilder::PlatePosition(description, i));
    }
    Load(SCENE);
    Level* level = LoadedLevel(SCENE);
    if (level == nullptr) {
        throw std::runtime_error("the level did not load");
    }
    levelManager->SetCurrentLevelOutside(level->gameObject());
    level->ActivateLayersAndStacks();
    level->SetStepsText();
    // Set by hand, and the field GamePicture later reads for won and lost, so a loaded level
    // starts as neither.
    gameManager->currentState = GameManager::GameState::Gameplay;
    // Made from the description and not from the loaded objects, so comparing it with GamePicture
    // before any move also checks the loading.
    return BoardStateOf(description);
}

void PlayedLevelTest::Play(const rules::Move& move) {
    const auto tap = [this](const engine::Collider* collider, const std::string& what) {
        // A missing collider and one without a point to tap end the same way, in a TapError that
        // names the target.
        const std::optional<glm::vec2> point = collider != nullptr ? tapper.PointOn(*collider) : std::nullopt;
        if (!point) {
            throw torte::TapError(what + " cannot be tapped");
        }
        tapper.Tap(*point);
    };
    const StackLayer* layer = torte::GameLookup::LayerOf(PlateAt(move.plate), move.order);
    tap(layer != nullptr ? layer->layerCollider.get() : nullptr,
        "layer " + std::to_string(move.order) + " of plate " + std::to_string(move.plate));
    // The lift needs this wait before the plate is tapped. There is no such wait after the second
    // tap, so the caller has to let the board come to rest before taking a picture.
    runner.Advance(torte::SolutionScript::LIFT_WAIT);
    tap(PlateAt(move.target).stackPositionCollider.get(), "plate " + std::to_string(move.target));
}

BoardPicture PlayedLevelTest::GamePicture() {
    const Level& level = *LoadedLevel(SCENE);
    BoardPicture picture;
    for (const engine::Ref<StackPosition>& plate : level.stackPositions) {
        auto& layers = picture.plates.emplace_back();
        for (const engine::Ref<StackLayer>& layer : plate->GetStackLayers()) {
            // A layer's id is its index in the level's list, which has to agree with the ids of
            // the rules core. A layer not in the list gets the list's size, an id no listed layer
            // has.
            const auto listed = std::find(level.stackLayers.begin(), level.stackLayers.end(), layer);
            layers.push_back({static_cast<std::int32_t>(listed - level.stackLayers.begin()), layer->layerID,
                              layer->stackLayerUpgrade, layer->stackLayerType, layer->currentStackOrder,
                              layer->lockAmount, layer->beeNumber, layer->canBePicked,
                              layer->isFinishedStack});
        }
    }
    picture.currentSteps = level.currentSteps;
    picture.matchingListsCount = level.matchingListsCount;
    picture.won = gameManager->currentState == GameManager::GameState::Win;
    picture.lost = gameManager->currentState == GameManager::GameState::Lose;
    return picture;
}

}  // namespace tools_testing
