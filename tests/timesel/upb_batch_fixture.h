#pragma once
// U-Pb batches opened from Step 1 as the user opens them: master files of
// copies of the kit's zircon or of the 2015 exports, the saves and drift
// window of the sequence panel, and another program that saves the master
// file meanwhile.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/base/file_io.h"
#include "core/files/master_file.h"
#include "core/support/another_program_saves.h"
#include "core/support/batch_fixture.h"
#include "core/support/master_file_records.h"
#include "core/support/skip_unless_ci.h"
#include "core/upb/stats_origin.h"
#include "sequence/frm_drift.h"
#include "sequence/frm_file_list.h"
#include "timesel/upb_window_fixture.h"

namespace tarvik::testing {

namespace fs = std::filesystem;

struct BatchRow {
    std::string name, type, standard;
    std::string drift_68 = "\"\"", drift_76 = "\"\"";  // fields 5 and 7 as the file holds them
};

inline constexpr LocalTime kBatchDay{2026, 5, 3, 12, 0, 0};

class UPbBatchTest : public UPbWindowTest {
protected:
    // The master file "batch.msf" of `rows` in the data folder; each row
    // whose name ends in ".csv" is a copy of the kit's zircon.
    std::string write_batch(const std::vector<BatchRow>& rows, const std::string& counts) {
        std::string text = master_header(counts);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const BatchRow& r = rows[i];
            text += master_record({"\"" + r.name + "\"", "\"" + std::to_string(i + 1) + "\"",
                                            "\"" + r.type + "\"", "\"" + r.standard + "\"", "\"\"", r.drift_68,
                                            "\"\"", r.drift_76});
            if (r.name.ends_with(".csv") && !fs::exists(folder_ / "data" / r.name))
                fs::copy_file(zircon(), folder_ / "data" / r.name);
        }
        return data_file("batch.msf", text);
    }

    // Step 1 with the kit's defaults opens the master file.
    frm2_UP& open_batch(const std::string& master) {
        frm1_Settings& step1 = start(1);
        EXPECT_TRUE(Load_Defaults_UP(*store, ui, (kit() / "Tarvik-default-UPb.def").string()));
        ui.set_local_time(kBatchDay);
        ui.queue_path(master);
        step1.cmdOpenMaster.click();
        settle();
        EXPECT_TRUE(forms.is_loaded<frm2_UP>());
        return forms.get<frm2_UP>();
    }

    // The user marks both intervals and comes back to the window, whose
    // drawing computes the statistics and whose panel enables the saves.
    void mark_and_run(frm2_UP& w) {
        mark(w, 5, 40, 50, 190);
        reactivate(w);
        EXPECT_TRUE(statistics_current(*store));
    }

    // The interpolation button's drift window: Plot, then Accept.
    void accept_drift(frm2_UP& w) {
        w.cmdInterpolation.click();
        settle();
        frm_drift& drift = forms.get<frm_drift>();
        drift.Command1.click();
        ASSERT_TRUE(drift.cmdAccept.enabled());
        drift.cmdAccept.click();
        settle();
    }

    std::string master_bytes() const { return read_file(store->Master_File).value_or(""); }
    std::vector<std::string> questions() const {
        std::vector<std::string> texts;
        for (const auto& m : ui.messages())
            if (m.request.buttons == MsgButtons::YesNo) texts.push_back(m.request.text);
        return texts;
    }
};

// The 2015 exports as a batch of five: 91500, GJ-1, Plesovice, GJ-1, 91500,
// three standards and two samples, in `folder` (the data folder by default).
class RefusedBatchSaveTest : public UPbBatchTest {
protected:
    void SetUp() override {
        UPbBatchTest::SetUp();
        if (!real_exports_here()) TARVIK_SKIP_UNLESS_CI("no real exports at " TARVIK_REALDATA_DIR);
    }

    frm2_UP& open_real_batch(const fs::path& folder) {
        const std::vector<BatchRow> rows = {{"91500-1.csv", "Std", "91500"},
                                            {"gj1-2.csv", "", ""},
                                            {"plesovice-3.csv", "Std", "Plesovice"},
                                            {"gj1-4.csv", "", ""},
                                            {"91500-5.csv", "Std", "91500"}};
        const fs::path exports = TARVIK_REALDATA_DIR;
        for (const BatchRow& row : rows) {
            const char* real = row.name.starts_with("91500")  ? kRealBatchExports[0]
                               : row.name.starts_with("gj1") ? kRealBatchExports[1]
                                                              : kRealBatchExports[2];
            fs::copy_file(exports / real, folder / row.name);
        }
        std::string text = master_header("0005/0000/0003/0000");
        for (std::size_t i = 0; i < rows.size(); ++i)
            text += master_record({"\"" + rows[i].name + "\"", "\"" + std::to_string(i + 1) + "\"",
                                            "\"" + rows[i].type + "\"", "\"" + rows[i].standard + "\""});
        const fs::path master = folder / "0-run2015.msf";
        EXPECT_TRUE(write_file_atomically(master, text));
        return open_batch(master.string());
    }

    // The standard shown marked by presses and saved, moving on without a question.
    void store_standard(frm2_UP& w) {
        mark_by_presses(w, 5, 45, 60, 140);
        w.cmdSaveAnd(1).click();
        settle();
    }

    // Another program, a process of its own, saves the master file with a
    // note typed into the second row's Standard field.
    std::string saved_with_a_note() {
        std::string text = master_bytes();
        const std::string before = "\"gj1-2.csv\",\"2\",\"\",\"\"";
        const std::size_t at = text.find(before);
        EXPECT_NE(at, std::string::npos);
        text.replace(at, before.size(), "\"gj1-2.csv\",\"2\",\"\",\"note typed elsewhere\"");
        EXPECT_TRUE(saved_by_another_program(store->Master_File, text));
        return text;
    }

    // The master file as it stands on disk.
    std::unique_ptr<DataStore> on_disk() {
        auto read = std::make_unique<DataStore>();
        EXPECT_TRUE(Load_Master_File(*read, ui, store->Master_File));
        return read;
    }

    // The file list reads the master file again and is closed.
    void read_again_in_the_file_list(frm2_UP& w) {
        w.cmdOpenSeq.click();
        settle();
        forms.get<frm_FileList>().cmdClose.click();
        settle();
    }

    // The three standards stored, the last with Yes to the wrap-around
    // question: the window on row 1, the batch in state 2. Gives the file's
    // bytes as they stood after the second standard.
    std::string store_all_standards(frm2_UP& w) {
        store_standard(w);
        store_standard(w);
        const std::string two_standards = master_bytes();
        mark_by_presses(w, 5, 45, 60, 140);
        ui.queue_answer(MsgAnswer::Yes);
        w.cmdSaveAnd(1).click();
        settle();
        EXPECT_EQ(store->Master_State, 2);
        return two_standards;
    }

    // Another program, a process of its own, saves the master file with
    // standard 1's 06/38 (its field 11, after eleven fields without a comma) set to `value`.
    std::string saved_with_standard_1_at(const std::string& value) {
        std::string text = master_bytes();
        std::size_t at = text.find("\"91500-1.csv\"");
        EXPECT_NE(at, std::string::npos);
        for (int comma = 0; comma < 11; ++comma) at = text.find(',', at) + 1;
        text.replace(at, text.find(',', at) - at, value);
        EXPECT_TRUE(saved_by_another_program(store->Master_File, text));
        return text;
    }

    // Two standards stored, then the third, then another program saves the
    // file as it stood after the second; "Open" reads it again (state 2 to 1).
    frm2_UP& lowered_from_2_to_1() {
        frm2_UP& w = open_real_batch(folder_ / "data");
        const std::string two_standards = store_all_standards(w);
        EXPECT_TRUE(w.cmdInterpolation.visible());
        EXPECT_TRUE(saved_by_another_program(store->Master_File, two_standards));
        read_again_in_the_file_list(w);
        return w;
    }

    // The drift window of a batch whose standards are stored, plotted; then
    // another program changes standard 1's 06/38 to 0.25000, Accept is
    // refused by the writer, and "Open" reads the file again.
    frm_drift& drift_window_read_again(frm2_UP& w) {
        store_all_standards(w);
        w.cmdInterpolation.click();
        settle();
        frm_drift& drift = forms.get<frm_drift>();
        drift.Command1.click();
        EXPECT_TRUE(drift.cmdAccept.enabled());
        saved_with_standard_1_at("0.25000");
        drift.cmdAccept.click();
        settle();
        EXPECT_EQ(ui.message_texts().back(), refusal());
        EXPECT_TRUE(drift.cmdAccept.enabled());  // the table held is the one plotted
        read_again_in_the_file_list(w);
        return drift;
    }

    std::string refusal() const {
        return std::string(kMasterSaveFailed) + "\r\r" + store->Master_File +
               ": another program has saved the file since it was read; it is left as it stands. Press \"Open\" or "
               "\"Table\" to read it again, then save again, please.";
    }

    // The window still on the file of row `row` with its marks, its saves enabled.
    void expect_still_on(frm2_UP& w, int row, const std::string& file) {
        EXPECT_EQ(store->Seq_Index, row);
        EXPECT_EQ(store->Data_File, file);
        EXPECT_EQ(w.lblmicsoda.caption(), "  " + file + "  ");
        EXPECT_EQ(store->Blank_Start, 5);
        EXPECT_EQ(store->Blank_End, 45);
        EXPECT_EQ(store->Sel_Start, 60);
        EXPECT_EQ(store->Sel_End, 140);
        EXPECT_TRUE(statistics_current(*store));
        EXPECT_TRUE(w.cmdSaveAnd(1).enabled());
    }

    // The first standard marked; another program saves the file; the save
    // is refused and the window stays on row 1. Gives the file's bytes.
    std::string refuse_the_first_standards_save(frm2_UP& w) {
        mark_by_presses(w, 5, 45, 60, 140);
        const std::string saved = saved_with_a_note();
        w.cmdSaveAnd(1).click();
        settle();
        EXPECT_EQ(ui.message_texts(), std::vector<std::string>{refusal()});
        expect_still_on(w, 1, "91500-1.csv");
        EXPECT_EQ(w.lblPos.caption(), "1 of 5");
        EXPECT_EQ(w.lblStdFiNum.caption(), "3 / 0 done");
        return saved;
    }
};

}  // namespace tarvik::testing
