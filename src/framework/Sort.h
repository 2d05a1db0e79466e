#pragma once

#include <cstddef>
#include <ranges>
#include <span>
#include <utility>

namespace Kestrel {

// In-place quicksort, ascending, Lomuto partition with the last element as pivot. Equal elements go left of
// the pivot; the sort is not stable.
class Sort final {
  public:
    Sort() = delete;

    // Takes any contiguous sequence of mutable elements: a vector, an array, a span.
    template <std::ranges::contiguous_range Range>
    static void QuickSort(Range&& list) {
        const std::span<std::ranges::range_value_t<Range>> items(list);
        if (!items.empty()) {
            QuickSortInternal(items, 0, static_cast<std::ptrdiff_t>(items.size()) - 1);
        }
    }

    // Recurses into the smaller side and loops over the larger one, so that already sorted input of any
    // length cannot exhaust the stack; the partitions made are the same as with two recursive calls.
    template <class T>
    static void QuickSortInternal(std::span<T> list, std::ptrdiff_t left, std::ptrdiff_t right) {
        while (left < right) {
            const std::ptrdiff_t pivot = PartitionInternal(list, left, right);
            if (pivot - left < right - pivot) {
                QuickSortInternal(list, left, pivot - 1);
                left = pivot + 1;
            } else {
                QuickSortInternal(list, pivot + 1, right);
                right = pivot - 1;
            }
        }
    }

    template <class T>
    static std::ptrdiff_t PartitionInternal(std::span<T> list, std::ptrdiff_t left, std::ptrdiff_t right) {
        auto at = [&](std::ptrdiff_t i) -> T& { return list[static_cast<std::size_t>(i)]; };
        const T pivot = at(right);
        std::ptrdiff_t store = left;
        for (std::ptrdiff_t i = left; i < right; ++i) {
            if (!(pivot < at(i))) {
                std::swap(at(i), at(store));
                ++store;
            }
        }
        std::swap(at(store), at(right));
        return store;
    }
};

}  // namespace Kestrel
