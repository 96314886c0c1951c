// Finding the window's elements by name and wiring them into tables.
#include "gui/elements/window_elements.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "gui/widgets/shape.h"
#include "gui/widgets/string_grid.h"
#include "riddle/board.h"

QString BoardCellName(int row, int cell) {
    static_assert(riddle::kRowCount <= 10 && riddle::kCellsPerRow < 10, "one digit each");
    const int column = cell < 3 ? cell : cell + 1;
    return QStringLiteral("shN") + QChar(u'0' + row) + QChar(u'0' + column);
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

TFormIndex::TFormIndex(const QObject& root) : root_(root) {
    for (QObject* object : root.findChildren<QObject*>()) {
        const QString name = object->objectName();
        if (name.isEmpty()) {
            continue;
        }
        // A second bearer of the name leaves it to the form's own search.
        const auto place = objects_.find(name);
        if (place == objects_.end()) {
            objects_.insert(name, object);
        } else {
            place.value() = nullptr;
        }
    }
}

// The tables are filled in the order the game has always filled them: the board, the sums, the
// legend, the answers, the verdicts.
TWindowElements::TWindowElements(const QWidget& window, riddle::IDialogs& dialogs) {
    const TFormIndex form(window);
    for (int r = 0; r < 4; ++r) {
        for (int cell = 0; cell < 6; ++cell) {
            tables_.aCells[r][cell] = form.Element<TShape>(BoardCellName(r, cell));
        }
    }
    for (int r = 0; r < 4; ++r) {
        results_[r] = TEditField(form.Element<QLineEdit>(QStringLiteral("edResult%1").arg(r)));
        tables_.aResults[r] = &results_[r];
    }
    for (int i = 0; i < 3; ++i) {
        tables_.aLegend[i] = form.Element<TShape>(QStringLiteral("shShape%1").arg(i));
    }
    for (int r = 0; r < 4; ++r) {
        answers_[r] = TEditField(form.Element<QLineEdit>(AnswerName(r)));
        tables_.aAnswers[r] = &answers_[r];
    }
    for (int r = 0; r < 4; ++r) {
        evals_[r] =
            TPictureElement(form.Element<QLabel>(QStringLiteral("imEval%1").arg(r)), &pictures_);
        tables_.aEvals[r] = &evals_[r];
    }
    grid_ = TGridElement(form.Element<TStringGrid>(QStringLiteral("sgEval")));
    btQuestion_ = TButtonElement(form.Element<QPushButton>(QStringLiteral("btQuestion")));
    btShow_ = TButtonElement(form.Element<QPushButton>(QStringLiteral("btShow")));
    shapesItem_ = TMenuItemElement(form.Element<QAction>(QStringLiteral("mSettingsShapesShapes")));
    colorsItem_ = TMenuItemElement(form.Element<QAction>(QStringLiteral("mSettingsShapesColors")));
    tables_.sgEval = &grid_;
    tables_.btQuestion = &btQuestion_;
    tables_.btShow = &btShow_;
    tables_.mSettingsShapesShapes = &shapesItem_;
    tables_.mSettingsShapesColors = &colorsItem_;
    tables_.dialogs = &dialogs;
}
