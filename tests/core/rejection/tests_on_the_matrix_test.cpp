// The three tests of the matrix on the cells' colours: what each marks,
// rejects and releases, the whole slices an internal standard takes with it,
// and the cells no test touches.

#include <gtest/gtest.h>

#include "core/rejection/grubbs_rejection.h"
#include "core/rejection/min_max_rejection.h"
#include "core/rejection/sd_rejection.h"
#include "matrix_fixture.h"

namespace tarvik {
namespace {

using namespace cell_colour;
using testing::cells_for;
using testing::matrix_store;
using testing::one_to_nine_and_100;
using testing::PlainCells;

const Rgb kCyan = palette_colour(11), kMagenta = palette_colour(13), kRed = palette_colour(12),
          kYellow = palette_colour(14);
const Rgb kOrange{255, 192, 128};

// Column of slice t with the selection from slice 3.
int col(int slice) { return slice - 2; }

bool test_rejected(const PlainCells& cells, int row, int c) {
    return cells.back(row, c) == kGrey && is_rejected(cells, row, c);
}

// Rows: the standard (within 1.4 s of its mean, extremes in slices 6 and 7),
// then [1..9, 100] and [10..18, 26].
std::unique_ptr<DataStore> ten_slices(bool processing = true) {
    auto store = matrix_store({"IS", "A", "B"},
                              {{50, 49, 51, 48, 52, 50, 49, 51, 48, 52},
                               one_to_nine_and_100(),
                               {10, 11, 12, 13, 14, 15, 16, 17, 18, 26}},
                              processing);
    testing::compute_statistics(*store);
    testing::load_grubbs_table(*store);
    return store;
}

TEST(MatrixTests, SdRejectsAtTheFactorAndMarksByBands) {
    auto store = ten_slices();
    const MatrixValues cps(*store, MatrixFamily::Cps);
    EXPECT_NEAR(store->Sel_SD_Cps[2].value(), 30.152, 0.001);
    EXPECT_EQ(cps.deviation(12, 2), 2.8);
    EXPECT_EQ(cps.deviation(3, 2), -0.5);

    PlainCells cells = cells_for(*store);
    reject_by_hand(cells, 3, col(12));  // B's 26, rejected by hand, stays so
    sd_reject(cps, cells, 2.0);
    for (int c = 1; c <= 10; ++c) EXPECT_EQ(test_rejected(cells, 2, c), c == col(12)) << c;
    EXPECT_EQ(cells.back(3, col(12)), kBlack);
    EXPECT_FALSE(is_rejected(cells, 3, 1));

    PlainCells marked = cells_for(*store);
    sd_mark(cps, marked);
    EXPECT_EQ(marked.back(2, col(12)), kYellow);  // 2.8
    EXPECT_EQ(marked.back(3, col(12)), kYellow);  // 26: 2.35
    EXPECT_EQ(marked.back(2, 1), kWhite);
    EXPECT_EQ(marked.fore(2, col(12)), kBlack);  // a mark is no rejection
}

TEST(MatrixTests, SdFactorTwoRejectsTwoDeviationsEitherWayAndKeepsOnePointNine) {
    auto store = matrix_store({"IS", "A"}, {{5, 5, 5, 5}, {0, 0, 0, 0}});
    store->Sel_Mean_Cps[2] = ResultCell::number(0.0);
    store->Sel_SD_Cps[2] = ResultCell::number(1.0);
    // d = 2.0, -2.0 (-1.95 rounds down), 1.9 (1.95 rounds down), 12.
    for (auto [t, v] : {std::pair{3, 2.0}, {4, -1.95}, {5, 1.95}, {6, 12.0}}) store->Net_Counts(t, 2) = v;
    PlainCells cells = cells_for(*store);
    sd_reject(MatrixValues(*store, MatrixFamily::Cps), cells, 2.0);
    EXPECT_TRUE(is_rejected(cells, 2, 1));
    EXPECT_TRUE(is_rejected(cells, 2, 2));
    EXPECT_FALSE(is_rejected(cells, 2, 3));
    EXPECT_TRUE(is_rejected(cells, 2, 4));
    PlainCells strict = cells_for(*store);
    store->Net_Counts(6, 2) = 3.0;
    sd_reject(MatrixValues(*store, MatrixFamily::Cps), strict, 10.0);
    EXPECT_FALSE(is_rejected(strict, 2, 4));
}

TEST(MatrixTests, GrubbsTestsEachExtremeAgainstTheTwoSidedCriticalValue) {
    auto store = ten_slices();
    const MatrixValues cps(*store, MatrixFamily::Cps);
    // B: g = 2.353, between the 5 % (2.2900) and the 2.5 % (2.3833) value for n = 10.
    struct Case {
        const char* level;
        bool rejected;
    };
    for (const Case& c : {Case{" 1", false}, {"2.5", false}, {" 5", true}, {"7.5", true}, {"10", true}}) {
        PlainCells cells = cells_for(*store);
        grubbs_reject(cps, cells, c.level);
        EXPECT_EQ(test_rejected(cells, 3, col(12)), c.rejected) << c.level;
        EXPECT_FALSE(is_rejected(cells, 3, col(3))) << c.level;  // the smallest: g = 1.13
        EXPECT_TRUE(test_rejected(cells, 2, col(12))) << c.level;  // A's 100: g = 2.84
    }
    PlainCells cells = cells_for(*store);
    grubbs_reject(cps, cells, "");
    EXPECT_FALSE(is_rejected(cells, 2, col(12)));

    PlainCells marked = cells_for(*store);
    grubbs_mark(cps, marked);
    EXPECT_EQ(marked.back(3, col(12)), kOrange);
    EXPECT_EQ(marked.back(2, col(12)), kMagenta);
    EXPECT_EQ(marked.back(2, col(3)), kWhite);
    EXPECT_EQ(marked.fore(2, col(12)), kBlack);
}

TEST(MatrixTests, GrubbsAtExactlyTheCriticalValueNeitherRejectsNorMarksAtThatLevel) {
    // A's mean 0 and s.d. 1, so its largest value is its g; the table row for
    // n = 10 holds values that g meets exactly.
    auto store = matrix_store({"IS", "A"}, {std::vector<double>(10, 50.0), {0, 0, 0, 0, 0, 0, 0, 0, 0, 1}});
    testing::compute_statistics(*store);
    store->Sel_Mean_Cps[2] = ResultCell::number(0.0);
    store->Sel_SD_Cps[2] = ResultCell::number(1.0);
    store->Grubbs_1[10] = 3.0;
    store->Grubbs_2_5[10] = 2.5;
    store->Grubbs_5[10] = 2.0;
    store->Grubbs_7_5[10] = 1.5;
    store->Grubbs_10[10] = 1.0;
    struct Case {
        double g;
        const char* level;   // whose critical value g equals
        const char* looser;  // the next level, which g exceeds
        Rgb mark;            // that looser level's colour
    };
    const Rgb kPaleYellow{255, 255, 225};
    for (const Case& c : {Case{3.0, " 1", "2.5", kRed},
                          {2.5, "2.5", " 5", kOrange},
                          {2.0, " 5", "7.5", kYellow},
                          {1.5, "7.5", "10", kPaleYellow},
                          {1.0, "10", nullptr, kWhite}}) {
        SCOPED_TRACE(c.level);
        store->Net_Counts(12, 2) = c.g;
        const MatrixValues cps(*store, MatrixFamily::Cps);
        PlainCells cells = cells_for(*store);
        grubbs_reject(cps, cells, c.level);
        EXPECT_FALSE(is_rejected(cells, 2, col(12)));
        if (c.looser) {
            grubbs_reject(cps, cells, c.looser);
            EXPECT_TRUE(test_rejected(cells, 2, col(12)));
        }
        PlainCells marked = cells_for(*store);
        grubbs_mark(cps, marked);
        EXPECT_EQ(marked.back(2, col(12)), c.mark);
    }
}

TEST(MatrixTests, BothExtremesOfARowMayGoInOnePassAndALeftoverStandardIsAnOrdinaryIsotope) {
    // A: 18 values of 10 with -50 and 70: g = 3.08 for both, n = 20.
    std::vector<double> a(20, 10.0), is(20, 50.0);
    a[0] = -50;
    a[19] = 70;
    for (std::size_t k = 0; k < is.size(); ++k) is[k] += static_cast<double>(k % 3);
    auto store = matrix_store({"IS", "A", "B"}, {is, a, std::vector<double>(20, 5.0)});
    store->IS_Index2 = 2;  // left from a choice of two standards; one is in use
    testing::compute_statistics(*store);
    testing::load_grubbs_table(*store);
    PlainCells cells = cells_for(*store);
    grubbs_reject(MatrixValues(*store, MatrixFamily::Cps), cells, " 5");
    EXPECT_TRUE(test_rejected(cells, 2, 1));
    EXPECT_TRUE(test_rejected(cells, 2, 20));
    EXPECT_FALSE(is_rejected(cells, 3, 1));  // no whole slice for an isotope not in use as a standard
    EXPECT_FALSE(is_rejected(cells, 1, 20));
}

TEST(MatrixTests, MinMaxMarksAndRejectsTheRecordedExtremesOnly) {
    auto store = ten_slices();
    const MatrixValues cps(*store, MatrixFamily::Cps);
    PlainCells marked = cells_for(*store);
    min_max_mark(cps, marked);
    EXPECT_EQ(marked.back(2, col(3)), kCyan);
    EXPECT_EQ(marked.back(2, col(12)), kMagenta);
    EXPECT_EQ(marked.back(2, col(4)), kWhite);

    // A manual rejection of the smallest: only the largest goes, nothing in its place.
    PlainCells cells = cells_for(*store);
    reject_by_hand(cells, 2, col(3));
    min_max_reject(cps, cells);
    EXPECT_EQ(cells.back(2, col(3)), kBlack);
    EXPECT_TRUE(test_rejected(cells, 2, col(12)));
    EXPECT_FALSE(is_rejected(cells, 2, col(4)));
    // The release takes back any test's rejection at the extremes, not the manual one.
    reject_by_test(cells, 3, col(3));
    min_max_release(cps, cells);
    EXPECT_FALSE(is_rejected(cells, 2, col(12)));
    EXPECT_FALSE(is_rejected(cells, 3, col(3)));
    EXPECT_EQ(cells.back(2, col(3)), kBlack);
}

TEST(MatrixTests, AnExtremeOfTheFirstStandardTakesItsWholeSliceAndTheReleaseGivesItBack) {
    auto store = ten_slices();
    store->Counts(7, 1) = 80;  // the standard's largest value
    testing::compute_statistics(*store);
    const MatrixValues cps(*store, MatrixFamily::Cps);
    PlainCells cells = cells_for(*store);
    reject_by_hand(cells, 3, col(7));
    min_max_reject(cps, cells);
    for (int row = 1; row <= 3; ++row) EXPECT_TRUE(test_rejected(cells, row, col(7))) << row;
    min_max_release(cps, cells);
    EXPECT_FALSE(is_rejected(cells, 3, col(7)));  // the manual rejection in it too
    EXPECT_EQ(cells.back(1, col(7)), kStandard);

    // In a reference-file run the standard's extreme goes alone.
    store->Process_Data_File = 0;
    store->Create_STM_File = 1;
    PlainCells alone = cells_for(*store);
    min_max_reject(MatrixValues(*store, MatrixFamily::Cps), alone);
    EXPECT_TRUE(test_rejected(alone, 1, col(7)));
    EXPECT_FALSE(is_rejected(alone, 2, col(7)));
}

TEST(MatrixTests, OnlyTheFirstStandardTakesItsSliceInTheSdTest) {
    // Two standards: IS (column 1) and IS2 (column 2) with one outlier each.
    auto store = matrix_store({"IS", "IS2", "A"}, {{50, 50, 50, 50, 50, 50, 50, 50, 50, 900},
                                                   {50, 50, 900, 50, 50, 50, 50, 50, 50, 50},
                                                   {5, 6, 5, 6, 5, 6, 5, 6, 5, 6}});
    store->setISnum = 2;
    store->IS_Index2 = 2;
    testing::compute_statistics(*store);
    PlainCells cells = cells_for(*store);
    sd_reject(MatrixValues(*store, MatrixFamily::Cps), cells, 2.0);
    EXPECT_TRUE(test_rejected(cells, 3, col(12)));   // the slice of IS's outlier
    EXPECT_TRUE(test_rejected(cells, 2, col(5)));    // IS2's outlier ...
    EXPECT_FALSE(is_rejected(cells, 3, col(5)));     // ... alone
    sd_release(MatrixValues(*store, MatrixFamily::Cps), cells);
    for (int row : {1, 2}) EXPECT_EQ(cells.back(row, col(5)), kStandard) << row;
    EXPECT_EQ(cells.back(3, col(5)), kWhite);
}

TEST(MatrixTests, TheRatioFamilyLeavesTheStandardsAndTheValuesNotFormedAlone) {
    // The standard's largest value sits where A's ratio is smallest.
    auto store = matrix_store({"IS", "A", "B"}, {{50, 50, 0, 50, 50, 90}, {10, 11, 99, 12, 13, 1}, {5, 5, 0, 5, 5, 9}});
    testing::compute_statistics(*store);
    testing::load_grubbs_table(*store);
    const MatrixValues ratio(*store, MatrixFamily::Ratio);
    EXPECT_EQ(ratio.count(2), 5);
    EXPECT_EQ(ratio.min_slice(2), 8);
    PlainCells cells = cells_for(*store);
    min_max_reject(ratio, cells);
    EXPECT_TRUE(test_rejected(cells, 2, col(8)));
    EXPECT_FALSE(is_rejected(cells, 1, col(8)));  // neither the standard's row ...
    EXPECT_FALSE(is_rejected(cells, 3, col(8)));  // ... nor its slice
    EXPECT_FALSE(is_rejected(cells, 2, col(5)));  // 99 over 0: no ratio

    // A leftover extreme outside the selection is no cell of it.
    store->Sel_Min_IIS[2] = 40;
    store->Sel_Max_IIS[2] = 0;
    PlainCells leftover = cells_for(*store);
    min_max_reject(ratio, leftover);
    grubbs_reject(ratio, leftover, "10");
    for (int c = 1; c <= store->Sel_Count; ++c) EXPECT_FALSE(is_rejected(leftover, 2, c)) << c;
}

TEST(MatrixTests, ARowOfFewerThanThreeValuesHasNoGrubbsTableRow) {
    // A's ratios are formed in two slices only: n = 2.
    auto store = matrix_store({"IS", "A"}, {{0, 50, 0, 0, 60, 0}, {1, 10, 1, 1, 90, 1}});
    testing::compute_statistics(*store);
    testing::load_grubbs_table(*store);
    const MatrixValues ratio(*store, MatrixFamily::Ratio);
    ASSERT_EQ(ratio.count(2), 2);
    PlainCells cells = cells_for(*store);
    grubbs_reject(ratio, cells, "10");
    grubbs_mark(ratio, cells);
    for (int c = 1; c <= store->Sel_Count; ++c) {
        EXPECT_FALSE(is_rejected(cells, 2, c)) << c;
        EXPECT_EQ(cells.back(2, c), kWhite) << c;
    }
}

TEST(MatrixTests, UnmarkingKeepsRejectionsAndGreensTheStandardRowsWhileProcessing) {
    auto store = ten_slices();
    const MatrixValues cps(*store, MatrixFamily::Cps);
    PlainCells cells = cells_for(*store);
    sd_mark(cps, cells);
    reject_by_test(cells, 2, 1);
    reject_by_hand(cells, 2, 2);
    sd_unmark(cps, cells);
    EXPECT_EQ(cells.back(2, col(12)), kWhite);
    EXPECT_EQ(cells.back(2, 1), kGrey);
    EXPECT_EQ(cells.back(2, 2), kBlack);
    EXPECT_EQ(cells.back(1, 5), kStandard);
    EXPECT_EQ(cells.back(1, 0), kWhite);  // the S.D. test leaves the name cell
    grubbs_unmark(cps, cells);
    EXPECT_EQ(cells.back(1, 0), kStandard);

    auto reference = ten_slices(false);
    PlainCells plain = cells_for(*reference);
    sd_unmark(MatrixValues(*reference, MatrixFamily::Cps), plain);
    EXPECT_EQ(plain.back(1, 5), kWhite);
}

}  // namespace
}  // namespace tarvik
