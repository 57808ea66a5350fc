#pragma once
// The file list's grid used as the user uses it: a double click on a cell,
// and a row's standard chosen from the list that the double click opens.

#include <gtest/gtest.h>

#include <string>

#include "sequence/frm_file_list.h"

namespace tarvik::testing {

inline void double_click_cell(frm_FileList& list, int row, int col) {
    list.FlexGrid2.set_row(row);
    list.FlexGrid2.set_col(col);
    list.FlexGrid2_DblClick();
}

inline void choose_listed_standard(frm_FileList& list, int row, const std::string& name) {
    double_click_cell(list, row, 3);
    ASSERT_TRUE(list.comboStd.visible());
    for (int i = 0; i < list.comboStd.list_count(); ++i)
        if (list.comboStd.list(i) == name) list.comboStd.set_list_index(i);
    EXPECT_FALSE(list.comboStd.visible());
}

}  // namespace tarvik::testing
