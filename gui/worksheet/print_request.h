// What a worksheet's printing asks of the printing module, and what comes of it: shared by the
// game's side (worksheet_printing.h) and the plugin's (print_module.h).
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
