// A pupil's share right over time, one line per level, as a Qt Charts chart: shown in the
// report and drawn into its PDF.
#pragma once

#include <QLocale>
#include <QString>
#include <vector>

#include "gui/classbook/report_share.h"

class QChart;

// A new chart (the caller owns it) titled `title`: one marked point per day or week that has
// records, one label under each day or week from the first to the last (every n-th of a long
// span), its day written as `locale` writes dates (the report's, ReportLocale). Levels differ by
// colour and by dash pattern, so that the chart reads in black and white too.
QChart* ProgressChart(const std::vector<TProgressPoint>& points, const QString& title,
                      const QLocale& locale);
