// Loads the pupils' module (the class book, its report and the teacher's part) once the game's
// window has shown its first frame, so that SQLite, Qt Charts and the PIN's hashing cost the
// start nothing. Without the module the game plays exactly as it does with no class list.
#pragma once

class TfRaetsel;

// After `window`'s first frame, loads the module and attaches it to the window.
void LoadPupilsAfterFirstFrame(TfRaetsel& window);

// The name of the function the module exports: void (TfRaetsel*).
inline constexpr const char* kPupilsModuleEntry = "VexoradAttachPupils";
