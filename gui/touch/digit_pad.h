// TDigitPad: large keys 1 to 9, 0 and ⌫ that write into the answer fields, for a child at a
// whiteboard or a tablet, who has no keyboard.
#pragma once

#include <QList>
#include <QWidget>

class QLineEdit;
class QPushButton;

class TDigitPad : public QWidget {
    Q_OBJECT
public:
    // `fields` in the order the focus passes through them; they must outlive the pad.
    TDigitPad(QList<QLineEdit*> fields, QWidget* parent);

    // A key's side and the gap between keys in the stored layout, in pixels: 64 pixels are 40 mm
    // on the smallest whiteboard of 1920 x 1080 pixels, and 20 mm still at the smallest zoom.
    static constexpr int kKeySide = 64;
    static constexpr int kKeyGap = 8;
    static constexpr int kKeyFontPixels = 30;
    // What stands for the key that takes the last digit away, where a digit is asked for.
    static constexpr int kBack = -1;

    // Keys, their fonts and the pad's size at `zoom` times the stored layout.
    void SetZoom(double zoom);
    // The key that writes `digit`, or with kBack the one that takes the last digit away.
    QPushButton* Key(int digit) const;
    // Writes `digit` (or with kBack takes the last digit away) as the key does: into the focused
    // answer field, or with none focused into the first empty one, which takes the focus. A full
    // field starts again with the digit. A field filled passes the focus to the next one.
    void Press(int digit);

protected:
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();
    QLineEdit* Target() const;
    void PassFocusOn(QLineEdit* field) const;

    QList<QLineEdit*> fields_;
    QList<QPushButton*> keys_;  // 1 to 9, 0, then ⌫
};
