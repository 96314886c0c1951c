// The window's elements behind the riddle logic's tables, found in the form by their object names.
#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <array>

#include "gui/elements/qt_elements.h"
#include "riddle/elements.h"

class QWidget;

// The object name of board cell (row, cell): shN<row><column> for a first shape, and for the
// second shape of column c (cell c + 3) the name with column c + 4, so that 3 names no shape.
QString BoardCellName(int row, int cell);
// The menu item that chooses level `level`.
QString LevelItemName(int level);

// The element of the form named `name`. The form is built into the program, so an element
// missing from it is a fault of the build; it ends the program at once.
template <typename T>
T* FormElement(const QObject& root, const QString& name) {
    T* element = root.findChild<T*>(name);
    if (!element) {
        qFatal("the window has no element %s", qPrintable(name));
    }
    return element;
}

// The objects of a form by object name, gathered in one walk of the form: finding each element
// on its own walks the whole form again each time.
class TFormIndex {
public:
    explicit TFormIndex(const QObject& root);

    // The element named `name`, exactly as FormElement finds it. Names the index cannot answer
    // for alone (another type, or more than one object) are looked up in the form itself.
    template <typename T>
    T* Element(const QString& name) const {
        if (T* element = qobject_cast<T*>(objects_.value(name))) {
            return element;
        }
        return FormElement<T>(root_, name);
    }

private:
    const QObject& root_;
    // nullptr where more than one object bears the name.
    QHash<QString, QObject*> objects_;
};

// Wires the elements of a window built from the game's form into the riddle logic's tables, as
// riddle::TMemoryElements does for elements in memory. Not copyable: the tables point into it.
class TWindowElements {
public:
    // Finds every element in `window`; `dialogs` shows the riddle logic's messages. Both must
    // outlive this object.
    TWindowElements(const QWidget& window, riddle::IDialogs& dialogs);
    TWindowElements(const TWindowElements&) = delete;
    TWindowElements& operator=(const TWindowElements&) = delete;

    const riddle::TElements& Tables() const { return tables_; }

    // The verdict pictures, answer 0 first; they follow the window's zoom and language.
    std::array<TPictureElement, 4>& Pictures() { return evals_; }
    // The main button, whose caption follows the language.
    TButtonElement& MainButton() { return btQuestion_; }

private:
    std::array<TEditField, 4> answers_;
    std::array<TEditField, 4> results_;
    TPictureCache pictures_{TPictureFolders::BesideExecutable()};
    std::array<TPictureElement, 4> evals_;
    TGridElement grid_;
    TButtonElement btQuestion_;
    TButtonElement btShow_;
    TMenuItemElement shapesItem_;
    TMenuItemElement colorsItem_;
    riddle::TElements tables_;
};
