// IPrintModule: printing worksheets through Qt's print support, from the plugin vexorad-print.
#pragma once

#include <QtPlugin>

#include "gui/worksheet/print_request.h"

// The plugin's root object; called on the GUI thread.
class IPrintModule {
public:
    virtual ~IPrintModule() = default;
    // Offers the printer (`request.askPrinter`, or Qt's printer dialog) and paints the sheet on
    // it; never NoPrintModule.
    virtual TPrintOutcome Print(const TPrintRequest& request) = 0;
    // Whether the system's default printer prints in shades of grey; false without one.
    virtual bool DefaultPrinterPrintsGrey() = 0;
};

#define VEXORAD_PRINT_MODULE_IID "org.vexorad.Vexorad.PrintModule/1"
Q_DECLARE_INTERFACE(IPrintModule, VEXORAD_PRINT_MODULE_IID)
