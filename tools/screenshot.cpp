// vexorad-screenshot: opens the game window, presses Start and saves a picture of the window.
#include <QApplication>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

#include "gui/window/raetsel.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fputs("usage: vexorad-screenshot OUT.png\n", stderr);
        return 2;
    }
    application.setWindowIcon(ApplicationIcon());
    // A fixed seed, so the picture only changes when the game does.
    riddle::TStdRandomSource random(20261222);
    TfRaetsel window(&random);
    window.show();
    int status = 1;
    QTimer::singleShot(300, &window, [&] {
        window.findChild<QPushButton*>(QStringLiteral("btQuestion"))->click();
        QTimer::singleShot(300, &window, [&] {
            status = window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
            application.quit();
        });
    });
    application.exec();
    return status;
}
