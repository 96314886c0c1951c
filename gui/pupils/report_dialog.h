// The teacher's report ("Rätsel" → "Klassebuch…"): the class table, each pupil's chart, the
// symbols and the kinds of step that go wrong most, and the exports and imports.
#pragma once

#include <QDialog>

#include "gui/classbook/class_report.h"
#include "gui/pupils/desk_talk.h"

class QChartView;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class TRecordStore;

class TReportDialog : public QDialog {
    Q_OBJECT
public:
    // Reports on `store`, the desk's book, asking and telling through `talk`; both must outlive
    // the dialog.
    TReportDialog(TRecordStore& store, TDeskTalk talk, QWidget* parent = nullptr);

    // The file dialogs the desk asks with unless a test answers.
    static QString AskSaveFile(QWidget* parent, const QString& caption, const QString& filter);
    static QString AskFolder(QWidget* parent, const QString& caption);

private:
    void Refresh();
    void ShowChart();
    void SetClassName();
    void SaveCsv();
    void SavePdf();
    void ExportClassFile();
    void ImportFolder();

    TRecordStore& store_;
    TDeskTalk talk_;
    TClassReport report_;
    QTableWidget* table_;
    QTableWidget* symbols_;
    QTableWidget* steps_;
    QComboBox* pupil_;
    QChartView* chart_;
    QLineEdit* className_;
    QLabel* header_;
    QComboBox* separator_;
};
