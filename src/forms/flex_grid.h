#pragma once
// A grid of text cells with one fixed row (row 0) and one fixed column
// (column 0). Cells are addressed by choosing the current cell with row and
// col and then reading or writing its text, colours and alignment, or
// directly with text_matrix. A mouse press makes the pressed cell current
// before the mouse-down handler runs; a press on a fixed cell makes the first
// data cell of its column or row current.
//
// Writes are cheap: the screen follows once the running handler returns, in
// one update however many cells changed.
//
// Every text shows whole: a column whose assigned width cannot hold one of
// its written texts in the font in use is shown as wide as its widest text;
// the texts of a data source are measured only as the source's owner names
// its widest ones. A text that is still too wide ends in an ellipsis, never
// losing its first characters; a grid wider than its box scrolls. Rows are
// as high as the font's headings need, where the design's height is lower.
// A grid may instead keep its columns' widths for texts other than numbers
// (set_texts_elided_in_middle).

#include <string>
#include <vector>

#include "forms/control.h"
#include "forms/flex_grid_cells.h"

class QLabel;
class QTableView;

namespace tarvik {

class FlexGridModel;

class FlexGrid : public Control {
public:
    FlexGrid(ParentRef parent, TwipRect geometry);

    int rows() const;
    int cols() const;
    // At least the fixed row and column; cells inside the new size keep their content.
    void set_rows(int rows);
    void set_cols(int cols);

    int row() const { return row_; }
    int col() const { return col_; }
    void set_row(int row);
    void set_col(int col);

    // The current cell.
    std::string text() const;
    void set_text(const std::string& text);
    Rgb cell_back_colour() const;
    void set_cell_back_colour(Rgb colour);
    Rgb cell_fore_colour() const;
    void set_cell_fore_colour(Rgb colour);
    int cell_alignment() const;
    void set_cell_alignment(int alignment);
    // The alignment of column `col`'s cells below the fixed row that were
    // given none of their own.
    void set_col_alignment(int col, int alignment);

    // The colours of any cell, the current one left where it is: for passes
    // over many cells.
    Rgb back_colour_at(int row, int col) const;
    Rgb fore_colour_at(int row, int col) const;
    void set_back_colour_at(int row, int col, Rgb colour);
    void set_fore_colour_at(int row, int col, Rgb colour);
    void set_colours_at(int row, int col, Rgb back, Rgb fore);

    std::string text_matrix(int row, int col) const;
    void set_text_matrix(int row, int col, const std::string& text);

    // The texts of the data cells made by `source` only when a cell is shown
    // or read, in place of texts written cell by cell: a grid of 600 000
    // numbers then costs nothing to refill. While a source is set, writing a
    // data cell's text is an error. clear() removes the source.
    void set_data_texts(std::function<std::string(int row, int col)> source);
    // What the source gives has changed: the shown data cells are made anew.
    void data_texts_changed();
    // Texts at least as wide as any the source gives: every data column is
    // shown wide enough for them. Replaces the texts named before.
    void set_widest_data_texts(const std::vector<std::string>& texts);

    // Texts other than numbers keep to the widths their columns were given:
    // one too wide for its cell shows its start and its end around an
    // ellipsis, with the whole text as its tool tip. Numbers still widen
    // their columns and show whole.
    void set_texts_elided_in_middle(bool elided);
    // The whole text of a cell shown cut, its tool tip; empty where it shows whole.
    std::string tool_tip_at(int row, int col) const;

    // The width assigned; a column is shown wider where its texts need it.
    double col_width(int col) const;
    void set_col_width(int col, double twips);
    // Every data column (1 to cols - 1) the same width, in one step.
    void set_data_col_widths(double twips);
    // The width the grid needs to show its first `count` columns side by
    // side, the fixed one included, as wide as their texts make them, with
    // its frame and a vertical scroll bar.
    double width_for_columns(int count);

    // Empties every cell and removes its colours; the size stays.
    void clear();

    // The cell under the pointer at the last mouse press, -1 outside the cells.
    int mouse_row() const { return mouse_row_; }
    int mouse_col() const { return mouse_col_; }

    std::function<void()> on_click;

protected:
    bool handle_event(QWidget* source, QEvent& event) override;
    void clicked_by_mouse() override;

private:
    QTableView& view() const;
    void written(int row, int col);
    void schedule_update();
    void show_changes();
    void text_written(int col);
    void measure_written_texts();
    // Pixels a text needs in its cell, with the margins of a data cell or a heading.
    struct TextNeeds;
    TextNeeds text_needs() const;
    // Whether a text written in a column may widen it.
    bool widens(const std::string& text) const;
    int shown_width(int col) const;
    int cell_margins() const;
    void apply_row_height();
    void apply_col_widths();
    void locate_pointer(QWidget* source, QPoint pos);

    FlexGridModel* model_;
    QWidget* corner_;
    QLabel* corner_text_;
    std::vector<double> col_widths_;
    // Pixels the written texts of each column need, and the source's widest texts.
    std::vector<int> text_pixels_;
    int source_pixels_ = 0;
    // Columns whose written texts changed since they were last measured.
    int unmeasured_first_ = 0, unmeasured_last_ = -1;
    int row_ = 1;
    int col_ = 1;
    int mouse_row_ = -1;
    int mouse_col_ = -1;
    bool update_pending_ = false;
    bool texts_elided_ = false;
};

}  // namespace tarvik
