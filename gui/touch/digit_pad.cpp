// The digit pad's keys and what they write.
#include "gui/touch/digit_pad.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The keys in the order they are laid out, as on a telephone's last row: 0 after 9.
constexpr int kDigits[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, TDigitPad::kBack};

bool Focused(const QLineEdit* field) {
    return field->window()->focusWidget() == field;
}

bool Full(const QLineEdit* field) {
    return field->text().size() >= field->maxLength();
}

}  // namespace

TDigitPad::TDigitPad(QList<QLineEdit*> fields, QWidget* parent)
    : QWidget(parent), fields_(std::move(fields)) {
    setObjectName(QStringLiteral("pnDigitPad"));
    for (const int digit : kDigits) {
        auto* key = new QPushButton(
            digit == kBack ? QStringLiteral("\u232B") : QString::number(digit), this);
        key->setObjectName(digit == kBack ? QStringLiteral("btPadBack")
                                          : QStringLiteral("btPadDigit%1").arg(digit));
        // The focus stays in the answer field the key writes into.
        key->setFocusPolicy(Qt::NoFocus);
        connect(key, &QPushButton::clicked, this, [this, digit] { Press(digit); });
        keys_ << key;
    }
    // A digit typed on a keyboard passes the focus on too, while the pad is there.
    for (QLineEdit* field : fields_) {
        connect(field, &QLineEdit::textEdited, this, [this, field] { PassFocusOn(field); });
    }
    Retranslate();
    SetZoom(1.0);
}

void TDigitPad::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
    }
}

void TDigitPad::Retranslate() {
    //: What a screen reader calls the digit pad's key that takes the last digit of an answer
    //: away. Read by children of 6 to 12.
    Key(kBack)->setAccessibleName(tr("Läschen"));
}

void TDigitPad::SetZoom(double zoom) {
    const int side = qRound(kKeySide * zoom);
    const int gap = qRound(kKeyGap * zoom);
    QFont font = this->font();
    font.setPixelSize(std::max(1, qRound(kKeyFontPixels * zoom)));
    font.setBold(true);
    for (qsizetype i = 0; i < keys_.size(); ++i) {
        keys_[i]->setFont(font);
        keys_[i]->setGeometry(int(i) * (side + gap), 0, side, side);
    }
    resize(int(keys_.size()) * (side + gap) - gap, side);
}

QPushButton* TDigitPad::Key(int digit) const {
    for (qsizetype i = 0; i < keys_.size(); ++i) {
        if (kDigits[i] == digit) {
            return keys_[i];
        }
    }
    return nullptr;
}

void TDigitPad::Press(int digit) {
    QLineEdit* field = Target();
    if (!field) {
        return;
    }
    field->setFocus(Qt::OtherFocusReason);
    // Wherever a tap left the cursor: the pad writes and takes away at the end.
    field->end(false);
    if (digit == kBack) {
        field->backspace();
        return;
    }
    if (Full(field)) {
        field->selectAll();
    }
    field->insert(QString::number(digit));
    PassFocusOn(field);
}

QLineEdit* TDigitPad::Target() const {
    for (QLineEdit* field : fields_) {
        if (Focused(field)) {
            return field;
        }
    }
    for (QLineEdit* field : fields_) {
        if (field->text().isEmpty()) {
            return field;
        }
    }
    return nullptr;
}

void TDigitPad::PassFocusOn(QLineEdit* field) const {
    const qsizetype at = fields_.indexOf(field);
    // The last field keeps the focus: the main button, beside it, is pressed by the child.
    if (Focused(field) && Full(field) && at + 1 < fields_.size()) {
        fields_[at + 1]->setFocus(Qt::OtherFocusReason);
    }
}
