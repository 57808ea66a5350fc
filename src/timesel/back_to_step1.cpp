#include "timesel/back_to_step1.h"

#include "core/store/data_store.h"
#include "forms/program.h"
#include "common/navigator.h"

namespace tarvik {

void back_to_step1(Program& program) {
    program.navigator.show_settings_window();
    DataStore& store = program.store;
    store.YMax_Full1 = store.YMax_Full2 = 0.0;
    store.YMax_Pict1 = store.YMax_Pict2 = 0.0;
    store.YMax_Inp1 = store.YMax_Inp2 = 0.0;
}

}  // namespace tarvik
