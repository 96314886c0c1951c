// vexorad-report-pdf: the plugin through which vexorad-class draws the report as a PDF, the one
// command of it that needs Qt Widgets and Charts.
#include <QApplication>
#include <QDateTime>
#include <QObject>
#include <QtPlugin>

#include "gui/classbook/record_store.h"
#include "gui/pupils/report_pdf.h"
#include "gui/pupils/report_pdf_module.h"

namespace {

class TReportPdfModule final : public QObject, public IReportPdfModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VEXORAD_REPORT_PDF_MODULE_IID)
    Q_INTERFACES(IReportPdfModule)

public:
    QCoreApplication* MakeApplication(int& argc, char** argv) override {
        // The charts are Qt Charts, which need a QApplication; no display is needed.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        return new QApplication(argc, argv);
    }

    bool WriteReport(const QString& book, const QString& path, QString* error) override {
        TRecordStore store(book);
        if (store.Open(TRecordStore::TCreate::Never) != TRecordStore::TState::Open) {
            *error = store.Error();
            return false;
        }
        return WriteReportPdf(store, BuildReport(store, QDateTime::currentMSecsSinceEpoch()), path,
                              error);
    }
};

}  // namespace

#include "report_pdf_plugin.moc"
