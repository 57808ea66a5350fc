#include "setup/upb_file_check.h"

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

}  // namespace tarvik
