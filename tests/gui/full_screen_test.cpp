// Full screen for the projector, on the screen it is given (CTest runs this once per screen):
// the whole window, menu bar included, scaled uniformly to fill the screen, centred on the face
// colour, shapes drawn at their new size, and back to the very same window on F11 or Esc.
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

#include "gui/base/settings_store.h"
#include "gui/form/form_geometry.h"
#include "gui/i18n/languages.h"
#include "gui/widgets/shape.h"
#include "gui/window/full_screen.h"
#include "window_fixture.h"

namespace {

QRect Scaled(const QRect& r, double f) {
    return QRect(qRound(r.x() * f), qRound(r.y() * f), qRound(r.width() * f),
                 qRound(r.height() * f));
}

// What the window shows now: its place, its zoom and where a few elements are.
struct TSeen {
    QRect geometry;
    double zoom;
    QList<QRect> places;
    bool operator==(const TSeen&) const = default;
};

const char* const kElements[] = {"shN00",  "shShape0",   "edAnswerR",
                                 "sgEval", "btQuestion", "StaticText1"};

}  // namespace

class FullScreenTest : public QObject {
    Q_OBJECT

private:
    // Each case with settings of its own: one that turns the digit pad on leaves it off for the
    // next.
    std::optional<QTemporaryDir> settings_;
    std::unique_ptr<TWindowFixture> f;

    TSeen Seen() const {
        TSeen seen{f->window->geometry(), f->window->Zoom(), {}};
        for (const char* name : kElements) {
            seen.places << f->Find(QString::fromLatin1(name))->geometry();
        }
        return seen;
    }
    void Key(Qt::Key key) const { QTest::keyClick(QApplication::focusWidget(), key); }

private slots:
    void init() {
        settings_.emplace();
        QVERIFY(settings_->isValid());
        TSettingsStore::UseFile(
            QFile::encodeName(settings_->filePath(QStringLiteral("vexorad.conf"))).toStdString());
        SwitchLanguage(QStringLiteral("lb"));
        f = std::make_unique<TWindowFixture>();
        f->Open();
        f->window->show();
        QVERIFY(QTest::qWaitForWindowActive(f->window.get()));
    }
    void cleanup() {
        f.reset();
        SwitchLanguage(QStringLiteral("lb"));
        TSettingsStore::UseFile({});
        settings_.reset();
    }

    void fillsTheScreenUniformlyAndCentred() {
        const TSeen windowed = Seen();
        Key(Qt::Key_F11);
        QTRY_VERIFY(f->window->isFullScreen());
        QVERIFY(f->window->FullScreen().Active());
        QVERIFY(f->Item("mSettingsFullScreen")->isChecked());
        const QRect screen = f->window->screen()->geometry();
        QTRY_COMPARE(f->window->geometry(), screen);
        const double factor = f->window->FullScreen().Factor();
        qInfo("screen %dx%d, factor %.3f", screen.width(), screen.height(), factor);

        // The menu bar and the client area together, as one block.
        const QRect menu = f->window->menuBar()->geometry();
        const QRect client = f->window->centralWidget()->geometry();
        QCOMPARE(menu.bottom() + 1, client.top());
        QCOMPARE(menu.left(), client.left());
        QCOMPARE(menu.width(), client.width());
        const QRect block = menu.united(client);
        QVERIFY(QRect(QPoint(0, 0), screen.size()).contains(block));
        QVERIFY2(block.width() >= 0.95 * screen.width() || block.height() >= 0.95 * screen.height(),
                 qPrintable(QStringLiteral("%1x%2").arg(block.width()).arg(block.height())));
        // Centred: the free room is the same on both sides, to a pixel.
        QVERIFY(qAbs(block.left() - (screen.width() - 1 - block.right())) <= 1);
        QVERIFY(qAbs(block.top() - (screen.height() - 1 - block.bottom())) <= 1);

        // Uniform: the client area and every element at the same factor of the stored layout.
        QCOMPARE(client.size(),
                 QSize(qRound(form::kClientWidth * factor), qRound(form::kClientHeight * factor)));
        const struct {
            const char* name;
            QRect stored;
        } places[] = {{"shN00", {35, 64, 81, 81}},
                      {"shShape2", {766, 234, 31, 31}},
                      {"sgEval", {1040, 128, 182, 112}},
                      {"btQuestion", {1128, 402, 94, 31}}};
        for (const auto& place : places) {
            QCOMPARE(f->Find(QString::fromLatin1(place.name))->geometry(),
                     Scaled(place.stored, factor));
        }
        QCOMPARE(f->window->menuBar()->font().pixelSize(), qRound(form::kBaseFontPixels * factor));
        QCOMPARE(f->MainButton()->font().pixelSize(), qRound(form::kBaseFontPixels * factor));
        // The drop-downs too, readable from the back of the class.
        QTRY_COMPARE(f->Find<QMenu>(QStringLiteral("mSettings"))->font().pixelSize(),
                     qRound(form::kBaseFontPixels * factor));

        // Crisp: a shape is drawn anew at its full-screen size, not a small picture enlarged.
        f->Press();
        auto* shape = f->Find<TShape>(QStringLiteral("shN30"));
        const qreal ratio = shape->devicePixelRatioF();
        QImage look(shape->size() * ratio, QImage::Format_ARGB32_Premultiplied);
        look.setDevicePixelRatio(ratio);
        look.fill(Qt::transparent);
        {
            QPainter painter(&look);
            TShape::Draw(painter, shape->Kind(), shape->Color(), QRectF(QPointF(), shape->size()));
        }
        QImage drawn(look.size(), QImage::Format_ARGB32_Premultiplied);
        drawn.setDevicePixelRatio(ratio);
        drawn.fill(f->window->palette().color(QPalette::Window));
        QPainter(&drawn).drawImage(0, 0, look);
        QCOMPARE(shape->grab().toImage().convertToFormat(drawn.format()), drawn);

        // The free room shows the window's face colour.
        const QImage whole = f->window->grab().toImage();
        const QPoint free = block.left() > 2 ? QPoint(block.left() / 2, screen.height() / 2)
                                             : QPoint(screen.width() / 2, block.top() / 2);
        if (block.left() > 2 || block.top() > 2) {
            QCOMPARE(whole.pixelColor(free * whole.devicePixelRatio()),
                     f->window->palette().color(QPalette::Window));
        }

        // The game plays on, and zooming waits for the window.
        f->TypeRightAnswers();
        f->Press();
        QCOMPARE(f->window->State().iCorrect, 1);
        const QRect before = f->MainButton()->geometry();
        f->Item("acZoomIn")->trigger();
        QCOMPARE(f->MainButton()->geometry(), before);
        QCOMPARE(f->window->geometry(), screen);

        Key(Qt::Key_Escape);
        QTRY_VERIFY(!f->window->isFullScreen());
        QTRY_COMPARE(Seen(), windowed);
        QVERIFY(!f->Item("mSettingsFullScreen")->isChecked());
        QTRY_COMPARE(f->Find<QMenu>(QStringLiteral("mSettings"))->font().pixelSize(),
                     form::kBaseFontPixels);
    }

    // F11 and the menu item toggle; Esc leaves and, in the window, does nothing.
    void leavesExactlyAsItCame_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("F11") << "F11";
        QTest::newRow("Esc") << "Esc";
        QTest::newRow("menu") << "menu";
    }

    void leavesExactlyAsItCame() {
        QFETCH(QString, how);
        // A zoomed window at a place of its own comes back as it was.
        f->Item("acZoomOut")->trigger();
        f->window->move(f->window->pos() + QPoint(13, 7));
        QTRY_VERIFY(f->window->pos().x() > 0);
        const TSeen windowed = Seen();
        Key(Qt::Key_Escape);
        QCOMPARE(Seen(), windowed);
        QVERIFY(!f->window->isFullScreen());

        f->Item("mSettingsFullScreen")->trigger();
        QTRY_VERIFY(f->window->isFullScreen());
        if (how == "F11") {
            Key(Qt::Key_F11);
        } else if (how == "Esc") {
            Key(Qt::Key_Escape);
        } else {
            f->Item("mSettingsFullScreen")->trigger();
        }
        QTRY_VERIFY(!f->window->isFullScreen());
        QTRY_COMPARE(Seen(), windowed);
        QCOMPARE(f->window->contentsMargins(), QMargins());
        // Zoom works in the window again, as far as the room from the window's corner allows, and
        // maximising stays refused.
        const QPoint corner = f->window->pos();
        f->Item("acZoomReset")->trigger();
        QVERIFY(f->window->Zoom() > windowed.zoom);
        QVERIFY(f->window->Zoom() <= f->window->StartZoom());
        QCOMPARE(f->window->pos(), corner);
        QVERIFY(f->window->screen()->availableGeometry().contains(f->window->frameGeometry()));
        f->window->showMaximized();
        QTRY_VERIFY(!f->window->isMaximized());
    }

    // From the back of a class, with the hint panel and the digit pad showing: each text a class
    // reads is at least its share of the screen's height and whole in its element, and all of
    // it lies on the screen, the panel and the pad one below the other; on a 4:3 screen the board
    // keeps the screen's whole width. Leaving gives the window back as it was.
    void textsReadFromAfar() {
        f->Item("mSettingsDigitPad")->trigger();
        f->Press();
        f->Item("mHelpHint")->trigger();
        f->Item("mHelpHint")->trigger();
        const TSeen windowed = Seen();
        f->Item("mSettingsFullScreen")->trigger();
        QTRY_VERIFY(f->window->isFullScreen());
        const QRect screen = f->window->screen()->geometry();
        QTRY_COMPARE(f->window->geometry(), screen);
        const auto share = [&screen](const QFont& font) {
            return double(QFontInfo(font).pixelSize()) / screen.height();
        };
        QWidget* client = f->window->centralWidget();
        const QRect onScreen(client->mapTo(f->window.get(), QPoint()), client->size());
        QVERIFY(QRect(QPoint(), screen.size()).contains(onScreen));
        const struct {
            const char* prefix;
            double least;
        } texts[] = {{"edResult", 0.04}, {"edAnswer", 0.025}};
        for (const auto& text : texts) {
            for (QLineEdit* edit : client->findChildren<QLineEdit*>(
                     QRegularExpression(QStringLiteral("^") + text.prefix))) {
                const QString name = edit->objectName();
                QVERIFY2(share(edit->font()) >= text.least,
                         qPrintable(name + ": " + QString::number(share(edit->font()))));
                QVERIFY2(edit->sizeHint().height() <= edit->height(), qPrintable(name));
                QVERIFY2(client->rect().contains(edit->geometry()), qPrintable(name));
            }
        }
        // The answers grown for their digits still leave the "=" and the verdicts free.
        for (const char* neighbour :
             {"Label1", "Label2", "Label3", "Label5", "imEval0", "imEval3"}) {
            for (int i = 0; i < 4; ++i) {
                QVERIFY2(!f->Answer(i)->geometry().intersects(
                             f->Find(QString::fromLatin1(neighbour))->geometry()),
                         neighbour);
            }
        }
        QVERIFY(share(f->Grid()->CellFont()) >= 0.018);
        auto* hint = f->Find<QLabel>(QStringLiteral("laTeachingText"));
        QVERIFY(!hint->text().isEmpty());
        QVERIFY(share(hint->font()) >= 0.02);
        const QRect panel = f->Find(QStringLiteral("frTeaching"))->geometry();
        const QRect pad = f->Find(QStringLiteral("pnDigitPad"))->geometry();
        QVERIFY(pad.top() >= panel.bottom());
        QVERIFY(client->rect().contains(panel) && client->rect().contains(pad));
        qInfo(
            "screen %dx%d, factor %.3f: sums %.2f %%, answers %.2f %%, score %.2f %%, hints %.2f "
            "%%",
            screen.width(), screen.height(), f->window->FullScreen().Factor(),
            100 * share(f->Find(QStringLiteral("edResult0"))->font()),
            100 * share(f->Answer(0)->font()), 100 * share(f->Grid()->CellFont()),
            100 * share(hint->font()));
        if (qAbs(double(screen.width()) / screen.height() - 4.0 / 3) < 0.01) {
            QCOMPARE(client->width(), screen.width());
        }

        f->Item("mSettingsFullScreen")->trigger();
        QTRY_VERIFY(!f->window->isFullScreen());
        QTRY_COMPARE(Seen(), windowed);
        const int base = qRound(form::kBaseFontPixels * f->window->Zoom());
        QCOMPARE(f->Answer(0)->font().pixelSize(), base);
        QCOMPARE(hint->font().pixelSize(), base);
    }

    // A language with longer words keeps the full screen filled and the labels whole.
    void languageChangeKeepsItFilled() {
        f->Item("mSettingsFullScreen")->trigger();
        QTRY_VERIFY(f->window->isFullScreen());
        const double factor = f->window->FullScreen().Factor();
        const QRect button = f->MainButton()->geometry();
        SwitchLanguage(QStringLiteral("fr"));
        QCoreApplication::processEvents();
        QVERIFY(f->window->isFullScreen());
        QCOMPARE(f->window->geometry(), f->window->screen()->geometry());
        QCOMPARE(f->MainButton()->geometry(), button);
        QVERIFY(qAbs(f->window->FullScreen().Factor() - factor) < 0.05);
        auto* label = f->Find<QLabel>(QStringLiteral("Label4"));
        QVERIFY(label->sizeHint().width() <= label->width());
    }
};

QTEST_MAIN(FullScreenTest)
#include "full_screen_test.moc"
