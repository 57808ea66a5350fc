#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "core/store/data_store.h"

namespace tarvik {
namespace {

// A new store writes none of its U-Pb series or batch arrays, yet every
// element reads as a fresh one: 0, unset, false or the empty text, to the
// last element.
TEST(StoreArrays, ANewStoreReadsZeroAndEmptyEverywhere) {
    const auto store = std::make_unique<const DataStore>();
    for (const std::size_t t : {std::size_t{0}, std::size_t{1}, std::size_t{kMaxSlices}}) {
        EXPECT_EQ(store->Ratio_68[t], 0.0);
        EXPECT_EQ(store->Zizi_Z76[t], 0.0);
        EXPECT_EQ(store->Outlier_Flag[t], 0);
    }
    for (const std::size_t row : {std::size_t{0}, std::size_t{kMaxListedFiles}}) {
        EXPECT_EQ(store->Seq_Files[row], "");
        EXPECT_EQ(store->Seq_Std_Name[row], "");
        EXPECT_FALSE(store->Seq_Dir_Deleted[row]);
        EXPECT_FALSE(store->Seq_Serial[row].has_value());
        EXPECT_FALSE(store->Drift_76[row].has_value());
        EXPECT_EQ(store->Drift_Skip[row], 0.0);
    }
    EXPECT_TRUE(store->master(0, 0).is_empty());
    EXPECT_TRUE(store->master(kMaxBatchRows, kMasterFields - 1).is_empty());
}

// Written values stay, the rest keep reading fresh, and a copy of the store
// is a store of its own.
TEST(StoreArrays, WritesStayAndCopiesAreIndependent) {
    auto store = std::make_unique<DataStore>();
    store->Ratio_75[kMaxSlices] = 0.125;
    store->Seq_Type[3] = "Std";
    store->Seq_Serial[kMaxListedFiles] = 7.0;
    store->master(kMaxBatchRows, 69) = Value("last");

    auto copy = std::make_unique<DataStore>(*store);
    store->Ratio_75[kMaxSlices] = 0.5;
    store->Seq_Type[3] = "";
    store->master(kMaxBatchRows, 69) = Value(2.0);

    EXPECT_EQ(copy->Ratio_75[kMaxSlices], 0.125);
    EXPECT_EQ(copy->Ratio_75[kMaxSlices - 1], 0.0);
    EXPECT_EQ(copy->Seq_Type[3], "Std");
    EXPECT_EQ(copy->Seq_Type[2], "");
    EXPECT_EQ(copy->Seq_Serial[kMaxListedFiles], 7.0);
    EXPECT_EQ(copy->master(kMaxBatchRows, 69), Value("last"));
    EXPECT_TRUE(copy->master(kMaxBatchRows, 68).is_empty());
    EXPECT_EQ(store->Ratio_75[kMaxSlices], 0.5);
    EXPECT_EQ(store->master(kMaxBatchRows, 69), Value(2.0));

    EXPECT_FALSE(copy->Ratio_75 == store->Ratio_75);
    store->Ratio_75[kMaxSlices] = 0.125;
    EXPECT_TRUE(copy->Ratio_75 == store->Ratio_75);
    EXPECT_FALSE(copy->Seq_Type == store->Seq_Type);

    // Moved, the values go along.
    const auto moved = std::make_unique<DataStore>(std::move(*copy));
    EXPECT_EQ(moved->Seq_Type[3], "Std");
    EXPECT_EQ(moved->Ratio_75[kMaxSlices], 0.125);
}

}  // namespace
}  // namespace tarvik
