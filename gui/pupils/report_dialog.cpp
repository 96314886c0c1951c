// The report dialog.
#include "gui/pupils/report_dialog.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "gui/classbook/class_file.h"
#include "gui/classbook/import_job.h"
#include "gui/classbook/record_store.h"
#include "gui/i18n/dialog_words.h"
#include "gui/pupils/progress_chart.h"
#include "gui/pupils/report_pdf.h"

namespace {

void Fill(QTableWidget* table, const QStringList& headers, const std::vector<QStringList>& rows) {
    table->clear();
    table->setColumnCount(int(headers.size()));
    table->setRowCount(int(rows.size()));
    table->setHorizontalHeaderLabels(headers);
    for (int r = 0; r < int(rows.size()); ++r) {
        for (int c = 0; c < int(rows[r].size()); ++c) {
            auto* item = new QTableWidgetItem(rows[r][c]);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            table->setItem(r, c, item);
        }
    }
    table->resizeColumnsToContents();
}

}  // namespace

QString TReportDialog::AskSaveFile(QWidget* parent, const QString& caption, const QString& filter) {
    return AskSaveFileName(parent, caption, filter);
}

QString TReportDialog::AskFolder(QWidget* parent, const QString& caption) {
    return AskFolderName(parent, caption);
}

TReportDialog::TReportDialog(TRecordStore& store, TDeskTalk talk, QWidget* parent)
    : QDialog(parent), store_(store), talk_(std::move(talk)) {
    setObjectName(QStringLiteral("dlgClassBook"));
    setWindowTitle(tr("Klassebuch"));
    table_ = new QTableWidget;
    table_->setObjectName(QStringLiteral("twClass"));
    table_->verticalHeader()->hide();
    symbols_ = new QTableWidget;
    symbols_->setObjectName(QStringLiteral("twSymbols"));
    symbols_->verticalHeader()->hide();
    steps_ = new QTableWidget;
    steps_->setObjectName(QStringLiteral("twSteps"));
    steps_->verticalHeader()->hide();
    pupil_ = new QComboBox;
    pupil_->setObjectName(QStringLiteral("cbPupil"));
    chart_ = new QChartView;
    chart_->setObjectName(QStringLiteral("cvProgress"));
    chart_->setMinimumSize(480, 260);
    chart_->setRenderHint(QPainter::Antialiasing);
    className_ = new QLineEdit;
    className_->setObjectName(QStringLiteral("leClassName"));
    className_->setMaxLength(kPupilNameLength);
    className_->setText(store_.Meta(QLatin1String(kClassNameKey)).value_or(QString()));
    //: Where the teacher may name the class ("3e année", "Cycle 2.1"), for the report's header.
    className_->setPlaceholderText(tr("z. B. Cycle 2.1"));
    header_ = new QLabel;
    header_->setObjectName(QStringLiteral("lbHeader"));
    separator_ = new QComboBox;
    separator_->setObjectName(QStringLiteral("cbSeparator"));
    //: How the CSV parts its fields: as a spreadsheet in the report's language expects (%1 is
    //: that separator, ; or ,).
    separator_->addItem(tr("Wéi d'Sprooch et wëll (%1)")
                            .arg(QLatin1Char(CsvSeparatorChar(TCsvSeparator::Language))),
                        int(TCsvSeparator::Language));
    //: The CSV's fields parted by commas.
    separator_->addItem(tr("Komma (,)"), int(TCsvSeparator::Comma));
    //: The CSV's fields parted by semicolons.
    separator_->addItem(tr("Semikolon (;)"), int(TCsvSeparator::Semicolon));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    NameButtons(*buttons);
    const auto add = [buttons](const QString& text, const char* name) {
        QPushButton* button = buttons->addButton(text, QDialogButtonBox::ActionRole);
        button->setObjectName(QLatin1String(name));
        return button;
    };
    connect(add(tr("Als CSV späicheren…"), "btCsv"), &QPushButton::clicked, this,
            &TReportDialog::SaveCsv);
    connect(add(tr("Als PDF späicheren…"), "btPdf"), &QPushButton::clicked, this,
            &TReportDialog::SavePdf);
    //: Writes this computer's class book into one file for the teacher's computer.
    connect(add(tr("Klassendatei exportéieren…"), "btExport"), &QPushButton::clicked, this,
            &TReportDialog::ExportClassFile);
    //: Merges every class file of a folder (a USB stick, a school share).
    connect(add(tr("Dossier importéieren…"), "btImport"), &QPushButton::clicked, this,
            &TReportDialog::ImportFolder);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(pupil_, &QComboBox::currentIndexChanged, this, &TReportDialog::ShowChart);
    connect(className_, &QLineEdit::editingFinished, this, &TReportDialog::SetClassName);

    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    //: Label of the field where the teacher names the class.
    form->addRow(tr("Klass:"), className_);
    //: Label of the choice of how the CSV parts its fields (for a spreadsheet).
    form->addRow(tr("Trennzeechen am CSV:"), separator_);
    layout->addLayout(form);
    layout->addWidget(header_);
    layout->addWidget(table_);
    auto* chartRow = new QHBoxLayout;
    chartRow->addWidget(chart_, 2);
    auto* symbolsColumn = new QVBoxLayout;
    //: Above the list of symbols whose digits pupils get wrong most.
    symbolsColumn->addWidget(new QLabel(tr("Zeechen, déi am meeschte falsch sinn:")));
    symbolsColumn->addWidget(symbols_);
    //: Above the list of the kinds of step in a riddle's working (one kind in a row, comparing
    //: two rows, ...) whose symbols pupils get wrong most. Teachers read it.
    symbolsColumn->addWidget(new QLabel(tr("Schrëtt, bei deenen am meeschte Feeler sinn:")));
    symbolsColumn->addWidget(steps_);
    chartRow->addLayout(symbolsColumn, 1);
    layout->addWidget(pupil_);
    layout->addLayout(chartRow);
    layout->addWidget(buttons);
    Refresh();
}

void TReportDialog::Refresh() {
    report_ = BuildReport(store_, QDateTime::currentMSecsSinceEpoch());
    header_->setText(ReportHeaderLines(report_).join(u'\n'));
    std::vector<QStringList> rows;
    for (const TPupilSummary& p : report_.pupils) {
        rows.push_back(ClassTableRow(p));
    }
    Fill(table_, ClassTableTitles(), rows);
    std::vector<QStringList> symbolRows;
    for (const TSymbolMistakes& s : report_.symbols) {
        symbolRows.push_back(SymbolTableRow(s));
    }
    Fill(symbols_, SymbolTableTitles(), symbolRows);
    std::vector<QStringList> stepRows;
    for (const TStepMistakes& s : report_.steps) {
        stepRows.push_back(StepTableRow(s));
    }
    Fill(steps_, StepTableTitles(), stepRows);
    const QSignalBlocker blocker(pupil_);
    pupil_->clear();
    for (const TPupilSummary& p : report_.pupils) {
        pupil_->addItem(p.name, p.id);
    }
    ShowChart();
}

void TReportDialog::ShowChart() {
    const QString id = pupil_->currentData().toString();
    QChart* old = chart_->chart();
    chart_->setChart(
        ProgressChart(PupilProgress(store_, id), pupil_->currentText(), ReportLocale()));
    delete old;
}

void TReportDialog::SetClassName() {
    const QString name = className_->text().simplified();
    if (name != report_.className && store_.SetMeta(QLatin1String(kClassNameKey), name)) {
        Refresh();
    }
}

void TReportDialog::SaveCsv() {
    const QString path = talk_.ask.saveFile(tr("Als CSV späicheren"), tr("CSV (*.csv)"));
    if (path.isEmpty()) {
        return;
    }
    QString error;
    if (!WriteReportCsv(store_, report_, path, &error,
                        TCsvSeparator(separator_->currentData().toInt()))) {
        talk_.tell(tr("D'Datei konnt net geschriwwe ginn: %1").arg(error), true);
    }
}

void TReportDialog::SavePdf() {
    const QString path = talk_.ask.saveFile(tr("Als PDF späicheren"), tr("PDF (*.pdf)"));
    QString error;
    if (!path.isEmpty() && !WriteReportPdf(store_, report_, path, &error)) {
        talk_.tell(tr("D'Datei konnt net geschriwwe ginn: %1").arg(error), true);
    }
}

void TReportDialog::ExportClassFile() {
    QString path = talk_.ask.saveFile(tr("Klassendatei exportéieren"),
                                      tr("Klassendatei (*%1)").arg(kClassFileSuffix));
    if (path.isEmpty()) {
        return;
    }
    if (!path.endsWith(QLatin1String(kClassFileSuffix))) {
        path += QLatin1String(kClassFileSuffix);
    }
    QString error;
    if (!WriteClassFile(store_, path, &error)) {
        talk_.tell(tr("D'Datei konnt net geschriwwe ginn: %1").arg(error), true);
    }
}

namespace {

// What an import did, for the teacher.
QStringList ImportLines(const TImportResult& result) {
    QStringList lines;
    if (result.stop != TImportResult::TStop::None &&
        result.stop != TImportResult::TStop::Database) {
        lines << ImportStopText(result.stop);
    } else if (result.failed) {
        //: The import failed as a whole; nothing was taken over.
        lines << TReportDialog::tr("Näischt gouf importéiert: %1").arg(result.error);
    } else {
        //: After an import: how many class files and how many new riddles were taken over. Each
        //: number after its title, so that the words hold for 1 as for 20.
        lines << TReportDialog::tr("Klassendateien importéiert: %1. Nei Rätselen: %2.")
                     .arg(result.files)
                     .arg(result.newRecords);
    }
    for (const TImportResult::TRefused& refused : result.refused) {
        //: A class file that was refused whole, and why.
        lines << TReportDialog::tr("Net importéiert: %1 – %2")
                     .arg(refused.name, ClassFileErrorText(refused.error));
    }
    return lines;
}

}  // namespace

// The import runs beside the window, with a bar and a way to stop it that leaves the book as it
// was: a school's year of class files takes a while.
void TReportDialog::ImportFolder() {
    const QString folder = talk_.ask.folder(tr("Dossier importéieren"));
    if (folder.isEmpty()) {
        return;
    }
    //: While the class files of a folder are merged into the class book.
    auto* progress = new QProgressDialog(tr("D'Klassendateie ginn importéiert…"), tr("Ofbriechen"),
                                         0, 1000, this);
    progress->setObjectName(QStringLiteral("pdImport"));
    progress->setWindowModality(Qt::WindowModal);
    progress->setAutoClose(false);
    progress->setAutoReset(false);
    progress->setMinimumDuration(0);
    auto* job = new TImportJob(store_.Path(), folder, progress);
    connect(job, &TImportJob::Progress, progress, &QProgressDialog::setValue);
    connect(progress, &QProgressDialog::canceled, job, &TImportJob::Cancel);
    connect(job, &TImportJob::Finished, this, [this, progress](const TImportResult& result) {
        progress->hide();
        progress->deleteLater();
        const bool warn = (result.failed && result.stop != TImportResult::TStop::Cancelled) ||
                          !result.refused.empty();
        talk_.tell(ImportLines(result).join(QStringLiteral("\n")), warn);
        Refresh();
    });
    job->Start();
}
