// Finding and loading the printing module.
#include "gui/worksheet/worksheet_printing.h"

#include "gui/window/modules.h"

namespace {

// The module's entry points, or none where it cannot be loaded.
struct TModule {
    TPrintEntry* print = nullptr;
    TGreyEntry* grey = nullptr;
};

const TModule& Module() {
    static const TModule module = [] {
        TModule found;
        found.print = reinterpret_cast<TPrintEntry*>(ModuleEntry("vexorad-print", kPrintEntryName));
        found.grey = reinterpret_cast<TGreyEntry*>(ModuleEntry("vexorad-print", kGreyEntryName));
        return found.print && found.grey ? found : TModule();
    }();
    return module;
}

}  // namespace

TPrintOutcome PrintSheet(const TPrintRequest& request) {
    if (!Module().print) {
        return TPrintOutcome::NoPrintModule;
    }
    return TPrintOutcome(Module().print(request));
}

bool DefaultPrinterPrintsGrey() {
    return Module().grey && Module().grey();
}
