// Finding the game's modules: libraries the start does not need, loaded on first use.
#pragma once

#include <QLibrary>

// Resolves `entry` in the module `name` ("vexorad-print"), from the game's module folder (an
// install tree) or beside the program (a build tree); null where neither has it. A module once
// loaded stays for the rest of the run: its entry points live in it.
QFunctionPointer ModuleEntry(const char* name, const char* entry);
