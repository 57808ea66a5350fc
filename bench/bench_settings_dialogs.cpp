// Opening the DROM defaults dialog and the internal-standard settings
// dialog with 100 isotopes loaded: every isotope list is filled anew on
// each opening (27 lists in the DROM dialog, 15 in the other). A line
// without a break, as long as the kit's Setting File can hold, pasted into
// the comments of the internal-standard dialog over what they held, laid
// out and painted.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QKeyEvent>
#include <memory>
#include <string>

#include "bench_application.h"
#include "core/files/settings_file.h"
#include "core/store/data_store.h"
#include "forms/form_manager.h"
#include "app/navigation/program_windows.h"
#include "forms/scripted_ui.h"
#include "settings/frm_set_drom.h"
#include "settings/frm_set_is.h"

namespace tarvik {
namespace {

std::unique_ptr<DataStore> store_with_100_isotopes() {
    auto store = std::make_unique<DataStore>();
    store->Num_Iso = kMaxIso;
    for (int i = 1; i <= kMaxIso; ++i) store->Iso_Name[static_cast<std::size_t>(i)] = "Xx" + std::to_string(i + 6);
    for (int k = 1; k <= 12; ++k) store->Interf_Name[static_cast<std::size_t>(k)] = "Xx" + std::to_string(k * 7);
    for (int k = 0; k < 12; ++k) store->ratioName[static_cast<std::size_t>(k)] = "Xx" + std::to_string(k * 5 + 10);
    store->IS_Name1 = "Xx43";
    store->setISnum = 1;
    return store;
}

template <class Dialog>
void BM_OpenDialog(benchmark::State& state) {
    bench_application();
    auto store = store_with_100_isotopes();
    ScriptedUi ui;
    ProgramWindows windows(*store, ui, [] {});
    FormManager& forms = windows.forms();
    for (auto _ : state) {
        forms.get<Dialog>().show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        forms.get<Dialog>().unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenDialog<frm_Set_DROM>)->Name("BM_OpenSetDROM_100Isotopes")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenDialog<frm_SetIS>)->Name("BM_OpenSetIS_100Isotopes")->Unit(benchmark::kMillisecond);

// Ctrl+A and Ctrl+V in the box, as the user presses them.
void select_all_and_paste(QWidget& box) {
    for (const QKeySequence::StandardKey key : {QKeySequence::SelectAll, QKeySequence::Paste}) {
        const QKeyCombination keys = QKeySequence(key)[0];
        QKeyEvent press(QEvent::KeyPress, keys.key(), keys.keyboardModifiers());
        QApplication::sendEvent(&box, &press);
    }
}

void BM_CommentsPasteOfTheLongestLine(benchmark::State& state) {
    bench_application();
    auto store = std::make_unique<DataStore>();
    ScriptedUi ui;
    if (!Load_Settings_IS(*store, ui, TARVIK_SOURCE_DIR "/startkit/Tarvik-default-h.set")) {
        state.SkipWithError("the kit's Setting File was not read");
        return;
    }
    ProgramWindows windows(*store, ui, [] {});
    frm_SetIS& dialog = windows.forms().get<frm_SetIS>();
    dialog.show();
    QCoreApplication::processEvents();
    const auto longest = static_cast<qsizetype>(setting_file_comments_room(*store));
    QApplication::clipboard()->setText(QString(longest, QChar('7')));
    QWidget& box = *dialog.txtComments.widget();
    box.setFocus(Qt::MouseFocusReason);
    for (auto _ : state) {
        select_all_and_paste(box);
        box.repaint();
        QCoreApplication::processEvents();
    }
    if (dialog.txtComments.text().size() != static_cast<std::size_t>(longest)) state.SkipWithError("the paste was refused");
    if (!ui.messages().empty()) state.SkipWithError(ui.message_texts().front().c_str());
}
BENCHMARK(BM_CommentsPasteOfTheLongestLine)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvik
