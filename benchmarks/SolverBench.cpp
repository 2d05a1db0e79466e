// The solver on one core: how many distinct boards a second it reaches on a large generated level, how long a
// generated ten-plate level takes to solve optimally, and how long each shipped level takes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "board/LevelBoardState.h"
#include "board/LevelDescriptionFile.h"
#include "rules/Solver.h"

namespace {

// The defaults describe a level of 4 × 3 = 12 layers over 10 - 2 = 8 filled plates. The benchmarks
// fill this in by designated initialisers, which C++ accepts only in the order the fields are
// declared, so moving a field here breaks those calls.
struct GeneratedLevel {
    std::int32_t plates = 10;
    std::int32_t emptyPlates = 2;
    std::int32_t cakes = 4;
    std::int32_t layersPerCake = 3;
    std::int32_t colours = 8;
    std::int32_t maximumSteps = 40;
    std::uint32_t seed = 1;
};

// Cakes of distinct colours whose layers are dealt out in a shuffled order over the plates that are not left
// empty, one plate after the other; the level is won by finishing every cake.
rules::BoardState Generate(const GeneratedLevel& layout) {
    // The standard fixes the numbers mt19937 yields for a seed, but leaves the algorithms of its
    // distributions and of std::shuffle to each library. Taking a remainder here and shuffling by
    // hand below therefore gives a seed the same order of colours on every platform. The count
    // must be positive, since zero would divide by zero.
    std::mt19937 random(layout.seed);
    const auto below = [&random](std::int32_t count) {
        return static_cast<std::int32_t>(random() % static_cast<std::uint32_t>(count));
    };
    auto level = std::make_shared<rules::LevelRules>();
    level->maximumSteps = layout.maximumSteps;
    level->stackWinAmount = layout.cakes;
    std::vector<ColorType> dealt;
    for (std::int32_t cake = 0; cake < layout.cakes; ++cake) {
        rules::Target target;
        target.targetID = cake;
        for (std::int32_t layer = 0; layer < layout.layersPerCake; ++layer) {
            const auto color = static_cast<ColorType>(below(layout.colours));
            // Targets and layers both get their ID from the colour through the same function,
            // which is what lets a dealt layer match a cake's entry.
            target.cakeIDs.push_back(LayerIDForColor(color));
            target.upgrades.push_back(StackLayerUpgrade::Default);
            dealt.push_back(color);
        }
        level->targets.push_back(std::move(target));
    }
    // A Fisher-Yates shuffle from the back: with 12 layers, the first step swaps slot 11 with one
    // of slots 0 to 11, and the last swaps slot 1 with slot 0 or itself. Nothing happens for fewer
    // than two layers.
    for (std::size_t i = dealt.size(); i > 1; --i) {
        std::swap(dealt[i - 1], dealt[static_cast<std::size_t>(below(static_cast<std::int32_t>(i)))]);
    }
    std::vector<rules::Plate> plates(static_cast<std::size_t>(layout.plates));
    const std::int32_t filled = layout.plates - layout.emptyPlates;
    for (std::size_t i = 0; i < dealt.size(); ++i) {
        rules::LayerInfo info;
        // The ID is also the layer's index in the level's list, because the entries are appended
        // in the same order.
        info.id = static_cast<std::int32_t>(i);
        info.color = dealt[i];
        info.layerID = LayerIDForColor(dealt[i]);
        level->layers.push_back(info);
        rules::Layer layer;
        layer.id = info.id;
        // Multiplying before dividing spreads the layers evenly: 12 layers over 8 plates put 0 and
        // 1 on plate 0, 2 on plate 1, 3 and 4 on plate 2, and so on to 11 on plate 7. The result
        // stays below the filled count, so the empty plates are the last ones.
        plates[i * static_cast<std::size_t>(filled) / dealt.size()].layers.push_back(layer);
    }
    return rules::StartingBoard(std::move(level), std::move(plates));
}

void Report(benchmark::State& state, const rules::SolveResult& result) {
    state.counters["states"] = static_cast<double>(result.statesExplored);
    state.counters["states/s"] =
        benchmark::Counter(static_cast<double>(result.statesExplored), benchmark::Counter::kIsRate);
    state.counters["boards/s"] =
        benchmark::Counter(static_cast<double>(result.boardsGenerated), benchmark::Counter::kIsRate);
    // No solution has a negative length, so -1 can't be mistaken for a number of moves.
    state.counters["moves"] = result.solvable ? static_cast<double>(result.moves.size()) : -1.0;
    state.counters["complete"] = result.complete ? 1.0 : 0.0;
}

// A level too large to finish: the search runs until its cap on states.
void BM_SolverStatesPerSecond(benchmark::State& state) {
    // Built ahead of the loop, so generating the level isn't timed. It deals 8 × 4 = 32 layers,
    // four to each of the 8 filled plates.
    const rules::BoardState start = Generate({.plates = 10,
                                              .emptyPlates = 2,
                                              .cakes = 8,
                                              .layersPerCake = 4,
                                              .colours = 10,
                                              .maximumSteps = 60,
                                              .seed = 7});
    rules::SolveResult result;
    for (auto _ : state) {
        result = rules::Solve(start, {.maxStates = static_cast<std::uint64_t>(state.range(0))});
        benchmark::DoNotOptimize(result.statesExplored);
    }
    Report(state, result);
}
BENCHMARK(BM_SolverStatesPerSecond)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_SolveGeneratedTenPlates(benchmark::State& state) {
    // The benchmark's argument is the seed, and the other fields keep their defaults, so the three
    // registered arguments solve three different levels of one shape.
    const rules::BoardState start = Generate({.seed = static_cast<std::uint32_t>(state.range(0))});
    rules::SolveResult result;
    for (auto _ : state) {
        result = rules::Solve(start);
        benchmark::DoNotOptimize(result.statesExplored);
    }
    Report(state, result);
}
BENCHMARK(BM_SolveGeneratedTenPlates)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_SolveShippedLevel(benchmark::State& state, const std::filesystem::path& file) {
    // Reading and converting the file stays outside the timed loop.
    const rules::BoardState start = BoardStateOf(ReadLevelDescriptionFile(file));
    rules::SolveResult result;
    for (auto _ : state) {
        result = rules::Solve(start);
        benchmark::DoNotOptimize(result.statesExplored);
    }
    Report(state, result);
}

// One benchmark per file of data/levels, by name.
const bool SHIPPED_LEVELS_REGISTERED = [] {
    // This runs while the namespace's variables are initialised, so the levels are registered as
    // the program starts. A missing directory makes the iterator throw at that point, which ends
    // the program.
    std::vector<std::filesystem::path> files;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(TORTE_DATA_DIR) / "levels")) {
        if (entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    // A directory is listed in no specified order; sorting keeps the order of the benchmarks the
    // same between runs.
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& file : files) {
        benchmark::RegisterBenchmark(("BM_SolveShippedLevel/" + file.stem().string()).c_str(),
                                     BM_SolveShippedLevel, file)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
