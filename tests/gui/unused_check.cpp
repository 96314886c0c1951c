// vexorad-unused-check: the real game, started as the game starts, plays every command of the
// game's own menu and buttons while the features beside it stay unused: riddles answered right
// and wrong, the solution, "Weider", "Nei", both look options, every level, the About box and
// "Verloossen". It writes what it saw into the folder $VEXORAD_CHECK_OUT: the window's first
// frame and the board after each evaluation as PNG, the menu bar's and client area's sizes,
// whether the class book's items joined the window, and which of its libraries were loaded.
// Opening the settings menu with reading aloud off must load nothing of speech.
// unused_test.sh runs it beside the modules and away from them and compares the two.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "gui/window/raetsel.h"
#include "gui/window/startup.h"
#include "support/mapped_files.h"
#include "support/play_fixture.h"

namespace {

QString g_out;
QStringList g_failures;

void Expect(bool ok, const char* what) {
    if (!ok) {
        g_failures << QString::fromLatin1(what);
    }
}

void Wait(int ms) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

template <class T>
T* Find(TfRaetsel& window, const char* name) {
    T* found = window.findChild<T*>(QLatin1String(name));
    if (!found) {
        std::fprintf(stderr, "unused-check: no %s\n", name);
        std::exit(3);
    }
    return found;
}

void Save(TfRaetsel& window, const QString& name) {
    Expect(window.grab().toImage().save(QDir(g_out).filePath(name + QStringLiteral(".png"))),
           "a picture could not be saved");
}

void Type(TfRaetsel& window, bool right) {
    const std::array<int, 4> answers = vexorad::testing::RightAnswers(window.State());
    const char* const fields[] = {"edAnswer0", "edAnswer1", "edAnswer2", "edAnswerR"};
    for (int i = 0; i < 4; ++i) {
        // A wrong riddle: the second digit is off by one, the rest right.
        const int value = right || i != 1 ? answers[std::size_t(i)] : answers[1] % 9 + 1;
        Find<QLineEdit>(window, fields[i])->setText(QString::number(value));
    }
}

// Closes the modal box the next command opens, as a player's OK would.
void CloseNextBox() {
    QTimer::singleShot(200, [] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            box->close();
        }
    });
}

// Notes in mapped.txt which of the class book's libraries the session has mapped, one a line.
void SaveMapped() {
    QFile out(QDir(g_out).filePath(QStringLiteral("mapped.txt")));
    Expect(out.open(QIODevice::WriteOnly), "mapped.txt could not be written");
    for (const char* library : {"/vexorad-pupils.so", "/libsqlite3.so", "/libQt6Sql.so"}) {
        if (vexorad::testing::IsMapped(QLatin1String(library))) {
            out.write(QByteArray(library) + '\n');
        }
    }
}

// The settings menu opened and closed with reading aloud off, as a player looking at the settings
// would: whether the item can be had is told without the speech module or Qt TextToSpeech.
void OpenSettingsLoadsNoSpeech(TfRaetsel& window) {
    auto* settings = Find<QMenu>(window, "mSettings");
    settings->popup(window.mapToGlobal(QPoint(0, 0)));
    Wait(200);
    settings->hide();
    Expect(vexorad::testing::IsMapped(QStringLiteral("libQt6Widgets")),
           "the process's maps could not be read");
    Expect(!vexorad::testing::IsMapped(QStringLiteral("vexorad-speech.so")),
           "opening the settings menu loaded the speech module");
    Expect(!vexorad::testing::IsMapped(QStringLiteral("libQt6TextToSpeech")),
           "opening the settings menu loaded Qt TextToSpeech");
}

void Play(TfRaetsel& window) {
    Save(window, QStringLiteral("first"));
    // The modules join once the first frame is painted. Beside the class book's module, wait
    // until it has joined (a sanitizer build on a small machine takes its time), then give it
    // time to do all it would.
    const bool beside = QFile::exists(QCoreApplication::applicationDirPath() +
                                      QStringLiteral("/vexorad-pupils.so"));
    QElapsedTimer waited;
    waited.start();
    while (beside && !window.findChild<QAction*>(QStringLiteral("mSettingsPlayer")) &&
           waited.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    Wait(1500);
    QFile sizes(QDir(g_out).filePath(QStringLiteral("sizes.txt")));
    Expect(sizes.open(QIODevice::WriteOnly), "sizes.txt could not be written");
    sizes.write(QStringLiteral("menu bar %1x%2\nclient %3x%4\nwindow %5x%6\n")
                    .arg(window.menuBar()->width())
                    .arg(window.menuBar()->height())
                    .arg(window.centralWidget()->width())
                    .arg(window.centralWidget()->height())
                    .arg(window.width())
                    .arg(window.height())
                    .toUtf8());
    sizes.close();
    // Whether the class book joined: its item is there, unused.
    QFile joined(QDir(g_out).filePath(QStringLiteral("joined.txt")));
    Expect(joined.open(QIODevice::WriteOnly), "joined.txt could not be written");
    joined.write(window.findChild<QAction*>(QStringLiteral("mSettingsPlayer")) ? "pupils\n"
                                                                               : "none\n");
    joined.close();
    Save(window, QStringLiteral("joined"));

    auto* main = Find<QPushButton>(window, "btQuestion");
    auto* show = Find<QPushButton>(window, "btShow");
    main->click();  // Start
    Type(window, true);
    main->click();
    Save(window, QStringLiteral("right"));
    main->click();  // Weider
    Type(window, false);
    main->click();
    Save(window, QStringLiteral("wrong"));
    Expect(show->isEnabled(), "the solution is not offered after a wrong answer");
    show->click();
    Save(window, QStringLiteral("solution"));
    main->click();  // Weider
    Find<QAction>(window, "mGameNew")->trigger();
    for (const char* look : {"mSettingsShapesShapes", "mSettingsShapesColors"}) {
        Find<QAction>(window, look)->trigger();
        main->click();
        main->click();
        Find<QAction>(window, look)->trigger();
    }
    for (int level = 1; level <= 4; ++level) {
        Find<QAction>(window, qPrintable(QStringLiteral("mSettingsLevel%1").arg(level)))->trigger();
        Find<QAction>(window, "mGameNew")->trigger();
        main->click();
        Type(window, level % 2 == 0);
        main->click();
        Expect(window.State().iLevel == level, "a level did not take effect");
    }
    Save(window, QStringLiteral("level4"));
    CloseNextBox();
    Find<QAction>(window, "mHelpAbout")->trigger();
    Expect(window.State().iAsked == 1, "the last game did not count its riddle");
    OpenSettingsLoadsNoSpeech(window);
    SaveMapped();
    Find<QAction>(window, "mGameExit")->trigger();
}

}  // namespace

int main(int argc, char** argv) {
    g_out = QString::fromLocal8Bit(qgetenv("VEXORAD_CHECK_OUT"));
    if (g_out.isEmpty()) {
        std::fprintf(stderr, "unused-check: VEXORAD_CHECK_OUT names no folder\n");
        return 2;
    }
    // The same riddles in every run.
    riddle::TStdRandomSource random(2026);
    const int status = RunGame(
        argc, argv,
        [](TfRaetsel& window) {
            // A caret that blinks would be drawn or not as the clock has it: it stays drawn.
            QApplication::setCursorFlashTime(0);
            QTimer::singleShot(0, &window, [&window] { Play(window); });
        },
        &random);
    for (const QString& failure : g_failures) {
        std::fprintf(stderr, "unused-check: %s\n", qPrintable(failure));
    }
    return status != 0 ? status : g_failures.isEmpty() ? 0 : 1;
}
