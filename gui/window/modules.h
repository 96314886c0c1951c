// Finding the game's modules: libraries the start does not need, loaded on first use.
#pragma once

#include <QLibrary>

// Whether every part of the module that the system's loader reads lies within the file. A module
// cut short (a copy or an unpacking that stopped half-way) keeps a sound header but has the
// loader map pages past its end, and the process then dies of SIGBUS instead of the load failing.
// True for what is no library of this machine at all: loading refuses that with its own reason.
bool IsWholeModule(const QString& path);

// Resolves `entry` in the module `name` ("vexorad-print"), from the game's module folder (an
// install tree) or beside the program (a build tree); null where neither has it. A module cut short
// is skipped with one line on stderr. A module once loaded stays for the rest of the run: its entry
// points live in it.
QFunctionPointer ModuleEntry(const char* name, const char* entry);
