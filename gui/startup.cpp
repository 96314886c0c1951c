// Start-up of the game.
#include "gui/startup.h"

#include <QApplication>

#include "gui/raetsel.h"

int RunGame(int argc, char** argv, const std::function<void(TfRaetsel&)>& shown) {
    QApplication application(argc, argv);
    application.setWindowIcon(ApplicationIcon());
    // Needs the application alive, so it is declared after it and destroyed before it.
    TfRaetsel fRaetsel;
    fRaetsel.show();
    if (shown) {
        // Runs before exec, which waits until it returns.
        shown(fRaetsel);
    }
    return application.exec();
}
