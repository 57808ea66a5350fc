// The rejection state read back from the matrix, the suffix of the file
// names it gives, the default name of a new reference file, and the reset.

#include <gtest/gtest.h>

#include "core/rejection/rejection_state.h"
#include "core/rejection/rejection_suffix.h"
#include "matrix_fixture.h"

namespace tarvik {
namespace {

using testing::PlainCells;

// There are five rows, the internal standard and four isotopes, each with four selected values.
// The selection covers slices 3 to 6, and the data run on to slice 7.
std::unique_ptr<DataStore> five_isotopes() {
    auto store = testing::matrix_store({"IS", "Li7", "B11", "U238", "Th232"},
                                       {{5, 6, 7, 8}, {5, 6, 7, 8}, {5, 6, 7, 8}, {5, 6, 7, 8}, {5, 6, 7, 8}});
    return store;
}

TEST(FillOutputRows, AManualCellAndAColumnThroughTheStandardCountAsRejected) {
    auto store = five_isotopes();
    store->Rej_Matrix(4, 2) = 1;  // left from an earlier hand-over
    PlainCells cells = testing::cells_for(*store);
    reject_by_hand(cells, 2, 1);
    reject_column(cells, 3);
    mark(cells, 3, 2, palette_colour(13));  // a mark is accepted
    Fill_Output_Rows(*store, cells);
    // The column through slice 5 rejects all Num_Iso cells of that slice, and the manual cell of
    // isotope 2 adds one: 5 + 1 = 6.
    EXPECT_EQ(store->Rej_Count, store->Num_Iso + 1);
    EXPECT_EQ(store->Manual_Rej, 1);
    // Isotope 2 loses slice 3 by hand and slice 5 with the column, leaving 4 - 2 = 2. Isotope 3
    // loses only slice 5, leaving 3.
    EXPECT_EQ(store->Acc_Count[2], 2);
    EXPECT_EQ(store->Acc_Count[3], 3);
    EXPECT_EQ(store->Rej_Matrix(3, 2), 1);
    // The stale entry is cleared, so the matrix is rewritten from the cells rather than added to.
    EXPECT_EQ(store->Rej_Matrix(4, 2), 0);
    EXPECT_EQ(store->Rej_Matrix(5, 4), 1);
    EXPECT_EQ(store->Output_Text, "");

    // Test rejections alone are no manual rejection.
    PlainCells tested = testing::cells_for(*store);
    reject_column(tested, 1);
    Fill_Output_Rows(*store, tested);
    // Manual_Rej drops back to 0 instead of keeping the earlier call's value.
    EXPECT_EQ(store->Manual_Rej, 0);
    EXPECT_EQ(store->Rej_Count, store->Num_Iso);
}

// Isotope 4 keeps one value and isotope 5 none. Each listed name is followed by a comma and four
// spaces.
TEST(FillOutputRows, IsotopesLeftWithFewerThanTwoValuesAreListed) {
    auto store = five_isotopes();
    PlainCells cells = testing::cells_for(*store);
    for (int c = 1; c <= 3; ++c) reject_by_test(cells, 4, c);
    for (int c = 1; c <= 4; ++c) reject_by_hand(cells, 5, c);
    Fill_Output_Rows(*store, cells);
    EXPECT_EQ(store->Output_Text, "U238,    Th232,    ");
    EXPECT_EQ(store->Acc_Count[5], 0);
}

// The suffix holds, in order: M for a manual rejection, then G with the applied level (its space
// kept) or X after min-max, then S with the factor, then the first and last selected slices.
TEST(RejectionSuffix, NamesTheTestsAndTheSlices) {
    auto store = testing::new_store();
    testing::set_selection(*store, 12, 140);
    EXPECT_EQ(Rejection_Suffix(*store), "_t12-t140");
    store->Manual_Rej = 1;
    store->Grubbs_Prob = " 5";
    store->Grubbs_Applied = " 5";
    store->SD_Factor_Applied = "3";
    EXPECT_EQ(Rejection_Suffix(*store), "_M_G 5_S3_t12-t140");
    store->MinMax_Applied = 1;
    // Only the applied Grubbs level counts, so the stored " 1" does not appear.
    store->Grubbs_Applied.clear();
    store->Grubbs_Prob = " 1";
    EXPECT_EQ(Rejection_Suffix(*store), "_M_X_S3_t12-t140");
}

TEST(RejectionSuffix, TheDefaultReferenceFileNameCutsTheExtension) {
    auto store = testing::new_store();
    testing::set_selection(*store, 3, 90);
    struct Case {
        const char* data_file;
        const char* name;
    };
    // "run7.xl", "run7.csv" and "run7abcd" all leave "run7", and the case of "RUN7" is kept. The
    // short "r.x" stays whole, and an empty name leaves only the suffix and the extension.
    for (const Case& c : {Case{"run7.xl", "run7_t3-t90.stm"}, {"run7.csv", "run7_t3-t90.stm"},
                          {"RUN7.XL", "RUN7_t3-t90.stm"}, {"run7abcd", "run7_t3-t90.stm"}, {"r.x", "r.x_t3-t90.stm"},
                          {"", "_t3-t90.stm"}}) {
        store->Data_File = c.data_file;
        EXPECT_EQ(reference_file_default_name(*store, ".stm"), c.name) << c.data_file;
    }
}

TEST(ResetRejection, AcceptsEverySelectedSliceAgain) {
    auto store = five_isotopes();
    store->Rej_Count = 7;
    store->Manual_Rej = 1;
    store->Acc_Count[2] = 1;
    // Num_Slices is slice 7, after the selection, so the reset clears the matrix beyond the
    // selected slices too.
    store->Rej_Matrix(store->Num_Slices, 2) = 1;
    Reset_Rejection(*store);
    EXPECT_EQ(store->Rej_Count, 0);
    EXPECT_EQ(store->Manual_Rej, 0);
    // Every isotope's accepted count returns to Sel_Count, here 4.
    EXPECT_EQ(store->Acc_Count[2], store->Sel_Count);
    EXPECT_EQ(store->Rej_Matrix(store->Num_Slices, 2), 0);
}

}  // namespace
}  // namespace tarvik
