// The class book's place in the game's data folder.
#include "gui/base/class_book_path.h"

#include <QCoreApplication>
#include <QStandardPaths>

QString ClassBookPath() {
    // The folder is named after the application; vexorad-class must find the game's.
    const QString own = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("vexorad"));
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QCoreApplication::setApplicationName(own);
    return folder + QStringLiteral("/records.sqlite");
}
