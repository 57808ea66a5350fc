// Batches at their limits: a 500-row master file, a folder of 1000 names.
// Goals: storing a row and rewriting the whole file under 20 ms; the drift
// plot of 500 rows, its computations and the window's drawing, under 16 ms; reading
// the file for the file list and re-ordering 1000 names under 50 ms; the
// file list's grid filled with 1000 new rows or a 500-row master file with
// its colours under 50 ms.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QCoreApplication>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench_application.h"
#include "core/files/master_file.h"
#include "core/sequence/drift.h"
#include "core/sequence/folder_listing.h"
#include "core/sequence/master_row.h"
#include "core/sequence/serial_order.h"
#include "core/store/data_store.h"
#include "core/upb/stats_origin.h"
#include "forms/form_manager.h"
#include "app/navigation/program_windows.h"
#include "forms/scripted_ui.h"
#include "sequence/frm_drift.h"
#include "sequence/frm_file_list.h"

namespace tarvik {
namespace {

// A private folder for the files the benchmarks write, removed at the end.
class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tarvik-bench-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data()) ? pattern : std::filesystem::temp_directory_path().string();
    }
    ~BenchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// 500 rows of a batch in state 3, every result field filled; a standard
// every third row, measured ratios drifting along the run.
std::unique_ptr<DataStore> full_batch(const std::string& master_file) {
    auto store = std::make_unique<DataStore>();
    DataStore& s = *store;
    s.Num_Files = kMaxBatchRows;
    s.Num_Std = 167;
    s.Num_Std_Done = 167;
    s.Num_Done = 300;
    s.Master_State = 3;
    s.List_Mode = 1;
    s.Master_File = master_file;
    s.setNumSTD = 1;
    s.setStd_Name[1] = Value("91500");
    s.setStd_68[1] = 0.179163;
    s.setStd_75[1] = 1.84987;
    s.setStd_76[1] = 0.074884;
    s.setAver = 0;
    s.setMean_UP = 0;
    s.setErr_times = 2;
    for (int field = 1; field < kMasterFields; ++field) s.master(0, field) = Value("title " + std::to_string(field));
    for (int row = 1; row <= s.Num_Files; ++row) {
        const bool standard = row % 3 == 1;
        s.master(row, 0) = Value("agilent_cps_2015_run_" + std::to_string(row) + ".csv");
        s.master(row, 1) = Value(std::to_string(row));
        s.master(row, 2) = Value(standard ? "Std" : "");
        s.master(row, 3) = Value(standard ? "91500" : "");
        for (int field = 4; field < kMasterFields; ++field) s.master(row, field) = Value("");
        s.master(row, 5) = Value(0.98 + row * 1e-4);
        s.master(row, 7) = Value(1.01 - row * 1e-5);
        for (int field : {11, 12, 13, 14, 16, 17, 18, 19})
            s.master(row, field) = Value(0.179163 * (1.0 + 0.02 * field / 19.0) * (1.0 + 1e-4 * row));
        for (int field = 32; field <= 63; ++field) s.master(row, field) = Value(123456.0 + row + field);
        s.master(row, 23) = Value("3 May. 2026");
        s.master(row, 24) = Value("5 to 40");
        s.master(row, 25) = Value("65 to 130");
        s.master(row, 26) = Value("mean");
        s.master(row, 27) = Value(2);
        s.master(row, 28) = Value("no");
    }
    s.Mean_68 = 0.1791234;
    s.Mean_75 = 1.8501;
    s.Mean_76 = 0.07498765;
    s.Err_68 = s.Err_75 = s.Err_76 = 0.0001;
    s.Pos_U238 = 1, s.Pos_Pb206 = 2, s.Pos_Pb207 = 3, s.Pos_Pb208 = 4;
    s.Blank_Start = 5, s.Blank_End = 40, s.Sel_Start = 65, s.Sel_End = 130;
    mark_statistics_current(s);
    s.Seq_Index = 251;  // a sample, which the samples phase stores
    return store;
}

void BM_StoreRowAndRewrite500RowMasterFile(benchmark::State& state) {
    const BenchFolder folder;
    auto store = full_batch(folder.file("0-bench.msf"));
    ScriptedUi ui;
    for (auto _ : state) {
        if (!Store_Results_Row(*store, ui, {2026, 5, 3, 12, 0, 0})) {
            state.SkipWithError("the row was not stored");
            break;
        }
    }
}
BENCHMARK(BM_StoreRowAndRewrite500RowMasterFile)->Unit(benchmark::kMillisecond);

// The batch above, written to its master file.
std::unique_ptr<DataStore> saved_full_batch(const BenchFolder& folder) {
    auto store = full_batch(folder.file("0-bench.msf"));
    ScriptedUi ui;
    Save_Master_File(*store, ui, store->Master_File);
    return store;
}

void BM_Load500RowMasterFile(benchmark::State& state) {
    const BenchFolder folder;
    auto store = saved_full_batch(folder);
    ScriptedUi ui;
    for (auto _ : state) benchmark::DoNotOptimize(Load_Master_File(*store, ui, store->Master_File));
}
BENCHMARK(BM_Load500RowMasterFile)->Unit(benchmark::kMillisecond);

void BM_DriftPlotOf500Rows(benchmark::State& state) {
    const BenchFolder folder;
    auto store = full_batch(folder.file("0-bench.msf"));
    ScriptedUi ui;
    for (auto _ : state) benchmark::DoNotOptimize(Plot_Drift(*store, ui));
}
BENCHMARK(BM_DriftPlotOf500Rows)->Unit(benchmark::kMillisecond);

// The drift window's "Plot" of the same batch: computations, ticks, numbers and marks.
void BM_DriftWindowPlotOf500Rows(benchmark::State& state) {
    QApplication& application = bench_application();
    (void)application;
    const BenchFolder folder;
    auto store = full_batch(folder.file("0-bench.msf"));
    ScriptedUi ui;
    ProgramWindows windows{*store, ui, [] {}};
    FormManager& forms = windows.forms();
    frm_drift& window = forms.get<frm_drift>();
    window.show();
    for (auto _ : state) window.Command1.click();
}
BENCHMARK(BM_DriftWindowPlotOf500Rows)->Unit(benchmark::kMillisecond);

// 1000 names, serial numbers in reverse listing order, every tenth file
// without one unless `all_serial`.
std::unique_ptr<DataStore> listed_1000_names(bool all_serial = false) {
    auto store = std::make_unique<DataStore>();
    std::vector<std::string> names;
    for (int i = 0; i < kMaxListedFiles; ++i) {
        const std::string serial = i % 10 == 9 && !all_serial ? "xxxx" : std::to_string(10000 - i).substr(1);
        names.push_back("zircon_run_" + std::to_string(i % 7) + "_" + serial + ".csv");
    }
    take_folder_listing(*store, "/batch", names);
    return store;
}

const SerialPanel kRule2Count4{2, "4", "7", ""};

void BM_ReOrder1000Names(benchmark::State& state) {
    auto store = listed_1000_names();
    ScriptedUi ui;
    for (auto _ : state) benchmark::DoNotOptimize(Re_Order(*store, ui, kRule2Count4));
}
BENCHMARK(BM_ReOrder1000Names)->Unit(benchmark::kMillisecond);

// The file list's grid filled by Update_Flex2 and shown.
void fill_file_list(benchmark::State& state, DataStore& store) {
    bench_application();
    ScriptedUi ui;
    ProgramWindows windows(store, ui, [] {});
    FormManager& forms = windows.forms();
    frm_FileList& window = forms.get<frm_FileList>();
    window.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        window.Update_Flex2();
        QCoreApplication::processEvents();
    }
}

void BM_FileListGridOf1000NewRows(benchmark::State& state) {
    auto store = listed_1000_names(true);
    ScriptedUi ui;
    Re_Order(*store, ui, kRule2Count4);
    fill_file_list(state, *store);
}
BENCHMARK(BM_FileListGridOf1000NewRows)->Unit(benchmark::kMillisecond);

void BM_FileListGridOf500RowMasterFile(benchmark::State& state) {
    const BenchFolder folder;
    fill_file_list(state, *saved_full_batch(folder));
}
BENCHMARK(BM_FileListGridOf500RowMasterFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvik
