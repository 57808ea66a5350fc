/*
 * Decides whether Step 2 may be left and prepares the state for the next step. The checks of the
 * marked signal and blank intervals run in a fixed order and yield the first message that applies.
 * The noisy-blank functions decide whether to offer a blank file and word that offer, and a yes
 * turns the blank interval into the signal interval. The Store_Former functions copy the current
 * bounds and x positions into the Former fields, which former_selection_shown tests before the
 * guide is drawn.
 */
#include "core/timesel/step2_leaving.h"

namespace tarvik {

namespace {

// An unset bound reads as 0, so a difference involving an unset bound is taken as a length instead
// of failing.
int bound(const OptInt& b) { return b.value_or(0); }

}  // namespace

bool blank_marked_in_data(const DataStore& s) { return s.Blank_From_Data == 1 && s.Create_BLK_File != 1; }

std::optional<NextRefusal> next_step_refusal(const DataStore& s) {
    // All four conditions are evaluated when the array is built; the loop below only picks the
    // first true one, so the array order sets the priority. Example: Sel_Start 10 and Sel_End 10
    // pass the first check but fail the third, since 10 - 10 = 0 < 1.
    const struct {
        bool refused;
        NextRefusal refusal;
    } checks[] = {
        {!s.Sel_Start || !s.Sel_End,
         {"Select time interval by left and right mouse clicks before leaving this step!", true}},
        {s.Blank_From_Data == 1 && s.Process_Data_File == 1 && (!s.Blank_Start || !s.Blank_End),
         {"Select blank time interval by SHIFT + left and right mouse clicks before leaving this step!", true}},
        {bound(s.Sel_End) - bound(s.Sel_Start) < 1,
         {"The selected time interval is too short. Select longer interval or confirm the former selection by left "
          "and right mouse clicks, please.",
          false}},
        {blank_marked_in_data(s) && bound(s.Blank_End) - bound(s.Blank_Start) < 1,
         {"You have to mark an interval for the blank. Press SHIFT + left and right mouse buttons for the lower and "
          "upper limits of the blank range.",
          false}},
    };
    for (const auto& check : checks) {
        if (check.refused) return check.refusal;
    }
    return std::nullopt;
}

bool offers_noisy_blank_test(const DataStore& s) { return s.Noisy_Blank_Count > 0 && s.setTestBlank.num() == 1; }

std::string noisy_blank_question(int noisy_values) {
    return "The blank is very noisy!\r\rThe selected blank range contains " + std::to_string(noisy_values) +
           " data, which differ from the means of isotopes by more than 3 S.D. These spikes in the blank can "
           "seriously bias the trace element  concentrations (even resulting in negative concentrations!). It is "
           "worth to check them by statistical tests.\r\rFor this you have to start the procedure again; press "
           "[Back], choose option 'Creating a Blank File', perform the outlier test on the selected blank range and "
           "the rejections if they are necessary, and save the average signals of the blank interval into a 'Blank "
           "File'.\rThen choose the option 'Blank from the Blank File', load the formerly saved BLK file and the "
           "datafile and perform the time range selection and further steps.\r\r\r                      Perform "
           "test and save selected blank interval into a file?";
}

void take_blank_as_signal(DataStore& s) {
    s.Sel_Ready = false;
    s.Back_Count = 0;
    // The signal bounds are copied before the blank bounds are reset; the other order would copy
    // unset values.
    s.Sel_End = s.Blank_End;
    s.Sel_Start = s.Blank_Start;
    s.Blank_Start.reset();
    s.Blank_End.reset();
    // The x positions follow the same move: the blank's x becomes the signal's, and the blank's x
    // is zeroed.
    s.Sel_X1 = s.Blk_X1;
    s.Sel_X2 = s.Blk_X2;
    s.Blk_X1 = 0.0;
    s.Blk_X2 = 0.0;
    // With the count at 0, offers_noisy_blank_test returns false, so the offer is not made again
    // until blank values are counted anew.
    s.Noisy_Blank_Count = 0;
}

void Store_Former_Signal(DataStore& s) {
    s.Former_X1 = s.Sel_X1;
    s.Former_X2 = s.Sel_X2;
    s.Former_Start = s.Sel_Start;
    s.Former_End = s.Sel_End;
}

void Store_Former_Selection(DataStore& s) {
    Store_Former_Signal(s);
    // Without a blank marked in the data, the former blank bounds keep whatever they already held.
    if (!blank_marked_in_data(s)) return;
    s.Former_Blank_Start = s.Blank_Start;
    s.Former_Blank_End = s.Blank_End;
}

bool former_selection_shown(const DataStore& s) {
    // Example: Former_Start 20 and Former_End 80 pass for a file of 100 slices but not for one of
    // 60. An X2 equal to X1 hides the guide.
    return s.Former_X2 > s.Former_X1 && s.Former_Start && s.Former_End && *s.Former_Start >= 1 &&
           *s.Former_End <= s.Num_Slices;
}

}  // namespace tarvik
