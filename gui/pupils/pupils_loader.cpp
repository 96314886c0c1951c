// Loading the pupils' module after the first frame.
#include "gui/pupils/pupils_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLibrary>
#include <QTimer>
#include <cstdio>

#include "gui/window/modules.h"
#include "gui/window/raetsel.h"

namespace {

using TAttach = void (*)(TfRaetsel*);

}  // namespace

namespace {

void Load(TfRaetsel& window) {
    for (const QString& path : PupilsModuleCandidates()) {
        if (!QFileInfo::exists(path)) {
            continue;
        }
        if (!IsWholeModule(path)) {
            std::fprintf(stderr, "vexorad: cannot load %s: the file is cut short\n",
                         qPrintable(path));
            return;
        }
        // Kept loaded for the life of the process: the window holds its objects.
        QLibrary module(path);
        if (const auto attach = reinterpret_cast<TAttach>(module.resolve(kPupilsModuleEntry))) {
            attach(&window);
        } else {
            std::fprintf(stderr, "vexorad: cannot load %s: %s\n", qPrintable(path),
                         qPrintable(module.errorString()));
        }
        return;
    }
}

// Waits for the window's first paint, then loads once the event loop is free again.
class TFirstFrame : public QObject {
public:
    TFirstFrame(TfRaetsel& window, QWidget& painted) : QObject(&window), window_(window) {
        painted.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            watched->removeEventFilter(this);
            QTimer::singleShot(0, &window_, [window = &window_] { Load(*window); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    TfRaetsel& window_;
    bool done_ = false;
};

}  // namespace

QStringList PupilsModuleCandidates() {
    const QDir program(QCoreApplication::applicationDirPath());
    const QString name = QStringLiteral("vexorad-pupils.so");
    return {
        program.filePath(name),
        QDir::cleanPath(program.filePath(QStringLiteral(VEXORAD_MODULE_FROM_PROGRAM "/") + name))};
}

void LoadPupilsAfterFirstFrame(TfRaetsel& window) {
    if (QWidget* central = window.centralWidget()) {
        new TFirstFrame(window, *central);
    }
}
