// Finding and loading the printing module.
#include "gui/worksheet/worksheet_printing.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace {

// The module's entry points, or none where it cannot be loaded.
struct TModule {
    TPrintEntry* print = nullptr;
    TGreyEntry* grey = nullptr;
};

// The module is installed with the game's other modules, and in the build tree it lies beside
// the programs. Once loaded it stays for the rest of the run: the entry points live in it.
const TModule& Module() {
    static const TModule module = [] {
        const QDir programs(QCoreApplication::applicationDirPath());
        for (const QString& folder :
             {programs.filePath(QStringLiteral(VEXORAD_MODULE_FROM_PROGRAM)), programs.path()}) {
            QLibrary library(QDir(folder).filePath(QStringLiteral("vexorad-print")));
            TModule found;
            found.print = reinterpret_cast<TPrintEntry*>(library.resolve(kPrintEntryName));
            found.grey = reinterpret_cast<TGreyEntry*>(library.resolve(kGreyEntryName));
            if (found.print && found.grey) {
                return found;
            }
        }
        return TModule();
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
