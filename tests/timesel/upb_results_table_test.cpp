// The results panel of the U-Pb window on real exports: every value on one
// line in its own column, none wrapped onto the row below nor run into the
// next column, with the large errors of an Element export and the count
// rates above a million of a NIST 610 glass.

#include <QLabel>
#include <filesystem>
#include <string>

#include "core/support/skip_unless_ci.h"
#include "forms/window_layout_check.h"
#include "upb_window_fixture.h"

namespace tarvik {
namespace {

struct RealExport {
    const char* file;
    int blank_start, blank_end, sel_start, sel_end;
    // Where the names and the data start when the file is read as a CSV
    // export under another name (the Element's ".FIN2"); 0: as it is.
    int names_line = 0, data_line = 0;
};

class UPbResultsTable : public testing::UPbWindowTest, public ::testing::WithParamInterface<RealExport> {};

TEST_P(UPbResultsTable, EveryValueOnOneLineInItsColumn) {
    const std::filesystem::path path = std::filesystem::path(TARVIK_REALDATA_DIR) / GetParam().file;
    if (!std::filesystem::exists(path)) TARVIK_SKIP_UNLESS_CI("no real export at " + path.string());
    const RealExport& e = GetParam();
    std::string opened = path.string();
    if (e.names_line != 0) {
        opened = (folder_ / "data" / (path.stem().string() + ".csv")).string();
        std::filesystem::copy_file(path, opened);
    }
    frm2_UP& w = open_upb(opened, [&] {
        if (e.names_line == 0) return;
        store->setCSVisoLINE = e.names_line;
        store->setCSVdatLINE = e.data_line;
    });
    mark(w, GetParam().blank_start, GetParam().blank_end, GetParam().sel_start, GetParam().sel_end);
    reactivate(w);
    ASSERT_FALSE(w.lbl6_8.caption().empty());
    const testing::LayoutFaults faults = testing::panel_faults(*w.pictResults.widget(), "pictResults");
    EXPECT_EQ(faults.count(), 0) << faults.report();
    // The columns stay in their order: the median starts after the widest mean ends.
    EXPECT_GE(w.lblMed6_8.left(), w.lbl6_8.left() + w.lbl6_8.width());
    EXPECT_GE(w.lbl235.left(), w.lbl238.left() + w.lbl238.width());
    save_picture(w, std::string("upb-results-") + std::filesystem::path(GetParam().file).stem().string());
}

const RealExport kExports[] = {
    {"element_fin2_2021_91500_spot02.FIN2", 1, 20, 100, 380, 8, 9},
    {"agilent_cps_2015_NIST610_spot9.csv", 5, 40, 65, 130},
    {"agilent_cps_2015_91500_spot9.csv", 5, 40, 65, 130},
};

INSTANTIATE_TEST_SUITE_P(RealExports, UPbResultsTable, ::testing::ValuesIn(kExports),
                         [](const ::testing::TestParamInfo<RealExport>& info) {
                             std::string name = std::filesystem::path(info.param.file).stem().string();
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
}  // namespace tarvik
