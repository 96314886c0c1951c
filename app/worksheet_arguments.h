// Reading vexorad-worksheet's command line, apart from its main so that a fuzz target can
// drive it.
#pragma once

#include <QString>
#include <QStringList>
#include <string>

#include "command_line.h"
#include "gui/worksheet/worksheet.h"

// Reads `arguments` (the program's name first) into the sheet's options, its look, the output
// file's name and the language. Says on stderr why a language or a sheet code is refused.
TParse ParseWorksheetArguments(const QStringList& arguments, TWorksheetOptions& options,
                               TSheetLook& look, QString& output, QString& language);
// The same for a sheet as the game makes it, with no look of the teacher's own.
TParse ParseWorksheetArguments(const QStringList& arguments, TWorksheetOptions& options,
                               QString& output, QString& language);

// The file name given with --output, as the bytes given: a name that is not valid UTF-8 is
// written to as it is, not turned into another. The last one counts, as for the parser.
std::string OutputBytes(int argc, char** argv);
