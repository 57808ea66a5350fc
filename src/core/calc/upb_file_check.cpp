#include "core/calc/upb_file_check.h"

#include "core/calc/isotope_recognition.h"

namespace tarvik {

UPbFileCheck check_upb_file(const DataStore& store) {
    if (store.Pos_Pb206 == 0 || store.Pos_Pb207 == 0 || store.Pos_Pb208 == 0 || store.Pos_U238 == 0)
        return UPbFileCheck::MissingIsotopes;
    int mercury_isotopes = 0;
    for (int position : {store.Pos_Hg198, store.Pos_Hg199, store.Pos_Hg200, store.Pos_Hg201, store.Pos_Hg202})
        if (position > 0) ++mercury_isotopes;
    if (mercury_isotopes > 1 && store.Method == 1) return UPbFileCheck::ChooseHgIsotope;
    return UPbFileCheck::Ready;
}

UPbFileCheck Check_UPb_Data(DataStore& store) {
    const UPbFileCheck check = check_upb_file(store);
    store.UPb_Check_Passed = check != UPbFileCheck::MissingIsotopes;
    store.Hg_Choice_Done = check != UPbFileCheck::ChooseHgIsotope;
    return check;
}

std::optional<std::string> missing_defaults_message(const DataStore& store) {
    if ((store.Method != 1 && store.Method != 3) || store.Defaults_Read) return std::nullopt;
    // The DROM panel has no row of its own for the Default File.
    const std::string where = store.Method == 1 ? "\"Browse ...\" in the Default File row, or with the menu Defaults, "
                                                : "the menu Defaults, ";
    return "No Default File (.DEF) has been read, and Step 2 needs its settings. Open one with " + where +
           "\"Open default file\", please.";
}

void Check_UPb_Data_After_Mode_Change(DataStore& store, int former_method) {
    if (store.Method == former_method || (store.Method != 1 && store.Method != 3)) return;
    Find_Mode_Isotopes(store);
    Check_UPb_Data(store);
}

}  // namespace tarvik
