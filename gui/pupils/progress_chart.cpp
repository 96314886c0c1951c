// Building the progress chart.
#include "gui/pupils/progress_chart.h"

#include <QChart>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>
#include <algorithm>

#include <QCoreApplication>
#include "riddle/levels.h"

QChart* ProgressChart(const std::vector<TProgressPoint>& points, const QString& title) {
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->setAnimationOptions(QChart::NoAnimation);
    auto* time = new QDateTimeAxis;
    time->setFormat(QStringLiteral("dd.MM."));
    auto* share = new QValueAxis;
    share->setRange(0, 100);
    share->setLabelFormat(QStringLiteral("%d %"));
    chart->addAxis(time, Qt::AlignBottom);
    chart->addAxis(share, Qt::AlignLeft);
    constexpr Qt::PenStyle kDashes[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine};
    const QColor kColors[] = {QColor(0, 90, 200), QColor(220, 120, 0), QColor(0, 150, 60),
                              QColor(180, 0, 120)};
    qint64 first = 0;
    qint64 last = 0;
    for (const riddle::TLevel& level : riddle::kLevels) {
        auto* line = new QLineSeries;
        //: In the teacher's chart legend: the line for one level, e.g. "Stuf 2".
        line->setName(QCoreApplication::translate("TProgressChart", "Stuf %1").arg(level.number));
        QPen pen(kColors[level.number - 1], 2, kDashes[level.number - 1]);
        line->setPen(pen);
        for (const TProgressPoint& point : points) {
            if (point.level == level.number && point.share.riddles > 0) {
                line->append(double(point.day), point.share.Percent());
                first = first ? std::min(first, point.day) : point.day;
                last = std::max(last, point.day);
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
    constexpr qint64 kDay = 24 * 3600 * 1000LL;
    time->setRange(QDateTime::fromMSecsSinceEpoch(first ? first - kDay : 0, Qt::UTC),
                   QDateTime::fromMSecsSinceEpoch(last ? last + kDay : kDay, Qt::UTC));
    return chart;
}
