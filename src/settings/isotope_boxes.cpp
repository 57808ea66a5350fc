#include "settings/isotope_boxes.h"

#include "core/settings/isotope_lists.h"

namespace tarvik {

void fill_isotope_list(ComboBox& box, const DataSet& data) {
    box.clear();
    box.add_items(isotope_list(data));
}

void mark_known_isotope(ComboBox& box, const DataSet& data) {
    if (is_data_isotope(data, box.text())) box.set_back_colour(kKnownIsotopeWhite);
}

bool isotope_chosen_blank(ComboBox& box) {
    box.set_back_colour(kKnownIsotopeWhite);
    if (!box.text().empty()) return false;
    box.set_back_colour(kUnknownIsotopeGrey);
    return true;
}

}  // namespace tarvik
