// The sheet riddle dialog.
#include "gui/sheet_riddle/sheet_riddle_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "gui/i18n/dialog_words.h"

TSheetRiddleDialog::TSheetRiddleDialog(QWidget* parent) : QDialog(parent) {
    //: The title of the dialog that opens one riddle of a printed worksheet in the game.
    setWindowTitle(tr("Rätsel vum Blat"));
    setObjectName(QStringLiteral("dlgSheetRiddle"));
    code_ = new QLineEdit;
    code_->setObjectName(QStringLiteral("edSheetCode"));
    code_->setPlaceholderText(QStringLiteral("V1-XXXX-XXXX-XXXX"));
    // Twelve characters, dashes, the version and room for slips.
    code_->setMaxLength(40);
    // Wide enough for a whole code in the widest letters it can have: a child compares what was
    // typed with the sheet, and a "V" scrolled out of sight looks like a slip.
    const QFontMetrics metrics = code_->fontMetrics();
    const int margins =
        code_->sizeHint().width() - 17 * metrics.horizontalAdvance(QLatin1Char('x'));
    // The cursor takes a pixel or two after the last letter.
    constexpr int kCursor = 2;
    code_->setMinimumWidth(
        margins + metrics.horizontalAdvance(QStringLiteral("V1-WWWW-WWWW-WWWW")) + kCursor);
    number_ = new QSpinBox;
    number_->setObjectName(QStringLiteral("seSheetRiddle"));
    number_->setRange(1, riddle::kMaxWorksheetRiddles);
    problem_ = new QLabel;
    problem_->setObjectName(QStringLiteral("laSheetCodeProblem"));
    problem_->setWordWrap(true);
    problem_->hide();

    auto* form = new QFormLayout;
    //: Read by children of 6 to 12: the code printed at the foot of their worksheet.
    form->addRow(tr("Code vum Blat:"), code_);
    //: Read by children of 6 to 12: the number of the riddle on the worksheet ("Rätsel 3").
    form->addRow(tr("Nummer vum Rätsel:"), number_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btOpenSheetRiddle"));
    NameButtons(*buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &TSheetRiddleDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(problem_);
    layout->addWidget(buttons);
}

int TSheetRiddleDialog::Number() const {
    return number_->value();
}

QString TSheetRiddleDialog::Problem(const riddle::TSheetCodeReading& reading) {
    using riddle::TSheetCodeProblem;
    switch (reading.problem) {
        case TSheetCodeProblem::None:
            return QString();
        case TSheetCodeProblem::Form:
            //: Read by children of 6 to 12 who typed the code of their worksheet: it is not
            //: shaped like one. Keep the example as it is.
            return tr(
                "Dat ass kee Code vun engem Blat. De Code steet ënnen op all Säit vum Blat, "
                "z. B. V1-3K7Q-9M2P-X4HA.");
        case TSheetCodeProblem::Version:
            //: The code comes from another version of the game, which makes other riddles.
            return tr("Dëse Code ass vun enger anerer Versioun vu Vexorad (Versioun %1); dëse "
                      "Vexorad kennt nëmmen d'Versioun %2.")
                .arg(reading.version)
                .arg(riddle::kSheetCodeVersion);
        case TSheetCodeProblem::Character:
            //: A character that no code has; the codes leave out 0, O, 1, I and L, which
            //: children mix up.
            return tr("„%1“ gëtt et an kengem Code: do gëtt et keng 0, O, 1, I oder L.")
                .arg(QString::fromUcs4(&reading.character, 1).toUpper());
        case TSheetCodeProblem::Mistyped:
            //: The code's check character does not match: a character was typed wrong.
            return tr("An dësem Code ass en Tippfeeler. Vergläich en nach eng Kéier mam Blat.");
        case TSheetCodeProblem::Settings:
            break;
    }
    //: The code checks, but names no sheet this game can make.
    return tr("Dëse Code gehéiert zu kengem Blat, dat dëse Vexorad maache kann.");
}

void TSheetRiddleDialog::accept() {
    const riddle::TSheetCodeReading reading = riddle::ReadSheetCode(code_->text().toStdString());
    QString problem = Problem(reading);
    if (problem.isEmpty() && Number() > reading.options.count) {
        //: Read by children of 6 to 12: the riddle number they chose is not on their sheet.
        problem = tr("Dëst Blat huet d'Rätselen 1 bis %1.").arg(reading.options.count);
    }
    if (!problem.isEmpty()) {
        problem_->setText(problem);
        problem_->show();
        code_->setFocus();
        return;
    }
    sheet_ = reading.options;
    QDialog::accept();
}
