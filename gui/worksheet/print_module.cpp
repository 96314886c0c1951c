// vexorad-print: the plugin that prints worksheets through Qt's print support.
#include "gui/worksheet/print_module.h"

#include <QObject>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

// Runs one print job per call: it sets up a printer, lets the caller's function or Qt's dialog
// choose and adjust it, then has the request paint on it. The printer lives only for that call, so
// `paint` must not keep a reference to it.
class TPrintModule final : public QObject, public IPrintModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VEXORAD_PRINT_MODULE_IID)
    Q_INTERFACES(IPrintModule)

public:
    TPrintOutcome Print(const TPrintRequest& request) override {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(request.documentName);
        printer.setColorMode(request.grey ? QPrinter::GrayScale : QPrinter::Color);
        bool chosen = false;
        if (request.askPrinter) {
            chosen = request.askPrinter(printer);
        } else {
            QPrintDialog dialog(&printer, request.parent);
            chosen = dialog.exec() == QDialog::Accepted;
        }
        if (!chosen) {
            return TPrintOutcome::Cancelled;
        }
        // Read back from the printer, since the choice above may have changed the mode set from
        // `request.grey`. The callback runs before painting, so what it changes can still affect
        // the sheet.
        if (printer.colorMode() == QPrinter::GrayScale && request.printsGrey) {
            request.printsGrey();
        }
        return request.paint(printer) ? TPrintOutcome::Printed : TPrintOutcome::PaintFailed;
    }

    bool DefaultPrinterPrintsGrey() override {
        const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
        return !printer.isNull() && printer.defaultColorMode() == QPrinter::GrayScale;
    }
};

}  // namespace

#include "print_module.moc"
