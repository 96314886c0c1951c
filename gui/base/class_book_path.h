// Where the class book is kept: the window asks only whether it is there, the class book opens it.
#pragma once

#include <QString>

// The class book's file in the game's data folder, the same for the game and vexorad-class
// whatever the program's own name. Needs the application object; touches no file.
QString ClassBookPath();
