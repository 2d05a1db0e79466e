/*
 * Reorders the runs of one canvas so that those with equal texture, view and clip end up side by
 * side, then copies their quads and merges neighbours into batches. Each run gets a layer from its
 * overlaps and a group within that layer, and sorting by the two gives the drawing order. Both
 * steps compare every run with all earlier ones, so the cost grows with the square of the run
 * count.
 */
#include "engine/core/UiBatcher.h"

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

bool Overlap(const Rect& a, const Rect& b) {
    // Strict comparisons: boxes that only share an edge, such as 0 to 10 and 10 to 20, do not
    // overlap and stay free to swap.
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

// A run's layer: one above every earlier overlapping run it cannot share a batch with, level with those it
// can. Drawing layer by layer keeps every overlapping pair in order.
std::vector<int> Layers(const std::vector<UiDrawRun>& runs) {
    std::vector<int> layers(runs.size(), 0);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (Overlap(runs[i].bounds, runs[j].bounds)) {
                // If B overlaps A with another texture, and C with A's texture overlaps B, the
                // layers are 0, 1 and 2. Were C to touch only A, it would get 0 and join A's
                // batch.
                const int above = layers[j] + (UiBatcher::SameBatch(runs[i], runs[j]) ? 0 : 1);
                layers[i] = std::max(layers[i], above);
            }
        }
    }
    return layers;
}

// Within a layer, runs that batch together are grouped, groups in the order they first appear.
std::vector<std::size_t> Groups(const std::vector<UiDrawRun>& runs, const std::vector<int>& layers) {
    std::vector<std::size_t> groups(runs.size(), 0);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        // A group is named by the index of its first run, so sorting by group number keeps the
        // order of first appearance.
        groups[i] = i;
        for (std::size_t j = 0; j < i; ++j) {
            if (layers[j] == layers[i] && UiBatcher::SameBatch(runs[i], runs[j])) {
                groups[i] = groups[j];
                break;
            }
        }
    }
    return groups;
}

}  // namespace

bool UiBatcher::SameBatch(const UiDrawRun& a, const UiDrawRun& b) {
    return a.texture == b.texture && a.view == b.view && a.clip == b.clip;
}

void UiBatcher::Append(const std::vector<UiDrawRun>& runs, const std::vector<UiVertex>& vertices,
                       UiDrawList& out) {
    const std::vector<int> layers = Layers(runs);
    const std::vector<std::size_t> groups = Groups(runs, layers);
    std::vector<std::size_t> order(runs.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Overlapping runs on one layer always share a batch and thus a group, so they compare equal
    // here. Only a stable sort keeps them in their original order.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return layers[a] != layers[b] ? layers[a] < layers[b] : groups[a] < groups[b];
    });
    for (const std::size_t index : order) {
        const UiDrawRun& run = runs[index];
        const auto first = vertices.begin() + static_cast<std::ptrdiff_t>(run.firstQuad) * 4;
        // Taken before the insert, as the quad count follows from the number of vertices.
        const auto quadStart = static_cast<std::uint32_t>(out.quadCount());
        out.vertices.insert(out.vertices.end(), first,
                            first + static_cast<std::ptrdiff_t>(run.quadCount) * 4);
        UiDrawBatch* last = out.batches.empty() ? nullptr : &out.batches.back();
        // New quads always go at the end of the list, so the last batch can grow without a gap in
        // its quads.
        if (last != nullptr && last->texture == run.texture && last->view == run.view &&
            last->clip == run.clip) {
            last->quadCount += run.quadCount;
            continue;
        }
        out.batches.push_back({run.texture, run.view, run.clip, quadStart, run.quadCount});
    }
}

}  // namespace engine
