#pragma once
// The layout check of a whole window as the user sees it: the window lies
// on its screen's free area with its frame and title bar; what every visible
// control draws, scroll bars included, lies inside its container and in the
// part of the client its window shows, clear of the window's own scroll bars
// (of a panel placed past the edge by design, all it holds; in a panel with a
// scroll bar along its foot, within its height) and over nothing another
// draws, except within the strip where a design places one on another;
// neighbouring texts on a line keep about a space between them; every
// caption of a label, button, check box, option or list box is whole (not
// cut, not elided, not wrapped beyond its height); and every cell of every
// grid, headers and corner included, holds its whole text in the font the
// grid shows it in, or, in a grid that elides in the middle, shows its start
// and its end around an ellipsis with the whole text as its tool tip (a
// number never: it stands whole). Text needs are measured as Qt measures
// them for painting (the style's sizes of items, header sections and
// controls), not as the windows size them.
//
// Faults are collected as lines rather than failed one by one, so that one
// window with a fault in each of its thousand cells reads as one report.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemDelegate>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTextLayout>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "forms/control.h"
#include "forms/form.h"
#include "forms/form_window.h"
#include "host_fonts.h"

namespace tarvik::testing {

// Two controls of one container that a design places on each other: what
// they draw may meet only within `strip`, in the container's pixels (a pixel
// column, a border).
struct AllowedOverlap {
    const QWidget* a;
    const QWidget* b;
    QRect strip;
};

// Strips of a control, in its container's pixels.
inline QRect right_columns(const QWidget& w, int n = 1) {
    const QRect r = w.geometry();
    return {r.right() - n + 1, r.top(), n, r.height()};
}
inline QRect top_rows(const QWidget& w, int n = 1) {
    const QRect r = w.geometry();
    return {r.left(), r.top(), r.width(), n};
}
inline QRect bottom_rows(const QWidget& w, int n = 1) {
    const QRect r = w.geometry();
    return {r.left(), r.bottom() - n + 1, r.width(), n};
}
inline QRect left_columns(const QWidget& w, int n = 1) {
    const QRect r = w.geometry();
    return {r.left(), r.top(), n, r.height()};
}

// A panel laid over part of another panel of the same container: it covers
// none of the controls the other holds.
struct LaidOver {
    const QWidget* panel;
    const QWidget* beneath;
};

// What a window may have beyond the common rules.
struct LayoutRules {
    std::vector<AllowedOverlap> may_overlap = {};
    std::vector<LaidOver> laid_over = {};
    // Panels that by design run past their container's edge; what each holds
    // stays inside the container.
    std::vector<const QWidget*> may_run_past = {};
    // The point size every grid of the window shows its cells in, where it is given.
    std::optional<double> grid_points = std::nullopt;
};

class LayoutFaults {
public:
    void add(std::string fault) {
        ++count_;
        if (lines_.size() < kShown) lines_.push_back(std::move(fault));
    }
    int count() const { return count_; }
    std::string report() const {
        std::string text;
        for (const std::string& line : lines_) text += "\n  " + line;
        if (count_ > static_cast<int>(lines_.size()))
            text += "\n  ... and " + std::to_string(count_ - lines_.size()) + " more";
        return text;
    }

private:
    static constexpr std::size_t kShown = 40;
    std::vector<std::string> lines_;
    int count_ = 0;
};

// The lines of a word-wrapped label as Qt lays its text out in the label's
// room, each with the blanks it ends in, its word joiners left out.
inline QStringList wrapped_lines(const QLabel& label) {
    const QString text = label.text();
    QTextLayout layout(text, label.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    const int room = label.contentsRect().width() - 2 * label.margin() - std::max(label.indent(), 0);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room);
        lines << text.mid(line.textStart(), line.textLength()).remove(QChar(0x2060));
    }
    layout.endLayout();
    return lines;
}

namespace layout_detail {

inline constexpr int kUnbounded = 1 << 20;  // pixels

// The text as a user reads it: without the word joiners (U+2060, drawn as
// nothing) that keep a wrapped caption's words whole.
inline std::string text_of(const QWidget& w) {
    if (const auto* label = qobject_cast<const QLabel*>(&w))
        return QString(label->text()).remove(QChar(0x2060)).toStdString();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&w)) return button->text().toStdString();
    if (const auto* combo = qobject_cast<const QComboBox*>(&w)) return combo->currentText().toStdString();
    return {};
}

inline std::string describe(const QWidget& w) {
    const QRect r = w.geometry();
    std::string text = text_of(w);
    std::replace(text.begin(), text.end(), '\n', ' ');
    return std::string(w.metaObject()->className()) + " \"" + text + "\" at " + std::to_string(r.x()) + "," +
           std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" + std::to_string(r.height());
}

// An empty label draws nothing, wherever its bounds put it.
inline bool shows_nothing(const QWidget& w) {
    const auto* label = qobject_cast<const QLabel*>(&w);
    return label && label->text().isEmpty() && label->pixmap().isNull();
}

// A control whose drawn part is its text, which the fonts place: a label
// without background, border or picture, a check box or option with its
// caption.
inline bool draws_text(const QWidget& w) {
    if (const auto* label = qobject_cast<const QLabel*>(&w))
        return !label->autoFillBackground() && label->frameShape() == QFrame::NoFrame && label->pixmap().isNull();
    return qobject_cast<const QAbstractButton*>(&w) != nullptr && qobject_cast<const QPushButton*>(&w) == nullptr;
}

// A control whose place or size the fonts may decide: one that draws its
// text, and a label with a background or border that shows a text, which
// the windows size to it.
inline bool placed_by_fonts(const QWidget& w) {
    const auto* label = qobject_cast<const QLabel*>(&w);
    return draws_text(w) || (label && !label->text().isEmpty());
}

// The part of a control that draws something, in its container: a label
// without background or border its text, a check box or option its
// indicator and caption; any other control its whole rectangle. Designs
// give labels and boxes generous rectangles that meet their neighbours'
// where nothing is drawn.
inline QRect painted_rect(const QWidget& w) {
    if (!draws_text(w)) return w.geometry();
    if (const auto* label = qobject_cast<const QLabel*>(&w)) {
        const int m = label->margin();
        const QRect room = label->contentsRect().adjusted(m, m, -m, -m);
        const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        return label->fontMetrics()
            .boundingRect(room, flags, label->text())
            .intersected(label->rect())
            .translated(w.pos());
    }
    const auto* box = qobject_cast<const QAbstractButton*>(&w);
    const bool radio = qobject_cast<const QRadioButton*>(&w) != nullptr;
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    const QStyle& style = *box->style();
    QRect indicator =
        style.subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, box);
    const QRect contents =
        style.subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, box);
    const bool wraps = box->sizeHint().width() > box->width() && box->height() >= 2 * box->fontMetrics().lineSpacing();
    if (wraps) indicator.moveTop((box->height() - indicator.height()) / 2);
    const QRect room(contents.left(), 0, box->width() - contents.left(), box->height());
    const QRect text = box->fontMetrics().boundingRect(
        room, Qt::AlignLeft | Qt::AlignVCenter | (wraps ? Qt::TextWordWrap : 0), box->text());
    return (indicator | text).intersected(box->rect()).translated(w.pos());
}

inline void label_faults(const QLabel& label, const std::string& where, LayoutFaults& faults) {
    if (label.text().isEmpty()) return;
    const int room = label.contentsRect().width() - 2 * label.margin() - std::max(label.indent(), 0);
    if (label.wordWrap()) {
        if (label.heightForWidth(label.width()) > label.height()) faults.add(where + " wraps beyond its height");
        // Lines break between words, not after a hyphen or a slash inside one.
        const QStringList lines = wrapped_lines(label);
        for (qsizetype k = 0; k + 1 < lines.size(); ++k) {
            if (!lines[k].isEmpty() && !lines[k].back().isSpace())
                faults.add(where + ": a line ends inside a word: \"" + lines[k].toStdString() + "\"");
        }
    } else if (label.sizeHint().width() > label.width() || label.sizeHint().height() > label.height()) {
        faults.add(where + " is cut: needs " + std::to_string(label.sizeHint().width()) + "x" +
                   std::to_string(label.sizeHint().height()));
    }
    // No word is broken: each fits a line.
    for (const QString& word : label.text().split(QRegularExpression("\\s+"), Qt::SkipEmptyParts)) {
        if (label.fontMetrics().horizontalAdvance(word) > room)
            faults.add(where + ": \"" + word.toStdString() + "\" is wider than the label");
    }
}

inline void push_button_faults(const QPushButton& button, const std::string& where, LayoutFaults& faults) {
    // The caption on the lines it stands on, within the button's margins; the
    // style's wider minimum of a short caption ("?") is no part of it.
    const QStyle& style = *button.style();
    const int frame = style.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
    const QSize text = button.fontMetrics().size(Qt::TextShowMnemonic, button.text());
    if (text.width() + style.pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button) + 2 * frame > button.width())
        faults.add(where + " is cut at the side");
    if (text.height() + 2 * frame > button.height()) faults.add(where + " is cut below (wrapped onto too many lines)");
}

// A check box or option: its caption on one line, or wrapped onto the lines
// its height holds beside the indicator.
inline void box_faults(const QAbstractButton& box, const std::string& where, LayoutFaults& faults) {
    if (box.text().isEmpty() || box.sizeHint().width() <= box.width()) return;
    const bool radio = qobject_cast<const QRadioButton*>(&box) != nullptr;
    const QStyle& style = *box.style();
    const int indicator =
        style.pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, &box);
    const int spacing =
        style.pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr, &box);
    const QFontMetrics metrics = box.fontMetrics();
    const int room = box.width() - indicator - spacing;
    if (box.height() < 2 * metrics.lineSpacing()) {
        faults.add(where + " is cut: needs " + std::to_string(box.sizeHint().width()) + " px on one line");
        return;
    }
    const QRect wrapped = metrics.boundingRect(QRect(0, 0, room, 10000), Qt::TextWordWrap, box.text());
    if (wrapped.width() > room || wrapped.height() > box.height()) faults.add(where + " is cut when wrapped");
}

inline void combo_faults(const QComboBox& combo, const std::string& where, LayoutFaults& faults) {
    if (combo.currentText().isEmpty()) return;
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    option.frame = combo.hasFrame();
    option.currentText = combo.currentText();
    const QFontMetrics metrics = combo.fontMetrics();
    const QSize text(metrics.horizontalAdvance(combo.currentText()), metrics.height());
    const QSize needed = combo.style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, &combo);
    if (needed.width() > combo.width()) faults.add(where + " is cut: needs " + std::to_string(needed.width()) + " px");
}

inline void caption_faults(const QWidget& w, const std::string& where, LayoutFaults& faults) {
    if (const auto* label = qobject_cast<const QLabel*>(&w)) {
        label_faults(*label, where, faults);
    } else if (const auto* button = qobject_cast<const QPushButton*>(&w)) {
        push_button_faults(*button, where, faults);
    } else if (const auto* box = qobject_cast<const QAbstractButton*>(&w)) {
        box_faults(*box, where, faults);
    } else if (const auto* combo = qobject_cast<const QComboBox*>(&w)) {
        combo_faults(*combo, where, faults);
    }
}

// A number as a grid shows one: a sign, digits, a point, an exponent.
inline bool number_text(const QString& text) {
    static const QRegularExpression number(R"(^\s*[-+]?(\d+\.?\d*|\.\d+)([Ee][-+]?\d+)?\s*$)");
    return number.match(text).hasMatch();
}

// A text the view shows cut in the middle, whole in its tool tip; never a
// number, which cut reads as another.
inline bool whole_in_tool_tip(const QAbstractItemView& view, const QString& text, const QVariant& tool_tip) {
    return view.textElideMode() == Qt::ElideMiddle && tool_tip.toString() == text && !number_text(text);
}

inline void header_faults(const QHeaderView& header, const std::string& where, LayoutFaults& faults) {
    if (header.isHidden()) return;
    const QAbstractItemModel& model = *header.model();
    const bool across = header.orientation() == Qt::Horizontal;
    for (int s = 0; s < header.count(); ++s) {
        const QString text = model.headerData(s, header.orientation(), Qt::DisplayRole).toString();
        if (text.isEmpty() || header.isSectionHidden(s)) continue;
        QStyleOptionHeader option;
        option.initFrom(&header);
        option.section = s;
        option.orientation = header.orientation();
        option.text = text;
        option.fontMetrics = header.viewport()->fontMetrics();  // the font the sections are painted in
        const QSize needed = header.style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), &header);
        const int width = across ? header.sectionSize(s) : header.width();
        const int height = across ? header.height() : header.sectionSize(s);
        const bool cut_with_tip =
            needed.height() <= height &&
            whole_in_tool_tip(header, text, model.headerData(s, header.orientation(), Qt::ToolTipRole));
        if ((needed.width() > width || needed.height() > height) && !cut_with_tip) {
            faults.add(where + (across ? " heading of column " : " heading of row ") + std::to_string(s + 1) + " \"" +
                       text.toStdString() + "\" needs " + std::to_string(needed.width()) + "x" +
                       std::to_string(needed.height()) + ", has " + std::to_string(width) + "x" +
                       std::to_string(height));
        }
    }
}

inline void cell_faults(const QTableView& view, const std::string& where, LayoutFaults& faults) {
    const QAbstractItemModel& model = *view.model();
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.font = view.font();
    option.fontMetrics = QFontMetrics(view.font());
    option.widget = &view;
    const int grid_line = view.showGrid() ? 1 : 0;
    for (int r = 0; r < model.rowCount(); ++r) {
        if (view.isRowHidden(r)) continue;
        for (int c = 0; c < model.columnCount(); ++c) {
            if (view.isColumnHidden(c)) continue;
            const QModelIndex index = model.index(r, c);
            const QString text = model.data(index, Qt::DisplayRole).toString();
            if (text.isEmpty()) continue;
            const QSize needed = view.itemDelegateForIndex(index)->sizeHint(option, index);
            const int width = view.columnWidth(c) - grid_line;
            const int height = view.rowHeight(r) - grid_line;
            const bool cut_with_tip =
                needed.height() <= height && whole_in_tool_tip(view, text, model.data(index, Qt::ToolTipRole));
            if ((needed.width() > width || needed.height() > height) && !cut_with_tip) {
                faults.add(where + " cell " + std::to_string(r + 1) + "," + std::to_string(c + 1) + " \"" +
                           text.toStdString() + "\" needs " + std::to_string(needed.width()) + "x" +
                           std::to_string(needed.height()) + ", has " + std::to_string(width) + "x" +
                           std::to_string(height));
            }
        }
    }
}

inline void grid_faults(const QTableView& view, const std::string& where, const LayoutRules& rules,
                        LayoutFaults& faults) {
    if (rules.grid_points) {
        const QWidget* parts[] = {&view, view.viewport(), view.horizontalHeader()->viewport(),
                                  view.verticalHeader()->viewport()};
        for (const QWidget* part : parts) {
            if (part->font().pointSizeF() != *rules.grid_points)
                faults.add(where + " shows " + part->metaObject()->className() + " texts at " +
                           std::to_string(part->font().pointSizeF()) + " pt");
        }
    }
    cell_faults(view, where, faults);
    header_faults(*view.horizontalHeader(), where, faults);
    header_faults(*view.verticalHeader(), where, faults);
    // The corner cell is a label on the corner button.
    for (const QLabel* corner : view.findChildren<QLabel*>())
        if (corner->isVisibleTo(&view))
            label_faults(*corner, where + " corner \"" + corner->text().toStdString() + "\"", faults);
}

inline const AllowedOverlap* allowed_overlap(const LayoutRules& rules, const QWidget& a, const QWidget& b) {
    for (const AllowedOverlap& allowed : rules.may_overlap)
        if ((allowed.a == &a && allowed.b == &b) || (allowed.a == &b && allowed.b == &a)) return &allowed;
    return nullptr;
}

// What a panel laid over another covers of the controls that one holds.
inline void laid_over_faults(const QWidget& panel, const QWidget& beneath, const std::string& where, bool measure_text,
                             LayoutFaults& faults) {
    for (const QWidget* held : beneath.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (held->isHidden() || shows_nothing(*held) || (!measure_text && placed_by_fonts(*held))) continue;
        if (panel.geometry().intersects(painted_rect(*held).translated(beneath.pos())))
            faults.add(where + " covers " + describe(*held) + " of " + describe(beneath));
    }
}

// A label's text or a box's caption, which another text must not touch.
inline bool shows_text(const QWidget& w) {
    if (const auto* label = qobject_cast<const QLabel*>(&w))
        return !label->text().trimmed().isEmpty() && label->frameShape() == QFrame::NoFrame &&
               !label->autoFillBackground();
    const auto* box = qobject_cast<const QAbstractButton*>(&w);
    return box && qobject_cast<const QPushButton*>(&w) == nullptr && !box->text().isEmpty();
}

// Two texts on one line keep about a space of their fonts between them.
inline void gap_faults(const QWidget& a, const QWidget& b, const QRect& pa, const QRect& pb, const std::string& where,
                       LayoutFaults& faults) {
    if (!shows_text(a) || !shows_text(b)) return;
    if (pa.top() > pb.bottom() || pb.top() > pa.bottom()) return;
    const int gap = pa.left() <= pb.left() ? pb.left() - pa.right() - 1 : pa.left() - pb.right() - 1;
    const double space =
        std::min(QFontMetricsF(a.font()).horizontalAdvance(' '), QFontMetricsF(b.font()).horizontalAdvance(' '));
    if (gap < std::ceil(0.6 * space))
        faults.add(where + " runs into " + describe(b) + " (" + std::to_string(gap) + " px apart)");
}

inline void pair_faults(const QWidget& a, const QWidget& b, const std::string& where, const LayoutRules& rules,
                        bool measure_text, LayoutFaults& faults) {
    for (const LaidOver& over : rules.laid_over) {
        if ((over.panel == &a && over.beneath == &b) || (over.panel == &b && over.beneath == &a)) {
            laid_over_faults(*over.panel, *over.beneath, where, measure_text, faults);
            return;
        }
    }
    const QRect pa = painted_rect(a), pb = painted_rect(b);
    const QRect both = pa.intersected(pb);
    if (both.isEmpty()) {
        gap_faults(a, b, pa, pb, where, faults);
        return;
    }
    const AllowedOverlap* allowed = allowed_overlap(rules, a, b);
    if (allowed == nullptr) {
        faults.add(where + " lies over " + describe(b));
    } else if (!allowed->strip.contains(both)) {
        faults.add(where + " lies over " + describe(b) + " beyond the strip they may share");
    }
}

// Where a container shows what it holds: its own rectangle, and beyond its
// sides where a scroll bar along its foot moves what it holds sideways.
inline QRect room_of(const QWidget& container) {
    for (const QScrollBar* bar : container.findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly)) {
        if (!bar->isHidden() && bar->orientation() == Qt::Horizontal)
            return container.rect().adjusted(-kUnbounded, 0, kUnbounded, 0);
    }
    return container.rect();
}

// The part of a window's client that the window shows: the client within
// the viewport of the area it scrolls in, clear of that area's own scroll
// bars. A client larger than its window has controls out of sight.
inline QRect shown_part(const QWidget& client) {
    const QWidget* viewport = client.parentWidget();
    if (viewport == nullptr) return client.rect();
    return client.rect().intersected(QRect(client.mapFrom(viewport, QPoint(0, 0)), viewport->size()));
}

// Every visible control placed in `container` within `room`, then every
// container among them. Without the fonts the checks measure in
// (`measure_text` false) only what lies where no text decides: the controls
// that no font places.
inline void container_faults(const QWidget& container, const std::string& name, const LayoutRules& rules,
                             bool measure_text, LayoutFaults& faults, const QRect& room) {
    std::vector<const QWidget*> shown;
    for (const QWidget* child : container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isHidden() && !shows_nothing(*child) && (measure_text || !placed_by_fonts(*child)))
            shown.push_back(child);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const QWidget& w = *shown[i];
        const std::string where = name + " " + describe(w);
        const QRect painted = painted_rect(w);
        if (!room.contains(painted)) {
            if (std::ranges::find(rules.may_run_past, &w) == rules.may_run_past.end()) {
                faults.add(where + " leaves its container");
            } else {
                for (const QWidget* held : w.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                    if (held->isHidden() || shows_nothing(*held) || (!measure_text && placed_by_fonts(*held))) continue;
                    if (!room.contains(painted_rect(*held).translated(w.pos())))
                        faults.add(where + " holds " + describe(*held) + " past its container's edge");
                }
            }
        }
        if (measure_text) caption_faults(w, where, faults);
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            pair_faults(w, *shown[j], where, rules, measure_text, faults);
        if (const auto* grid = qobject_cast<const QTableView*>(&w)) {
            if (measure_text) grid_faults(*grid, where, rules, faults);
        } else if (std::string(w.metaObject()->className()) == "QWidget" &&
                   !w.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty()) {
            container_faults(w, name + " > " + std::to_string(w.x()) + "," + std::to_string(w.y()), rules, measure_text,
                             faults, room_of(w));
        }
    }
}

}  // namespace layout_detail

// The window's frame on its screen, in pixels, as the program reads it (the
// frame the window manager reports, none on a display without one, and on a
// headless platform, which draws no frame at all, a title bar of the
// style's height above the client); a maximised window is the desktop's to
// frame, and a border the desktop lays past the screen's edges shows nothing.
inline QRect outer_frame(const QWidget& window) {
    const QRect frame = static_cast<const FormWindow&>(window).outer_frame();
    if (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return frame.intersected(window.screen()->geometry());
    return frame;
}

// The window fits its screen's free area with its frame, and a shown one lies on it.
inline void add_screen_faults(const Form& form, LayoutFaults& faults) {
    const QWidget& window = *form.window_widget();
    const QRect free = window.screen()->availableGeometry();
    const QRect outer = outer_frame(window);
    const auto size = [](const QRect& r) { return std::to_string(r.width()) + "x" + std::to_string(r.height()); };
    if (outer.width() > free.width() || outer.height() > free.height())
        faults.add("the window, " + size(outer) + " with its frame, does not fit the free area of " + size(free));
    if (window.isVisible() && !free.contains(outer))
        faults.add("the window, placed at " + std::to_string(outer.x()) + "," + std::to_string(outer.y()) +
                   " with its frame, reaches past the free area of " + size(free));
}

// The whole check where the host has the fonts it measures in; else, the
// test marked skipped (failed under TARVIK_CI), what the fonts do not
// decide: the window on its screen and the controls that draw no text.
inline LayoutFaults layout_faults(const Form& form, const LayoutRules& rules = {}) {
    LayoutFaults faults;
    add_screen_faults(form, faults);
    const QWidget& client = *form.client_widget();
    layout_detail::container_faults(client, "", rules, host_fonts_measure_text(), faults,
                                    layout_detail::shown_part(client));
    return faults;
}

// What the check finds without the fonts, on any host.
inline LayoutFaults placement_faults(const Form& form, const LayoutRules& rules = {}) {
    LayoutFaults faults;
    add_screen_faults(form, faults);
    const QWidget& client = *form.client_widget();
    layout_detail::container_faults(client, "", rules, false, faults, layout_detail::shown_part(client));
    return faults;
}

// The same for one container of a window (a panel, a frame) and what it holds.
inline LayoutFaults panel_faults(const QWidget& panel, const std::string& name, const LayoutRules& rules = {}) {
    LayoutFaults faults;
    layout_detail::container_faults(panel, name, rules, host_fonts_measure_text(), faults,
                                    layout_detail::room_of(panel));
    return faults;
}

// The caption of one control, whole.
inline void expect_caption_whole(const Control& control, const std::string& where) {
    if (!host_fonts_measure_text()) return;
    LayoutFaults faults;
    layout_detail::caption_faults(*control.widget(), where, faults);
    EXPECT_EQ(faults.count(), 0) << faults.report();
}

// The check as one expectation per window; where the host lacks the fonts,
// whose widths also size the controls that show text, the test is marked
// skipped (failed under TARVIK_CI) instead.
inline void expect_whole_layout(const Form& form, const std::string& name, const LayoutRules& rules = {}) {
    if (!host_fonts_measure_text()) return;
    const LayoutFaults faults = layout_faults(form, rules);
    EXPECT_EQ(faults.count(), 0) << name << ":" << faults.report();
}

}  // namespace tarvik::testing
