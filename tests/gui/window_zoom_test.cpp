// The game window zoomed with Ctrl++, Ctrl+- and Ctrl+0, headless.
#include <QFontInfo>
#include <QPainter>
#include <QScreen>
#include <QtTest>

#include "gui/widgets/shape.h"
#include "gui/widgets/string_grid.h"
#include "window_fixture.h"

using namespace riddle;

class WindowZoomTest : public TWindowTestCase {
    Q_OBJECT

private slots:
    // Ctrl++ scales every element, font and picture by the same factor and redraws the shapes at
    // their new size; Ctrl+0 gives back the stored layout exactly.
    void zoomScalesTheWholeWindow() {
        f->window->show();
        QVERIFY(QTest::qWaitForWindowActive(f->window.get()));
        f->Press();
        f->TypeRightAnswers();
        f->Press();
        QWidget* central = f->window->centralWidget();
        const auto places = [central] {
            QMap<QString, QRect> map;
            for (const QWidget* child :
                 central->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                map[child->objectName()] = child->geometry();
            }
            return map;
        };
        const QMap<QString, QRect> stored = places();
        const QSize storedWindow = f->window->size();

        QTest::keyClick(f->window.get(), Qt::Key_Plus, Qt::ControlModifier);
        const double zoom = f->window->Zoom();
        QCOMPARE(zoom, 1.25);
        const auto scaled = [zoom](int v) { return qRound(v * zoom); };
        for (auto [name, r] : stored.asKeyValueRange()) {
            const QRect now = f->Find(name)->geometry();
            const auto* label = qobject_cast<QLabel*>(f->Find(name));
            if (label && !label->text().isEmpty()) {
                // Labels may grow by a pixel where the rounded font is wider.
                QCOMPARE(now.topLeft(), QPoint(scaled(r.x()), scaled(r.y())));
                QVERIFY(now.width() >= scaled(r.width()) && now.width() <= scaled(r.width()) + 2);
            } else {
                QCOMPARE(now, QRect(scaled(r.x()), scaled(r.y()), scaled(r.width()),
                                    scaled(r.height())));
            }
        }
        QCOMPARE(QFontInfo(f->Find(QStringLiteral("edResult0"))->font()).pixelSize(), scaled(33));
        QCOMPARE(QFontInfo(f->Answer(0)->font()).pixelSize(), scaled(17));
        QCOMPARE(f->Find<QLabel>(QStringLiteral("imEval0"))->pixmap().size(), QSize(39, 39));
        QCOMPARE(f->Grid()->ColumnWidth(0), scaled(115));

        // A shape is drawn at its new size, not enlarged from a smaller picture.
        TShape* shape = f->Cell(0, 0);
        QImage drawn(shape->size(), QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        TShape::Draw(painter, shape->Kind(), shape->Color(), QRectF(QPointF(0, 0), shape->size()));
        painter.end();
        QImage grabbed(shape->size(), QImage::Format_ARGB32_Premultiplied);
        grabbed.fill(Qt::transparent);
        shape->render(&grabbed, QPoint(), QRegion(), QWidget::DrawChildren);
        QCOMPARE(grabbed, drawn);

        // The next riddle places its shapes in the zoomed layout.
        f->Press();
        for (int c = 0; c < 3; ++c) {
            const bool paired = f->Cell(0, c + 3)->Visible();
            QCOMPARE(f->Cell(0, c)->x(),
                     scaled(ColumnLeft(c, paired ? kPairedOffset : kCentredOffset)));
        }
        f->TypeRightAnswers();
        f->Press();
        QCOMPARE(f->window->State().iCorrect, 2);

        QTest::keyClick(f->window.get(), Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(f->window->Zoom(), 1.0);
        for (auto [name, r] : stored.asKeyValueRange()) {
            if (!name.startsWith(QStringLiteral("shN"))) {  // the board's first shapes move
                QCOMPARE(f->Find(name)->geometry(), r);
            }
        }
        QCOMPARE(f->window->size(), storedWindow);

        QTest::keyClick(f->window.get(), Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(f->window->Zoom(), 0.8);
        const QPoint corner = f->window->pos();
        for (int i = 0; i < 10; ++i) {
            QTest::keyClick(f->window.get(), Qt::Key_Plus, Qt::ControlModifier);
        }
        // As large as the room from its corner allows, which stays where it was.
        const QRect area = f->window->screen()->availableGeometry();
        const QRect frame = f->window->frameGeometry();
        QCOMPARE(f->window->pos(), corner);
        QVERIFY(area.contains(frame));
        QVERIFY2(frame.right() - corner.x() >= 0.98 * (area.right() - corner.x()) ||
                     frame.bottom() - corner.y() >= 0.98 * (area.bottom() - corner.y()),
                 qPrintable(QStringLiteral("zoom %1").arg(f->window->Zoom())));
    }
};

QTEST_MAIN(WindowZoomTest)
#include "window_zoom_test.moc"
