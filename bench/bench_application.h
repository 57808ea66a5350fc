#pragma once
// The benchmarks' one headless application, created on first use and kept to
// the end of the process.

#include <QApplication>
#include <string>

namespace tarvik {

// Headless, on the tests' desktop of one 1920 x 1080 screen.
inline QApplication& bench_application() {
    static char name[] = "bench_tarvik";
    static char option[] = "-platform";
    static std::string platform = "offscreen:configfile=" TARVIK_SOURCE_DIR "/tests/offscreen-desktop.json";
    static int argc = 3;
    static char* argv[] = {name, option, platform.data(), nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

}  // namespace tarvik
