// Building the progress chart.
#include "gui/pupils/progress_chart.h"

#include <QCategoryAxis>
#include <QChart>
#include <QCoreApplication>
#include <QDateTime>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>
#include <algorithm>

#include "riddle/levels.h"

namespace {

constexpr qint64 kDay = 24 * 3600 * 1000LL;
// Labels a chart of a school year still has room for; longer spans label every n-th period.
constexpr qint64 kMostLabels = 16;

// One label under each day or week from the first point to the last, at x = 0, 1, ...
void LabelPeriods(QCategoryAxis* axis, qint64 first, qint64 last, qint64 length,
                  const QLocale& locale) {
    const qint64 periods = (last - first) / length + 1;
    const qint64 every = (periods + kMostLabels - 1) / kMostLabels;
    //: The day under a point of the teacher's chart, as QDate::toString writes it: day and
    //: month in your language's order, e.g. "dd.MM." or "dd/MM".
    const QString format = QCoreApplication::translate("TProgressChart", "dd.MM.");
    for (qint64 i = 0; i < periods; i += every) {
        const QDate day = QDateTime::fromMSecsSinceEpoch(first + i * length, Qt::UTC).date();
        axis->append(locale.toString(day, format), double(i));
    }
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setRange(-0.5, double(periods) - 0.5);
}

}  // namespace

QChart* ProgressChart(const std::vector<TProgressPoint>& points, const QString& title,
                      const QLocale& locale) {
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->setAnimationOptions(QChart::NoAnimation);
    auto* time = new QCategoryAxis;
    auto* share = new QValueAxis;
    share->setRange(0, 100);
    share->setLabelFormat(QStringLiteral("%d %"));
    chart->addAxis(time, Qt::AlignBottom);
    chart->addAxis(share, Qt::AlignLeft);
    if (points.empty()) {
        time->setRange(0, 1);
        return chart;
    }
    const auto [low, high] = std::minmax_element(
        points.begin(), points.end(),
        [](const TProgressPoint& a, const TProgressPoint& b) { return a.day < b.day; });
    const qint64 first = low->day;
    const qint64 length = points.front().week ? 7 * kDay : kDay;
    LabelPeriods(time, first, high->day, length, locale);
    constexpr Qt::PenStyle kDashes[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine};
    const QColor kColors[] = {QColor(0, 90, 200), QColor(220, 120, 0), QColor(0, 150, 60),
                              QColor(180, 0, 120)};
    for (const riddle::TLevel& level : riddle::kLevels) {
        auto* line = new QLineSeries;
        //: In the teacher's chart legend: the line for one level, e.g. "Stuf 2".
        line->setName(QCoreApplication::translate("TProgressChart", "Stuf %1").arg(level.number));
        line->setPen(QPen(kColors[level.number - 1], 2, kDashes[level.number - 1]));
        // A marked point shows from the first record on, where a line needs two.
        line->setPointsVisible(true);
        line->setMarkerSize(7);
        for (const TProgressPoint& point : points) {
            if (point.level == level.number && point.share.riddles > 0) {
                line->append(double((point.day - first) / length), point.share.Percent());
            }
        }
        if (line->count() == 0) {
            delete line;
            continue;
        }
        chart->addSeries(line);
        line->attachAxis(time);
        line->attachAxis(share);
    }
    return chart;
}
