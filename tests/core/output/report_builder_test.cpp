// The report built again for each sink of Step 4 with its slice tables
// kept: whatever it shows has changed, the text is the report built afresh;
// the preview's start of it is the start of that report.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/output/report.h"
#include "report_fixture.h"

namespace tarvik {
namespace {

using testing::handed_over_store;
using testing::kReportTime;

// Builds the report from scratch through Comp_Output as the reference for the incremental builder.
// It writes into the store's Output_Text, so a caller must copy the builder's text before calling
// it.
std::string fresh_report(DataStore& store, const LocalTime& now) {
    Comp_Output(store, now);
    return store.Output_Text;
}

// The changes pile up one on another. After each one, the same builder is run again and its text
// must match a fresh build. The text must also differ from the previous text, so a builder that
// kept stale slice tables would fail one of the two checks.
TEST(ReportBuilder, EveryChangeOfWhatTheReportShowsBuildsItAnew) {
    struct Change {
        const char* what;
        std::function<void(DataStore&)> apply;
    };
    // In turn, each on top of the ones before.
    const Change changes[] = {
        {"a concentration", [](DataStore& s) { s.Conc_Slice(13, 1) = ResultCell::number(71499.994); }},
        {"an error", [](DataStore& s) { s.Conc_Slice_Err(14, 2) = ResultCell::number(40.1); }},
        {"a value to 0", [](DataStore& s) { s.Conc_Slice(12, 2) = ResultCell::number(0.0); }},
        {"a value just below 0", [](DataStore& s) { s.Conc_Slice(12, 2) = ResultCell::number(-0.004); }},
        {"a marker", [](DataStore& s) { s.Conc_Slice_Err(12, 3) = ResultCell::no_value(); }},
        {"an isotope's name", [](DataStore& s) { s.Iso_Name[2] = "Mn55b"; }},
        {"an element", [](DataStore& s) { s.Iso_Elem[3] = "Th"; }},
        {"the first slice",
         [](DataStore& s) {
             // Moving the first selected slice to 11 with Sel_End still 14 keeps the count
             // consistent: 14 - 11 + 1 = 4.
             s.Sel_Start = 11;
             s.Sel_Count = 4;
         }},
        {"the last slice",
         [](DataStore& s) {
             // With Sel_Start now 11, ending at 15 gives 15 - 11 + 1 = 5 slices.
             s.Sel_End = 15;
             s.Sel_Count = 5;
         }},
        {"a value of a slice added", [](DataStore& s) { s.Conc_Slice(15, 2) = ResultCell::number(1234.5); }},
        {"the layout", [](DataStore& s) { s.setTableFormat = 1; }},
        {"an error in the other layout", [](DataStore& s) { s.Conc_Slice_Err(11, 1) = ResultCell::number(7); }},
        {"the isotopes", [](DataStore& s) { s.Num_Iso = 2; }},
        {"the data file", [](DataStore& s) { s.Data_File = "run8.csv"; }},
        {"a mean", [](DataStore& s) { s.Conc_Mean[2] = ResultCell::number(1551); }},
        {"no tables", [](DataStore& s) { s.setTableFormat = 2; }},
        {"isotopes in rows again", [](DataStore& s) { s.setTableFormat = 0; }},
    };
    // This first build fills the tables the builder keeps. The loop then checks that later builds
    // pick up every change.
    auto store = handed_over_store();
    ReportBuilder builder;
    builder.build(*store, kReportTime);
    std::string before = store->Output_Text;
    for (const Change& change : changes) {
        change.apply(*store);
        builder.build(*store, kReportTime);
        // Copied because fresh_report overwrites Output_Text with its own result.
        const std::string built = store->Output_Text;
        EXPECT_EQ(built, fresh_report(*store, kReportTime)) << change.what;
        EXPECT_NE(built, before) << change.what << " changes the report";
        before = built;
    }

    // The date of every build; a text written over the report meanwhile is gone.
    LocalTime later = kReportTime;
    // One second later alters only the date and time line, so the next build must differ from the
    // previous text and still equal a fresh build made at that time.
    later.second += 1;
    // Unrelated text is put in place of the report, and the next build must replace it entirely
    // rather than reuse or extend it.
    store->Output_Text = "an omitted isotope,    ";
    builder.build(*store, later);
    EXPECT_EQ(store->Output_Text, fresh_report(*store, later));
    EXPECT_NE(store->Output_Text, before);
}

// For each of the two table layouts, a build given a minimum length must return a start of the
// full report. That start must be at least that long, or the whole report when the request is
// longer, and must end on a CR line end.
TEST(ReportBuilder, ThePreviewsStartIsTheStartOfTheReportInWholeLines) {
    auto store = handed_over_store();
    for (const int table_format : {0, 1}) {
        store->setTableFormat = table_format;
        const std::string whole = fresh_report(*store, kReportTime);
        ReportBuilder builder;
        // The lengths tried are one character, a middle length, one short of the whole report and
        // one past it.
        for (const std::size_t at_least : {std::size_t{1}, std::size_t{1700}, whole.size() - 1, whole.size() + 1}) {
            builder.build(*store, kReportTime, at_least);
            const std::string& start = store->Output_Text;
            EXPECT_TRUE(whole.starts_with(start)) << at_least;
            // std::min caps the expectation, because a request past the end can only return the
            // whole report.
            EXPECT_GE(start.size(), std::min(at_least, whole.size())) << at_least;
            EXPECT_TRUE(start.ends_with("\r")) << at_least;
        }
        // A one-character request must stop short of the whole report.
        builder.build(*store, kReportTime, 1);
        EXPECT_LT(store->Output_Text.size(), whole.size());
        // The whole report after a start.
        builder.build(*store, kReportTime);
        EXPECT_EQ(store->Output_Text, whole);
    }
}

}  // namespace
}  // namespace tarvik
