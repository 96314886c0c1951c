// Worksheet settings written in one line, for the Qt tests of sheets and their codes.
#pragma once

#include <QMetaType>

#include "gui/worksheet/worksheet.h"
#include "support/sheet_options_fixture.h"

Q_DECLARE_METATYPE(TWorksheetOptions)
