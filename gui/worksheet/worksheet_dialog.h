// The dialog that makes a worksheet from the game: level, number of riddles and riddles a page,
// look options, black and white, the answer key, larger boxes and the teacher's own title and
// instruction, then print it or save it as PDF. It leaves the game itself untouched.
#pragma once

#include <QDialog>
#include <functional>

#include "gui/worksheet/worksheet.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QSpinBox;
class TMessageBoxes;

// `name` as a file name that FAT and NTFS take too, as on most USB sticks: each character they
// refuse (control characters and < > : " / \ | ? *) becomes "-", and trailing dots and spaces go.
QString PortableFileName(const QString& name);

class TWorksheetDialog : public QDialog {
    Q_OBJECT
public:
    // Starts from `options` (the game's chosen level and look options); warnings go through
    // `boxes`, which must outlive the dialog.
    TWorksheetDialog(const TWorksheetOptions& options, TMessageBoxes& boxes,
                     QWidget* parent = nullptr);

    // The sheet as the dialog's fields say, with the seed drawn when the dialog opened.
    TWorksheetOptions Options() const;
    // The teacher's own title and instruction, and the size of the boxes.
    TSheetLook Look() const;

    // Asks where to save, with a proposed name; an empty text when the player cancels. Tests set
    // their own.
    std::function<QString(const QString& proposed)> askFileName;
    // Lets the player choose and set up a printer; false when cancelled. Empty (as it starts):
    // Qt's printer dialog. Tests set their own.
    std::function<bool(QPrinter& printer)> askPrinter;

    // Prints on the printer chosen; a printer set to grey turns the black-and-white option on.
    void Print();
    void SavePdf();

private:
    void OptionsChanged();

    TMessageBoxes& boxes_;
    std::uint32_t seed_;
    QComboBox* level_;
    QSpinBox* count_;
    QSpinBox* perPage_;
    QCheckBox* shapes_;
    QCheckBox* colors_;
    QCheckBox* grey_;
    QCheckBox* key_;
    QCheckBox* working_;
    QCheckBox* largeBoxes_;
    // The teacher has set the large boxes: the level no longer sets them.
    bool largeBoxesSet_ = false;
    QLineEdit* title_;
    QLineEdit* instruction_;
    QLabel* colorNote_;
};
