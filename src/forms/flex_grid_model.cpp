/*
 * Presents the grid's cells to Qt views: model row r, column c is grid cell (r + 1, c + 1), and
 * headerData serves row 0 and column 0 through the same cell_data. Data texts come from the source
 * while one is set. Writers report each cell to changed, which grows one bounding box; publish
 * then sends one dataChanged and at most one headerDataChanged per orientation for the whole
 * batch. reshape resets the model, while clear keeps its size and marks every cell changed.
 */
#include "forms/flex_grid_model.h"

#include <QColor>
#include <algorithm>

#include "forms/qt_colour.h"

namespace tarvik {

namespace {

Qt::Alignment qt_alignment(int alignment, const std::string& text) {
    // General alignment tests the trimmed text as a number: " 42 " goes right, "42 kg" left, both
    // centred vertically.
    if (alignment == kAlignGeneral) {
        bool number = false;
        QString::fromStdString(text).trimmed().toDouble(&number);
        return (number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    }
    // Codes 0..8 come three per horizontal position: 7 gives column 2, right, and band 1, vertical
    // centre.
    const int column = alignment / 3;  // left, centre, right
    const int band = alignment % 3;    // top, centre, bottom
    const Qt::Alignment horizontal = column == 0 ? Qt::AlignLeft : column == 1 ? Qt::AlignHCenter : Qt::AlignRight;
    const Qt::Alignment vertical = band == 0 ? Qt::AlignTop : band == 1 ? Qt::AlignVCenter : Qt::AlignBottom;
    return horizontal | vertical;
}

}  // namespace

void FlexGridModel::changed(int row, int col) {
    if (row == 0 && col == 0) return;  // the corner is not part of the model
    if (row == 0) {
        header_row_changed_ = true;
    } else if (col == 0) {
        header_col_changed_ = true;
    }
    // The first change since publish starts the box at that cell; later ones only widen it.
    if (!data_changed_) {
        data_changed_ = true;
        first_row_ = last_row_ = row;
        first_col_ = last_col_ = col;
        return;
    }
    first_row_ = std::min(first_row_, row);
    last_row_ = std::max(last_row_, row);
    first_col_ = std::min(first_col_, col);
    last_col_ = std::max(last_col_, col);
}

void FlexGridModel::publish() {
    if (!data_changed_) return;
    data_changed_ = false;
    // The region in model coordinates: the data cells start at row 1, column 1.
    const int top = std::max(first_row_, 1) - 1;
    const int left = std::max(first_col_, 1) - 1;
    const int bottom = last_row_ - 1;
    const int right = last_col_ - 1;
    // A heading-only change leaves one range empty: changed(0, 5) alone gives top 0 and bottom -1,
    // so no dataChanged, and left = right = 4, one horizontal header section.
    const bool rows_touched = bottom >= top && rowCount() > 0;
    const bool cols_touched = right >= left && columnCount() > 0;
    if (rows_touched && cols_touched) emit dataChanged(index(top, left), index(bottom, right));
    if (header_row_changed_ && cols_touched) emit headerDataChanged(Qt::Horizontal, left, right);
    if (header_col_changed_ && rows_touched) emit headerDataChanged(Qt::Vertical, top, bottom);
    header_row_changed_ = header_col_changed_ = false;
}

void FlexGridModel::reshape(int rows, int cols) {
    beginResetModel();
    cells_.resize(rows, cols);
    // The reset makes the views reload everything, so a pending region is dropped.
    data_changed_ = false;
    endResetModel();
}

void FlexGridModel::set_data_texts(TextSource source) {
    source_ = std::move(source);
    data_texts_changed();
}

void FlexGridModel::data_texts_changed() {
    if (cells_.rows() > 1 && cells_.cols() > 1) {
        // Marking the two far corners makes the box cover every data cell; a grid without data
        // rows or columns has none to mark.
        changed(1, 1);
        changed(cells_.rows() - 1, cells_.cols() - 1);
    }
}

std::string FlexGridModel::text(int row, int col) const {
    return sources(row, col) ? source_(row, col) : cells_.text(row, col);
}

void FlexGridModel::clear() {
    cells_.clear();
    source_ = nullptr;
    // The size stays, so there is no reset: the whole grid, headings included, is announced at the
    // next publish.
    data_changed_ = header_row_changed_ = header_col_changed_ = true;
    first_row_ = first_col_ = 0;
    last_row_ = cells_.rows() - 1;
    last_col_ = cells_.cols() - 1;
}

int FlexGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : std::max(cells_.rows() - 1, 0);
}

int FlexGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : std::max(cells_.cols() - 1, 0);
}

QVariant FlexGridModel::cell_data(int row, int col, int role) const {
    switch (role) {
        case Qt::DisplayRole: return QString::fromStdString(text(row, col));
        case Qt::BackgroundRole: return to_qcolor(back_colour(row, col));
        case Qt::ForegroundRole: return to_qcolor(fore_colour(row, col));
        case Qt::TextAlignmentRole:
            // The shown text is passed, so the general alignment of a sourced cell judges the
            // source's text.
            return static_cast<int>(qt_alignment(cells_.alignment(row, col), text(row, col)));
        case Qt::ToolTipRole: {
            if (!tool_tips_) return {};
            const std::string tip = tool_tips_(row, col);
            // An empty tip gives a null variant, so the view shows no tool tip.
            return tip.empty() ? QVariant() : QVariant(QString::fromStdString(tip));
        }
        default: return {};
    }
}

QVariant FlexGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    return cell_data(index.row() + 1, index.column() + 1, role);
}

QVariant FlexGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal) {
        // Sections at or past the grid's size give no header data.
        if (section + 1 >= cells_.cols()) return {};
        return cell_data(0, section + 1, role);
    }
    if (section + 1 >= cells_.rows()) return {};
    return cell_data(section + 1, 0, role);
}

}  // namespace tarvik
