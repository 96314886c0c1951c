// Vexorad start-up: the application, its icon, the main window and the event loop.
#include <QApplication>

#include "raetsel.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    application.setWindowIcon(ApplicationIcon());
    TfRaetsel fRaetsel;
    fRaetsel.show();
    return application.exec();
}
