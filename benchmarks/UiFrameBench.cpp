/*
 * Times the processor's share of one UI frame, with no window, on a screen built once from labels,
 * pictures and sliders. Each pass of the loop steps the headless runner by a frame and then turns
 * the UI into a draw list, so both are in the measured time. The objects and the list outlive the
 * passes, which leaves the setup out of the figure. The sizes of the last list are reported beside
 * the time, to show how much was built.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Canvas.h"
#include "engine/core/CanvasScaler.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/UiDrawTypes.h"
#include "engine/core/UiImage.h"
#include "engine/graphics/SpriteFactory.h"
#include "engine/platform/null/HeadlessRunner.h"
#include "engine/text/FontFinder.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {

// Every object below the canvas is made here, so each has its parent and its size before the
// caller adds a component that draws. The reference returned is to an object the engine made.
engine::GameObject& Element(engine::Engine& engine, const std::string& name, engine::GameObject& parent,
                            const glm::vec2& size) {
    engine::GameObject& object = engine.CreateGameObject(name, &parent);
    object.AddComponent<engine::RectTransform>().SetSizeDelta(size);
    return object;
}

// An in-play screen: a grid of eight order cards, each with a panel, five layer pictures, a number and a
// progress bar, over a header with two labels.
void BuildScreen(engine::Engine& engine, engine::SpriteFactory& sprites) {
    engine::GameObject& root = engine.CreateGameObject("Canvas");
    root.AddComponent<engine::Canvas>();
    root.AddComponent<engine::CanvasScaler>();
    for (const char* label : {"Level 12", "MOVES 23"}) {
        Element(engine, label, root, {500.0f, 120.0f}).AddComponent<engine::Text>().SetText(label);
    }
    engine::GameObject& panel = Element(engine, "Orders", root, {1000.0f, 600.0f});
    auto& grid = panel.AddComponent<engine::GridLayoutGroup>();
    // Four cards and three gaps take 4 × 240 + 3 × 10 = 990 of the panel's 1000 units, and two
    // rows take 2 × 280 + 10 = 570 of its 600, so eight cards have room as four by two.
    grid.SetCellSize({240.0f, 280.0f});
    grid.SetSpacing({10.0f, 10.0f});
    const engine::Sprite card = sprites.RoundedRect(24.0f);
    const engine::Sprite layer = sprites.Pill(30.0f);
    for (int i = 0; i < 8; ++i) {
        engine::GameObject& order = Element(engine, "Order", panel, {240.0f, 280.0f});
        auto& background = order.AddComponent<engine::UiImage>();
        background.SetSprite(card);
        background.SetType(engine::UiImageType::Sliced);
        for (int k = 0; k < 5; ++k) {
            auto& picture = Element(engine, "Layer", order, {160.0f, 30.0f}).AddComponent<engine::UiImage>();
            picture.SetSprite(layer);
            // The pictures are 36 units apart and 30 high, which leaves a gap of 6: they sit at
            // 90, 54, 18, -18 and -54.
            picture.rectTransform().SetAnchoredPosition({0.0f, 90.0f - 36.0f * static_cast<float>(k)});
        }
        Element(engine, "Number", order, {60.0f, 60.0f})
            .AddComponent<engine::Text>()
            .SetText(std::to_string(i + 1));
        engine::GameObject& bar = Element(engine, "Progress", order, {200.0f, 20.0f});
        bar.AddComponent<engine::UiImage>();
        auto& slider = bar.AddComponent<engine::Slider>();
        engine::GameObject& fill = Element(engine, "Fill", bar, {0.0f, 0.0f});
        fill.AddComponent<engine::UiImage>();
        slider.SetFillRect(fill.GetComponent<engine::RectTransform>());
        slider.SetValue(0.5f);
    }
}

void BM_UiFrameOfAnInPlayScreen(benchmark::State& state) {
    // Declared before the runner, which holds on to it, so that the runner is destroyed first.
    engine::Engine engine;
    engine::HeadlessRunner runner(engine);
    engine.ui().SetDefaultFont(engine::FontFinder::LoadUiFont(engine::FontWeight::Bold, {}).font);
    engine::SpriteFactory sprites;
    BuildScreen(engine, sprites);
    engine::UiDrawList list;
    for (auto _ : state) {
        // The input phase lays out and hit-tests; drawing lays out again and builds the list.
        runner.StepFrame();
        engine.ui().BuildDrawList(list);
        benchmark::DoNotOptimize(list.vertices.data());
    }
    // Read after the loop, so counting adds nothing to the measured time.
    state.counters["quads"] = static_cast<double>(list.quadCount());
    state.counters["batches"] = static_cast<double>(list.batches.size());
}
BENCHMARK(BM_UiFrameOfAnInPlayScreen);

}  // namespace
