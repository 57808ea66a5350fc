/*
 * Runs after each completed load. It derives the element and normalised form of every heading, and
 * then acts by Method. In modes 1 and 3 it rederives cps and recognises the isotopes. In mode 0 it
 * matches dwell times, reports missing ones, rederives cps, finds the internal-standard columns
 * and shows Step 1. Other modes only rederive cps. Reset_UP_Selection then keeps or clears the
 * previous intervals by comparing Prev_Num_Slices with Num_Slices. Windows are reached only
 * through PostLoadWindows, so NoPostLoadWindows runs the same logic.
 */
#include "core/calc/post_load.h"

#include <string>

#include "core/calc/blank_stats.h"
#include "core/calc/isotope_recognition.h"
#include "core/calc/post_load_cps.h"
#include "core/calc/selection_stats.h"
#include "core/calc/upb_file_check.h"
#include "core/store/upb_results_reset.h"

namespace tarvik {

namespace {

// Only the ASCII digits 0 to 9 count; nothing depends on the locale.
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// "208Pb" -> "Pb"; blanks, "-" and parentheses stay.
std::string element_part(const std::string& name) {
    // Every character except a digit is kept, so "Pb206(LR)" gives "Pb(LR)".
    std::string part;
    for (char c : name) {
        if (!is_digit(c)) part += c;
    }
    return part;
}

// "208Pb" -> "Pb208", "Pb208(LR)" -> "Pb(LR)208".
std::string normalised_name(const std::string& name) {
    std::string digits;
    // Digits are gathered wherever they stand, so digits split by other characters join up in
    // their order.
    for (char c : name) {
        if (is_digit(c)) digits += c;
    }
    return element_part(name) + digits;
}

void report_missing_dwell_times(DataStore& store, Ui& ui) {
    for (int i = 1; i <= store.Num_Iso; ++i) {
        // Dwell[i] is unset when no dwell record matched; names are appended, and the caller
        // clears the list just before.
        if (!store.Dwell[i]) store.Missing_In_Dwe += store.Iso_Name[i] + ",  ";
    }
    if (store.Missing_In_Dwe.empty()) return;
    show_warning(ui, "Isotopes of the Data File are not present in the Dwell Time File! \r\r" + store.Missing_In_Dwe +
                         "\r\rThe calculation of cps values and the concentrations from counts are NOT CORRECT!"
                         "\r\rLoad the proper DWELL TIME FILE in the next window.");
}

void recompute_kept_blank(DataStore& store, Ui& ui) {
    // Nothing to recompute before a blank interval has been marked.
    if (store.Blank_Start && store.Blank_End) Calc_Blank(store, ui);
}

// Assigning a default RegrLine to the store's RegrLine base resets every member of that base and
// nothing else in the store.
void clear_regression_lines(DataStore& store) { static_cast<RegrLine&>(store) = RegrLine{}; }

}  // namespace

void Clear_Intervals(DataStore& store) {
    store.Sel_Count = 0;
    store.Sel_Start.reset();
    store.Sel_End.reset();
    store.Blank_Start.reset();
    store.Blank_End.reset();
    store.Kept_Count = 0;
    store.Sel_X1 = store.Sel_X2 = store.Blk_X1 = store.Blk_X2 = 0.0;
}

void Check_Dwell_Isotopes(DataStore& store, Ui& ui, PostLoadWindows& windows) {
    // Runs before the switch, so every mode gets Iso_Elem and Iso_Norm.
    for (int i = 1; i <= store.Num_Iso; ++i) {
        store.Iso_Elem[i] = element_part(store.Iso_Name[i]);
        store.Iso_Norm[i] = normalised_name(store.Iso_Name[i]);
    }
    switch (store.Method) {
        case 1:
        case 3:
            // Cps come first; the isotope slots are then recognised before Check_UPb_Data and
            // Reset_UP_Selection run.
            Rederive_Cps(store, ui);
            store.Beam_Start = 0;
            Find_Mode_Isotopes(store);
            Check_UPb_Data(store);
            Reset_UP_Selection(store, ui, windows);
            return;
        case 0:
            break;
        default:
            // These modes stop after the cps: no dwell matching, no internal-standard columns and
            // no Reset_UP_Selection, so the intervals stay untouched.
            Rederive_Cps(store, ui);
            return;
    }
    // Dwell times are matched before Rederive_Cps, so cps use this load's times; the missing lists
    // are cleared so an earlier load's names do not remain.
    if (store.Dwell_From_File == 1) Match_Dwell_Times(store);
    store.Missing_In_Dwe.clear();
    store.Missing_In_Stc.clear();
    store.Missing_In_Stm.clear();
    // Missing dwell times are reported only when the data are in counts and the dwell times come
    // from a file.
    if (store.setCPS_IS.num() == 0.0 && store.Dwell_From_File == 1) report_missing_dwell_times(store, ui);
    Rederive_Cps(store, ui);
    // Each index is the last column with that name, or 0 when absent.
    store.IS_Index1 = column_named(store, store.IS_Name1);
    store.IS_Index2 = column_named(store, store.IS_Name2);
    store.IS_Index3 = column_named(store, store.IS_Name3);
    windows.show_settings_window();
    Reset_UP_Selection(store, ui, windows);
}

void Reset_UP_Selection(DataStore& store, Ui& ui, PostLoadWindows& windows) {
    Reset_UPb_Results(store);
    if (store.Method == 0) {
        // For example, 500 slices before and 500 now keeps the intervals and recomputes their
        // blank; 480 now clears them and sets Prev_Num_Slices to 0. With Prev_Num_Slices 0 nothing
        // changes.
        if (store.Prev_Num_Slices == store.Num_Slices) {
            recompute_kept_blank(store, ui);
            // The first drawing reads the kept interval's blank-corrected signal.
            refresh_interval_net_counts(store);
        } else if (store.Prev_Num_Slices != 0) {
            store.Prev_Num_Slices = 0;
            Clear_Intervals(store);
            store.Former_X1 = store.Former_X2 = 0.0;
        }
        return;
    }
    // Modes other than 0, 1 and 3 stop after Reset_UPb_Results.
    if (store.Method != 1 && store.Method != 3) return;
    store.Fresh_Load = 1;
    // The outlier rejection ends in the store and in the window on every new load, even when the
    // intervals are kept.
    clear_outlier_rejection(store);
    windows.end_upb_rejection();
    // Keeping needs earlier slices, an equal slice count and setFormer_Sel 1; unlike mode 0, no
    // net counts are refreshed here.
    if (store.Prev_Num_Slices > 0 && store.Prev_Num_Slices == store.Num_Slices && store.setFormer_Sel.num() == 1.0) {
        recompute_kept_blank(store, ui);
    } else {
        // Otherwise the intervals, the regression lines and the window's plots and labels are
        // cleared together.
        Clear_Intervals(store);
        clear_regression_lines(store);
        windows.reset_upb_window();
    }
    // A result of the former file would otherwise stand for the new one.
    windows.clear_refinement_display();
}

}  // namespace tarvik
