// Finding the game's modules: Qt plugins the start does not need, loaded on first use.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <string>

// Whether every part of the module that the system's loader reads lies within the file. A module
// cut short (a copy or an unpacking that stopped half-way) keeps a sound header but has the
// loader map pages past its end, and the process then dies of SIGBUS instead of the load failing.
// True for what is no library of this machine at all: loading refuses that with its own reason.
// False for what cannot be opened as a regular file (opening never waits, on a FIFO either).
bool IsWholeModule(const QString& path);

// Finds modules by name ("vexorad-print" is the file vexorad-print.so) in a list of folders and
// loads each at most once. Used on one thread.
class TModuleFinder {
public:
    // Looks in `folders`, the first that has the file wins; `note` hears why a module that is
    // there cannot be loaded, in one line that names the file and the reason.
    TModuleFinder(QStringList folders, std::function<void(const QString& line)> note);

    // The root object of the plugin `name`, which must declare the interface `iid` (as
    // Q_PLUGIN_METADATA's IID); null where no folder has it or it cannot be loaded. The answer is
    // kept for the rest of the run, found or not, so a module is noted at most once; a module
    // once loaded is never unloaded, as its objects live in it. A module is asked for under one
    // interface only: the first asked decides.
    QObject* Instance(const char* name, const char* iid);

    // The file the module `name` would be loaded from: the first folder's that has it; empty where
    // none has. Looks at the folders' names only: nothing is opened or loaded, so a caller can
    // tell whether a module is there before it needs the module.
    QString Where(const char* name) const;

    // The plugin `name` behind its interface `T`, declared with Q_DECLARE_INTERFACE.
    template <class T>
    T* Load(const char* name) {
        return qobject_cast<T*>(Instance(name, qobject_interface_iid<T*>()));
    }

private:
    QObject* Find(const char* name, const char* iid);

    QStringList folders_;
    std::function<void(const QString& line)> note_;
    std::map<std::string, QObject*> found_;
};

// Where the game's modules are for a program in `programFolder`: its module folder (an install
// tree), then the program's own folder (a build tree).
QStringList GameModuleFolders(const QString& programFolder);

// The game's modules: from its module folder (an install tree), otherwise beside the program (a
// build tree); a module that cannot be loaded is noted on stderr as "vexorad: cannot load ...".
// Needs the application object.
TModuleFinder& GameModules();

// The game's plugin `name` behind its interface `T`; null without it.
template <class T>
T* LoadModule(const char* name) {
    return GameModules().Load<T>(name);
}
