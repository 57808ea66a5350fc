#include "forms/flex_grid.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTableView>
#include <initializer_list>
#include <set>

#include "forms/grid_reading.h"
#include "forms/window_layout_check.h"
#include "forms_fixture.h"

namespace tarvik {
namespace {

struct MatrixForm : Form {
    explicit MatrixForm(Program& p) : Form(p) {
        set_client_size(13545, 8535);
        grid.on_mouse_down = [this](const MouseEvent& e) {
            pressed.push_back({grid.row(), grid.col(), e.button, grid.mouse_row(), grid.mouse_col()});
        };
    }
    struct Press {
        int row, col, button, mouse_row, mouse_col;
    };
    std::vector<Press> pressed;
    FlexGrid grid{*this, {120, 1920, 13332, 4692}};
};

class FlexGridTest : public testing::FormsTest {
protected:
    FlexGridTest() { form.show(); }

    QTableView& view() { return static_cast<QTableView&>(*grid.widget()); }

    void press(QWidget* target, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QMouseEvent down(QEvent::MouseButtonPress, at, target->mapToGlobal(at), button, button, Qt::NoModifier);
        QApplication::sendEvent(target, &down);
    }

    MatrixForm& form = forms.get<MatrixForm>();
    FlexGrid& grid = form.grid;
};

Rgb cell_colour(int r, int c) { return Rgb{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(c % 256), 7}; }

TEST_F(FlexGridTest, FillsAndColoursAHundredBySixThousandCellsInOneUpdate) {
    int updates = 0;
    QObject::connect(view().model(), &QAbstractItemModel::dataChanged, [&] { ++updates; });
    grid.set_rows(101);
    grid.set_cols(6001);
    grid.set_visible(false);
    for (int r = 0; r <= 100; ++r) {
        for (int c = 0; c <= 6000; ++c) {
            grid.set_row(r);
            grid.set_col(c);
            grid.set_text(std::to_string(r) + ":" + std::to_string(c));
            grid.set_cell_back_colour(cell_colour(r, c));
            grid.set_cell_fore_colour(palette_colour((r + c) % 16));
        }
    }
    grid.set_visible(true);
    settle();

    EXPECT_EQ(updates, 1);
    for (auto [r, c] : {std::pair{0, 0}, {0, 6000}, {100, 0}, {57, 4321}, {100, 6000}}) {
        EXPECT_EQ(grid.text_matrix(r, c), std::to_string(r) + ":" + std::to_string(c));
        grid.set_row(r);
        grid.set_col(c);
        EXPECT_EQ(grid.cell_back_colour(), cell_colour(r, c));
        EXPECT_EQ(grid.cell_fore_colour(), palette_colour((r + c) % 16));
    }
    const QModelIndex shown = view().model()->index(56, 4320);
    EXPECT_EQ(shown.data().toString(), "57:4321");
    EXPECT_EQ(shown.data(Qt::BackgroundRole).value<QColor>(), QColor(57, 4321 % 256, 7));
}

TEST_F(FlexGridTest, NeverColouredCellsReadAsWhiteWithBlackTextAndClearRestoresThem) {
    grid.set_rows(3);
    grid.set_cols(3);
    grid.set_row(1);
    grid.set_col(2);
    EXPECT_EQ(grid.cell_back_colour(), palette_colour(15));
    EXPECT_EQ(grid.cell_fore_colour(), palette_colour(0));
    grid.set_text("12.5");
    grid.set_cell_back_colour(palette_colour(0));
    grid.set_cell_fore_colour(palette_colour(15));

    grid.set_rows(5);  // growing keeps the cells
    EXPECT_EQ(grid.text_matrix(1, 2), "12.5");
    grid.clear();
    EXPECT_EQ(grid.text(), "");
    EXPECT_EQ(grid.cell_back_colour(), palette_colour(15));
    EXPECT_EQ(grid.rows(), 5);
    EXPECT_THROW(grid.set_col(3), std::out_of_range);
}

TEST_F(FlexGridTest, TextsAndAlignmentsSurviveResizingRewritingAndShrinking) {
    grid.set_rows(4);
    grid.set_cols(4);
    grid.set_row(2);
    grid.set_col(1);
    EXPECT_EQ(grid.cell_alignment(), kAlignGeneral);
    grid.set_cell_alignment(kAlignLeftTop);
    grid.set_text("a");
    grid.set_text("b");
    grid.set_text_matrix(3, 3, "outside later");
    grid.set_text_matrix(1, 1, "");
    grid.set_cols(3);
    grid.set_rows(6);
    EXPECT_EQ(grid.text_matrix(2, 1), "b");
    EXPECT_EQ(grid.text_matrix(1, 1), "");
    EXPECT_EQ(grid.cell_alignment(), kAlignLeftTop);
    grid.set_cols(4);
    EXPECT_EQ(grid.text_matrix(3, 3), "");
    grid.set_text("");
    EXPECT_EQ(grid.text_matrix(2, 1), "");
    grid.set_row(5);
    EXPECT_EQ(grid.cell_alignment(), kAlignGeneral);
}

// A column's alignment serves its cells below the fixed row that were given
// none of their own, through resizes, until the grid is cleared.
TEST_F(FlexGridTest, AColumnsAlignmentServesItsCellsWithoutOneOfTheirOwn) {
    grid.set_rows(4);
    grid.set_cols(3);
    grid.set_col_alignment(1, kAlignRightTop);
    grid.set_col_alignment(0, kAlignCenterBottom);
    grid.set_row(3);
    grid.set_col(1);
    grid.set_cell_alignment(kAlignLeftBottom);
    grid.set_rows(7);
    grid.set_cols(5);
    struct Case {
        int row, col, alignment;
    };
    const Case cases[] = {
        {0, 1, kAlignGeneral},   {1, 1, kAlignRightTop},     {3, 1, kAlignLeftBottom}, {6, 1, kAlignRightTop},
        {6, 0, kAlignCenterBottom}, {2, 2, kAlignGeneral}, {5, 4, kAlignGeneral},
    };
    for (const Case& c : cases) {
        grid.set_row(c.row);
        grid.set_col(c.col);
        EXPECT_EQ(grid.cell_alignment(), c.alignment) << c.row << "," << c.col;
    }
    grid.set_cols(1);
    grid.set_cols(3);
    grid.set_row(1);
    grid.set_col(1);
    EXPECT_EQ(grid.cell_alignment(), kAlignGeneral);
    grid.set_col(0);
    EXPECT_EQ(grid.cell_alignment(), kAlignCenterBottom);
    grid.clear();
    EXPECT_EQ(grid.cell_alignment(), kAlignGeneral);
    EXPECT_THROW(grid.set_col_alignment(3, kAlignLeftTop), std::out_of_range);
}

// Headings, the corner and data cells each keep what they hold through
// every resize, whatever one thing a fresh grid was given.
TEST_F(FlexGridTest, WhatACellHoldsSurvivesResizesInEitherDirection) {
    struct Cell {
        int row, col;
    };
    const Rgb back = palette_colour(12), fore = palette_colour(9);
    for (const Cell cell : {Cell{0, 0}, Cell{0, 3}, Cell{2, 0}, Cell{2, 3}}) {
        for (int what = 0; what < 4; ++what) {
            grid.clear();
            grid.set_rows(2);
            grid.set_cols(2);
            settle();
            grid.set_rows(4);
            grid.set_cols(5);
            grid.set_row(cell.row);
            grid.set_col(cell.col);
            if (what == 0) grid.set_text("kept");
            if (what == 1) grid.set_cell_back_colour(back);
            if (what == 2) grid.set_cell_fore_colour(fore);
            if (what == 3) grid.set_cell_alignment(kAlignCenterBottom);
            grid.set_cols(7);
            grid.set_rows(6);
            grid.set_cols(6);
            grid.set_row(cell.row);
            grid.set_col(cell.col);
            const std::string where = std::to_string(cell.row) + "," + std::to_string(cell.col) + " #" + std::to_string(what);
            EXPECT_EQ(grid.text(), what == 0 ? "kept" : "") << where;
            EXPECT_EQ(grid.cell_back_colour() == back, what == 1) << where;
            EXPECT_EQ(grid.cell_fore_colour() == fore, what == 2) << where;
            EXPECT_EQ(grid.cell_alignment(), what == 3 ? kAlignCenterBottom : kAlignGeneral) << where;
            EXPECT_EQ(grid.text_matrix(1, 1), "") << where;
            EXPECT_EQ(grid.fore_colour_at(5, 5), palette_colour(0)) << where;
        }
    }
}

TEST_F(FlexGridTest, PressMakesTheCellCurrentBeforeTheHandler) {
    grid.set_rows(4);
    grid.set_cols(5);
    grid.set_col_width(0, 1550);
    for (int c = 1; c < 5; ++c) grid.set_col_width(c, 600);
    settle();

    // Data cell (2, 3): 40 pixels per data column, a row's height per row.
    const int row = view().rowHeight(0);
    press(view().viewport(), QPoint(2 * 40 + 5, 1 * row + 5), Qt::RightButton);
    // Header of column 2, and the name of row 3.
    press(view().horizontalHeader()->viewport(), QPoint(1 * 40 + 5, 5));
    press(view().verticalHeader()->viewport(), QPoint(5, 2 * row + 5));

    ASSERT_EQ(form.pressed.size(), 3u);
    EXPECT_EQ((std::array{form.pressed[0].row, form.pressed[0].col, form.pressed[0].button}), (std::array{2, 3, 2}));
    EXPECT_EQ((std::array{form.pressed[1].row, form.pressed[1].col, form.pressed[1].mouse_row}), (std::array{1, 2, 0}));
    EXPECT_EQ((std::array{form.pressed[2].row, form.pressed[2].col, form.pressed[2].mouse_col}), (std::array{3, 1, 0}));
    EXPECT_EQ(grid.col_width(0), 1550);
    EXPECT_EQ(grid.col_width(4), 600);
}

TEST_F(FlexGridTest, DataTextsFromASourceAreMadeOnlyForTheCellsShownOrRead) {
    grid.set_rows(101);
    grid.set_cols(6001);
    grid.set_text_matrix(0, 1, "t1");
    grid.set_text_matrix(1, 0, "Li7");
    std::set<std::pair<int, int>> made;
    grid.set_data_texts([&](int r, int c) {
        made.insert({r, c});
        return std::to_string(r * 10000 + c);
    });
    grid.set_data_col_widths(400);
    settle();
    EXPECT_EQ(grid.text_matrix(57, 4321), "574321");
    EXPECT_EQ(view().model()->index(1, 2).data().toString(), "20003");
    EXPECT_LT(made.size(), 2000u);  // what the view shows, not 600 000
    EXPECT_EQ(grid.text_matrix(0, 1), "t1");
    EXPECT_EQ(grid.text_matrix(1, 0), "Li7");
    EXPECT_EQ(grid.col_width(6000), 400);
    EXPECT_EQ(view().horizontalHeader()->sectionSize(5999), to_pixels(400));
    EXPECT_THROW(grid.set_text_matrix(2, 2, "x"), std::logic_error);

    grid.clear();  // back to written texts
    grid.set_text_matrix(2, 2, "x");
    EXPECT_EQ(grid.text_matrix(2, 2), "x");
}

// A window whose font is set after its grid was made, as the windows set theirs.
struct SmallFontForm : Form {
    explicit SmallFontForm(Program& p) : Form(p) {
        set_client_size(13545, 4000);
        set_font_size(7);
    }
    FlexGrid grid{*this, {120, 120, 13332, 3000}};
};

class FlexGridTexts : public testing::FormsTest {
protected:
    SmallFontForm& form = forms.get<SmallFontForm>();
    FlexGrid& grid = form.grid;
    QTableView& view() { return static_cast<QTableView&>(*grid.widget()); }
    int shown(int col) { return col == 0 ? view().verticalHeader()->width() : view().columnWidth(col - 1); }
    std::string faults() {
        settle();
        return testing::layout_faults(form, {.grid_points = 7}).report();
    }
    struct Text {
        int row, col;
        const char* text;
    };
    // The grid shown with `rows` x `cols` cells, column 0 800 twips wide and
    // the others 600, and these texts written.
    void fill(int rows, int cols, std::initializer_list<Text> texts) {
        form.show();
        grid.set_rows(rows);
        grid.set_cols(cols);
        grid.set_col_width(0, 800);
        grid.set_data_col_widths(600);
        for (const Text& t : texts) grid.set_text_matrix(t.row, t.col, t.text);
    }
};

TEST_F(FlexGridTexts, CellsHeadingsAndCornerInTheWindowsFontEachWhole) {
    TARVIK_SKIP_WITHOUT_HOST_FONTS();
    fill(4, 5,
         {{0, 0, "CPS / Average"},
          {0, 1, "t100"},
          {1, 0, "Na23   /  7056302"},
          {1, 1, "7056301.8"},
          {2, 2, "2.83758346089806E-07"},
          {3, 3, "-0.1"}});
    EXPECT_EQ(faults(), "");
    // Narrow texts keep the widths assigned.
    EXPECT_EQ(shown(3), to_pixels(600));
    EXPECT_EQ(grid.col_width(1), 600);
    EXPECT_GT(shown(1), to_pixels(600));
    // Written over with a narrow text, a column narrows to its width again.
    grid.set_text_matrix(2, 2, "12");
    settle();
    EXPECT_EQ(shown(2), to_pixels(600));
    EXPECT_EQ(view().textElideMode(), Qt::ElideRight);  // never cut from the left
}

// A grid that elides its texts in the middle keeps its columns' widths for
// every text but numbers: a cut text, in a cell or a heading, has its whole
// self as its tool tip; a number still widens its column and shows whole.
TEST_F(FlexGridTexts, ElidedTextsKeepTheColumnsWidthsAndNumbersWidenThem) {
    TARVIK_SKIP_WITHOUT_HOST_FONTS();
    grid.set_texts_elided_in_middle(true);
    fill(3, 4,
         {{0, 3, "Lim. of Detection"},
          {1, 0, "Missing in the Dwell Time File"},
          {1, 1, "agilent_cps_2015_NIST610_spot9.csv"},
          {1, 2, "2.83758346089806E-07"},
          {2, 1, "Ca"}});
    EXPECT_EQ(faults(), "");
    EXPECT_EQ(view().textElideMode(), Qt::ElideMiddle);
    EXPECT_EQ(shown(0), to_pixels(800));
    EXPECT_EQ(shown(1), to_pixels(600));
    EXPECT_GT(shown(2), to_pixels(600));
    EXPECT_EQ(shown(3), to_pixels(600));
    struct Tip {
        int row, col;
        const char* text;
    };
    const Tip tips[] = {{0, 3, "Lim. of Detection"},
                        {1, 0, "Missing in the Dwell Time File"},
                        {1, 1, "agilent_cps_2015_NIST610_spot9.csv"},
                        {1, 2, ""},  // the number shows whole
                        {2, 1, ""}};
    for (const Tip& tip : tips) EXPECT_EQ(testing::tool_tip_of(grid, tip.row, tip.col), tip.text) << tip.row << "," << tip.col;
    // Written over with a short text, the cell shows it whole, without a tool tip.
    grid.set_text_matrix(1, 1, "Mn55");
    settle();
    EXPECT_EQ(testing::tool_tip_of(grid, 1, 1), "");
    // Whole texts again: the columns widen to them.
    grid.set_texts_elided_in_middle(false);
    EXPECT_EQ(faults(), "");
    EXPECT_GT(shown(0), to_pixels(800));
    EXPECT_EQ(testing::tool_tip_of(grid, 1, 0), "");
}

TEST_F(FlexGridTexts, RowsKeepTheDesignHeightUntilALargerFontNeedsMore) {
    form.show();
    grid.set_rows(3);
    grid.set_cols(3);
    grid.set_text_matrix(0, 1, "Hg corr.");
    grid.set_text_matrix(1, 0, "agilent_spot9.csv");
    grid.set_text_matrix(1, 1, "Typg");
    EXPECT_EQ(faults(), "");
    EXPECT_EQ(view().rowHeight(0), to_pixels(240));
    form.set_font_size(12);
    settle();
    EXPECT_EQ(testing::layout_faults(form).report(), "");
    EXPECT_GT(view().rowHeight(0), to_pixels(240));
    EXPECT_EQ(view().horizontalHeader()->height(), view().rowHeight(0));
}

TEST_F(FlexGridTexts, DataColumnsHoldTheWidestTextsTheSourceNames) {
    TARVIK_SKIP_WITHOUT_HOST_FONTS();
    form.show();
    grid.set_rows(3);
    grid.set_cols(301);
    grid.set_data_texts([](int r, int c) { return r == 2 && c == 300 ? "-1234567" : std::to_string(r + c); });
    grid.set_data_col_widths(400);
    EXPECT_NE(faults().find("\"-1234567\""), std::string::npos);
    grid.set_widest_data_texts({"-1234567", "999"});
    EXPECT_EQ(faults(), "");
    EXPECT_EQ(shown(1), shown(300));
    grid.set_widest_data_texts({"99"});
    settle();
    EXPECT_EQ(shown(1), to_pixels(400));
    grid.clear();
    grid.set_text_matrix(1, 1, "x");
    settle();
    EXPECT_EQ(shown(300), to_pixels(400));
}

}  // namespace
}  // namespace tarvik
