// Naming the answer fields.
#include "gui/access/answer_names.h"

#include <QCoreApplication>
#include <QLineEdit>

#include "gui/widgets/shape.h"

TAnswerNames::TAnswerNames(const std::array<TShape*, 3>& legend,
                           const std::array<QLineEdit*, 4>& answers, QObject* parent)
    : QObject(parent), legend_(legend), answers_(answers) {
    // The legend renames itself when the language changes, so this follows both.
    for (TShape* shape : legend_) {
        connect(shape, &TShape::LookChanged, this, &TAnswerNames::Name);
    }
    Name();
}

void TAnswerNames::Name() {
    for (std::size_t i = 0; i < legend_.size(); ++i) {
        answers_[i]->setAccessibleName(legend_[i]->SpokenName());
    }
    //: The accessible name of the answer field for the sum of the last row, read by a screen
    //: reader to children of 6 to 12; the same word as the label beside the field.
    answers_[3]->setAccessibleName(QCoreApplication::translate("TfRaetsel", "Resultat"));
}
