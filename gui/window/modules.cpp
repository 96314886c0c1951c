// Finding the game's modules.
#include "gui/window/modules.h"

#include <QCoreApplication>
#include <QDir>

QFunctionPointer ModuleEntry(const char* name, const char* entry) {
    const QDir programs(QCoreApplication::applicationDirPath());
    for (const QString& folder :
         {programs.filePath(QStringLiteral(VEXORAD_MODULE_FROM_PROGRAM)), programs.path()}) {
        QLibrary library(QDir(folder).filePath(QString::fromLatin1(name)));
        if (const QFunctionPointer found = library.resolve(entry)) {
            return found;
        }
    }
    return nullptr;
}
