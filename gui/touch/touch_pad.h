// TTouchPad: "Zifferen um Ecran" in the settings, which shows the digit pad below the board. Off
// until chosen, and remembered; while off there is no pad, and the window is as without it.
#pragma once

#include <QList>
#include <QObject>

#include "gui/game/game_events.h"

class IGameHost;
class QAction;
class QLineEdit;
class QMenu;
class QWidget;
class TDigitPad;

// What the pad needs of the window; everything must outlive it.
struct TTouchPadParts {
    QMenu* settings = nullptr;  // the item goes in before `before` (at the end when null)
    QAction* before = nullptr;
    QWidget* board = nullptr;  // the client area: the pad goes below the board
    QList<QLineEdit*> fields;  // the answer fields, in the order the focus passes through them
    // The window, which takes the pad below the board and tells it the zoom.
    IGameHost* host = nullptr;
};

class TTouchPad : public QObject, private IGameListener {
    Q_OBJECT
public:
    TTouchPad(const TTouchPadParts& parts, QObject* parent);

    bool On() const { return pad_ != nullptr; }
    TDigitPad* Pad() const { return pad_; }
    // Sizes the pad at `zoom` times its stored size; the window places it below the board.
    void SetZoom(double zoom);
    // The room the pad takes below the board at the zoom last placed: 0 while off.
    int Height() const;

signals:
    // The pad came or went: the window takes its new size.
    void HeightChanged();
    // The choice holds for this run but cannot be kept for the next; `why` says why.
    void NotRemembered(const QString& why);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Zoomed(const TZoom& zoom) override { SetZoom(zoom.factor); }
    void Chosen(bool on);
    void Show(bool on);
    void Retranslate();

    TTouchPadParts parts_;
    QAction* item_;
    TDigitPad* pad_ = nullptr;
    double zoom_ = 1.0;
    // The pad's place below the board.
    int place_ = 0;
};
