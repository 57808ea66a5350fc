#include <QApplication>
#include <memory>

#include "core/base/file_io.h"
#include "core/store/data_store.h"
#include "core/startup/start_up.h"
#include "forms/form_manager.h"
#include "forms/qt_ui.h"
#include "setup/frm1_settings.h"
#include "setup/program_windows.h"

int main(int argc, char* argv[]) {
    tarvik::ignore_file_size_signal();
    QApplication app(argc, argv);
    QApplication::setApplicationName(tarvik::kProgramTitle);
    // The forms decide when the program ends: a hidden form keeps it running.
    QApplication::setQuitOnLastWindowClosed(false);

    auto store = std::make_unique<tarvik::DataStore>();
    tarvik::QtUi ui;
    tarvik::FormManager forms(*store, ui, [] { QCoreApplication::exit(0); });
    ui.set_owner([&forms] { return forms.dialog_owner(); });

    tarvik::ProgramWindows windows(forms);
    tarvik::Main(*store, ui, windows, QCoreApplication::applicationDirPath().toStdString());
    forms.get<tarvik::frm1_Settings>().show();
    return QApplication::exec();
}
