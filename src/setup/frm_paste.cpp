#include "setup/frm_paste.h"

#include <array>
#include <string>

#include "core/store/data_store.h"

namespace tarvik {

namespace {

// A spreadsheet block of counts: isotope names on the first line.
constexpr std::array<const char*, 5> kExampleNames = {"Sc45", "V51", "Cr53", "Mn55", "Fe57"};
constexpr std::array<std::array<int, 5>, 4> kExampleCounts = {{
    {1520, 312, 88, 20451, 1873},
    {1488, 297, 91, 20977, 1902},
    {1553, 325, 79, 21340, 1855},
    {1496, 306, 85, 20712, 1921},
}};

void fill_example(FlexGrid& grid) {
    grid.set_rows(6);
    grid.set_cols(6);
    grid.set_col_width(0, 450);
    for (int row = 1; row <= 5; ++row) grid.set_text_matrix(row, 0, std::to_string(row));
    for (int col = 1; col <= 5; ++col) {
        grid.set_col_width(col, 1230);
        grid.set_text_matrix(0, col, std::string(1, static_cast<char>('A' + col - 1)));
        grid.set_text_matrix(1, col, kExampleNames[static_cast<std::size_t>(col - 1)]);
        for (int row = 2; row <= 5; ++row) {
            const int count = kExampleCounts[static_cast<std::size_t>(row - 2)][static_cast<std::size_t>(col - 1)];
            grid.set_text_matrix(row, col, std::to_string(count));
        }
    }
}

}  // namespace

frmPaste::frmPaste(Program& program) : Form(program) {
    set_caption("");
    set_client_size(7545, 7980);
    surface().set_back_colour({255, 255, 255});
    for (Label* heading : {&lblError, &lblHowTo, &lblFormat}) heading->set_font_bold(true);
    lblWarning.set_fore_colour({192, 0, 0});
    fill_example(grdExample);
    cmdClose.on_click = [this] {
        // After a failed paste no data file name stands.
        store().Data_File.clear();
        unload();
    };
}

}  // namespace tarvik
