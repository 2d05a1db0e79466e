/*
 * Checks that Sort orders its input in place, for several container and element types, and that it
 * survives large inputs that are already ordered. Small inputs are compared with hand-written
 * results, one partition step is checked on its own, and the large inputs run on a thread whose
 * small stack limits recursion.
 */
#include <pthread.h>

#include <array>
#include <functional>
#include <numeric>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/Sort.h"

namespace Kestrel {
namespace {

struct SortCase {
    std::vector<int> input;
    std::vector<int> sorted;
};

TEST(SortTest, QuickSortOrdersAscending) {
    // The rows cover empty and single-element input, repeated and all-equal values, reversed order
    // and negatives.
    const SortCase cases[] = {
        {{}, {}},
        {{42}, {42}},
        {{5, 1, 4, 2, 3}, {1, 2, 3, 4, 5}},
        {{3, 1, 3, 2, 1, 3}, {1, 1, 2, 3, 3, 3}},
        {{7, 7, 7}, {7, 7, 7}},
        {{9, 8, 7, 6, 5}, {5, 6, 7, 8, 9}},
        {{0, -4, 12, -4, 3}, {-4, -4, 0, 3, 12}},
    };
    for (const SortCase& c : cases) {
        std::vector<int> list = c.input;
        Sort::QuickSort(list);
        EXPECT_EQ(list, c.sorted);
    }
}

TEST(SortTest, QuickSortTakesArraysSpansAndOtherComparableTypes) {
    std::array<std::string, 4> words = {"pear", "apple", "fig", "apple"};
    Sort::QuickSort(words);
    EXPECT_EQ(words, (std::array<std::string, 4>{"apple", "apple", "fig", "pear"}));

    std::vector<double> values = {2.5, -1.0, 0.0, 10.0, 3.25};
    // Only the middle three are sorted.
    Sort::QuickSort(std::span(values).subspan(1, 3));
    // The slice {-1, 0, 10} was already in order, and 2.5 stays ahead of -1 because it lies
    // outside the slice.
    EXPECT_EQ(values, (std::vector<double>{2.5, -1.0, 0.0, 10.0, 3.25}));
    Sort::QuickSort(std::span(values).subspan(2, 3));
    EXPECT_EQ(values, (std::vector<double>{2.5, -1.0, 0.0, 3.25, 10.0}));
}

TEST(SortTest, PartitionPutsElementsEqualToThePivotOnItsLeft) {
    std::vector<int> list = {2, 5, 2, 1, 2};
    // Both bounds are inclusive. Four elements are no greater than the pivot 2, so they fill
    // indices 0 to 3, the pivot ends at 3 and the 5 moves to index 4.
    EXPECT_EQ(Sort::PartitionInternal(std::span(list), 0, 4), 3);
    EXPECT_EQ(list, (std::vector<int>{2, 2, 1, 2, 5}));
}

// Runs `work` on a thread with a small stack, so that deep recursion fails loudly instead of passing.
void RunOnSmallStack(const std::function<void()>& work) {
    // At one nested call per element, 10000 elements would leave about 26 bytes for each call.
    constexpr std::size_t STACK_BYTES = 256 * 1024;
    pthread_attr_t attributes;
    ASSERT_EQ(pthread_attr_init(&attributes), 0);
    ASSERT_EQ(pthread_attr_setstacksize(&attributes, STACK_BYTES), 0);
    pthread_t thread;
    // Captures nothing, so that it converts to the plain function pointer pthread_create takes;
    // `work` travels through the void pointer.
    auto run = [](void* argument) -> void* {
        (*static_cast<const std::function<void()>*>(argument))();
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attributes, run, const_cast<std::function<void()>*>(&work)), 0);
    // Waiting here keeps `work` and the variables it captured alive while the thread uses them.
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
}

TEST(SortTest, AlreadySortedAndReversedLargeInputsDoNotRecurseDeeply) {
    constexpr int COUNT = 10000;
    std::vector<int> ascending(COUNT);
    std::iota(ascending.begin(), ascending.end(), 0);
    std::vector<int> sorted = ascending;
    std::vector<int> descending(ascending.rbegin(), ascending.rend());

    RunOnSmallStack([&] {
        Sort::QuickSort(sorted);
        Sort::QuickSort(descending);
    });

    EXPECT_EQ(sorted, ascending);
    EXPECT_EQ(descending, ascending);
}

}  // namespace
}  // namespace Kestrel
