#include "forms/label_table.h"

#include <algorithm>

namespace tarvik {

namespace {
// Between a widened column and the next.
constexpr double kColumnGap = 60;
}  // namespace

void LabelTable::add_column(std::initializer_list<Label*> labels) { add_column(std::vector<Label*>(labels)); }

void LabelTable::add_column(const std::vector<Label*>& labels) {
    Column& column = columns_.emplace_back();
    for (Label* label : labels) {
        column.labels.push_back(label);
        column.design.push_back(label->geometry());
    }
}

void LabelTable::fit() {
    double shift = 0;
    for (Column& column : columns_) {
        double design_right = 0, right = 0;
        for (std::size_t k = 0; k < column.labels.size(); ++k) {
            Label& label = *column.labels[k];
            TwipRect place = column.design[k];
            design_right = std::max(design_right, place.left + place.width);
            place.width = std::max(place.width, label.one_line_width());
            right = std::max(right, place.left + place.width);
            place.left += shift;
            label.set_geometry(place);
        }
        if (right > design_right) shift += right - design_right + kColumnGap;
    }
}

}  // namespace tarvik
