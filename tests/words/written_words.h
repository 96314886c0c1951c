// The written texts of the working for riddles of fixed seeds, in one language, through the words
// room alone: what the desktop and a face without Qt must print the same.
#pragma once

#include <cstdio>

#include "words/language.h"

// Prints the hints' two halves, the short lines, "Firwat?" and the names of 30 riddles of each
// level to `out`, a record a line. The speller of `language` is not asked.
void PrintWritten(const words::TLanguage& language, std::FILE* out);
