#pragma once
#include "app/shell.h"

namespace lx {

// Where the program starts: makes MainWindow the start window, runs the message loop and, when
// the loop returns, ends the program with exit code 0.
void ProgramEntry(Shell& shell);

}  // namespace lx
