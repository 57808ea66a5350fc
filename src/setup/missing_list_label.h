#pragma once
// The lists of missing isotopes in the warning dialogs of the trace-element
// road: bold red names on white.

#include <string>

#include "forms/label.h"

namespace tarvik {

void make_missing_list_label(Label& label);

// Shows a list built by reference matching ("Ni60,  Cu63,  ") without the
// separator after its last name; an empty list leaves the label empty.
void show_missing_list(Label& label, const std::string& list);

}  // namespace tarvik
