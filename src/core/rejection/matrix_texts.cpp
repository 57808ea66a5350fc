#include "core/rejection/matrix_texts.h"

#include <cmath>

#include "core/base/number_text.h"

namespace tarvik {

MatrixFamily family_of(MatrixView view) {
    return view == MatrixView::Ratio || view == MatrixView::RatioSD ? MatrixFamily::Ratio : MatrixFamily::Cps;
}

std::string rounded_whole_text(double x) { return general_number_text(std::floor(x + 0.5) + 0.0); }

std::string matrix_cell_text(MatrixView view, const MatrixValues& values, int slice, int i) {
    switch (view) {
        case MatrixView::None: return {};
        case MatrixView::Cps: {
            const auto x = values.value(slice, i);
            return x ? rounded_whole_text(*x) : std::string("---");
        }
        case MatrixView::Ratio: {
            const auto x = values.value(slice, i);
            return x ? format_number(*x, "0.0000") : std::string("---");
        }
        case MatrixView::CpsSD:
        case MatrixView::RatioSD: {
            const auto d = values.deviation(slice, i);
            return d ? general_number_text(*d) : std::string("---");
        }
    }
    return {};
}

std::string matrix_name_text(MatrixView view, const DataStore& store, int i) {
    if (view != MatrixView::Cps) return store.Iso_Name[i];
    const bool no_mean = store.Process_Data_File == 1 && !store.Sel_SD_Cps[i].has_value();
    return store.Iso_Name[i] + "   /  " +
           (no_mean ? std::string("---") : rounded_whole_text(store.Sel_Mean_Cps[i].value()));
}

}  // namespace tarvik
