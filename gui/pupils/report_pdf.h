// The teacher's report as a vector PDF, drawn from the class book's report (class_report.h).
#pragma once

#include <QString>

#include "gui/classbook/class_report.h"

// The report as PDF with vector text and charts: a header (the class, the records' dates, the
// day it was made), the class's tables, then one page per pupil for a talk with the parents;
// written whole or not at all; false with `error` set when it cannot be written. Needs a
// QApplication (the charts are Qt Charts).
bool WriteReportPdf(TRecordStore& store, const TClassReport& report, const QString& path,
                    QString* error);
