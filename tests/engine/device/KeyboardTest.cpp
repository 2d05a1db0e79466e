/*
 * Checks how queued key presses reach components frame by frame, and how keys map to names and
 * back. A listener component stores what the keyboard reports at each Update, and the test steps
 * the runner and compares the stored frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Component.h"
#include "engine/device/KeyTypes.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// Writes down, every Update, the keys the frame hands it.
class KeyListener final : public Component {
  public:
    // One entry per Update, empty ones included, so the index is the frame number since the
    // component was added.
    std::vector<std::vector<Key>> frames;

  private:
    void Update() override { frames.push_back(engine().keyboard().pressed()); }
};

using KeyboardTest = testing::EngineTest;

// Presses are queued between the first and second step, so they belong to entry 1 in the order
// they were queued. The steps on either side show that nothing arrives early or lingers.
TEST_F(KeyboardTest, APressIsSeenForTheOneFrameAfterItCameInOrder) {
    auto& listener = Create().AddComponent<KeyListener>();
    runner.StepFrame();
    engine.keyboard().QueuePress(Key::Down);
    engine.keyboard().QueuePress(Key::Enter);
    runner.StepFrame();
    runner.StepFrame();
    ASSERT_EQ(listener.frames.size(), 3u);
    EXPECT_TRUE(listener.frames[0].empty());
    EXPECT_EQ(listener.frames[1], (std::vector<Key>{Key::Down, Key::Enter}));
    EXPECT_TRUE(listener.frames[2].empty()) << "a press lasts one frame";
    EXPECT_FALSE(engine.keyboard().WasPressed(Key::Enter));
}

// A round trip through the name must return the same key, which also fails if two keys share a
// name. The list is written by hand, so a new key has to be added here.
TEST(KeyNameTest, EveryKeyIsNamedAndOnlyItsNameFindsIt) {
    for (const Key key :
         {Key::Left, Key::Right, Key::Up, Key::Down, Key::Enter, Key::Space, Key::Escape, Key::Tab}) {
        EXPECT_EQ(KeyNamed(KeyName(key)), key) << KeyName(key);
    }
    EXPECT_FALSE(KeyNamed("enter")) << "names are matched exactly";
    EXPECT_FALSE(KeyNamed("Home"));
    EXPECT_FALSE(KeyNamed(""));
}

}  // namespace
}  // namespace engine
