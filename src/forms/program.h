#pragma once
// What every window works with: the shared data, the desktop services, the
// program's windows, and the navigator that opens the windows of other steps.

namespace tarvik {

struct DataStore;
class Ui;
class FormManager;
class Navigator;

struct Program {
    DataStore& store;
    Ui& ui;
    FormManager& forms;
    Navigator& navigator;
};

}  // namespace tarvik
