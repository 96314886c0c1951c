// IReportPdfModule: the teacher's report drawn as a PDF from a Qt plugin of its own, so that a
// program on the class book's data alone (vexorad-class) loads drawing only when a PDF is asked
// for.
#pragma once

#include <QString>
#include <QtPlugin>

class QCoreApplication;

class IReportPdfModule {
public:
    virtual ~IReportPdfModule() = default;
    // The application object drawing needs (a QApplication, on the offscreen platform where
    // QT_QPA_PLATFORM names none: no display is needed), made before any other; the caller owns
    // it and keeps `argc` and `argv` alive as long.
    virtual QCoreApplication* MakeApplication(int& argc, char** argv) = 0;
    // Writes the report of the class book in the file `book`, which exists, as a PDF to `path`
    // (WriteReportPdf), in the language spoken now; false with `error` set when the book cannot
    // be read or the file cannot be written.
    virtual bool WriteReport(const QString& book, const QString& path, QString* error) = 0;
};

#define VEXORAD_REPORT_PDF_MODULE_IID "org.vexorad.Vexorad.ReportPdfModule/1"
Q_DECLARE_INTERFACE(IReportPdfModule, VEXORAD_REPORT_PDF_MODULE_IID)
