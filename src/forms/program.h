#pragma once
// What every window works with: the shared data, the desktop services and
// the other windows of the program.

namespace tarvik {

struct DataStore;
class Ui;
class FormManager;

struct Program {
    DataStore& store;
    Ui& ui;
    FormManager& forms;
};

}  // namespace tarvik
