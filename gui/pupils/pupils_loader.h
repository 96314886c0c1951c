// Loads the pupils' module (the class book, its report and the teacher's part) once the game's
// window has shown its first frame, so that SQLite, Qt Charts and the PIN's hashing cost the
// start nothing. Without the module the game plays exactly as it does with no class list.
#pragma once

#include <QString>

class TfRaetsel;

// After `window`'s first frame, loads the module and attaches it to the window.
void LoadPupilsAfterFirstFrame(TfRaetsel& window);

// Where the module is looked for: beside the program (a build tree), then in the program's
// library folder (an install tree).
QStringList PupilsModuleCandidates();

// Whether every part of the module that the system's loader reads lies within the file. A module
// cut short (a copy or an unpacking that stopped half-way) keeps a sound header but has the
// loader map pages past its end, and the process then dies of SIGBUS instead of the load failing.
// True for what is no library of this machine at all: loading refuses that with its own reason.
bool IsWholeModule(const QString& path);

// The name of the function the module exports: void (TfRaetsel*).
inline constexpr const char* kPupilsModuleEntry = "VexoradAttachPupils";
