/*
 * Pins down the number and name mappings of the board's enums and the lists a level derives for
 * its targets. Colour identifiers outside the valid range must throw, while unknown names give an
 * empty result. The level tests look above all at what happens to lists that already hold entries
 * and to a list whose rebuilding fails halfway.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "board/LevelSO.h"
#include "rules/BoardTypes.h"

namespace {

TEST(LayerIdentifierTest, EveryColourMapsToItsValuePlusOneAndBack) {
    for (int value = 0; value < COLOR_TYPE_COUNT; ++value) {
        const auto color = static_cast<ColorType>(value);
        EXPECT_EQ(LayerIDForColor(color), value + 1) << EnumName(color);
        EXPECT_EQ(ColorTypeForLayerID(value + 1), color);
    }
    // Fixed values pin the order of the enum itself: if two colours swapped places, the loop above
    // would still pass.
    EXPECT_EQ(LayerIDForColor(ColorType::Black), 1);
    EXPECT_EQ(LayerIDForColor(ColorType::Red), 10);
    EXPECT_EQ(LayerIDForColor(ColorType::Violet), 13);
}

TEST(LayerIdentifierTest, ValuesOutsideTheThirteenColoursFailLoudly) {
    EXPECT_THROW(LayerIDForColor(static_cast<ColorType>(-1)), std::out_of_range);
    EXPECT_THROW(LayerIDForColor(static_cast<ColorType>(13)), std::out_of_range);
    // 0 and 14 lie just outside the valid identifiers 1 to 13.
    for (const int id : {0, 14, -3}) {
        try {
            ColorTypeForLayerID(id);
            ADD_FAILURE() << "identifier " << id << " was accepted";
        } catch (const std::out_of_range& error) {
            EXPECT_EQ(std::string(error.what()), "No ColorType defined for ID: " + std::to_string(id));
        }
    }
}

// Walks the name table by index, so it needs the enum's values to run from 0 without gaps, in the
// order of the table. The value one past the end must give an empty name.
template <class E>
void ExpectNamesRoundTrip() {
    for (std::size_t i = 0; i < EnumNames<E>::names.size(); ++i) {
        const auto value = static_cast<E>(i);
        EXPECT_EQ(EnumFromName<E>(EnumName(value)), value) << EnumName(value);
    }
    EXPECT_EQ(EnumName(static_cast<E>(EnumNames<E>::names.size())), "");
}

TEST(EnumNameTest, NamesRoundTripAndUnknownNamesAreRefused) {
    ExpectNamesRoundTrip<ColorType>();
    ExpectNamesRoundTrip<StackLayerType>();
    ExpectNamesRoundTrip<LockType>();
    ExpectNamesRoundTrip<StackLayerUpgrade>();
    ExpectNamesRoundTrip<LevelType>();
    EXPECT_EQ(EnumName(ColorType::BlueLight), "BlueLight");
    EXPECT_EQ(EnumName(LockType::TreeLayers), "TreeLayers");
    EXPECT_EQ(EnumFromName<ColorType>("red"), std::nullopt) << "names match exactly";
    EXPECT_EQ(EnumFromName<ColorType>("Teal"), std::nullopt);
    EXPECT_EQ(EnumFromName<StackLayerType>(""), std::nullopt);
}

LevelTarget Target(std::vector<ColorType> colors) {
    LevelTarget target;
    target.stackLayerColorType = std::move(colors);
    return target;
}

TEST(LevelSOTest, ValidateDerivesIdentifiersTopLayerFirst) {
    LevelSO level;
    level.levelTargets = {Target({ColorType::Red, ColorType::Blue}),
                          Target({ColorType::Black, ColorType::Violet})};
    // Old entries that Validate has to replace rather than add to: the three 7s give way to 10 for
    // Red and 2 for Blue.
    level.levelTargets[0].cakeIDs = {7, 7, 7};

    level.Validate();

    EXPECT_EQ(level.levelTargets[0].cakeIDs, (std::vector<std::int32_t>{10, 2}));
    EXPECT_EQ(level.levelTargets[1].cakeIDs, (std::vector<std::int32_t>{1, 13}));
}

TEST(LevelSOTest, ABadColourStopsValidateWithTheTargetPartlyRebuilt) {
    LevelSO level;
    level.levelTargets = {Target({ColorType::Red, static_cast<ColorType>(13), ColorType::Blue})};

    EXPECT_THROW(level.Validate(), std::out_of_range);
    // Red's 10 was written before the second colour threw, and Blue was not reached: Validate
    // fills the list as it goes and does not restore the old one.
    EXPECT_EQ(level.levelTargets[0].cakeIDs, (std::vector<std::int32_t>{10}));
}

TEST(LevelSOTest, CreatingTheUpgradesListTwiceDoublesIt) {
    LevelSO level;
    level.levelTargets = {Target({ColorType::Red, ColorType::Blue, ColorType::Green}),
                          Target({ColorType::Pink})};

    level.CreateStackLayerUpgradesList();
    EXPECT_EQ(level.levelTargets[0].stackLayerUpgrades,
              std::vector<StackLayerUpgrade>(3, StackLayerUpgrade::Default));
    EXPECT_EQ(level.levelTargets[1].stackLayerUpgrades.size(), 1u);

    level.levelTargets[0].stackLayerUpgrades[1] = StackLayerUpgrade::Candies;
    // Each call appends one default entry per colour without clearing the list, so three colours
    // give 3 entries and then 6, with the changed one still at index 1.
    level.CreateStackLayerUpgradesList();
    ASSERT_EQ(level.levelTargets[0].stackLayerUpgrades.size(), 6u);
    EXPECT_EQ(level.levelTargets[0].stackLayerUpgrades[1], StackLayerUpgrade::Candies) << "entries are kept";
}

}  // namespace
