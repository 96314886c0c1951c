// Printing a worksheet. Qt's print support is a large library that the game would otherwise load
// and bind at every start, so the printing code sits in a plugin of its own (vexorad-print,
// IPrintModule), loaded the first time a sheet is printed.
#pragma once

#include <QString>
#include <functional>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

enum class TPrintOutcome {
    Printed,
    Cancelled,      // the player closed the printer dialog
    PaintFailed,    // the printer refused a page
    NoPrintModule,  // the printing module could not be loaded
};

struct TPrintRequest {
    QWidget* parent = nullptr;
    QString documentName;
    // The printer is offered set to print in shades of grey.
    bool grey = false;
    // Lets the player choose and set up the printer; false when cancelled. Empty: Qt's printer
    // dialog.
    std::function<bool(QPrinter& printer)> askPrinter;
    // Called, before painting, when the chosen printer prints in shades of grey.
    std::function<void()> printsGrey;
    // Paints the sheet; false when the device refused a page.
    std::function<bool(QPagedPaintDevice& device)> paint;
};

// Loads the printing module (once) and prints through it; NoPrintModule without it.
TPrintOutcome PrintSheet(const TPrintRequest& request);

// Whether the system's default printer prints in shades of grey; false without one, or without
// the printing module.
bool DefaultPrinterPrintsGrey();
