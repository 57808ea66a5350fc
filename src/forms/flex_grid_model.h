#pragma once
// The grid's cells as a Qt model: the data cells (rows and columns from 1)
// are the table, row 0 and column 0 are the header texts. Cell writes only
// mark a region; the views hear of it in one notification per batch.

#include <QAbstractTableModel>
#include <functional>
#include <string>

#include "forms/flex_grid_cells.h"
#include "forms/qt_colour.h"

namespace tarvik {

class FlexGridModel : public QAbstractTableModel {
public:
    explicit FlexGridModel(QObject* parent) : QAbstractTableModel(parent) {}

    const FlexGridCells& cells() const { return cells_; }
    // For writes; each written cell is passed to changed() afterwards.
    FlexGridCells& cells_for_writing() { return cells_; }
    void changed(int row, int col);
    // Tells the views about every cell changed since the last call.
    void publish();

    void reshape(int rows, int cols);
    void clear();

    // Texts of the data cells made on demand; none returns to the written texts.
    using TextSource = std::function<std::string(int row, int col)>;
    void set_data_texts(TextSource source);
    bool sources(int row, int col) const { return source_ && row > 0 && col > 0; }
    // Every data cell shown anew.
    void data_texts_changed();
    std::string text(int row, int col) const;

    // The tool tip of a cell, none where the source gives an empty text.
    using ToolTipSource = std::function<std::string(int row, int col)>;
    void set_tool_tips(ToolTipSource source) { tool_tips_ = std::move(source); }

    // Colours as the grid shows them, the defaults of never coloured cells included.
    Rgb back_colour(int row, int col) const {
        const bool fixed = row == 0 || col == 0;
        return cells_.back(row, col, fixed ? kButtonFace : kWindowBackground);
    }
    Rgb fore_colour(int row, int col) const { return cells_.fore(row, col, kWindowText); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QVariant cell_data(int row, int col, int role) const;

    FlexGridCells cells_;
    TextSource source_;
    ToolTipSource tool_tips_;
    bool data_changed_ = false;
    bool header_row_changed_ = false;
    bool header_col_changed_ = false;
    int first_row_ = 0, last_row_ = 0, first_col_ = 0, last_col_ = 0;
};

}  // namespace tarvik
