#include <QApplication>

#include "core/base/ui.h"
#include "app/navigation/running_program.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(tarvik::kProgramTitle);
    // The forms decide when the program ends: a hidden form keeps it running.
    QApplication::setQuitOnLastWindowClosed(false);

    tarvik::RunningProgram program(QCoreApplication::applicationDirPath().toStdString());
    return QApplication::exec();
}
