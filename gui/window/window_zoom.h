// TWindowZoom: the whole window at a factor of its stored layout, and the factor its screen
// allows.
#pragma once

#include <QRect>
#include <QSize>
#include <functional>
#include <vector>

class QMainWindow;
class QWidget;

// Scales a window built from the game's form: every element's place and size, every font and
// the score table's columns by the same factor, so that a small screen shows the whole game and a
// large one can show it larger (Ctrl++, Ctrl+-, Ctrl+0).
class TWindowZoom {
public:
    // `window` must outlive this object; `client` is its client area in the stored layout.
    TWindowZoom(QMainWindow& window, QSize client) : window_(window), client_(client) {}

    // Takes the places the central widget's elements have now as the stored layout.
    void StoreLayout();
    // What the form does not hold but must scale too, such as the verdict pictures.
    void SetScaleOthers(std::function<void(double)> scale) { scaleOthers_ = std::move(scale); }
    // The room, in pixels at the zoom in force, that something beside the form (the hint panel)
    // takes below the client area; the window grows by it.
    void SetRoomBelow(std::function<int()> height) { roomBelow_ = std::move(height); }
    int RoomBelow() const { return roomBelow_ ? roomBelow_() : 0; }

    // The whole window at `factor` times its stored layout (1 is the stored layout), inside its
    // screen's available area. Before it is shown the window moves into the area; once shown it
    // keeps its top-left corner where it is, never moving under a child's finger, and shows its
    // content at less than `factor` where that is all the room from the corner allows. `factor`
    // stays the zoom asked for: Refit shows it again once the room is there.
    void SetZoom(double factor);
    // The window at the zoom asked for last, as far as its screen allows: after what lies below
    // the client area came, went or changed its height.
    void Refit();
    // Every element, font and picture at `factor` times its stored layout, leaving the window's
    // own size, place and zoom alone: for full screen, which sizes the window itself.
    void ScaleElements(double factor);
    // The zoom in force; it may be less than the one asked for (see SetZoom).
    double Zoom() const { return zoom_; }
    // The zoom the window started with on its screen: 1, or less where it would not fit.
    double StartZoom() const { return startZoom_; }
    // The largest zoom at which the window fits the available area of its screen, with what lies
    // below the client area as it is now.
    double LargestZoom() const;
    // The largest zoom at which the window fits between `corner`, its frame's top-left, and the
    // bottom-right of its screen's available area, with what lies below as it is now.
    double LargestZoomAt(QPoint corner) const;

    // Whether the window, at its size now and with its frame, lies inside its screen's available
    // area; true without a screen.
    bool FitsItsScreen() const;
    // Shrinks the window, once, where its stored layout does not fit its screen; the fonts and
    // labels then take the zoom it starts with.
    void FitToScreen();
    // Adds the window's zoom commands: acZoomIn, acZoomOut and acZoomReset.
    void AddCommands();

private:
    // The room the window manager's frame takes, guessed before the window is first shown.
    QSize FrameAllowance() const;
    // Every element at `factor`, and the window sized around them where it is.
    void Apply(double factor);
    // Moves the window as little as it takes to lie inside its screen's available area.
    void MoveIntoScreen();
    bool FitsAt(QPoint corner) const;

    struct TStoredPlace {
        QWidget* widget;
        QRect geometry;
    };

    QMainWindow& window_;
    QSize client_;
    std::function<void(double)> scaleOthers_;
    std::function<int()> roomBelow_;
    std::vector<TStoredPlace> stored_;
    double zoom_ = 1.0;
    double asked_ = 1.0;
    double startZoom_ = 1.0;
};
