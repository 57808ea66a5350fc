#include "forms/flex_grid.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableView>
#include <algorithm>
#include <initializer_list>
#include <stdexcept>

#include "core/base/number_text.h"
#include "forms/flex_grid_model.h"
#include "forms/qt_colour.h"
#include "forms/text_width.h"

namespace tarvik {

namespace {

constexpr double kRowHeight = 240;
constexpr double kDefaultColWidth = 960;
constexpr int kDefaultRows = 2;
constexpr int kDefaultCols = 2;
// A heading's text lies within this padding on each side and a border line on its right.
constexpr int kHeadingPadding = 2;
constexpr int kHeadingBorder = 1;

// Headings whose size the grid sets. The view asks their size hint at
// every layout, for which a heading lays out the texts of its first and
// last hundred sections; the size set stands for it.
class SetSizeHeader final : public QHeaderView {
public:
    using QHeaderView::QHeaderView;
    QSize sizeHint() const override { return size(); }
};

[[noreturn, gnu::noinline, gnu::cold]] void no_cell(int row, int col) {
    throw std::out_of_range("no grid cell " + std::to_string(row) + ", " + std::to_string(col));
}

// Inlined into the reads and writes of single cells, which passes over all
// cells make one by one.
void check_cell(const FlexGridCells& cells, int row, int col) {
    if (row < 0 || row >= cells.rows() || col < 0 || col >= cells.cols()) no_cell(row, col);
}

void setup_header(QHeaderView& header, int section_pixels) {
    header.setMinimumSectionSize(1);
    header.setDefaultSectionSize(section_pixels);
    header.setSectionResizeMode(QHeaderView::Fixed);
    header.setSectionsClickable(false);
    header.setHighlightSections(false);
}

}  // namespace

FlexGrid::FlexGrid(ParentRef parent, TwipRect geometry)
    : Control(new QTableView(parent.widget()), parent, geometry), model_(new FlexGridModel(widget())) {
    QTableView& table = view();
    table.setHorizontalHeader(new SetSizeHeader(Qt::Horizontal, &table));
    table.setVerticalHeader(new SetSizeHeader(Qt::Vertical, &table));
    table.setModel(model_);
    model_->set_tool_tips([this](int row, int col) { return tool_tip_at(row, col); });
    table.setSelectionMode(QAbstractItemView::NoSelection);
    table.setEditTriggers(QAbstractItemView::NoEditTriggers);
    table.setWordWrap(false);
    table.setTextElideMode(Qt::ElideRight);
    setup_header(*table.horizontalHeader(), to_pixels(kDefaultColWidth));
    setup_header(*table.verticalHeader(), to_pixels(kRowHeight));
    table.horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table.verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The style's section margins leave a row of the grid's height too low for
    // a line of text: descenders and underscores were cut. The sheet sits on
    // the headings alone: on the grid it would fix the cells' font at the
    // application's, whatever font the window gives.
    const QString heading_sheet = QString("QHeaderView::section { padding: 0px %1px; border: none;"
                                          " border-right: %2px solid palette(mid);"
                                          " border-bottom: 1px solid palette(mid); background: palette(button); }")
                                      .arg(kHeadingPadding)
                                      .arg(kHeadingBorder);
    for (QHeaderView* header : {table.horizontalHeader(), table.verticalHeader()}) header->setStyleSheet(heading_sheet);

    // The corner shows cell (0, 0).
    corner_ = table.findChild<QAbstractButton*>();
    corner_text_ = new QLabel(corner_);
    corner_text_->setAutoFillBackground(true);
    corner_text_->setTextFormat(Qt::PlainText);

    listen_to(table.viewport());
    listen_to(table.horizontalHeader()->viewport());
    listen_to(table.verticalHeader()->viewport());
    listen_to(corner_);
    listen_to(corner_text_);

    apply_row_height();
    model_->reshape(kDefaultRows, kDefaultCols);
    col_widths_.assign(kDefaultCols, kDefaultColWidth);
    text_pixels_.assign(kDefaultCols, 0);
    apply_col_widths();
    show_changes();
}

QTableView& FlexGrid::view() const { return static_cast<QTableView&>(*widget()); }

int FlexGrid::rows() const { return model_->cells().rows(); }

int FlexGrid::cols() const { return model_->cells().cols(); }

void FlexGrid::set_rows(int rows) {
    if (rows < 1) throw std::invalid_argument("a grid keeps its fixed row");
    model_->reshape(rows, cols());
    row_ = std::min(row_, rows - 1);
    text_written(0);
    text_written(cols() - 1);
    apply_col_widths();
}

void FlexGrid::set_cols(int cols) {
    if (cols < 1) throw std::invalid_argument("a grid keeps its fixed column");
    model_->reshape(rows(), cols);
    col_ = std::min(col_, cols - 1);
    col_widths_.resize(static_cast<std::size_t>(cols), kDefaultColWidth);
    text_pixels_.resize(static_cast<std::size_t>(cols), 0);
    text_written(0);
    text_written(cols - 1);
    apply_col_widths();
}

void FlexGrid::set_row(int row) {
    check_cell(model_->cells(), row, 0);
    row_ = row;
}

void FlexGrid::set_col(int col) {
    check_cell(model_->cells(), 0, col);
    col_ = col;
}

std::string FlexGrid::text() const { return text_matrix(row_, col_); }

void FlexGrid::set_text(const std::string& text) { set_text_matrix(row_, col_, text); }

Rgb FlexGrid::cell_back_colour() const { return model_->back_colour(row_, col_); }

void FlexGrid::set_cell_back_colour(Rgb colour) { set_back_colour_at(row_, col_, colour); }

Rgb FlexGrid::cell_fore_colour() const { return model_->fore_colour(row_, col_); }

void FlexGrid::set_cell_fore_colour(Rgb colour) { set_fore_colour_at(row_, col_, colour); }

Rgb FlexGrid::back_colour_at(int row, int col) const {
    check_cell(model_->cells(), row, col);
    return model_->back_colour(row, col);
}

Rgb FlexGrid::fore_colour_at(int row, int col) const {
    check_cell(model_->cells(), row, col);
    return model_->fore_colour(row, col);
}

void FlexGrid::set_back_colour_at(int row, int col, Rgb colour) {
    check_cell(model_->cells(), row, col);
    model_->cells_for_writing().set_back(row, col, colour);
    written(row, col);
}

void FlexGrid::set_fore_colour_at(int row, int col, Rgb colour) {
    check_cell(model_->cells(), row, col);
    model_->cells_for_writing().set_fore(row, col, colour);
    written(row, col);
}

void FlexGrid::set_colours_at(int row, int col, Rgb back, Rgb fore) {
    check_cell(model_->cells(), row, col);
    FlexGridCells& cells = model_->cells_for_writing();
    cells.set_back(row, col, back);
    cells.set_fore(row, col, fore);
    written(row, col);
}

int FlexGrid::cell_alignment() const { return model_->cells().alignment(row_, col_); }

void FlexGrid::set_cell_alignment(int alignment) {
    model_->cells_for_writing().set_alignment(row_, col_, alignment);
    written(row_, col_);
}

void FlexGrid::set_col_alignment(int col, int alignment) {
    check_cell(model_->cells(), 0, col);
    model_->cells_for_writing().set_col_alignment(col, alignment);
    if (rows() < 2) return;
    written(1, col);
    written(rows() - 1, col);
}

std::string FlexGrid::text_matrix(int row, int col) const {
    check_cell(model_->cells(), row, col);
    return model_->text(row, col);
}

void FlexGrid::set_text_matrix(int row, int col, const std::string& text) {
    check_cell(model_->cells(), row, col);
    if (model_->sources(row, col)) throw std::logic_error("the grid's data texts come from their source");
    model_->cells_for_writing().set_text(row, col, text);
    written(row, col);
    text_written(col);
}

double FlexGrid::col_width(int col) const {
    check_cell(model_->cells(), 0, col);
    return col_widths_[static_cast<std::size_t>(col)];
}

void FlexGrid::set_col_width(int col, double twips) {
    check_cell(model_->cells(), 0, col);
    col_widths_[static_cast<std::size_t>(col)] = twips;
    if (col == 0)
        view().verticalHeader()->setFixedWidth(shown_width(0));
    else
        view().horizontalHeader()->resizeSection(col - 1, shown_width(col));
}

void FlexGrid::set_data_col_widths(double twips) {
    if (cols() < 2) return;
    std::fill(col_widths_.begin() + 1, col_widths_.end(), twips);
    // One pass over the sections: sizing them one by one costs a pass each.
    view().horizontalHeader()->setDefaultSectionSize(std::max(to_pixels(twips), source_pixels_));
    apply_col_widths();
}

double FlexGrid::width_for_columns(int count) {
    measure_written_texts();
    const QTableView& table = view();
    int pixels = 2 * table.frameWidth() + table.verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < std::min(count, cols()); ++c) pixels += shown_width(c);
    return to_twips(pixels);
}

void FlexGrid::set_widest_data_texts(const std::vector<std::string>& texts) {
    const TextWidth width(view().font());
    source_pixels_ = 0;
    for (const std::string& text : texts) source_pixels_ = std::max(source_pixels_, width.pixels(text) + cell_margins());
    apply_col_widths();
}

// Rows of the design's height, or of a heading's height in a larger font.
void FlexGrid::apply_row_height() {
    QHeaderView& across = *view().horizontalHeader();
    QStyleOptionHeader option;
    option.initFrom(&across);
    option.text = "Xg";
    option.fontMetrics = across.viewport()->fontMetrics();
    const QSize heading = across.style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), &across);
    const int height = std::max(to_pixels(kRowHeight), heading.height());
    across.setFixedHeight(height);
    view().verticalHeader()->setDefaultSectionSize(height);
}

int FlexGrid::cell_margins() const {
    // The item's text margin on each side, and the grid line.
    const QStyle& style = *view().style();
    return 2 * (style.pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view()) + 1) + 1;
}

int FlexGrid::shown_width(int col) const {
    const auto c = static_cast<std::size_t>(col);
    const int data = col > 0 && model_->sources(1, col) ? source_pixels_ : 0;
    return std::max({to_pixels(col_widths_[c]), text_pixels_[c], data});
}

void FlexGrid::text_written(int col) {
    if (unmeasured_first_ > unmeasured_last_) {
        unmeasured_first_ = unmeasured_last_ = col;
        return;
    }
    unmeasured_first_ = std::min(unmeasured_first_, col);
    unmeasured_last_ = std::max(unmeasured_last_, col);
}

struct FlexGrid::TextNeeds {
    TextWidth cell, heading;
    int cell_margin, heading_margin;

    int pixels(int row, int col, const std::string& text) const {
        if (row == 0 && col == 0) return heading.pixels(text);  // the corner's label fills the corner
        if (row == 0 || col == 0) return heading.pixels(text) + heading_margin;
        return cell.pixels(text) + cell_margin;
    }
};

FlexGrid::TextNeeds FlexGrid::text_needs() const {
    // The heading's padding and border, and the style's margin inside them.
    const QHeaderView& header = *view().horizontalHeader();
    const int heading_margin =
        2 * kHeadingPadding + kHeadingBorder + 2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    return {TextWidth(view().font()), TextWidth(header.viewport()->font()), cell_margins(), heading_margin};
}

bool FlexGrid::widens(const std::string& text) const { return !texts_elided_ || is_number_text(text); }

// The widest written text of each changed column, every row of it: a text
// written over a wider one lets its column narrow again. A source's data
// cells show its texts, not written ones.
void FlexGrid::measure_written_texts() {
    if (unmeasured_first_ > unmeasured_last_) return;
    const TextNeeds needs = text_needs();
    const int first = unmeasured_first_;
    const int last = std::min(unmeasured_last_, cols() - 1);
    std::fill(text_pixels_.begin() + first, text_pixels_.begin() + last + 1, 0);
    model_->cells().for_each_text([&](int r, int c, const std::string& text) {
        if (c < first || c > last || model_->sources(r, c) || !widens(text)) return;
        int& needed = text_pixels_[static_cast<std::size_t>(c)];
        needed = std::max(needed, needs.pixels(r, c, text));
    });
    unmeasured_first_ = 0;
    unmeasured_last_ = -1;
    apply_col_widths();
}

void FlexGrid::set_texts_elided_in_middle(bool elided) {
    texts_elided_ = elided;
    const Qt::TextElideMode mode = elided ? Qt::ElideMiddle : Qt::ElideRight;
    for (QAbstractItemView* part : std::initializer_list<QAbstractItemView*>{&view(), view().horizontalHeader(),
                                                                            view().verticalHeader()})
        part->setTextElideMode(mode);
    text_written(0);
    text_written(cols() - 1);
    schedule_update();
}

std::string FlexGrid::tool_tip_at(int row, int col) const {
    check_cell(model_->cells(), row, col);
    if (!texts_elided_) return {};
    std::string text = model_->text(row, col);
    if (text.empty() || widens(text) || text_needs().pixels(row, col, text) <= shown_width(col)) return {};
    return text;
}

void FlexGrid::set_data_texts(std::function<std::string(int row, int col)> source) {
    model_->set_data_texts(std::move(source));
    schedule_update();
}

void FlexGrid::data_texts_changed() {
    model_->data_texts_changed();
    schedule_update();
}

void FlexGrid::apply_col_widths() {
    view().verticalHeader()->setFixedWidth(shown_width(0));
    QHeaderView& header = *view().horizontalHeader();
    // A section resized while the heading shows is repainted from its place
    // on, which the heading finds by adding up every section before it: for
    // thousands of sections, a pass over all of them for each. Hidden from
    // updates, the sections are sized in one pass and painted once after.
    const bool updates = header.updatesEnabled();
    header.setUpdatesEnabled(false);
    for (int c = 1; c < cols(); ++c) {
        const int pixels = shown_width(c);
        if (header.sectionSize(c - 1) != pixels) header.resizeSection(c - 1, pixels);
    }
    header.setUpdatesEnabled(updates);
}

void FlexGrid::clear() {
    model_->clear();
    source_pixels_ = 0;
    text_written(0);
    text_written(cols() - 1);
    show_changes();
}

void FlexGrid::written(int row, int col) {
    model_->changed(row, col);
    schedule_update();
}

void FlexGrid::schedule_update() {
    if (update_pending_) return;
    update_pending_ = true;
    QMetaObject::invokeMethod(
        model_, [this] { show_changes(); }, Qt::QueuedConnection);
}

void FlexGrid::show_changes() {
    update_pending_ = false;
    measure_written_texts();
    model_->publish();
    const FlexGridCells& cells = model_->cells();
    corner_text_->setText(QString::fromStdString(cells.text(0, 0)));
    QPalette palette = corner_text_->palette();
    palette.setColor(QPalette::Window, to_qcolor(model_->back_colour(0, 0)));
    palette.setColor(QPalette::WindowText, to_qcolor(model_->fore_colour(0, 0)));
    corner_text_->setPalette(palette);
}

void FlexGrid::locate_pointer(QWidget* source, QPoint pos) {
    QTableView& table = view();
    if (source == table.viewport()) {
        const int r = table.rowAt(pos.y());
        const int c = table.columnAt(pos.x());
        mouse_row_ = r < 0 ? -1 : r + 1;
        mouse_col_ = c < 0 ? -1 : c + 1;
    } else if (source == table.horizontalHeader()->viewport()) {
        const int c = table.horizontalHeader()->logicalIndexAt(pos.x());
        mouse_row_ = 0;
        mouse_col_ = c < 0 ? -1 : c + 1;
    } else if (source == table.verticalHeader()->viewport()) {
        const int r = table.verticalHeader()->logicalIndexAt(pos.y());
        mouse_row_ = r < 0 ? -1 : r + 1;
        mouse_col_ = 0;
    } else {
        mouse_row_ = 0;
        mouse_col_ = 0;
    }
    if (mouse_row_ < 0 || mouse_col_ < 0) return;
    // A fixed cell stands for the first data cell of its column or row.
    row_ = mouse_row_ == 0 && rows() > 1 ? 1 : mouse_row_;
    col_ = mouse_col_ == 0 && cols() > 1 ? 1 : mouse_col_;
}

bool FlexGrid::handle_event(QWidget* source, QEvent& event) {
    if (source == corner_ && event.type() == QEvent::Resize) corner_text_->resize(corner_->size());
    // The headings take the grid's font, which their style sheet would keep
    // from them and from the areas they paint on.
    if (source == widget() && event.type() == QEvent::FontChange) {
        for (QHeaderView* header : {view().horizontalHeader(), view().verticalHeader()}) {
            header->setFont(view().font());
            header->viewport()->setFont(view().font());
        }
        apply_row_height();
        text_written(0);
        text_written(cols() - 1);
        schedule_update();
    }
    if (event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick)
        locate_pointer(source, static_cast<QMouseEvent&>(event).position().toPoint());
    return Control::handle_event(source, event);
}

void FlexGrid::clicked_by_mouse() {
    if (on_click) on_click();
}

}  // namespace tarvik
