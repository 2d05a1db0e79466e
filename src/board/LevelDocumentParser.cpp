/*
 * Turns a parsed JSON document into a LevelDescription, stopping with an exception at the first
 * fault. ParseLevelDocument works from the top down: an object is opened through LevelJsonFields,
 * which refuses unknown keys, and its members then go to typed readers or to the reader of the
 * next level down. The path grows on the way, so an error names the exact field. Lists pass
 * through ReadList with a limit and an element reader. Order matters twice: target ids are checked
 * once the level type is known, and tutorial references once the plates are read.
 */
#include "board/LevelDocumentParser.h"

#include <array>
#include <limits>
#include <set>
#include <type_traits>

#include "board/LevelJsonFields.h"
#include "board/LevelLimits.h"

namespace {

using nlohmann::json;

// The values an int32 field takes: all of them, unless its entry below narrows them.
struct IntRange {
    // IntRange is passed as a template argument of ReadLayerField, so its members must stay public
    // and constant-evaluable. Both bounds are inclusive.
    std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    std::int32_t highest = std::numeric_limits<std::int32_t>::max();
};

// Picks the reader from the field's C++ type at compile time. The range matters for int32 fields
// alone; a field that is neither bool, int32 nor a named enumeration does not compile here.
template <class T>
T ReadValue(const json& value, const std::string& path, IntRange range) {
    if constexpr (std::is_same_v<T, bool>) {
        return ReadBool(value, path);
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return ReadInt32(value, path, range.lowest, range.highest);
    } else {
        return ReadEnum<T>(value, path);
    }
}

// Reads the value of one layer field into the description.
template <auto MEMBER, IntRange RANGE = IntRange{}>
void ReadLayerField(const json& value, const std::string& path, LayerDescription& layer) {
    using Value = std::remove_cvref_t<decltype(layer.*MEMBER)>;
    // The member pointer is a template argument, so each field gets its own function with one
    // common signature, which lets LAYER_FIELDS hold them side by side.
    layer.*MEMBER = ReadValue<Value>(value, path, RANGE);
}

// Ties a JSON key to the function that reads its value into the matching LayerDescription member.
struct LayerFieldEntry {
    std::string_view key;
    void (*read)(const json&, const std::string&, LayerDescription&);
};

// The optional layer fields, under their own names.
constexpr std::array LAYER_FIELDS{
    LayerFieldEntry{"stackLayerType", &ReadLayerField<&LayerDescription::stackLayerType>},
    LayerFieldEntry{"stackLayerUpgrade", &ReadLayerField<&LayerDescription::stackLayerUpgrade>},
    LayerFieldEntry{"isMainLock", &ReadLayerField<&LayerDescription::isMainLock>},
    LayerFieldEntry{"lockType", &ReadLayerField<&LayerDescription::lockType>},
    LayerFieldEntry{"lockTypeSecondary", &ReadLayerField<&LayerDescription::lockTypeSecondary>},
    LayerFieldEntry{"lockColor1", &ReadLayerField<&LayerDescription::lockColor1>},
    LayerFieldEntry{"lockColor2", &ReadLayerField<&LayerDescription::lockColor2>},
    LayerFieldEntry{"lockID_1", &ReadLayerField<&LayerDescription::lockID_1>},
    LayerFieldEntry{"lockID_2", &ReadLayerField<&LayerDescription::lockID_2>},
    LayerFieldEntry{"lockAmount",
                    &ReadLayerField<&LayerDescription::lockAmount, IntRange{0, MAX_LOCK_AMOUNT}>},
    LayerFieldEntry{"showBeeNumber", &ReadLayerField<&LayerDescription::showBeeNumber>},
    LayerFieldEntry{"beeNumber", &ReadLayerField<&LayerDescription::beeNumber, IntRange{0, MAX_BEE_NUMBER}>},
    LayerFieldEntry{"hasKey", &ReadLayerField<&LayerDescription::hasKey>},
    LayerFieldEntry{"keyColor", &ReadLayerField<&LayerDescription::keyColor>},
    LayerFieldEntry{"keyID", &ReadLayerField<&LayerDescription::keyID>},
    LayerFieldEntry{"isWiggle", &ReadLayerField<&LayerDescription::isWiggle>},
    LayerFieldEntry{"colliderEnabled", &ReadLayerField<&LayerDescription::colliderEnabled>},
};

// These two keys stay out of LAYER_FIELDS: the colour is required, while the table holds optional
// fields, and tutorialID is a std::optional, a type ReadValue has no branch for. ReadLayer handles
// both by hand.
constexpr std::string_view LAYER_COLOR_KEY = "stackLayerColorType";
constexpr std::string_view TUTORIAL_ID_KEY = "tutorialID";

// Built from LAYER_FIELDS at compile time, so a field added to the table is accepted as a key
// without a second list to maintain. The 17 table keys fill indices 0 to 16, the two special keys
// 17 and 18.
constexpr auto LAYER_KEYS = [] {
    std::array<std::string_view, LAYER_FIELDS.size() + 2> keys{};
    for (std::size_t i = 0; i < LAYER_FIELDS.size(); ++i) {
        keys[i] = LAYER_FIELDS[i].key;
    }
    // The two places after the table keys are the "+ 2" in the array size; another hand-read key
    // needs that number raised as well.
    keys[LAYER_FIELDS.size()] = LAYER_COLOR_KEY;
    keys[LAYER_FIELDS.size() + 1] = TUTORIAL_ID_KEY;
    return keys;
}();
// The key lists below hold required and optional keys alike, since a key missing from its list is
// refused as unknown. Which ones are required is decided by the Require calls in the readers.
constexpr std::array<std::string_view, 5> LEVEL_KEYS{"name", "levelSO", "stackWinAmount", "stackPositions",
                                                     "levelTutorialController"};
constexpr std::array<std::string_view, 3> LEVEL_SO_KEYS{"levelTargets", "maximumAllowedSteps",
                                                        "currentLevelType"};
constexpr std::array<std::string_view, 3> TARGET_KEYS{"targetID", "stackLayerColorType",
                                                      "stackLayerUpgrades"};
constexpr std::array<std::string_view, 3> PLATE_KEYS{"stackLayers", "mergeEnabled", "position"};
// The position of a key here is the index of its list in LevelDescription::tutorialLayers:
// "layers1" fills list 0, "layers4" list 3.
constexpr std::array<std::string_view, TUTORIAL_LAYER_LISTS> TUTORIAL_KEYS{"layers1", "layers2", "layers3",
                                                                           "layers4"};

// Leaves a target with at least one layer and at least one upgrade per layer, whether or not the
// document lists upgrades.
LevelTarget ReadTarget(const json& value, const std::string& path) {
    const LevelJsonFields fields(value, path, TARGET_KEYS);
    LevelTarget target;
    target.targetID = ReadInt32(fields.Require("targetID"), fields.PathOf("targetID"), 0, MAX_TARGET_ID);
    const std::string colorsPath = fields.PathOf("stackLayerColorType");
    target.stackLayerColorType = ReadList<ColorType>(fields.Require("stackLayerColorType"), colorsPath,
                                                     MAX_TARGET_LAYERS, ReadEnum<ColorType>);
    if (target.stackLayerColorType.empty()) {
        throw LevelFileError(colorsPath, "a target needs at least one layer");
    }
    if (const json* upgrades = fields.Find("stackLayerUpgrades")) {
        const std::string upgradesPath = fields.PathOf("stackLayerUpgrades");
        target.stackLayerUpgrades = ReadList<StackLayerUpgrade>(*upgrades, upgradesPath, MAX_TARGET_UPGRADES,
                                                                ReadEnum<StackLayerUpgrade>);
        // Only too few entries are refused. With 3 layers, 2 upgrades throw, while 4 are kept as
        // they are if MAX_TARGET_UPGRADES allows them, so the two lists may differ in length.
        if (target.stackLayerUpgrades.size() < target.stackLayerColorType.size()) {
            throw LevelFileError(upgradesPath, std::to_string(target.stackLayerUpgrades.size()) +
                                                   " entries for " +
                                                   std::to_string(target.stackLayerColorType.size()) +
                                                   " layers; give one per layer");
        }
    } else {
        // Without the key, one Default per layer keeps the promise that a layer index is also
        // valid in the upgrade list.
        target.stackLayerUpgrades.assign(target.stackLayerColorType.size(), StackLayerUpgrade::Default);
    }
    return target;
}

// The orders panel finds a target's card by its id, and an Ordered level takes its targets in id order, one
// finished cake after the other: ids are unique, and an Ordered level's run 0, 1, ... n-1.
void CheckTargetIDs(const LevelSO& levelSO, const std::string& targetsPath) {
    const std::size_t count = levelSO.levelTargets.size();
    std::set<std::int32_t> seen;
    for (std::size_t i = 0; i < count; ++i) {
        const std::int32_t id = levelSO.levelTargets[i].targetID;
        const std::string path = ElementPath(targetsPath, i) + ".targetID";
        // insert reports false in second when the id was already there, so the error lands on the
        // later of two equal ids.
        if (!seen.insert(id).second) {
            throw LevelFileError(path,
                                 std::to_string(id) + " is the id of another target too; ids must be unique");
        }
        // Unique ids that are all below count must be exactly 0 to count-1, so no separate search
        // for gaps is needed. With 3 targets, ids 2, 0, 1 pass in that listed order, while 0, 1, 3
        // fail at 3. The cast keeps the value because ReadTarget has already refused negative ids.
        if (levelSO.currentLevelType == LevelType::Ordered && static_cast<std::size_t>(id) >= count) {
            throw LevelFileError(path, std::to_string(id) + " is out of order: the " + std::to_string(count) +
                                           " targets of an Ordered level are numbered 0 to " +
                                           std::to_string(count - 1) + ", the order they are finished in");
        }
    }
}

// Reads the targets, the step budget and the optional type, then runs the checks that need more
// than one of them.
LevelSO ReadLevelSO(const json& value, const std::string& path) {
    const LevelJsonFields fields(value, path, LEVEL_SO_KEYS);
    LevelSO levelSO;
    const std::string targetsPath = fields.PathOf("levelTargets");
    levelSO.levelTargets =
        ReadList<LevelTarget>(fields.Require("levelTargets"), targetsPath, MAX_LEVEL_TARGETS, ReadTarget);
    if (levelSO.levelTargets.empty()) {
        throw LevelFileError(targetsPath, "a level needs at least one target");
    }
    levelSO.maximumAllowedSteps =
        ReadInt32(fields.Require("maximumAllowedSteps"), fields.PathOf("maximumAllowedSteps"), 1, MAX_STEPS);
    // An absent type leaves the value a new LevelSO starts with.
    if (const json* type = fields.Find("currentLevelType")) {
        levelSO.currentLevelType = ReadEnum<LevelType>(*type, fields.PathOf("currentLevelType"));
    }
    // Must follow the reading of currentLevelType, because the rule on id order applies to Ordered
    // levels only.
    CheckTargetIDs(levelSO, targetsPath);
    // Runs last, when the target ids have been checked and each target has its upgrades.
    levelSO.Validate();
    return levelSO;
}

// Starts from a default LayerDescription and overwrites just the fields the document holds, so the
// defaults in that struct are the defaults of the file format.
LayerDescription ReadLayer(const json& value, const std::string& path) {
    const LevelJsonFields fields(value, path, LAYER_KEYS);
    LayerDescription layer;
    layer.stackLayerColorType =
        ReadEnum<ColorType>(fields.Require(LAYER_COLOR_KEY), fields.PathOf(LAYER_COLOR_KEY));
    // Walks the table rather than the document. Unknown keys were already refused by the
    // constructor of fields, and with several bad values the first in table order is the one
    // reported.
    for (const LayerFieldEntry& entry : LAYER_FIELDS) {
        if (const json* field = fields.Find(entry.key)) {
            entry.read(*field, fields.PathOf(entry.key), layer);
        }
    }
    // Any int32 is accepted as an id; a layer without the key keeps an empty optional, which stays
    // distinct from id 0.
    if (const json* tutorial = fields.Find(TUTORIAL_ID_KEY)) {
        layer.tutorialID = ReadInt32(*tutorial, fields.PathOf(TUTORIAL_ID_KEY));
    }
    return layer;
}

// The second number is the z on the table, though it is stored in the y of the vec2.
glm::vec2 ReadTablePosition(const json& value, const std::string& path) {
    const json& pair = ReadArray(value, path);
    if (pair.size() != 2) {
        throw LevelFileError(path, "expected [x, z], got " + std::to_string(pair.size()) + " numbers");
    }
    return {ReadFloat(pair[0], ElementPath(path, 0)), ReadFloat(pair[1], ElementPath(path, 1))};
}

// No key of a plate is required: an empty object gives a plate without layers, with merging
// enabled and no position of its own.
PlateDescription ReadPlate(const json& value, const std::string& path) {
    const LevelJsonFields fields(value, path, PLATE_KEYS);
    PlateDescription plate;
    if (const json* layers = fields.Find("stackLayers")) {
        plate.stackLayers =
            ReadList<LayerDescription>(*layers, fields.PathOf("stackLayers"), MAX_PLATE_LAYERS, ReadLayer);
    }
    if (const json* merge = fields.Find("mergeEnabled")) {
        plate.mergeEnabled = ReadBool(*merge, fields.PathOf("mergeEnabled"));
    }
    if (const json* position = fields.Find("position")) {
        plate.position = ReadTablePosition(*position, fields.PathOf("position"));
    }
    return plate;
}

// The index of a plate in this list is the plate number that tutorial references use.
std::vector<PlateDescription> ReadPlates(const json& value, const std::string& path) {
    std::vector<PlateDescription> plates =
        ReadList<PlateDescription>(value, path, MAX_STACK_POSITIONS, ReadPlate);
    if (plates.empty()) {
        throw LevelFileError(path, "a level needs at least one plate");
    }
    return plates;
}

// Resolves a pair against the plates already read, so a returned reference always names an
// existing layer.
TutorialLayerReference ReadTutorialReference(const json& value, const std::string& path,
                                             const std::vector<PlateDescription>& plates) {
    const json& pair = ReadArray(value, path);
    if (pair.size() != 2) {
        throw LevelFileError(
            path, "expected [plate, stack order], got " + std::to_string(pair.size()) + " numbers");
    }
    // Braced initialisation evaluates left to right, so a fault in the plate number is reported
    // before one in the order.
    const TutorialLayerReference reference{ReadInt32(pair[0], ElementPath(path, 0)),
                                           ReadInt32(pair[1], ElementPath(path, 1))};
    if (reference.plate < 0 || static_cast<std::size_t>(reference.plate) >= plates.size()) {
        throw LevelFileError(path, "no plate " + std::to_string(reference.plate) + " (the level has " +
                                       std::to_string(plates.size()) + ")");
    }
    // Indexing is valid only after the plate check above.
    const std::size_t layerCount = plates[static_cast<std::size_t>(reference.plate)].stackLayers.size();
    // Plates count from 0 but stack orders from 1: on a plate with 3 layers, orders 1 to 3 pass
    // while 0 and 4 throw. On an empty plate no order passes.
    if (reference.order < 1 || static_cast<std::size_t>(reference.order) > layerCount) {
        throw LevelFileError(path, "no layer of stack order " + std::to_string(reference.order) +
                                       " on plate " + std::to_string(reference.plate) + " (it holds " +
                                       std::to_string(layerCount) + ")");
    }
    return reference;
}

// A list whose key is absent stays empty, so an empty object still yields four empty lists, unlike
// a level without a tutorial, which has no array at all.
std::array<std::vector<TutorialLayerReference>, TUTORIAL_LAYER_LISTS> ReadTutorialLayers(
    const json& value, const std::string& path, const std::vector<PlateDescription>& plates) {
    const LevelJsonFields fields(value, path, TUTORIAL_KEYS);
    std::array<std::vector<TutorialLayerReference>, TUTORIAL_LAYER_LISTS> lists;
    for (std::size_t i = 0; i < TUTORIAL_LAYER_LISTS; ++i) {
        if (const json* list = fields.Find(TUTORIAL_KEYS[i])) {
            lists[i] =
                ReadList<TutorialLayerReference>(*list, fields.PathOf(TUTORIAL_KEYS[i]), MAX_TUTORIAL_LAYERS,
                                                 [&plates](const json& each, const std::string& eachPath) {
                                                     // ReadList passes an element and its path only, so
                                                     // the lambda supplies the plates. Capturing them by
                                                     // reference is enough because ReadList finishes
                                                     // before the lambda goes away.
                                                     return ReadTutorialReference(each, eachPath, plates);
                                                 });
        }
    }
    return lists;
}

}  // namespace

// The empty path given to fields makes top-level errors start with the bare key, such as
// "levelSO".
LevelDescription ParseLevelDocument(const json& document, std::string_view sceneName) {
    const LevelJsonFields fields(document, "", LEVEL_KEYS);
    LevelDescription level;
    level.name = ReadString(fields.Require("name"), "name");
    // For a level read from a file, sceneName is the file name without its extension, so a copied
    // or renamed file is refused until its name field matches.
    if (level.name != sceneName) {
        throw LevelFileError("name", "\"" + level.name +
                                         "\" does not match the file, which must hold the scene \"" +
                                         std::string(sceneName) + "\"");
    }
    level.levelSO = ReadLevelSO(fields.Require("levelSO"), "levelSO");
    level.stackWinAmount = ReadInt32(fields.Require("stackWinAmount"), "stackWinAmount", 1, MAX_WIN_AMOUNT);
    // Must come before the tutorial, whose references are checked against the number of plates and
    // the layers on each.
    level.stackPositions = ReadPlates(fields.Require("stackPositions"), "stackPositions");
    if (const json* tutorial = fields.Find("levelTutorialController")) {
        level.tutorialLayers = ReadTutorialLayers(*tutorial, "levelTutorialController", level.stackPositions);
    }
    return level;
}
