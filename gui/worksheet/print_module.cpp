// vexorad-print: the module that prints worksheets through Qt's print support.
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "gui/worksheet/worksheet_printing.h"

extern "C" Q_DECL_EXPORT int vexorad_print_sheet(const TPrintRequest& request) {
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
        return int(TPrintOutcome::Cancelled);
    }
    if (printer.colorMode() == QPrinter::GrayScale && request.printsGrey) {
        request.printsGrey();
    }
    return int(request.paint(printer) ? TPrintOutcome::Printed : TPrintOutcome::PaintFailed);
}

extern "C" Q_DECL_EXPORT bool vexorad_default_printer_grey() {
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    return !printer.isNull() && printer.defaultColorMode() == QPrinter::GrayScale;
}
