// Loading the modules that join the window, after its first frame.
#include "gui/window/game_modules.h"

#include <QFileInfo>
#include <QMainWindow>

#include "gui/base/class_book_path.h"
#include "gui/base/module_finder.h"
#include "gui/game/game_module.h"
#include "gui/window/class_book_door.h"
#include "gui/window/first_frame.h"

namespace {

void Load(IGameHost& host) {
    // A class was set up on this computer: the book is read and its players asked at once. One
    // look at the file's name, which is not opened here.
    if (QFileInfo::exists(ClassBookPath())) {
        if (IGameModule* module = LoadModule<IGameModule>(kClassBookModule)) {
            module->Attach(host);
        }
    } else if (!GameModules().Where(kClassBookModule).isEmpty()) {
        new TClassBookDoor(host);
    }
}

}  // namespace

void LoadModulesAfterFirstFrame(QMainWindow& window, IGameHost& host) {
    AfterFirstFrame(window, [&host] { Load(host); });
}
