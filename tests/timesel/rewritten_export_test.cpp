// A session's export that another program is rewriting while the user
// chooses it in Step 1, seen in the windows it opens.

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "core/base/file_io.h"
#include "core/support/writer_process.h"
#include "core/support/skip_unless_ci.h"
#include "step2_fixture.h"

namespace tarvik {
namespace {

using RewrittenExport = testing::Step2Road;

// The export with every digit from 1 to 8 of its time slices one higher:
// a later version of the same size with the same names.
std::string slices_raised(std::string text) {
    std::size_t at = 0;
    for (int line = 0; line < 4; ++line) at = text.find('\n', at) + 1;  // the header and the names
    for (std::size_t k = at; k < text.size(); ++k)
        if (text[k] >= '1' && text[k] <= '8') ++text[k];
    return text;
}

// Another program rewrites the export where it stands, pausing 20 ms
// between its pieces of 4 KiB, and has begun when the user chooses it. The
// load waits until the file has stood still, and Step 2 opens on the
// version the rewrite finished: its preview of the blank 5-40 and the
// signal 65-130 gives the averages of that version, not those of a mix of
// the two (Hf178 4739.6, U238 35.6 ppm).
TEST_F(RewrittenExport, StepTwoShowsTheVersionTheRewriteFinished) {
    if (!std::filesystem::exists(session_91500())) TARVIK_SKIP_UNLESS_CI("no real data at " + session_91500());
    const std::string first = read_file(session_91500()).value_or(""), second = slices_raised(first);
    start(0);
    const std::string file = data_file("being-written.csv", first);
    ui.files_on_system_clock();
    testing::WriterProcess writing(file, [&second](testing::PieceWriter& writer) {
        return writer.write(second, 0, second.size(), std::chrono::milliseconds(20));
    });
    frm2_Time& w = open_in_step2(file);
    EXPECT_TRUE(writing.finished_well());
    EXPECT_EQ(w.lblmicsoda.caption(), "  being-written.csv  ");
    ASSERT_FALSE(ui.held_file_waits().empty());
    EXPECT_EQ(ui.held_file_waits()[0].file, file);
    mark_by_presses(w, 5, 40, 65, 130);
    const frm_AverConc& look = preview(w);
    EXPECT_EQ(lines(look), (std::vector<std::string>{
                               " Si29  71500.0  \u00B1  1000.0 ppm",
                               " Zr91      ---  \u00B1    --- ppm",
                               " Zr96      ---  \u00B1    --- ppm",
                               " Hf178  4212.5  \u00B1  564.7 ppm",
                               " Pb204     ---  \u00B1    --- ppm",
                               " Pb206     ---  \u00B1    --- ppm",
                               " Pb207     ---  \u00B1    --- ppm",
                               " Pb208     1.6  \u00B1    0.4 ppm",
                               " Th232    10.2  \u00B1    1.6 ppm",
                               " U238     32.6  \u00B1   14.3 ppm",
                           }));
    save_picture(w, "trace-step2-91500-rewritten-while-chosen");
    save_picture(look, "average-concentrations-91500-rewritten-while-chosen");
}

}  // namespace
}  // namespace tarvik
