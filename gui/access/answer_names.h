// The answer fields named for screen readers after the symbols they ask for.
#pragma once

#include <QObject>
#include <array>

class QLineEdit;
class TShape;

// Names answer field i (0..2) as the legend names symbol i, e.g. "Krees, blo", following every
// change of the legend's look and of the language; the fourth field is named "Resultat", as the
// label beside it reads.
class TAnswerNames : public QObject {
    Q_OBJECT
public:
    // The fields and shapes must outlive this object, which belongs to `parent`.
    TAnswerNames(const std::array<TShape*, 3>& legend, const std::array<QLineEdit*, 4>& answers,
                 QObject* parent);

private:
    void Name();

    std::array<TShape*, 3> legend_;
    std::array<QLineEdit*, 4> answers_;
};
