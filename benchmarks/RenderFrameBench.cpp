// Whole frames through the GL renderer at a portrait phone's 1080 x 1920 with its normal multisampling,
// drawn offscreen. A frame is timed from the engine step until its picture is finished: one pixel is read
// back, so the GPU's work counts too (on a software rasteriser it is most of the frame).
//
// The cases: the board as a level shows it (a table, ten plates, 140 cake layers of body and icing, 200
// candies, a HUD of 20 images and 10 texts), with its levels of detail; the same board at full detail, every
// layer, plate and the table at its finest; the same board bare, its meshes as the renderer drew them drawn
// again by a minimal loop with no engine (support/BareMeshFrame.h), so that board / bare is what the engine
// and the renderer add to the triangles themselves (the HUD among it); the floor every frame pays (the table,
// the background and one full-screen image at the same size and multisampling); and the board with its
// layers doubled (stacks twice as tall, their tops partly out of view: the mesh_instances counter says how
// many were drawn). After the runs it prints the figures the renderer is held to, and exits with 1 when one
// is missed:
//   board time / floor time    at most 1.5
//   board time / bare time     at most 1.1
//   board picture vs the full-detail one    PSNR at least 45 dB
//   draw calls, 280 vs 140     equal: batching ties the calls to meshes and shading, not to objects.
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/gtc/constants.hpp>
#include <glm/vec3.hpp>

#include "app/CakeShapes.h"
#include "app/TestScene.h"
#include "board/CakePalette.h"
#include "board/StackLayerSettingsSO.h"
#include "engine/base/Log.h"
#include "engine/base/Rotations.h"
#include "engine/core/Camera.h"
#include "engine/core/Canvas.h"
#include "engine/core/CanvasScaler.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/UiImage.h"
#include "engine/graphics/ImageComparison.h"
#include "engine/graphics/SpriteFactory.h"
#include "engine/mesh/LodGroup.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/MeshBuilder.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/platform/null/HeadlessRunner.h"
#include "engine/platform/sdl/OffscreenContext.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/GlUiRenderer.h"
#include "engine/text/FontFinder.h"
#include "engine/ui/Text.h"
#include "support/BareMeshFrame.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Material;
using engine::MeshBuilder;
using engine::MeshRenderer;
using torte::CakeShapes;

constexpr int WIDTH = 1080;
constexpr int HEIGHT = 1920;
constexpr int PLATES = 10;
constexpr int BOARD_LAYERS = 140;
constexpr int CANDIES = 200;
// Frames drawn before timing: the first ones copy meshes, textures and glyphs to the GPU.
constexpr int WARM_UP_FRAMES = 5;
constexpr double MIN_SECONDS_PER_CASE = 2.0;
constexpr double MAX_BOARD_OVER_FLOOR = 1.5;
constexpr double MAX_BOARD_OVER_BARE = 1.1;
constexpr double MIN_DETAIL_PSNR = 45.0;

// One plate in the middle of the table, the others in a ring round it.
constexpr float PLATE_RING_RADIUS = 2.2f;
// Candies not on a stack lie in a ring on the table, outside the plates.
constexpr float CANDY_RING_RADIUS = 3.02f;
constexpr int CANDIES_PER_STACK_TOP = 8;

constexpr float CAMERA_PITCH = -50.0f;
constexpr float CAMERA_YAW = 16.0f;
constexpr float CAMERA_DISTANCE = 11.0f;

constexpr glm::vec3 PLATE_COLOR{0.97f, 0.96f, 0.93f};
constexpr glm::vec4 CHOCOLATE{0.42f, 0.22f, 0.15f, 1.0f};
constexpr glm::vec4 CREAM{1.0f, 0.97f, 0.92f, 0.92f};
constexpr glm::vec4 PANEL{1.0f, 1.0f, 1.0f, 0.85f};
constexpr glm::vec4 BADGE{0.99f, 0.80f, 0.62f, 1.0f};
constexpr std::array<glm::vec4, 5> CANDY_TINTS{{{1.0f, 0.45f, 0.65f, 1.0f},
                                                {1.0f, 0.86f, 0.30f, 1.0f},
                                                {0.40f, 0.70f, 1.0f, 1.0f},
                                                {0.45f, 0.85f, 0.45f, 1.0f},
                                                {1.0f, 1.0f, 1.0f, 1.0f}}};

enum class Scene { Floor, Board };

// How a case draws its scene.
enum class Drawing {
    // Through the engine and its renderer, with levels of detail.
    Engine,
    // The same at full detail.
    FullDetail,
    // What the renderer drew, drawn again by a minimal loop.
    Bare,
};

// What one case drew and how long its frames took.
struct CaseResult {
    double medianSeconds = 0.0;
    int drawCalls = 0;
    long long triangles = 0;
};

// The last run of each case, read by main once every case has run.
struct Results {
    std::optional<CaseResult> floor;
    std::optional<CaseResult> board;
    std::optional<CaseResult> fullDetailBoard;
    std::optional<CaseResult> bareBoard;
    std::optional<CaseResult> doubledBoard;
};

Results& results() {
    static Results all;
    return all;
}

// The offscreen context, a headless engine at the phone's size and the renderer with its UI pass.
class FrameRig {
  public:
    FrameRig() : context_(WIDTH, HEIGHT), runner_(engine_) {
        engine_.log().AddSink(logged_);
        engine_.screen().SetSize(WIDTH, HEIGHT);
        renderer_ = std::make_unique<engine::GlRenderer>(engine_);
        ui_ = std::make_unique<engine::GlUiRenderer>(engine_, *renderer_);
        engine_.SetRenderer(renderer_.get());
    }
    ~FrameRig() {
        engine_.SetRenderer(nullptr);
        ui_.reset();
        renderer_.reset();
        engine_.log().RemoveSink(logged_);
    }
    FrameRig(const FrameRig&) = delete;
    FrameRig& operator=(const FrameRig&) = delete;

    Engine& engine() { return engine_; }
    engine::GlRenderer& renderer() { return *renderer_; }

    // Steps one engine frame and returns once the GPU has finished its picture.
    void DrawFinishedFrame() {
        runner_.StepFrame();
        WaitForPicture();
    }

    static void WaitForPicture() {
        std::array<std::uint8_t, 4> pixel{};
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
        benchmark::DoNotOptimize(pixel);
    }

    // The first warning or error logged so far, if any.
    std::optional<std::string> FirstProblem() const {
        for (const engine::LogEntry& entry : logged_.entries()) {
            if (entry.level != engine::LogLevel::Info) {
                return entry.text;
            }
        }
        return std::nullopt;
    }

  private:
    engine::OffscreenContext context_;
    Engine engine_;
    engine::HeadlessRunner runner_;
    engine::CapturingLogSink logged_;
    std::unique_ptr<engine::GlRenderer> renderer_;
    std::unique_ptr<engine::GlUiRenderer> ui_;
};

engine::Camera& AddCamera(Engine& engine) {
    GameObject& pivot = engine.CreateGameObject("Camera Pivot");
    pivot.transform().SetPosition({0.0f, 1.6f, 0.0f});
    pivot.transform().SetEulerAngles({CAMERA_PITCH, CAMERA_YAW, 0.0f});
    return torte::TestScene::AddViewCamera(engine, pivot, CAMERA_DISTANCE);
}

glm::vec3 PlatePosition(int plate) {
    if (plate == 0) {
        return glm::vec3(0.0f);
    }
    const float angle = glm::two_pi<float>() * static_cast<float>(plate - 1) / static_cast<float>(PLATES - 1);
    return {PLATE_RING_RADIUS * std::sin(angle), 0.0f, PLATE_RING_RADIUS * std::cos(angle)};
}

// Small sweets in four shapes, each shape one mesh and material; the renderers' tints colour them.
class CandyBox {
  public:
    CandyBox() {
        const auto add = [this](const char* name, const MeshBuilder& shape) {
            looks_.push_back({shape.BuildShared(), Material::Create(name, glm::vec4(1.0f),
                                                                    engine::MaterialKind::Lit, 0.8f, 64.0f)});
        };
        add("Candy ball", MeshBuilder::Sphere({.radius = 0.05f, .segments = 10, .rings = 6}));
        add("Candy ring",
            MeshBuilder::Torus(
                {.majorRadius = 0.045f, .minorRadius = 0.018f, .segments = 12, .tubeSegments = 6}));
        add("Sugar cube", MeshBuilder::RoundedBox(
                              {.size = {0.08f, 0.08f, 0.08f}, .cornerRadius = 0.015f, .cornerSegments = 2}));
        add("Sprinkle", MeshBuilder::Capsule({.radius = 0.015f, .height = 0.1f, .segments = 8, .capRings = 3})
                            .Rotate(engine::AngleAxisDegrees({0.0f, 0.0f, 1.0f}, 90.0f)));
    }

    void Add(Engine& engine, GameObject& parent, int index, const glm::vec3& position) const {
        const auto& [mesh, material] = looks_[static_cast<std::size_t>(index) % looks_.size()];
        MeshRenderer& candy = MeshRenderer::AddPart(engine, parent, "Candy", mesh, material);
        candy.transform().SetLocalPosition(position);
        candy.transform().SetLocalEulerAngles({0.0f, 47.0f * static_cast<float>(index), 0.0f});
        candy.SetTint(CANDY_TINTS[static_cast<std::size_t>(index) % CANDY_TINTS.size()]);
    }

  private:
    struct Look {
        std::shared_ptr<const engine::Mesh> mesh;
        std::shared_ptr<const Material> material;
    };
    std::vector<Look> looks_;
};

// Ten plates with their stacks (layers dealt round the plates in turn, colours in turn), candies on every
// stack's top layer and the rest round the table. Each layer is made as the game makes one: an object with
// a body and the icing on it, in the colour's materials. As in the game, a layer in a stack casts no blob
// (it would lie under its plate, which casts its own) and only the top one has the flat of its glaze.
void AddBoard(Engine& engine, int layers) {
    const auto plateMaterial =
        Material::Create("Plate", glm::vec4(PLATE_COLOR, 1.0f), engine::MaterialKind::Lit, 0.6f, 64.0f);
    const auto plateMesh = CakeShapes::Plate();
    const auto body = CakeShapes::LayerBody();
    const auto icing = CakeShapes::LayerIcing();
    const auto icingTop = CakeShapes::LayerIcingTop();
    const StackLayerSettingsSet colors = CreateStackLayerSettingsSet();
    const CandyBox candies;

    std::vector<GameObject*> plates;
    std::vector<GameObject*> stackTops(PLATES, nullptr);
    std::vector<engine::LodGroup*> stackDetails(PLATES, nullptr);
    std::vector<int> stackHeights(PLATES, 0);
    std::vector<std::shared_ptr<const Material>> topGlazes(PLATES);
    for (int i = 0; i < PLATES; ++i) {
        GameObject& plate = engine.CreateGameObject("Plate " + std::to_string(i + 1));
        plate.transform().SetPosition(PlatePosition(i));
        MeshRenderer& dish = plate.AddComponent<MeshRenderer>();
        dish.SetMeshLod(plateMesh, &CakeShapes::AddPlateDetail(plate));
        dish.SetMaterial(plateMaterial);
        dish.SetCastsShadow(true);
        dish.SetShadowRadius(CakeShapes::PLATE_RADIUS * 1.25f);
        plates.push_back(&plate);
    }
    for (int i = 0; i < layers; ++i) {
        const auto stack = static_cast<std::size_t>(i % PLATES);
        const StackLayerSettingsSO& color = *colors[static_cast<std::size_t>(i) % colors.size()];
        GameObject& layer = engine.CreateGameObject("Layer " + std::to_string(i + 1), plates[stack]);
        layer.transform().SetLocalPosition(
            {0.0f,
             CakeShapes::PLATE_WELL_HEIGHT +
                 CakeShapes::LAYER_HEIGHT * static_cast<float>(stackHeights[stack]),
             0.0f});
        layer.transform().SetLocalEulerAngles({0.0f, 37.0f * static_cast<float>(i), 0.0f});
        engine::LodGroup& detail = CakeShapes::AddLayerDetail(layer);
        MeshRenderer::AddPart(engine, layer, "Body", body, color.mainMaterial, detail);
        MeshRenderer::AddPart(engine, layer, "Icing", icing, color.toppingMaterial, detail);
        stackTops[stack] = &layer;
        stackDetails[stack] = &detail;
        topGlazes[stack] = color.toppingMaterial;
        ++stackHeights[stack];
    }
    for (std::size_t stack = 0; stack < stackTops.size(); ++stack) {
        if (stackTops[stack] != nullptr) {
            MeshRenderer::AddPart(engine, *stackTops[stack], "Icing Top", icingTop, topGlazes[stack],
                                  *stackDetails[stack]);
        }
    }

    int candy = 0;
    for (GameObject* top : stackTops) {
        for (int k = 0; k < CANDIES_PER_STACK_TOP && top != nullptr; ++k, ++candy) {
            const float angle = glm::two_pi<float>() * static_cast<float>(k) / CANDIES_PER_STACK_TOP;
            const float radius = CakeShapes::LAYER_RADIUS * 0.6f;
            candies.Add(
                engine, *top, candy,
                {radius * std::sin(angle), CakeShapes::LAYER_HEIGHT + 0.04f, radius * std::cos(angle)});
        }
    }
    const int onTable = CANDIES - candy;
    GameObject& tableCandies = engine.CreateGameObject("Table Candies");
    for (int k = 0; k < onTable; ++k, ++candy) {
        const float angle = glm::two_pi<float>() * static_cast<float>(k) / static_cast<float>(onTable);
        candies.Add(engine, tableCandies, candy,
                    {CANDY_RING_RADIUS * std::sin(angle), 0.05f, CANDY_RING_RADIUS * std::cos(angle)});
    }
}

GameObject& AddOverlayCanvas(Engine& engine) {
    GameObject& canvas = engine.CreateGameObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::CanvasScaler>().SetMatchWidthOrHeight(0.5f);
    return canvas;
}

engine::RectTransform& AddElement(Engine& engine, const std::string& name, GameObject& parent,
                                  const glm::vec2& anchor, const glm::vec2& position, const glm::vec2& size) {
    auto& area = engine::RectTransform::Of(engine.CreateGameObject(name, &parent));
    area.SetAnchors(anchor, anchor);
    area.SetAnchoredPosition(position);
    area.SetSizeDelta(size);
    return area;
}

engine::UiImage& AddImage(Engine& engine, const std::string& name, GameObject& parent,
                          const glm::vec2& anchor, const glm::vec2& position, const glm::vec2& size,
                          engine::Sprite sprite, const glm::vec4& color) {
    auto& image =
        AddElement(engine, name, parent, anchor, position, size).gameObject().AddComponent<engine::UiImage>();
    image.SetSprite(std::move(sprite));
    image.SetType(engine::UiImageType::Sliced);
    image.SetColor(color);
    return image;
}

void AddText(Engine& engine, GameObject& parent, const glm::vec2& anchor, const glm::vec2& position,
             const glm::vec2& size, const std::string& line, float fontSize) {
    auto& text =
        AddElement(engine, "Text", parent, anchor, position, size).gameObject().AddComponent<engine::Text>();
    text.SetText(line);
    text.SetFontSize(fontSize);
    text.SetAlignment(engine::UiAlignment::MiddleCenter);
    text.SetColor(CHOCOLATE);
}

// The in-play HUD: a header with the level, moves, timer and coins, a settings button, four order cards
// each showing three layers and a count, and a hint at the bottom. 20 images, 10 texts.
void AddHud(Engine& engine) {
    engine::SpriteFactory sprites;
    const engine::Sprite panel = sprites.RoundedRect(36.0f);
    const engine::Sprite card =
        sprites.RoundedRectWithBorder(28.0f, 6.0f, {255, 255, 255, 255}, {230, 200, 180, 255});
    const engine::Sprite pill = sprites.Pill(48.0f);
    const engine::Sprite circle = sprites.Circle(60.0f);
    const glm::vec2 top{0.5f, 1.0f};
    const glm::vec2 bottom{0.5f, 0.0f};

    GameObject& canvas = AddOverlayCanvas(engine);
    AddImage(engine, "Header", canvas, top, {0.0f, -130.0f}, {1020.0f, 200.0f}, panel, PANEL);
    AddImage(engine, "Settings", canvas, top, {-430.0f, -130.0f}, {120.0f, 120.0f}, circle, BADGE);
    AddImage(engine, "Coins", canvas, top, {380.0f, -130.0f}, {220.0f, 80.0f}, pill, BADGE);
    AddText(engine, canvas, top, {-120.0f, -95.0f}, {400.0f, 80.0f}, "Level 12", 64.0f);
    AddText(engine, canvas, top, {-120.0f, -170.0f}, {400.0f, 60.0f}, "MOVES 23", 44.0f);
    AddText(engine, canvas, top, {150.0f, -130.0f}, {180.0f, 60.0f}, "01:25", 44.0f);
    AddText(engine, canvas, top, {380.0f, -130.0f}, {200.0f, 60.0f}, "1250", 40.0f);
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 at{-390.0f + 260.0f * static_cast<float>(i), -390.0f};
        AddImage(engine, "Order", canvas, top, at, {240.0f, 260.0f}, card, glm::vec4(1.0f));
        for (int k = 0; k < 3; ++k) {
            const glm::vec4 tint = CakeColorsOf(static_cast<ColorType>((i * 3 + k) % COLOR_TYPE_COUNT)).body;
            AddImage(engine, "Order Layer", canvas, top,
                     at + glm::vec2(0.0f, 60.0f - 44.0f * static_cast<float>(k)), {170.0f, 38.0f}, pill,
                     tint);
        }
        AddText(engine, canvas, top, at + glm::vec2(0.0f, -95.0f), {200.0f, 50.0f},
                std::to_string(i) + " / 3", 40.0f);
    }
    AddImage(engine, "Hint", canvas, bottom, {0.0f, 190.0f}, {760.0f, 110.0f}, pill, CREAM);
    AddText(engine, canvas, bottom, {0.0f, 190.0f}, {720.0f, 90.0f}, "Tap a plate to lift its top layer",
            44.0f);
}

// A dimming veil over the whole screen, as a pause or a popup lays over the board.
void AddFullScreenImage(Engine& engine) {
    GameObject& canvas = AddOverlayCanvas(engine);
    auto& veil = engine::RectTransform::Of(engine.CreateGameObject("Veil", &canvas));
    veil.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    veil.SetSizeDelta({0.0f, 0.0f});
    veil.gameObject().AddComponent<engine::UiImage>().SetColor({0.1f, 0.05f, 0.05f, 0.3f});
}

engine::Camera& BuildScene(Engine& engine, Scene scene, int layers) {
    torte::TestScene::SetUpLook(engine);
    torte::TestScene::AddTable(engine);
    engine::Camera& camera = AddCamera(engine);
    if (scene == Scene::Floor) {
        AddFullScreenImage(engine);
        return camera;
    }
    AddBoard(engine, layers);
    AddHud(engine);
    return camera;
}

// A rig with the scene built and drawn until the GPU has its copies of everything; nothing when the UI font
// is missing, with the reason.
std::optional<std::string> SetUp(FrameRig& rig, Scene scene, int layers, engine::Camera*& camera) {
    const engine::FontLoadResult font = engine::FontFinder::LoadUiFont(engine::FontWeight::Bold, {});
    if (!font.ok()) {
        return "no UI font: " + font.error;
    }
    rig.engine().ui().SetDefaultFont(font.font);
    camera = &BuildScene(rig.engine(), scene, layers);
    for (int i = 0; i < WARM_UP_FRAMES; ++i) {
        rig.DrawFinishedFrame();
    }
    return std::nullopt;
}

double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0.0;
    }
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    if (values.size() % 2 == 1) {
        return *middle;
    }
    return (*middle + *std::max_element(values.begin(), middle)) * 0.5;
}

std::optional<CaseResult> RunCase(benchmark::State& state, Scene scene, int layers, Drawing drawing) {
    FrameRig rig;
    rig.renderer().SetLevelOfDetail(drawing != Drawing::FullDetail);
    engine::Camera* camera = nullptr;
    if (const auto problem = SetUp(rig, scene, layers, camera)) {
        state.SkipWithError(problem->c_str());
        return std::nullopt;
    }
    std::optional<BareMeshFrame> bare;
    if (drawing == Drawing::Bare) {
        bare.emplace(rig.engine(), *camera, WIDTH, HEIGHT, rig.renderer().msaaSamples());
        for (int i = 0; i < WARM_UP_FRAMES; ++i) {
            bare->Draw();
            FrameRig::WaitForPicture();
        }
    }

    std::vector<double> frameSeconds;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (bare) {
            bare->Draw();
            FrameRig::WaitForPicture();
        } else {
            rig.DrawFinishedFrame();
        }
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count());
        frameSeconds.push_back(elapsed.count());
    }
    if (const auto problem = rig.FirstProblem()) {
        state.SkipWithError(problem->c_str());
        return std::nullopt;
    }

    const engine::RenderStats& stats = bare ? bare->stats() : rig.renderer().frameStats();
    const CaseResult result{Median(std::move(frameSeconds)), stats.drawCalls, stats.meshTriangles};
    state.counters["median_ms"] = result.medianSeconds * 1e3;
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["mesh_draw_calls"] = stats.meshDrawCalls;
    state.counters["mesh_instances"] = stats.meshInstances;
    state.counters["triangles"] = static_cast<double>(stats.meshTriangles);
    state.counters["shadows"] = stats.shadows;
    state.counters["msaa"] = rig.renderer().msaaSamples();
    return result;
}

void BM_FloorFrame(benchmark::State& state) {
    results().floor = RunCase(state, Scene::Floor, 0, Drawing::Engine);
}

void BM_BoardFrame(benchmark::State& state) {
    results().board = RunCase(state, Scene::Board, BOARD_LAYERS, Drawing::Engine);
}

void BM_BoardFrameFullDetail(benchmark::State& state) {
    results().fullDetailBoard = RunCase(state, Scene::Board, BOARD_LAYERS, Drawing::FullDetail);
}

void BM_BoardFrameBare(benchmark::State& state) {
    results().bareBoard = RunCase(state, Scene::Board, BOARD_LAYERS, Drawing::Bare);
}

void BM_BoardFrameDoubledLayers(benchmark::State& state) {
    results().doubledBoard = RunCase(state, Scene::Board, 2 * BOARD_LAYERS, Drawing::Engine);
}

// Frames are timed by hand (engine step to finished picture); the CPU column is every thread's, the
// rasteriser's included.
void AsFrameCase(benchmark::internal::Benchmark* bench) {
    bench->UseManualTime()
        ->MeasureProcessCPUTime()
        ->MinTime(MIN_SECONDS_PER_CASE)
        ->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_FloorFrame)->Apply(AsFrameCase);
BENCHMARK(BM_BoardFrame)->Apply(AsFrameCase);
BENCHMARK(BM_BoardFrameFullDetail)->Apply(AsFrameCase);
BENCHMARK(BM_BoardFrameBare)->Apply(AsFrameCase);
BENCHMARK(BM_BoardFrameDoubledLayers)->Apply(AsFrameCase);

// The board's picture with its levels of detail against the same at full detail.
std::optional<double> DetailPsnr() {
    FrameRig rig;
    engine::Camera* camera = nullptr;
    if (SetUp(rig, Scene::Board, BOARD_LAYERS, camera)) {
        return std::nullopt;
    }
    const engine::Image detailed = rig.renderer().ReadFrame();
    rig.renderer().SetLevelOfDetail(false);
    rig.DrawFinishedFrame();
    return engine::PeakSignalToNoise(rig.renderer().ReadFrame(), detailed);
}

// "name: a / b = ratio (at most limit: met)"; false when missed.
bool ReportRatio(const char* name, const CaseResult& a, const CaseResult& b, double limit) {
    const double ratio = a.medianSeconds / b.medianSeconds;
    const bool ok = ratio <= limit;
    std::printf("%s frame time: %.2f ms / %.2f ms = %.2f (at most %.2f: %s)\n", name, a.medianSeconds * 1e3,
                b.medianSeconds * 1e3, ratio, limit, ok ? "met" : "MISSED");
    return ok;
}

// Prints the figures whose cases ran; false when one misses its target.
bool ReportTargets() {
    const Results& all = results();
    bool met = true;
    for (const auto& [name, result] :
         {std::pair{"floor", all.floor}, std::pair{"board", all.board},
          std::pair{"board at full detail", all.fullDetailBoard}, std::pair{"board bare", all.bareBoard}}) {
        if (result) {
            std::printf("%s: %.2f ms, %lld triangles\n", name, result->medianSeconds * 1e3,
                        result->triangles);
        }
    }
    if (all.board && all.floor) {
        met = ReportRatio("board / floor", *all.board, *all.floor, MAX_BOARD_OVER_FLOOR) && met;
    }
    if (all.fullDetailBoard && all.floor) {
        // What the board cost before it had levels of detail, for comparison: no target.
        std::printf("board at full detail / floor frame time: %.2f\n",
                    all.fullDetailBoard->medianSeconds / all.floor->medianSeconds);
    }
    if (all.board && all.bareBoard) {
        met = ReportRatio("board / bare", *all.board, *all.bareBoard, MAX_BOARD_OVER_BARE) && met;
    }
    if (all.board) {
        const std::optional<double> psnr = DetailPsnr();
        const bool ok = psnr && *psnr >= MIN_DETAIL_PSNR;
        std::printf("board picture vs full detail: PSNR %.1f dB (at least %.0f: %s)\n", psnr.value_or(0.0),
                    MIN_DETAIL_PSNR, ok ? "met" : "MISSED");
        met = met && ok;
    }
    if (all.board && all.doubledBoard) {
        const bool ok = all.doubledBoard->drawCalls == all.board->drawCalls;
        std::printf("draw calls, %d layers vs %d: %d vs %d (equal: %s)\n", 2 * BOARD_LAYERS, BOARD_LAYERS,
                    all.doubledBoard->drawCalls, all.board->drawCalls, ok ? "met" : "MISSED");
        met = met && ok;
    }
    return met;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return ReportTargets() ? 0 : 1;
}
