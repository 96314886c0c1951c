// TShape: a board or legend shape, painted in one of fourteen kinds and any fill colour. Screen
// readers hear its kind and colour (Describe) as its accessible name.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QWidget>

#include "riddle/elements.h"

class TShape : public QWidget, public riddle::IBoardShape {
    Q_OBJECT
public:
    explicit TShape(QWidget* parent = nullptr);

    int Kind() const { return kind_; }
    int Color() const { return color_; }
    // What a screen reader hears as the shape's name: its kind and colour now, in the language
    // spoken now (Describe).
    QString SpokenName() const { return Describe(kind_, color_); }

    void SetKind(int kind) override;
    void SetColor(int color) override;
    void SetVisible(bool visible) override { setVisible(visible); }
    bool Visible() const override { return !isHidden(); }
    // `left` is in the window's stored layout; the shape sits there times the zoom.
    void SetLeft(int left) override;

    // Takes the geometry the shape has now as its place in the stored layout.
    void StoreGeometry();
    // Places and sizes the shape at `zoom` times its stored geometry; it is drawn anew at that
    // size, never scaled from a smaller picture.
    void SetZoom(double zoom);

    // $00BBGGRR as a QColor.
    static QColor ToQColor(int color);
    // What a screen reader says of a shape, e.g. "Krees, blo".
    static QString Describe(int kind, int color);
    // The name of a colour of the game, e.g. "blo"; other colours by their value.
    static QString ColorName(int color);
    // Paints a shape of this kind and colour, outlined in black, into `bounds`.
    static void Draw(QPainter& painter, int kind, int color, const QRectF& bounds);
    // The outline Draw fills and strokes.
    static QPainterPath Outline(int kind, const QRectF& bounds);

signals:
    // The kind, the colour or the language changed, and with it the accessible name.
    void LookChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void UpdateLook();
    // Tells screen readers that what they hear of the shape (Describe) has changed.
    void AnnounceName();

    int kind_;
    int color_;
    QRect stored_;
    double zoom_ = 1.0;
};
