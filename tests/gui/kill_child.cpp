// Plays the real window with its class book for as long as it lives, printing the number of
// riddles evaluated after each one is recorded; the kill test ends it with SIGKILL. The book is
// made first when it is not there.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <cstdio>

#include "gui/pupils/pupils_desk.h"
#include "gui/window/raetsel.h"
#include "support/play_fixture.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: kill-child DATABASE\n", stderr);
        return 2;
    }
    QApplication application(argc, argv);
    vexorad::testing::TPictureFolder pictures;
    const QString path = QString::fromLocal8Bit(argv[1]);
    // The class book as a teacher's setting up leaves it: the game records only into a book that
    // is there.
    if (TRecordStore(path).Open() != TRecordStore::TState::Open) {
        return 1;
    }
    TfRaetsel window;
    auto* desk = new TPupilsDesk(window.Host(), path);
    desk->OpenStore();
    if (desk->Store().State() != TRecordStore::TState::Open) {
        return 1;
    }
    auto* button = window.findChild<QPushButton*>(QStringLiteral("btQuestion"));
    const char* const fields[] = {"edAnswer0", "edAnswer1", "edAnswer2", "edAnswerR"};
    for (long evaluated = 1;; ++evaluated) {
        button->click();
        const std::array<int, 4> answers = vexorad::testing::RightAnswers(window.State());
        for (int i = 0; i < 4; ++i) {
            // Every third riddle keeps a wrong answer, so both kinds are recorded.
            window.findChild<QLineEdit*>(QLatin1String(fields[i]))
                ->setText(QString::number(evaluated % 3 ? answers[i] : 0));
        }
        button->click();
        std::printf("%ld\n", evaluated);
        std::fflush(stdout);
    }
}
