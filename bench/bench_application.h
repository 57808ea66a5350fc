#pragma once
// The benchmarks' one headless application, created on first use and kept to
// the end of the process.

#include <QApplication>

namespace tarvik {

inline QApplication& bench_application() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "bench_tarvik";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

}  // namespace tarvik
