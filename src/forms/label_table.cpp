#include "forms/label_table.h"

#include <algorithm>
#include <limits>

namespace tarvik {

void LabelTable::add_column(std::initializer_list<Label*> labels) { add_column(std::vector<Label*>(labels)); }

void LabelTable::add_column(const std::vector<Label*>& labels) {
    Column& column = columns_.emplace_back();
    for (Label* label : labels) {
        column.labels.push_back(label);
        column.design.push_back(label->geometry());
    }
}

double LabelTable::fit(double scrolled) {
    double shift = 0, reached = 0;
    for (std::size_t c = 0; c < columns_.size(); ++c) {
        Column& column = columns_[c];
        // Where the column's texts end, with the blank each keeps after it.
        double texts_end = 0;
        for (std::size_t k = 0; k < column.labels.size(); ++k) {
            Label& label = *column.labels[k];
            TwipRect place = column.design[k];
            place.left += shift;
            const double text = label.text_width();
            place.width = std::max(place.width, text);
            if (text > 0) {
                reached = std::max(reached, place.left + text);
                texts_end = std::max(texts_end, place.left + text + label.text_gap());
            }
            place.left -= scrolled;
            label.set_geometry(place);
        }
        if (c + 1 == columns_.size()) break;
        double next_left = std::numeric_limits<double>::max();
        for (const TwipRect& place : columns_[c + 1].design) next_left = std::min(next_left, place.left + shift);
        shift += std::max(0.0, texts_end - next_left);
    }
    return reached;
}

}  // namespace tarvik
