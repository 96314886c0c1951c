// Printing a worksheet. Qt's print support is a large library that the game would otherwise load
// and bind at every start, so the printing code sits in a plugin of its own (vexorad-print,
// IPrintModule), loaded the first time a sheet is printed.
#pragma once

#include "gui/worksheet/print_request.h"

// Loads the printing module (once) and prints through it; NoPrintModule without it.
TPrintOutcome PrintSheet(const TPrintRequest& request);

// Whether the system's default printer prints in shades of grey; false without one, or without
// the printing module.
bool DefaultPrinterPrintsGrey();
