#pragma once
// Windows as the user sees them: every visible control inside its container
// and inside the visible part of the window, none over another, every
// caption whole. The captions are measured in the fonts the host gives.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "forms/control.h"
#include "forms/form.h"
#include "host_fonts.h"

namespace tarvik::testing {

// Room the desktop takes from a window's height for its title bar.
inline constexpr double kTitleBarTwips = 450;

// Pairs of widgets that lie over each other by design (a box set into an
// option's caption, boxes on their coloured bar, a zoom bar on its plot's edge).
using AllowedOverlaps = std::set<std::pair<const QWidget*, const QWidget*>>;

inline bool may_overlap(const AllowedOverlaps& allowed, const QWidget* a, const QWidget* b) {
    return allowed.count({a, b}) || allowed.count({b, a});
}

struct Group {
    std::string name;
    double width, height;  // of the container's visible area
    std::vector<const Control*> controls;
    AllowedOverlaps may_overlap = {};
};

inline bool overlap(const TwipRect& a, const TwipRect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

inline void expect_caption_fits(const QWidget* widget, const std::string& where) {
    if (!host_fonts_measure_text()) return;
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        const int needed = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
        EXPECT_LE(needed, label->height()) << where << ": \"" << label->text().toStdString() << "\" is cut";
        if (!label->wordWrap()) {
            EXPECT_LE(label->sizeHint().width(), label->width()) << where;
        }
        // A word does not wrap: it must fit on a line.
        for (const QString& word : label->text().split(' ', Qt::SkipEmptyParts)) {
            EXPECT_LE(label->fontMetrics().horizontalAdvance(word), label->width())
                << where << ": \"" << word.toStdString() << "\" is cut";
        }
    } else if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        // The caption (on the lines it wraps to) and the button's margins; the
        // style's wider minimum of a button with a short caption ("?") is no
        // part of the caption.
        const QStyle* style = button->style();
        const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
        EXPECT_LE(text.width() + style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) + 2 * frame,
                  button->width())
            << where << ": \"" << button->text().toStdString() << "\" is cut";
        EXPECT_LE(text.height() + 2 * frame, button->height())
            << where << ": \"" << button->text().toStdString() << "\" is cut below";
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        if (!button->text().isEmpty()) {
            EXPECT_LE(button->sizeHint().width(), button->width())
                << where << ": \"" << button->text().toStdString() << "\" is cut";
        }
    }
}

inline void expect_caption_fits(const Control& control, const std::string& where) {
    expect_caption_fits(control.widget(), where);
}

inline void expect_tidy(const Group& group) {
    if (!host_fonts_measure_text()) return;
    std::vector<const Control*> shown;
    for (const Control* control : group.controls)
        if (control->visible()) shown.push_back(control);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const TwipRect r = shown[i]->geometry();
        const std::string where = group.name + " control " + std::to_string(i);
        EXPECT_GE(r.left, 0) << where;
        EXPECT_GE(r.top, 0) << where;
        EXPECT_LE(r.left + r.width, group.width) << where;
        EXPECT_LE(r.top + r.height, group.height) << where;
        expect_caption_fits(*shown[i], where);
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            if (may_overlap(group.may_overlap, shown[i]->widget(), shown[j]->widget())) continue;
            EXPECT_FALSE(overlap(r, shown[j]->geometry())) << where << " lies over control " << j;
        }
    }
}

// The same for every visible widget placed directly in a container (a
// window's client area, a frame, a picture box), without naming them.
inline void expect_tidy_children(const QWidget& container, const std::string& name,
                                 const AllowedOverlaps& allowed = {}) {
    if (!host_fonts_measure_text()) return;
    std::vector<const QWidget*> shown;
    for (const QWidget* child : container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isHidden()) shown.push_back(child);
    const auto where = [&name](const QWidget* w) {
        const auto* label = qobject_cast<const QLabel*>(w);
        const auto* button = qobject_cast<const QAbstractButton*>(w);
        const QString text = label ? label->text() : button ? button->text() : QString(w->metaObject()->className());
        return name + " \"" + text.toStdString() + "\"";
    };
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const QRect r = shown[i]->geometry();
        EXPECT_TRUE(container.rect().contains(r)) << where(shown[i]) << " leaves its container";
        expect_caption_fits(shown[i], where(shown[i]));
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            if (may_overlap(allowed, shown[i], shown[j])) continue;
            EXPECT_FALSE(r.intersects(shown[j]->geometry())) << where(shown[i]) << " lies over " << where(shown[j]);
        }
    }
}

// The same through a whole window: its client area and every container in
// it (frames and picture boxes, plain widgets that hold controls).
inline void expect_tidy_tree(const QWidget& container, const std::string& name, const AllowedOverlaps& allowed = {}) {
    expect_tidy_children(container, name, allowed);
    for (const QWidget* child : container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const std::string kind = child->metaObject()->className();
        if (child->isHidden() || kind != "QWidget") continue;
        if (!child->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty())
            expect_tidy_tree(*child, name + " > " + std::to_string(child->x()) + "," + std::to_string(child->y()),
                             allowed);
    }
}

// The part of a container at the client's top left that the window shows;
// where the window's outer height was set, the desktop's title bar takes its
// share of it.
inline double visible_height(const Form& form, const Control& container, bool outer_height_set) {
    return std::min(container.top() + container.height(),
                    form.scale_height() - (outer_height_set ? kTitleBarTwips : 0)) -
           container.top();
}

}  // namespace tarvik::testing
