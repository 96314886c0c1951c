// TFullScreen: the game on a whole screen, for a projector: the window, menu bar included, scaled
// uniformly to fill the screen and centred on the window's face colour. The texts a class reads
// from the back of the room (the sums, the answers, the score and the hints) are at least a share
// of the screen's height, in fields grown for them where the uniform scale leaves them smaller.
#pragma once

#include <QObject>
#include <QRect>
#include <QSize>
#include <functional>
#include <vector>

class QAction;
class QMainWindow;
class TWindowZoom;

class TFullScreen : public QObject {
    Q_OBJECT
public:
    // `window` and `zoom` must outlive this object, which belongs to the window; `client` is the
    // client area of the stored layout. `item` is the checkable menu item that shows the state.
    TFullScreen(QMainWindow& window, TWindowZoom& zoom, QSize client, QAction* item);

    bool Active() const { return active_; }
    // Shows the window full screen, or takes it back to the place, size and zoom it had.
    void Toggle();
    void Enter();
    void Leave();
    // Fits the window to its screen again, after a change of size or of the texts.
    void Fit();
    // The factor the elements have while full screen.
    double Factor() const { return factor_; }
    // How the hint panel's text is given its least height in pixels (0: none).
    void SetLeastHintPixels(std::function<void(int)> least) { leastHint_ = std::move(least); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void EnableZoomCommands(bool enabled);
    // Raises the texts read from afar to their least heights on a screen `height` pixels high.
    void RaiseTexts(int height);
    // Gives the texts raised that take the window's font back to it.
    void LowerTexts();

    QMainWindow& window_;
    TWindowZoom& zoom_;
    QSize client_;
    QAction* item_;
    QAction* leave_;
    std::function<void(int)> leastHint_;
    std::vector<QWidget*> raised_;
    bool active_ = false;
    bool fitting_ = false;
    double factor_ = 1.0;
    QRect windowed_;
};
