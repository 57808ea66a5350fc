#pragma once
// A table drawn as labels: columns of labels that share a left edge, each
// row a line of the table. A label whose caption is wider than the design
// gives it is widened to its caption, on one line, and the columns right of
// it move along, so that a value never wraps onto the row below and a blank
// of its font stays between it and the next column. Columns keep their
// design places while their captions fit with that blank.

#include <initializer_list>
#include <vector>

#include "forms/label.h"

namespace tarvik {

class LabelTable {
public:
    // The next column to the right, its labels in their design places.
    void add_column(std::initializer_list<Label*> labels);
    void add_column(const std::vector<Label*>& labels);
    // Every column from its design place, for the captions and fonts now
    // shown, the whole table moved `scrolled` twips to the left; returns the
    // right edge its texts reach unmoved, in its container's twips.
    double fit(double scrolled = 0);

private:
    struct Column {
        std::vector<Label*> labels;
        std::vector<TwipRect> design;
    };
    std::vector<Column> columns_;
};

}  // namespace tarvik
