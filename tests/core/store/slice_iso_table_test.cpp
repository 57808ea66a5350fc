#include "core/store/store_types.h"

#include <gtest/gtest.h>

#include <utility>

namespace tarvik {
namespace {

// The tables start empty without being cleared: every cell, to the last
// one of the bounds, reads 0 (a result cell the number 0).
TEST(SliceIsoTable, EveryCellStartsAtZero) {
    const SliceIsoTable<double> counts;
    const SliceIsoTable<ResultCell> results;
    const SliceIsoTable<unsigned char> rejected;
    for (const auto& [t, i] : {std::pair{0, 0}, {1, 1}, {kMaxSlices, 1}, {1, kMaxIso}, {kMaxSlices, kMaxIso}}) {
        EXPECT_EQ(counts(t, i), 0.0);
        EXPECT_EQ(results(t, i), ResultCell::number(0.0));
        EXPECT_EQ(rejected(t, i), 0);
    }
}

TEST(SliceIsoTable, AColumnHoldsItsSlicesInOrderAndCopiesAndMovesWithTheTable) {
    SliceIsoTable<double> table;
    for (int t = 0; t <= kMaxSlices; ++t) table(t, kMaxIso) = t;
    table(kMaxSlices, 1) = -1.0;
    const auto column = std::as_const(table).column(kMaxIso);
    ASSERT_EQ(column.size(), static_cast<std::size_t>(kMaxSlices + 1));
    for (int t = 0; t <= kMaxSlices; ++t) EXPECT_EQ(column[static_cast<std::size_t>(t)], t);

    const SliceIsoTable<double> copy = table;
    table(kMaxSlices, 1) = -2.0;
    const SliceIsoTable<double> moved = std::move(table);
    for (const SliceIsoTable<double>* each : {&copy, &moved}) {
        EXPECT_EQ((*each)(kMaxSlices, kMaxIso), kMaxSlices);
        EXPECT_EQ((*each)(kMaxSlices, 2), 0.0);
    }
    EXPECT_EQ(copy(kMaxSlices, 1), -1.0);
    EXPECT_EQ(moved(kMaxSlices, 1), -2.0);
}

}  // namespace
}  // namespace tarvik
