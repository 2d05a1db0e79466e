/*
 * Checks that lookups by type, on one object and across the engine, stay right while components
 * and objects are added, hidden and destroyed, and that per-frame hooks run wherever in a class
 * hierarchy they are overridden. The same questions are asked again after each change, so an
 * answer kept from before it would show as a wrong pointer or a wrong list. Expected lists follow
 * the order in which the components were added.
 */
#include <string>
#include <vector>

#include "support/EngineTest.h"

namespace engine::testing {
namespace {

// A second base that is not a component, so that finding by it is a cast across.
class Labelled {
  public:
    virtual ~Labelled() = default;
    virtual std::string Label() const = 0;
};

class Shape : public Component {};
class Round final : public Shape, public Labelled {
  public:
    std::string Label() const override { return "round"; }
};
class Square final : public Shape {};

TEST(ComponentIndexTest, ObjectFindsByEveryTypeAsComponentsComeAndGo) {
    Engine engine;
    GameObject& object = engine.CreateGameObject("object");
    auto& first = object.AddComponent<Round>();
    // The index of each type is made here, before the others are added.
    EXPECT_EQ(object.GetComponent<Round>(), &first);
    // A miss is asked for on purpose: the same question must find the square once one is added.
    EXPECT_EQ(object.GetComponent<Square>(), nullptr);
    EXPECT_EQ(object.GetComponents<Shape>(), std::vector<Shape*>{&first});
    ASSERT_NE(object.GetComponent<Labelled>(), nullptr);
    EXPECT_EQ(object.GetComponent<Labelled>()->Label(), "round");

    auto& square = object.AddComponent<Square>();
    auto& second = object.AddComponent<Round>();
    EXPECT_EQ(object.GetComponent<Square>(), &square);
    EXPECT_EQ(object.GetComponents<Shape>(), (std::vector<Shape*>{&first, &square, &second}));
    // Labelled is the second base of Round, so its pointer is in general not the address of the
    // component; the lookup has to convert each match, and the square drops out for lacking that
    // base.
    EXPECT_EQ(object.GetComponents<Labelled>(), (std::vector<Labelled*>{&first, &second}));

    engine.DestroyImmediate(first);
    EXPECT_EQ(object.GetComponent<Round>(), &second);
    EXPECT_EQ(object.GetComponents<Shape>(), (std::vector<Shape*>{&square, &second}));
    // Unlike the immediate call above, this one only takes effect during the step that follows.
    engine.Destroy(square);
    engine.Step(0.01);
    EXPECT_EQ(object.GetComponent<Square>(), nullptr);
    EXPECT_EQ(object.GetComponents<Labelled>(), std::vector<Labelled*>{&second});
}

TEST(ComponentIndexTest, EngineFindsByTypeAcrossObjectsAsTheyComeAndGo) {
    Engine engine;
    GameObject& hidden = engine.CreateGameObject("hidden");
    auto& hiddenRound = hidden.AddComponent<Round>();
    hidden.SetActive(false);
    EXPECT_EQ(engine.FindObjectsOfType<Labelled>(), std::vector<Labelled*>{});
    EXPECT_EQ(engine.FindObjectsOfType<Labelled>(true), std::vector<Labelled*>{&hiddenRound});

    GameObject& shown = engine.CreateGameObject("shown");
    auto& shownRound = shown.AddComponent<Round>();
    auto& shownSquare = shown.AddComponent<Square>();
    EXPECT_EQ(engine.FindObjectOfType<Shape>(), &shownRound);
    EXPECT_EQ(engine.FindObjectsOfType<Shape>(true),
              (std::vector<Shape*>{&hiddenRound, &shownRound, &shownSquare}));

    // Neither object is gone at this point, yet the search finds nothing: one is inactive and the
    // other is waiting for its destruction.
    engine.Destroy(shown);
    EXPECT_EQ(engine.FindObjectOfType<Shape>(), nullptr) << "an object being destroyed is passed over";
    engine.Step(0.01);
    EXPECT_EQ(engine.FindObjectsOfType<Shape>(true), std::vector<Shape*>{&hiddenRound});
    auto& later = engine.CreateGameObject("later").AddComponent<Square>();
    EXPECT_EQ(engine.FindObjectsOfType<Shape>(true), (std::vector<Shape*>{&hiddenRound, &later}));
}

// Counts the per-frame hooks it receives, whichever class of the line their code is in.
struct HookCounts {
    int updates = 0;
    int fixedUpdates = 0;
    int lateUpdates = 0;
};

class UpdatesPrivately : public Component {
  public:
    explicit UpdatesPrivately(HookCounts& counts) : counts_(counts) {}

  protected:
    HookCounts& counts_;

  private:
    // The override is private, but the engine's virtual call still reaches it, also on an object
    // of a derived class.
    void Update() override { ++counts_.updates; }
};
class InheritsItsUpdate final : public UpdatesPrivately {
  public:
    using UpdatesPrivately::UpdatesPrivately;
};
class AddsTheOtherHooks final : public UpdatesPrivately {
  public:
    using UpdatesPrivately::UpdatesPrivately;
    void FixedUpdate() override { ++counts_.fixedUpdates; }

  protected:
    void LateUpdate() override { ++counts_.lateUpdates; }
};

TEST(ComponentIndexTest, EveryHookWithCodeOfItsOwnRunsWhereverInTheClassLineItIs) {
    Engine engine;
    // The counters are declared after the engine and so die before it, which works because no
    // clean-up hook of these components touches them.
    HookCounts inherited;
    HookCounts added;
    GameObject& object = engine.CreateGameObject("object");
    object.AddComponent<InheritsItsUpdate>(inherited);
    object.AddComponent<AddsTheOtherHooks>(added);
    // One step is one frame, hence one Update and one LateUpdate, while its 0.05 seconds are
    // expected to hold two fixed steps at the default rate.
    engine.Step(0.05);
    EXPECT_EQ(inherited.updates, 1);
    EXPECT_EQ(added.updates, 1);
    EXPECT_EQ(added.fixedUpdates, 2);
    EXPECT_EQ(added.lateUpdates, 1);
}

}  // namespace
}  // namespace engine::testing
