// The dialog of "Rätsel vum Blat…": a sheet's code and the number of one of its riddles. It
// closes only on a code it can read and a number the sheet has, and says what is wrong
// otherwise, in words a child can follow.
#pragma once

#include <QDialog>

#include "riddle/sheet_code.h"
#include "riddle/sheet_options.h"

class QLabel;
class QLineEdit;
class QSpinBox;

class TSheetRiddleDialog : public QDialog {
    Q_OBJECT
public:
    explicit TSheetRiddleDialog(QWidget* parent = nullptr);

    // The sheet and the riddle chosen; meaningful once the dialog was accepted.
    const riddle::TWorksheetOptions& Sheet() const { return sheet_; }
    int Number() const;

    // Why a code cannot be read, in the language spoken now; empty for a code without problem.
    static QString Problem(const riddle::TSheetCodeReading& reading);

    // Accepts when the code and the number are good; otherwise shows why and stays open.
    void accept() override;

private:
    QLineEdit* code_;
    QSpinBox* number_;
    QLabel* problem_;
    riddle::TWorksheetOptions sheet_;
};
