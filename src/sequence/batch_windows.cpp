/*
 * Sends a loaded batch file on to the U-Pb check window, handing over the check kind that matches
 * the load's outcome; for no file or a failed load, this function opens nothing.
 */
#include "sequence/batch_windows.h"

#include "common/upb_data_road.h"

namespace tarvik {

void go_on_with_batch_file(Program& program, Form& caller, SequenceLoad outcome) {
    switch (outcome) {
        case SequenceLoad::NoFile:
        case SequenceLoad::LoadFailed:
            return;
        case SequenceLoad::MissingIsotopes:
            show_window_for_upb_check(program, caller, UPbFileCheck::MissingIsotopes);
            return;
        case SequenceLoad::ChooseHgIsotope:
            show_window_for_upb_check(program, caller, UPbFileCheck::ChooseHgIsotope);
            return;
        case SequenceLoad::Ready:
            show_window_for_upb_check(program, caller, UPbFileCheck::Ready);
            return;
    }
}

}  // namespace tarvik
