#include "timesel/concordia_plot.h"

#include <string>

#include "core/plots/concordia_points.h"
#include "core/store/data_store.h"
#include "timesel/frm2_up.h"

namespace tarvik {

namespace {

constexpr double kCrossReach = 40;
constexpr int kOutlierMarkWidth = 3;

// The bin width shown by lblFusion: "1" to "4"; none for another text.
int bin_width_of(const std::string& caption) {
    if (caption.size() != 1 || caption[0] < '1' || caption[0] > '4') return 0;
    return caption[0] - '0';
}

}  // namespace

void show_concordia_captions(frm2_UP& window, bool tera_wasserburg) {
    window.lblRizsa(12).set_caption(tera_wasserburg ? "Y: 207/206" : "Y: 206/238");
    window.lblRizsa(13).set_caption(tera_wasserburg ? "X: 238/206" : "X: 207/235");
}

void draw_concordia_diagram(frm2_UP& window, DataStore& store) {
    if (!store.Min_68 || !store.Sel_Start || !store.Sel_End) return;
    if (store.Pos_U235 == 0) store.setConcordia = 1;
    Canvas& box = window.pict3.canvas();
    box.cls();
    show_concordia_captions(window, tera_wasserburg(store));
    const int bin_width = bin_width_of(window.lblFusion.caption());
    if (bin_width == 0) return;
    box.set_draw_width(1);
    for (const ConcordiaPoint& p : concordia_points(store, bin_width, window.pict3.width(), window.pict3.height())) {
        box.line(p.x - kCrossReach, p.y, p.x + kCrossReach, p.y);
        box.line(p.x, p.y - kCrossReach, p.x, p.y + kCrossReach);
        if (!p.outlier_mark) continue;
        box.set_draw_width(kOutlierMarkWidth);
        box.line(p.x - kCrossReach, p.y - kCrossReach, p.x + kCrossReach, p.y + kCrossReach, palette_colour(4));
        box.line(p.x - kCrossReach, p.y + kCrossReach, p.x + kCrossReach, p.y - kCrossReach, palette_colour(4));
        box.set_draw_width(1);
    }
}

}  // namespace tarvik
