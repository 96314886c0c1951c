// vexorad-startup-baseline: a bare main window of the game's client size with a menu bar of
// three empty menus, quitting once its first frame is shown by the same rule as the game.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

#include "first_frame.h"
#include "gui/form/form_geometry.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Vexorad"));
    for (const char* title : {"Rätsel", "Astellungen", "Hëllef"}) {
        window.menuBar()->addMenu(QString::fromUtf8(title));
    }
    auto* central = new QWidget;
    window.setCentralWidget(central);
    window.move(form::kWindowLeft, form::kWindowTop);
    window.resize(form::kClientWidth, form::kClientHeight + window.menuBar()->sizeHint().height());
    window.show();
    new TFirstFrameQuit(&window, central);
    return application.exec();
}
