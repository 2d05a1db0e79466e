/*
 * Checks how the game adapts to the shape of the screen, from the bare arithmetic of the aspect
 * fit up to a running level measured in screen pixels. The arithmetic and the sprite orders need
 * no running game and work from tables of cases. The other tests set the screen's size and safe
 * area, boot a level of ten plates and compare the rectangle of the projected board with those of
 * the counters and buttons. Whatever is changed after the boot takes effect as frames are stepped,
 * so each such test steps the engine before it measures again.
 */
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Canvas.h"
#include "engine/core/CanvasScaler.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/core/UiImage.h"
#include "flow/AspectFit.h"
#include "flow/BoardFraming.h"
#include "flow/CameraCanvasScaler.h"
#include "flow/CameraSystem.h"
#include "flow/ImageFade.h"
#include "flow/ScreenLayout.h"
#include "flow/ScreenTestKit.h"
#include "flow/VirtualCamera.h"
#include "flow/iPhoneXSetup.h"
#include "support/CaseName.h"
#include "tutorial/BannerWhiteSpaceHandler.h"
#include "tutorial/SpriteOrderSetter.h"

namespace flow_testing {
namespace {

// The screen's size and the settings go in; the last three fields are the expected result. The
// aspect is height over width, clamped to the range in the settings: 2400 / 1080 is 2.22 and comes
// out as 1.8.
struct FitCase {
    const char* name;
    float width;
    float height;
    AspectFit::Settings settings;
    float aspect;
    float sensorWidth;
    float match;
};

class AspectFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(AspectFitTest, BlendsTheSensorWidthAndTheMatchAcrossTheAspectRange) {
    const FitCase& c = GetParam();
    const AspectFit::Result fit = AspectFit::Compute(c.settings, c.width, c.height);
    // Looser than float precision because the table holds rounded values, such as 1.3333 for 2048
    // / 1536.
    EXPECT_NEAR(fit.aspect, c.aspect, 1e-4f);
    EXPECT_NEAR(fit.sensorWidth, c.sensorWidth, 1e-3f);
    EXPECT_NEAR(fit.match, c.match, 1e-3f);
}

// With these bounds t = (aspect - 1.3) / 0.5 and c = 1 - t. On the tall side the sensor width runs
// from 0.75 to 1.3 and the match from 0 to 0.9 as c grows, so 1.6 with c = 0.4 gives 0.97 and
// 0.36. On the short side the sensor width runs from 1.3 to 2.5, so c = 0.933 gives 2.42.
constexpr AspectFit::Settings DEFAULTS{};
// Equal bounds leave a range of zero to divide by. The values 1.5 and 1.7 lie on either side of
// 1.6, so this case is tried with the short blend and the tall one.
constexpr AspectFit::Settings ONE_ASPECT{.minAspect = 1.5f, .maxAspect = 1.5f};
constexpr AspectFit::Settings TALL_ONE_ASPECT{.minAspect = 1.7f, .maxAspect = 1.7f};
// On a tall screen c is 0, so the blend yields the lower match itself, -0.5, which must come out
// as 0.
constexpr AspectFit::Settings BELOW_ZERO{.minMatch = -0.5f};

INSTANTIATE_TEST_SUITE_P(
    Screens, AspectFitTest,
    ::testing::Values(
        // Clamped to the tall end: c = 0.
        FitCase{"tall_phone", 1080, 2400, DEFAULTS, 1.8f, 0.75f, 0.0f},
        FitCase{"nine_by_twentyone", 1080, 2520, DEFAULTS, 1.8f, 0.75f, 0.0f},
        // 16:9: t = 0.956, c = 0.044.
        FitCase{"nine_by_sixteen", 1080, 1920, DEFAULTS, 1.7778f, 0.77444f, 0.04f},
        // Exactly 1.6 blends as a tall screen: c = 0.4.
        FitCase{"ratio_one_point_six", 1000, 1600, DEFAULTS, 1.6f, 0.97f, 0.36f},
        // t = 0.067, c = 0.933: sensor 2.42, and the match, 2.39 as blended, clamped to 1.
        FitCase{"three_by_four", 1536, 2048, DEFAULTS, 1.3333f, 2.42f, 1.0f},
        // Clamped to the short end: c = 1.
        FitCase{"square", 1080, 1080, DEFAULTS, 1.3f, 2.5f, 1.0f},
        FitCase{"landscape", 1920, 1080, DEFAULTS, 1.3f, 2.5f, 1.0f},
        // Equal bounds: t = 0 and c = 1 whatever the screen.
        FitCase{"one_aspect_short", 1080, 2400, ONE_ASPECT, 1.5f, 2.5f, 1.0f},
        FitCase{"one_aspect_tall", 1080, 1080, TALL_ONE_ASPECT, 1.7f, 1.3f, 0.9f},
        // A match blended below 0 is clamped too.
        FitCase{"match_below_zero", 1080, 2400, BELOW_ZERO, 1.8f, 0.75f, 0.0f}),
    engine::testing::ByCaseName());

// The game on a screen of a given size, played on a board of ten plates.
class ScreenFittingTest : public ScreenTest {
  protected:
    // Boots without BootToLobby, because the level and the banner setting differ from the usual
    // ones. The insets are in pixels and the safe area is measured from the bottom edge: 1170 by
    // 2532 with insets of 141 and 102 gives an area that starts at y = 102 and is 2289 high.
    void BootOn(int width, int height, int topInset = 0, int bottomInset = 0) {
        // The screen is set before the boot, so the scenes come up on it and not on another size
        // that is then changed.
        engine.screen().SetSize(width, height);
        engine.screen().SetSafeArea({0.0f, static_cast<float>(bottomInset), static_cast<float>(width),
                                     static_cast<float>(height - topInset - bottomInset)});
        MainSettings settings = FlowSettings();
        settings.levelNames = {"TenPlates"};
        // The banner lies along the bottom, over the white space.
        settings.ads.placements.banner = true;
        // The same settings object goes to the scenes and to the level folder, so both work from
        // one set of values.
        auto gameplay = std::make_shared<const GameplaySettingsSO>();
        GameScenes::Register(
            engine, std::make_shared<const MainSettings>(std::move(settings)), gameplay,
            GameScenes::LevelFolder(std::filesystem::path(TORTE_TEST_DATA_DIR) / "e2e", gameplay));
        GameScenes::Boot(engine);
        ASSERT_TRUE(StepUntil([this] { return LobbyIsUp(); }, BOOT_TIMEOUT)) << "the lobby never came up";
    }

    // The in-play screen, its fade cleared.
    void PlayOn(int width, int height, int topInset = 0, int bottomInset = 0) {
        BootOn(width, height, topInset, bottomInset);
        StartPlaying();
        runner.Advance(PLAY_SETTLE);
    }

    // Returns a value, so it can only use EXPECT: a board behind the camera is reported here and
    // the caller goes on with an empty rectangle.
    engine::Rect Board() {
        const std::optional<engine::Rect> board =
            ScreenLayout::ProjectedRect(ScreenLayout::BoardPoints(CurrentLevel()), *engine::Camera::main());
        EXPECT_TRUE(board) << "the board is not in front of the camera";
        return board.value_or(engine::Rect{});
    }

    // Half a pixel of slack on each side keeps rounding in the projection and the layout from
    // failing a rectangle that lies on the edge.
    static bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
        constexpr float SLACK = 0.5f;
        return inner.x >= outer.x - SLACK && inner.y >= outer.y - SLACK &&
               inner.xMax() <= outer.xMax() + SLACK && inner.yMax() <= outer.yMax() + SLACK;
    }

    // Strict comparisons, so rectangles that only share an edge do not overlap: one ending at x =
    // 100 and another beginning there are clear of each other.
    static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
    }

    // Prints the left, bottom, right and top edges rather than a size, so two rectangles in a
    // failure message can be compared directly.
    static std::string Text(const engine::Rect& rect) {
        return "[" + std::to_string(rect.x) + ", " + std::to_string(rect.y) + ", " +
               std::to_string(rect.xMax()) + ", " + std::to_string(rect.yMax()) + "]";
    }

    // The board inside the safe area, clear of every counter, the orders and every button, and each of those
    // on the screen.
    void ExpectLaidOut(const std::string& where) {
        // Brings the rectangles up to date first, since a test may just have moved an element or
        // resized the screen.
        engine.ui().UpdateLayout();
        const engine::Rect screen{0.0f, 0.0f, static_cast<float>(engine.screen().width()),
                                  static_cast<float>(engine.screen().height())};
        const engine::Rect board = Board();
        EXPECT_TRUE(Inside(board, engine.screen().safeArea())) << where << ": board " << Text(board);
        const std::vector<ScreenLayout::Element> elements = ScreenLayout::Elements(engine);
        // The loop below can only judge elements that were found. Their names are collected so
        // that a missing counter or button fails as well.
        std::vector<std::string> names;
        for (const ScreenLayout::Element& element : elements) {
            names.push_back(element.name);
            EXPECT_TRUE(Inside(element.rect, screen))
                << where << ": " << element.name << " " << Text(element.rect);
            EXPECT_FALSE(Overlap(element.rect, board))
                << where << ": " << element.name << " " << Text(element.rect) << " over the board "
                << Text(board);
        }
        for (const char* expected :
             {"LevelText", "StepText", MainScreens::REPLAY_BUTTON_NAME, "OrdersWrapper"}) {
            EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end())
                << where << ": " << expected;
        }
    }

    static constexpr double PLAY_SETTLE = 3.5;
};

// The insets come last and default to zero, so a plain screen needs only its name and size.
struct ScreenCase {
    const char* name;
    int width;
    int height;
    int topInset = 0;
    int bottomInset = 0;
};

class ScreenSizeTest : public ScreenFittingTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ScreenSizeTest, TheBoardFillsTheRoomBetweenTheCountersAndTheBannerWhereverTheTableIsTurned) {
    const ScreenCase& c = GetParam();
    PlayOn(c.width, c.height, c.topInset, c.bottomInset);
    ExpectLaidOut("as the level starts");
    const engine::Rect board = Board();
    // The room the listed elements leave free. The larger of the two ratios decides, since a
    // board's shape seldom matches the room's: 60% of the width and 80% of the height gives 0.8
    // and passes.
    const std::optional<engine::Rect> room = ScreenLayout::FreeArea(engine, ScreenLayout::Elements(engine));
    ASSERT_TRUE(room);
    // The board reaches across the room one way or the other: it is framed, not merely kept inside.
    EXPECT_GT(std::max(board.width / room->width, board.height / room->height), 0.75f)
        << "board " << Text(board) << " in " << Text(*room);

    // A quarter turn shows the camera the board from its other side, so a framing worked out only
    // for the starting angle could push it under a counter. A single frame is allowed for the new
    // framing.
    CameraSystem::instance()->GetCameraPivot()->Rotate({0.0f, 1.0f, 0.0f}, 90.0f);
    runner.StepFrame();
    ExpectLaidOut("with the table turned a quarter");
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenSizeTest,
                         ::testing::Values(ScreenCase{"square", 1080, 1080},
                                           ScreenCase{"nine_by_sixteen", 1080, 1920},
                                           ScreenCase{"nine_by_nineteen_and_a_half", 1080, 2340},
                                           ScreenCase{"nine_by_twentyone", 1080, 2520},
                                           ScreenCase{"three_by_four", 1536, 2048},
                                           ScreenCase{"landscape", 1920, 1080},
                                           ScreenCase{"notch_and_home_bar", 1170, 2532, 141, 102}),
                         engine::testing::ByCaseName());

TEST_F(ScreenFittingTest, AResizedWindowFitsTheCanvasesTheCamerasAndTheBoardAgain) {
    PlayOn(1080, 1920);
    const auto* fitter = Screens().gameObject().GetComponent<CameraCanvasScaler>();
    ASSERT_NE(fitter, nullptr);
    // The lambda below loops over the fitted objects, and an empty list would pass without
    // checking anything.
    ASSERT_FALSE(fitter->canvases.empty());
    const auto* setup = CameraSystem::instance()->gameObject().GetComponent<iPhoneXSetup>();
    ASSERT_NE(setup, nullptr);
    ASSERT_EQ(setup->vcams.size(), 2u);
    // The expected pairs are those of the AspectFit table for the same screens: 0.04 and 0.77444
    // for 9:16, then 1 and 2.42 for 3:4. Only the sensor's width is fitted; its height stays at 1.
    const auto fitted = [&](float match, float sensorWidth) {
        for (const engine::Ref<engine::CanvasScaler>& scaler : fitter->canvases) {
            EXPECT_NEAR(scaler->matchWidthOrHeight(), match, 1e-3f) << scaler->gameObject().name();
        }
        for (const engine::Ref<VirtualCamera>& vcam : setup->vcams) {
            EXPECT_NEAR(vcam->sensorSize.x, sensorWidth, 1e-3f) << vcam->gameObject().name();
            EXPECT_EQ(vcam->sensorSize.y, 1.0f);
        }
    };
    fitted(0.04f, 0.77444f);

    engine.screen().SetSize(1536, 2048);
    runner.StepFrame();
    EXPECT_NEAR(fitter->aspect, 1.3333f, 1e-3f);
    fitted(1.0f, 2.42f);
    // The fit is checked after the first frame; the board's framing, which builds on the fitted
    // cameras and canvases, is given a second one.
    runner.StepFrame();
    ExpectLaidOut("a 3:4 window");
}

TEST_F(ScreenFittingTest, ACounterMovedIntoTheBoardsRoomIsFramedAroundWithinAReframe) {
    PlayOn(1080, 1920);
    engine::GameObject* counter = engine.FindGameObject("LevelText");
    ASSERT_NE(counter, nullptr);
    auto* rect = counter->GetComponent<engine::RectTransform>();
    ASSERT_NE(rect, nullptr);
    // Both rectangles are taken before the move, in screen pixels with y pointing up.
    const engine::Rect before = rect->screenRect();
    const engine::Rect board = Board();
    // Down to just above the board's top edge and a little over it, where the board now stands.
    const float drop = (before.y - board.yMax()) + before.height * 0.5f;
    // A counter 60 high whose lower edge is at 1700, over a board that ends at 1500, drops by 200
    // + 30 = 230 and reaches 30 pixels into the board.
    ASSERT_GT(drop, 0.0f);
    // The drop is in pixels but the anchored position is in canvas units, hence the division by
    // the scale factor.
    rect->SetAnchoredPosition(rect->anchoredPosition() -
                              glm::vec2(0.0f, drop / rect->canvas()->scaleFactor()));
    engine.ui().UpdateLayout();
    // Guards the test itself: without a real overlap the final check would pass even if the
    // framing never looked at the counter.
    ASSERT_TRUE(Overlap(rect->screenRect(), Board()))
        << "the counter must reach into the board to be avoided";

    // Twice the interval, so a whole one passes wherever in it the counter was moved.
    runner.Advance(BoardFraming::REFRAME_SECONDS * 2.0);
    ExpectLaidOut("with the level counter moved down");
}

TEST_F(ScreenFittingTest, TheBannersWhiteSpaceFollowsTheBottomInsetOnTheNextFrame) {
    BootOn(1080, 1920);
    BannerWhiteSpaceHandler* handler = BannerWhiteSpaceHandler::instance();
    ASSERT_NE(handler, nullptr);
    // With no bottom inset the strip is just the margin and the gap, both in canvas units.
    const float gap = handler->marginPoints + BannerWhiteSpaceHandler::BANNER_GAP;
    const float scale = handler->myCanvas->scaleFactor();
    EXPECT_FLOAT_EQ(handler->whiteSpaceTransform->sizeDelta().y, gap);

    engine.screen().SetSafeArea({0.0f, 90.0f, 1080.0f, 1700.0f});
    EXPECT_FLOAT_EQ(handler->whiteSpaceTransform->sizeDelta().y, gap) << "not before the next frame";
    runner.StepFrame();
    // The inset of 90 is in pixels and is divided by the canvas scale before the gap is added. The
    // 130 pixels lost at the top play no part.
    EXPECT_FLOAT_EQ(handler->whiteSpaceTransform->sizeDelta().y, 90.0f / scale + gap);
    EXPECT_EQ(handler->lastSafeArea, engine.screen().safeArea());

    // An unchanged safe area leaves the strip alone, even one sized by hand.
    handler->whiteSpaceTransform->SetSizeDelta({0.0f, 7.0f});
    // The height of 7 survives only because the handler compares the safe area with the last one
    // it saw and leaves the strip alone when they match.
    runner.StepFrame();
    EXPECT_FLOAT_EQ(handler->whiteSpaceTransform->sizeDelta().y, 7.0f);

    const engine::Rect area = BannerWhiteSpaceHandler::GetBannerSafeArea(*handler->myCanvas);
    EXPECT_FLOAT_EQ(area.y, (90.0f + gap) / scale);
    EXPECT_FLOAT_EQ(area.width, 1080.0f / scale);
}

TEST_F(ScreenFittingTest, TheLoadingFadeRisesToOpaqueAndFallsBackOverItsDuration) {
    BootOn(1080, 1920);
    ImageFade& fade = *Screens().loadingImageFade;
    fade.fadeDuration = 0.5f;
    const double start = engine.time().unscaledTime();
    fade.FadeImage();
    float peak = 0.0f;
    double peakTime = 0.0;
    // The rise and the fall take 0.5 seconds each, so 1.1 seconds covers both with a little to
    // spare. Unscaled time is used throughout.
    while (engine.time().unscaledTime() < start + 1.1) {
        runner.StepFrame();
        // Strictly greater, so peakTime stays at the first frame that reached the peak even if
        // later frames equal it.
        if (fade.image->color().a > peak) {
            peak = fade.image->color().a;
            peakTime = engine.time().unscaledTime() - start;
        }
    }
    EXPECT_FLOAT_EQ(peak, 1.0f);
    EXPECT_NEAR(peakTime, 0.5, 0.02);
    EXPECT_FLOAT_EQ(fade.image->color().a, 0.0f);
}

// The first order is 5000 minus z with its fraction dropped towards zero: 12.7 counts as 12 and
// gives 4988, while -3.5 counts as -3 and gives 5003. Smaller depths therefore get higher orders.
struct SpriteCase {
    const char* name;
    float z;
    int firstOrder;
};

// Builds its own objects on the bare engine, so no scene has to be booted.
class SpriteOrderTest : public engine::testing::EngineTest,
                        public ::testing::WithParamInterface<SpriteCase> {};

TEST_P(SpriteOrderTest, SpritesTakeOrdersFromTheirDepthAndTheTextsComeAfterThem) {
    const SpriteCase& c = GetParam();
    engine::GameObject& object = Create("Portal");
    // Only z enters the expected orders; x and y are set away from zero so that a mix-up of the
    // axes would show.
    object.transform().SetPosition({3.0f, 1.0f, c.z});
    auto& setter = object.AddComponent<SpriteOrderSetter>();
    for (int i = 0; i < 3; ++i) {
        setter.allSprites.emplace_back(&Create("Sprite", &object).AddComponent<engine::MeshRenderer>());
    }
    engine::GameObject& number = Create("Number", &object);
    // The renderer sits on a child of the number object, so the setter has to look below
    // portalNumber to find it.
    auto& glyph = Create("Glyph", &number).AddComponent<engine::MeshRenderer>();
    setter.portalNumber = number;
    runner.StepFrame();

    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(setter.allSprites[static_cast<std::size_t>(i)]->sortingOrder(), c.firstOrder + i);
    }
    // The three sprites take the first order and the two after it, so the glyph comes next, at +3,
    // above them all.
    EXPECT_EQ(glyph.sortingOrder(), c.firstOrder + 3);
}

INSTANTIATE_TEST_SUITE_P(Depths, SpriteOrderTest,
                         ::testing::Values(SpriteCase{"far", 12.7f, 4988}, SpriteCase{"near", -3.5f, 5003},
                                           SpriteCase{"at_zero", 0.0f, 5000}),
                         engine::testing::ByCaseName());

}  // namespace
}  // namespace flow_testing
