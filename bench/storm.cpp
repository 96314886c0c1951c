// vexorad-storm: a storm of random input on the real window, with a class set up so that every
// evaluation is recorded — riddles answered now and then, clicks anywhere in it, keys of every kind
// the game answers (digits, letters, Enter, Tab, Esc, F1, F2, F11, the zoom keys, Ctrl+N, Ctrl+R),
// with whatever dialog they open closed again — and the resident memory after the first 100 events
// and after all of them (3,000 unless given). Exits with 1 when it grew by more than 16 MiB. Ctrl+Q
// is left out: it would end the storm.
#include <QApplication>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "gui/pupils/pupils_desk.h"
#include "play_driver.h"
#include "support/pupils_fixture.h"

namespace {

constexpr long kWarmUpEvents = 100;
constexpr long kMostGrowthKiB = 16 * 1024;

// One random event on the driver's window; now and then a riddle answered, right or wrong, so
// that the class book keeps records as the storm goes on.
void Storm(TPlayDriver& driver, QRandomGenerator& random) {
    QWidget& window = driver.Window();
    static const Qt::Key keys[] = {Qt::Key_0,      Qt::Key_1,      Qt::Key_5,   Qt::Key_9,
                                   Qt::Key_A,      Qt::Key_Return, Qt::Key_Tab, Qt::Key_Backspace,
                                   Qt::Key_Escape, Qt::Key_F1,     Qt::Key_F2,  Qt::Key_F11,
                                   Qt::Key_Space,  Qt::Key_Left,   Qt::Key_Down};
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
    switch (random.bounded(5)) {
        case 0: {
            const QPoint at(random.bounded(qMax(1, window.width())),
                            random.bounded(qMax(1, window.height())));
            QWidget* child = window.childAt(at);
            QWidget* on = child ? child : &window;
            QTest::mouseClick(on, Qt::LeftButton, Qt::NoModifier, on->mapFrom(&window, at));
            break;
        }
        case 1:
        case 2:
            QTest::keyClick(target, keys[random.bounded(int(std::size(keys)))]);
            break;
        case 3:
            driver.Press();
            driver.Answer(random.bounded(2) == 0);
            driver.Press();
            break;
        default: {
            static const Qt::Key control[] = {Qt::Key_Plus, Qt::Key_Minus, Qt::Key_0, Qt::Key_N,
                                              Qt::Key_R};
            QTest::keyClick(target, control[random.bounded(int(std::size(control)))],
                            Qt::ControlModifier);
            break;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    const long events = argc > 1 ? std::atol(argv[1]) : 3000;
    const auto seed = static_cast<quint32>(argc > 2 ? std::atol(argv[2]) : 20261225);
    TPlayDriver driver(seed);
    QRandomGenerator random(seed);
    const vexorad::testing::TClassBookFolder folder;
    {
        TRecordStore book(folder.Path());
        book.Open();
        book.AddPupil(QStringLiteral("Lena"));
    }
    // The window owns it.
    auto* desk = new TPupilsDesk(driver.Window().Host(), folder.Path());
    // A dialog an event opened runs its own loop; this closes it from inside that loop.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
        }
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
        }
    });
    closer.start(20);
    const TGrowth growth = MeasureGrowth(events, kWarmUpEvents, [&](long) {
        Storm(driver, random);
        QCoreApplication::processEvents();
    });
    std::printf(
        "storm: %ld events (seed %u), %zu riddles recorded; resident memory after %ld: %ld KiB, "
        "after %ld: %ld KiB, growth %ld KiB (target <= %ld)\n",
        events, seed, desk->Store().Records().size(), kWarmUpEvents, growth.early, events,
        growth.late, growth.KiB(), kMostGrowthKiB);
    return growth.KiB() <= kMostGrowthKiB ? 0 : 1;
}
