#pragma once
// A grid read as its user reads it: the row that a text of column 0 names,
// the tool tip that Qt shows over a cell and the text a cell shows.

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QStyle>
#include <QTableView>
#include <string>

#include "forms/flex_grid.h"

namespace tarvik::testing {

// The first row whose column 0 holds `label`; -1 (and a failure) for none.
inline int row_of(const FlexGrid& grid, const std::string& label) {
    for (int row = 0; row < grid.rows(); ++row)
        if (grid.text_matrix(row, 0) == label) return row;
    ADD_FAILURE() << "no row of \"" << label << "\"";
    return -1;
}

// The tool tip over cell (row, col), fixed row and column included.
inline std::string tool_tip_of(const FlexGrid& grid, int row, int col) {
    if (row < 0) return {};
    const QAbstractItemModel& model = *static_cast<const QTableView&>(*grid.widget()).model();
    QVariant tip;
    if (row == 0)
        tip = model.headerData(col - 1, Qt::Horizontal, Qt::ToolTipRole);
    else if (col == 0)
        tip = model.headerData(row - 1, Qt::Vertical, Qt::ToolTipRole);
    else
        tip = model.data(model.index(row - 1, col - 1), Qt::ToolTipRole);
    return tip.toString().toStdString();
}

// What a data cell (row and column from 1) shows: its text cut in the
// middle to the room its column leaves inside the item's margins and the
// grid line, as the view paints it.
inline std::string shown_text_of(const FlexGrid& grid, int row, int col) {
    const auto& view = static_cast<const QTableView&>(*grid.widget());
    const QString text = QString::fromStdString(grid.text_matrix(row, col));
    const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    const int room = view.columnWidth(col - 1) - (view.showGrid() ? 1 : 0) - 2 * margin;
    return QFontMetrics(view.font()).elidedText(text, view.textElideMode(), room).toStdString();
}

}  // namespace tarvik::testing
