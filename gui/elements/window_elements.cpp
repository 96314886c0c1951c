// Finding the window's elements by name and wiring them into tables.
#include "gui/elements/window_elements.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "gui/widgets/shape.h"
#include "gui/widgets/string_grid.h"

QString BoardCellName(int row, int cell) {
    return QStringLiteral("shN%1%2").arg(row).arg(cell < 3 ? cell : cell + 1);
}

QString LevelItemName(int level) {
    return QStringLiteral("mSettingsLevel%1").arg(level);
}

namespace {

// The answer fields are named by symbol, and the question row's by what it asks.
QString AnswerName(int row) {
    return row < 3 ? QStringLiteral("edAnswer%1").arg(row) : QStringLiteral("edAnswerR");
}

}  // namespace

// The tables are filled in the order the game has always filled them: the board, the sums, the
// legend, the answers, the verdicts.
TWindowElements::TWindowElements(const QWidget& window, riddle::IDialogs& dialogs) {
    for (int r = 0; r < 4; ++r) {
        for (int cell = 0; cell < 6; ++cell) {
            tables_.aCells[r][cell] = FormElement<TShape>(window, BoardCellName(r, cell));
        }
    }
    for (int r = 0; r < 4; ++r) {
        results_[r] =
            TEditField(FormElement<QLineEdit>(window, QStringLiteral("edResult%1").arg(r)));
        tables_.aResults[r] = &results_[r];
    }
    for (int i = 0; i < 3; ++i) {
        tables_.aLegend[i] = FormElement<TShape>(window, QStringLiteral("shShape%1").arg(i));
    }
    for (int r = 0; r < 4; ++r) {
        answers_[r] = TEditField(FormElement<QLineEdit>(window, AnswerName(r)));
        tables_.aAnswers[r] = &answers_[r];
    }
    for (int r = 0; r < 4; ++r) {
        evals_[r] = TPictureElement(FormElement<QLabel>(window, QStringLiteral("imEval%1").arg(r)),
                                    &pictures_);
        tables_.aEvals[r] = &evals_[r];
    }
    grid_ = TGridElement(FormElement<TStringGrid>(window, QStringLiteral("sgEval")));
    btQuestion_ = TButtonElement(FormElement<QPushButton>(window, QStringLiteral("btQuestion")));
    btShow_ = TButtonElement(FormElement<QPushButton>(window, QStringLiteral("btShow")));
    shapesItem_ =
        TMenuItemElement(FormElement<QAction>(window, QStringLiteral("mSettingsShapesShapes")));
    colorsItem_ =
        TMenuItemElement(FormElement<QAction>(window, QStringLiteral("mSettingsShapesColors")));
    tables_.sgEval = &grid_;
    tables_.btQuestion = &btQuestion_;
    tables_.btShow = &btShow_;
    tables_.mSettingsShapesShapes = &shapesItem_;
    tables_.mSettingsShapesColors = &colorsItem_;
    tables_.dialogs = &dialogs;
}
