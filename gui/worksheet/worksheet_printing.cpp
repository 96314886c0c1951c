// Printing through the printing module.
#include "gui/worksheet/worksheet_printing.h"

#include "gui/base/module_finder.h"
#include "gui/base/module_names.h"
#include "gui/worksheet/print_module.h"

TPrintOutcome PrintSheet(const TPrintRequest& request) {
    IPrintModule* module = LoadModule<IPrintModule>(kPrintModule);
    // Without the module, the dialog shows the same warning as for a failed paint.
    return module ? module->Print(request) : TPrintOutcome::NoPrintModule;
}

// The dialog ORs this into its grey box, so false leaves the box as its options set it.
bool DefaultPrinterPrintsGrey() {
    IPrintModule* module = LoadModule<IPrintModule>(kPrintModule);
    return module && module->DefaultPrinterPrintsGrey();
}
