// Computing the report in SQL, and writing it as CSV and PDF.
#include "gui/pupils/class_report.h"

#include <QApplication>
#include <QBuffer>
#include <QChart>
#include <QCoreApplication>
#include <QDateTime>
#include <QGraphicsScene>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSqlQuery>
#include <QVariant>
#include <map>
#include <memory>

#include "gui/pupils/export_file.h"
#include "gui/pupils/progress_chart.h"
#include "gui/pupils/record_steps.h"
#include "gui/pupils/record_store.h"
#include "riddle/game_state.h"
#include "riddle/levels.h"

namespace {

// Record times are milliseconds since 1970, so windows and chart days are counted in the same
// unit: 86400 * 1000 = 86400000. Thirty such days make 2592000000, more than a signed 32-bit
// integer holds, so this must stay a 64-bit value.
constexpr qint64 kDay = 24 * 3600 * 1000LL;

// Translated at each call, in the desk's context, so the name follows the language spoken when the
// report is built or written.
QString GuestName() {
    //: The pupil "guest": whoever plays without choosing a name. Read by children 6 to 12.
    return QCoreApplication::translate("TPupilsDesk", "Gaascht");
}

// The dash keeps the -1 that Percent() gives before any riddle out of the tables. Otherwise the
// share is rounded to the nearest whole: 2 right of 3 is (400 + 3) / 6 = 67.
QString PercentText(const TShare& share) {
    return share.riddles ? QStringLiteral("%1 %").arg(share.Percent()) : QStringLiteral("–");
}

}  // namespace

// Both names are looked up at run time in the "riddle" context, so the strings of the two tables
// are the translation keys. A kind or color the tables don't hold falls back to an empty source
// text.
QString SymbolLookName(int kind, int color) {
    const char* colorName = "";
    for (const riddle::TColorName& name : riddle::ColorNames) {
        if (name.color == color) {
            colorName = name.name;
        }
    }
    // The kind comes from a stored record and is used as an index, so it is checked against both
    // ends of the table first.
    const char* kindName =
        kind >= 0 && kind < riddle::kShapeKindCount ? riddle::ShapeKindNames[kind] : "";
    return QStringLiteral("%1, %2").arg(QCoreApplication::translate("riddle", kindName),
                                        QCoreApplication::translate("riddle", colorName));
}

// The order is shared by three places that must change together: these ten titles, the ten fields
// of ClassTableRow and the ten column positions in WriteReportPdf.
QStringList ClassTableTitles() {
    //: Column titles of the class table: name, riddles, share right, per level, the last 7
    //: and 30 days, hints per riddle. Teachers read them.
    return {QCoreApplication::translate("TClassReport", "Numm"),
            QCoreApplication::translate("TClassReport", "Rätselen"),
            QCoreApplication::translate("TClassReport", "Richteg"),
            QCoreApplication::translate("TClassReport", "Stuf 1"),
            QCoreApplication::translate("TClassReport", "Stuf 2"),
            QCoreApplication::translate("TClassReport", "Stuf 3"),
            QCoreApplication::translate("TClassReport", "Stuf 4"),
            QCoreApplication::translate("TClassReport", "7 Deeg"),
            QCoreApplication::translate("TClassReport", "30 Deeg"),
            QCoreApplication::translate("TClassReport", "Hëllef/Rätsel")};
}

// Fields stand in the order of ClassTableTitles. Without riddles the shares show a dash, but the
// hints show 0.00, since HintsPerRiddle() returns 0 then.
QStringList ClassTableRow(const TPupilSummary& p) {
    return {p.name,
            QString::number(p.all.riddles),
            PercentText(p.all),
            PercentText(p.levels[0]),
            PercentText(p.levels[1]),
            PercentText(p.levels[2]),
            PercentText(p.levels[3]),
            PercentText(p.last7),
            PercentText(p.last30),
            QString::number(p.HintsPerRiddle(), 'f', 2)};
}

// Three titles for the three fields of SymbolTableRow; WriteReportPdf gives them three column
// positions.
QStringList SymbolTableTitles() {
    //: Column titles of the table of symbols: the symbol, how often it was asked, how often
    //: its digit was right.
    return {QCoreApplication::translate("TClassReport", "Zeechen"),
            QCoreApplication::translate("TClassReport", "Gefrot"),
            QCoreApplication::translate("TClassReport", "Richteg")};
}

// The count here is of times asked, not of riddles played: one record adds three to the table as a
// whole, one for each of its symbols.
QStringList SymbolTableRow(const TSymbolMistakes& s) {
    return {SymbolLookName(s.kind, s.color), QString::number(s.share.riddles),
            PercentText(s.share)};
}

QStringList StepTableTitles() {
    //: Column titles of the table of step kinds: the kind of step in a riddle's working that
    //: finds a symbol, how often such a symbol was asked, how often its digit was right.
    return {QCoreApplication::translate("TClassReport", "Schrëtt"),
            QCoreApplication::translate("TClassReport", "Gefrot"),
            QCoreApplication::translate("TClassReport", "Richteg")};
}

QStringList StepTableRow(const TStepMistakes& s) {
    return {StepKindTitle(s.kind), QString::number(s.share.riddles), PercentText(s.share)};
}

// Runs three queries one after the other on the same connection: totals by pupil, then symbols by
// look, then symbols by finding step. A riddle is right only when its verdicts are 15, all four
// bits set. With verdicts 13 (binary 1101) it counts as played but not right, while its first and
// third symbols still count as right in the other two tables.
TClassReport BuildReport(TRecordStore& store, qint64 now) {
    TClassReport report;
    // A book that is not open gives an empty report, without even the names of the class list.
    if (store.State() != TRecordStore::TState::Open) {
        return report;
    }
    QSqlQuery q(store.Database());
    // Each result is read once from front to back, so the query need not keep rows already passed.
    // It has to be set before the query runs.
    q.setForwardOnly(true);
    // One pass over the records, grouped by pupil; names and order from the class list.
    q.prepare(
        // Grouped first, joined after: the grouping reads only the index by pupil.
        QStringLiteral("SELECT s.*, p.name FROM (SELECT pupil, count(*), sum(verdicts = 15),"
                       " sum(level = 1), sum(level = 1 AND verdicts = 15),"
                       " sum(level = 2), sum(level = 2 AND verdicts = 15),"
                       " sum(level = 3), sum(level = 3 AND verdicts = 15),"
                       " sum(level = 4), sum(level = 4 AND verdicts = 15),"
                       " sum(at >= ?), sum(at >= ? AND verdicts = 15),"
                       " sum(at >= ?), sum(at >= ? AND verdicts = 15), sum(hints)"
                       " FROM records GROUP BY pupil) s LEFT JOIN pupils p ON p.id = s.pupil"
                       " ORDER BY s.pupil IS NULL, p.position, p.name"));
    // The values fill the four placeholders by position: 7 days for the count and for the right
    // ones, then 30 days for the same two. The windows roll back from `now` by whole 24-hour
    // spans, not from midnight, and have no upper end.
    for (const qint64 since : {now - 7 * kDay, now - 7 * kDay, now - 30 * kDay, now - 30 * kDay}) {
        q.addBindValue(since);
    }
    q.exec();
    std::map<QString, bool> seen;
    while (q.next()) {
        TPupilSummary pupil;
        pupil.id = q.value(0).toString();
        // The guest's records have no pupil, and the NULL reads as an empty id. Column 16 is the
        // joined name, behind the 16 columns (0 to 15) of the inner SELECT; adding a column there
        // moves it and the indexes below. A pupil without a row in the class list is kept by the
        // LEFT JOIN, with an empty name.
        pupil.name = pupil.id.isEmpty() ? GuestName() : q.value(16).toString();
        pupil.all = {q.value(1).toInt(), q.value(2).toInt()};
        for (int level = 0; level < 4; ++level) {
            // Each level has a pair of columns, count then right: level 1 is in 3 and 4, level 4
            // in 9 and 10.
            pupil.levels[level] = {q.value(3 + 2 * level).toInt(), q.value(4 + 2 * level).toInt()};
        }
        pupil.last7 = {q.value(11).toInt(), q.value(12).toInt()};
        pupil.last30 = {q.value(13).toInt(), q.value(14).toInt()};
        pupil.hints = q.value(15).toInt();
        seen[pupil.id] = true;
        report.pupils.push_back(std::move(pupil));
    }
    // Pupils on the list who have not played yet are part of the class too.
    std::vector<TPupilSummary> idle;
    for (const TPupil& pupil : store.Pupils()) {
        // Only pupils without a group in the query above are added here, so nobody appears twice.
        // Their shares stay at zero riddles, which the tables show as a dash.
        if (!seen.count(pupil.id)) {
            TPupilSummary summary;
            summary.id = pupil.id;
            summary.name = pupil.name;
            idle.push_back(summary);
        }
    }
    report.pupils.insert(report.pupils.end(), idle.begin(), idle.end());

    // Each riddle asks three symbols; bit i of the verdicts is symbol i's answer.
    q.exec(
        QStringLiteral("SELECT kind, color, count(*), sum(ok) FROM ("
                       " SELECT kind0 kind, color0 color, verdicts & 1 ok FROM records"
                       " UNION ALL SELECT kind1, color1, (verdicts >> 1) & 1 FROM records"
                       " UNION ALL SELECT kind2, color2, (verdicts >> 2) & 1 FROM records)"
                       " GROUP BY kind, color ORDER BY 1.0 * sum(ok) / count(*), count(*) DESC"));
    // The lowest share right comes first, and of equal shares the one asked more often. The factor
    // 1.0 in the SQL makes the division real; between integers, 1 of 4 and 3 of 4 would both be 0
    // and sort as equal.
    while (q.next()) {
        report.symbols.push_back(
            {q.value(0).toInt(), q.value(1).toInt(), {q.value(2).toInt(), q.value(3).toInt()}});
    }
    // The same by the step that finds each symbol; a board the working could not read has none.
    q.exec(
        QStringLiteral("SELECT step, count(*), sum(ok) FROM ("
                       " SELECT step0 step, verdicts & 1 ok FROM records"
                       " UNION ALL SELECT step1, (verdicts >> 1) & 1 FROM records"
                       " UNION ALL SELECT step2, (verdicts >> 2) & 1 FROM records)"
                       " WHERE step IS NOT NULL"
                       " GROUP BY step ORDER BY 1.0 * sum(ok) / count(*), count(*) DESC, step"));
    while (q.next()) {
        // A stored key that StepKindOfKey does not know is left out, as is a symbol without a
        // step, so the counts of this table can add up to less than those of the symbols.
        if (const std::optional<riddle::TStepKind> kind = StepKindOfKey(q.value(0).toString())) {
            report.steps.push_back({*kind, {q.value(1).toInt(), q.value(2).toInt()}});
        }
    }
    return report;
}

// Grouping happens in SQL by UTC day and level, so a day on which the pupil played two levels
// gives two points, and a day without riddles gives none.
std::vector<TProgressPoint> PupilProgress(TRecordStore& store, const QString& pupil) {
    std::vector<TProgressPoint> points;
    if (store.State() != TRecordStore::TState::Open) {
        return points;
    }
    QSqlQuery q(store.Database());
    q.setForwardOnly(true);
    q.prepare(
        QStringLiteral("SELECT at / ? * ?, level, count(*), sum(verdicts = 15) FROM records"
                       " WHERE pupil IS ? GROUP BY 1, 2 ORDER BY 1, 2"));
    // Bound twice: the first divides, the second multiplies. As both are integers the division
    // drops the time of day: 200000000 / 86400000 * 86400000 = 172800000, the start of the third
    // day of 1970.
    q.addBindValue(kDay);
    q.addBindValue(kDay);
    // The guest is stored as NULL, so an empty id has to be bound as a NULL and not as an empty
    // string. The query compares with IS because = is never true for a NULL.
    q.addBindValue(pupil.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(pupil));
    q.exec();
    while (q.next()) {
        points.push_back({q.value(0).toLongLong(),
                          q.value(1).toInt(),
                          {q.value(2).toInt(), q.value(3).toInt()}});
    }
    return points;
}

QByteArray CsvField(const QString& text) {
    QString field = text;
    // A spreadsheet runs a cell that starts so as a formula; a name from a class file must not.
    if (!field.isEmpty() && QStringLiteral("=+-@\t\r").contains(field[0]) &&
        !(field[0] == u'-' && field.size() > 1 && field[1].isDigit())) {
        // Done before the quoting below, so that the apostrophe ends up inside the quotes: =A1,B1
        // becomes "'=A1,B1".
        field.prepend(u'\'');
    }
    if (field.contains(u',') || field.contains(u'"') || field.contains(u'\r') ||
        field.contains(u'\n')) {
        // Inner quotes are doubled before the outer ones go on, or the outer ones would be doubled
        // too: a"b becomes "a""b".
        field.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        field = u'"' + field + u'"';
    }
    return field.toUtf8();
}

namespace {

// Writes a comma before each field but the first, so empty fields still hold their place and the
// columns stay aligned. Every row, the last one too, ends in CRLF.
void CsvRow(QByteArray& out, const QStringList& fields) {
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i) {
            out += ',';
        }
        out += CsvField(fields[i]);
    }
    out += "\r\n";
}

// Given in UTC, so the text does not depend on the time zone of the computer that exports;
// fractions of a second are dropped.
QString Iso(qint64 ms) {
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(Qt::ISODate);
}

// A bare number for spreadsheets, unlike PercentText. Before any riddle the field stays empty, so
// that it is not averaged as 0 or -1.
QString Share(const TShare& share) {
    return share.riddles ? QString::number(share.Percent()) : QString();
}

}  // namespace

// Record rows and summary rows share one header of 35 columns: the first 24 describe a record, the
// last 11 a summary, and "row" tells which kind it is. Each kind pads the columns of the other
// with empty fields, so a new column has to be added to the header, to its own rows and to the
// padding of the other kind.
QByteArray ReportCsv(TRecordStore& store, const TClassReport& report) {
    QByteArray out;
    CsvRow(out, {QStringLiteral("row"),
                 QStringLiteral("pupil_id"),
                 QStringLiteral("pupil"),
                 QStringLiteral("record_id"),
                 QStringLiteral("computer"),
                 QStringLiteral("time"),
                 QStringLiteral("level"),
                 QStringLiteral("shapes"),
                 QStringLiteral("colors"),
                 QStringLiteral("sheet"),
                 QStringLiteral("board"),
                 QStringLiteral("answer1"),
                 QStringLiteral("answer2"),
                 QStringLiteral("answer3"),
                 QStringLiteral("answer_row"),
                 QStringLiteral("right1"),
                 QStringLiteral("right2"),
                 QStringLiteral("right3"),
                 QStringLiteral("right_row"),
                 QStringLiteral("hints"),
                 QStringLiteral("seconds"),
                 QStringLiteral("step1"),
                 QStringLiteral("step2"),
                 QStringLiteral("step3"),
                 QStringLiteral("riddles"),
                 QStringLiteral("share_right"),
                 QStringLiteral("share_level1"),
                 QStringLiteral("share_level2"),
                 QStringLiteral("share_level3"),
                 QStringLiteral("share_level4"),
                 QStringLiteral("riddles_7_days"),
                 QStringLiteral("share_7_days"),
                 QStringLiteral("riddles_30_days"),
                 QStringLiteral("share_30_days"),
                 QStringLiteral("hints_per_riddle")});
    // Names come from the report, so records and summaries show the same one. The report should be
    // built from the same store, as an id it lacks is written with the guest's name.
    std::map<QString, QString> names;
    for (const TPupilSummary& pupil : report.pupils) {
        names[pupil.id] = pupil.name;
    }
    for (const TRiddleRecord& r : store.Records()) {
        QStringList row{QStringLiteral("record"),
                        r.pupil,
                        names.count(r.pupil) ? names[r.pupil] : GuestName(),
                        r.id,
                        r.computer,
                        Iso(r.at),
                        QString::number(r.level),
                        QString::number(int(r.shapes)),
                        QString::number(int(r.colors)),
                        r.sheet,
                        r.board};
        for (const QString& answer : r.answers) {
            row << answer;
        }
        // Bits 0 to 2 are the three symbols and bit 3 the row, in the order of the right1 to
        // right_row columns: verdicts 13 gives 1, 0, 1, 1.
        for (int i = 0; i < 4; ++i) {
            row << QString::number((r.verdicts >> i) & 1);
        }
        row << QString::number(r.hints) << QString::number(r.seconds, 'f', 1);
        // Worked out again from the board: the same as the store keeps.
        for (const std::optional<riddle::TStepKind>& step : FindingSteps(r.board)) {
            // A symbol without a finding step still gets its empty field, or the columns behind it
            // would shift.
            row << (step ? StepKindKey(*step) : QString());
        }
        // The 11 summary columns, from riddles to hints_per_riddle, are empty for a record.
        for (int i = 0; i < 11; ++i) {
            row << QString();
        }
        CsvRow(out, row);
    }
    for (const TPupilSummary& p : report.pupils) {
        QStringList row{QStringLiteral("summary"), p.id, p.name};
        // Skips the 21 columns from record_id to step3, so that the totals land under riddles and
        // what follows it.
        for (int i = 0; i < 21; ++i) {
            row << QString();
        }
        row << QString::number(p.all.riddles) << Share(p.all);
        for (const TShare& level : p.levels) {
            row << Share(level);
        }
        row << QString::number(p.last7.riddles) << Share(p.last7)
            << QString::number(p.last30.riddles) << Share(p.last30)
            << QString::number(p.HintsPerRiddle(), 'f', 2);
        CsvRow(out, row);
    }
    return out;
}

namespace {

// Draws as many cells as both the row and the columns have. The font is always left not bold, so
// callers set a plain font before they draw a table.
void DrawRow(QPainter& painter, qreal y, const std::vector<qreal>& columns, const QStringList& row,
             qreal lineHeight, bool bold) {
    QFont font = painter.font();
    font.setBold(bold);
    painter.setFont(font);
    for (qsizetype c = 0; c < row.size() && c < qsizetype(columns.size()); ++c) {
        // A cell reaches to the next column less a gap of 2, and the last one is taken as 80 wide:
        // columns at 0, 200 and 260 give cells 198, 58 and 78 wide.
        const qreal right = c + 1 < qsizetype(columns.size()) ? columns[c + 1] : columns[c] + 80;
        painter.drawText(QRectF(columns[c], y, right - columns[c] - 2, lineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, row[c]);
    }
    font.setBold(false);
    painter.setFont(font);
}

// Draws rows[0] as the header, then the other rows, on as many pages as they need; returns
// the y below the last row.
qreal DrawTable(QPdfWriter& pdf, QPainter& painter, qreal y, const std::vector<qreal>& columns,
                const std::vector<QStringList>& rows, qreal lineHeight, qreal bottom) {
    // Takes y by reference and moves it below the titles, so the same call serves the first page
    // and each page after a break. It needs rows[0], so `rows` must not be empty.
    const auto header = [&] {
        DrawRow(painter, y, columns, rows[0], lineHeight, true);
        y += lineHeight;
        painter.drawLine(QPointF(columns.front(), y), QPointF(columns.back() + 80, y));
    };
    header();
    for (std::size_t r = 1; r < rows.size(); ++r) {
        // The break comes before a row that would cross the bottom, never within one. The new page
        // starts at its top with the titles repeated.
        if (y + lineHeight > bottom) {
            pdf.newPage();
            y = 0;
            header();
        }
        DrawRow(painter, y, columns, rows[r], lineHeight, false);
        y += lineHeight;
    }
    return y;
}

}  // namespace

bool WriteReportPdf(TRecordStore& store, const TClassReport& report, const QString& path,
                    QString* error) {
    // Drawn into memory first: the file at `path` is replaced only by a whole report.
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    {
        // The inner block ends the painter and then the writer, in reverse order of their
        // declaration. Ending the painter writes the closing part of the PDF, so the buffer is
        // complete only after the block, where it is handed to WriteExportFile.
        QPdfWriter pdf(&bytes);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        // At 72 dots per inch one painter unit is one point, so font sizes, line height and column
        // positions below are all in points. Page size, resolution and margins are set before the
        // painter starts, because the first page takes its layout from them.
        pdf.setResolution(72);
        pdf.setTitle(QCoreApplication::translate("TClassReport", "Klassebuch"));
        pdf.setCreator(QStringLiteral("Vexorad"));
        pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        QPainter painter(&pdf);
        const QRectF page = painter.viewport();
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(9);
        painter.setFont(font);
        const qreal line = 13;
        QFont title = font;
        title.setPixelSize(16);
        title.setBold(true);
        painter.setFont(title);
        //: The teacher's report of the whole class ("class register").
        painter.drawText(QRectF(0, 0, page.width(), 24), Qt::AlignLeft,
                         QCoreApplication::translate("TClassReport", "Klassebuch"));
        painter.setFont(font);
        std::vector<QStringList> rows{ClassTableTitles()};
        for (const TPupilSummary& p : report.pupils) {
            rows.push_back(ClassTableRow(p));
        }
        // One left edge for each title of ClassTableTitles; DrawRow leaves out a field that has no
        // position here.
        const std::vector<qreal> columns{0, 120, 170, 215, 260, 305, 350, 395, 440, 485};
        qreal y = DrawTable(pdf, painter, 30, columns, rows, line, page.height());
        // The symbols that go wrong most.
        std::vector<QStringList> symbols{SymbolTableTitles()};
        // BuildReport has sorted the symbols with the lowest share right first, so the first eight
        // are the ones to show.
        for (std::size_t i = 0; i < report.symbols.size() && i < 8; ++i) {
            symbols.push_back(SymbolTableRow(report.symbols[i]));
        }
        // Three lines are the gap, the titles and one row. With less room than that the table
        // moves to a new page, so its titles never stand alone at the bottom.
        if (y + 3 * line > page.height()) {
            pdf.newPage();
            y = 0;
        }
        y = DrawTable(pdf, painter, y + line, {0, 200, 260}, symbols, line, page.height());
        // The kinds of step that go wrong most.
        std::vector<QStringList> steps{StepTableTitles()};
        for (const TStepMistakes& step : report.steps) {
            steps.push_back(StepTableRow(step));
        }
        if (y + 3 * line > page.height()) {
            pdf.newPage();
            y = 0;
        }
        DrawTable(pdf, painter, y + line, {0, 200, 260}, steps, line, page.height());

        // One chart per pupil, two to a page, drawn as vectors by the chart's own scene.
        const QSizeF chartSize(page.width(), page.height() / 2 - 10);
        int onPage = 0;
        for (const TPupilSummary& p : report.pupils) {
            // Skipped before `onPage` counts, so a pupil who has not played leaves no empty half
            // page.
            if (p.all.riddles == 0) {
                continue;
            }
            // An even count starts a page. The first chart therefore never shares a page with the
            // tables, and without charts no empty page is added.
            if (onPage % 2 == 0) {
                pdf.newPage();
            }
            std::unique_ptr<QChart> chart(ProgressChart(PupilProgress(store, p.id), p.name));
            QGraphicsScene scene;
            scene.addItem(chart.get());
            chart->setGeometry(QRectF(QPointF(0, 0), chartSize));
            const qreal top = (onPage % 2) * (chartSize.height() + 20);
            // Source and target have the same size, so the chart is drawn unscaled, only moved
            // down by `top`.
            scene.render(&painter, QRectF(QPointF(0, top), chartSize),
                         QRectF(QPointF(0, 0), chartSize));
            // The scene owns the items added to it and deletes them when it is destroyed, which
            // happens before `chart` is. Taking the chart out gives it back to the unique_ptr;
            // otherwise it would be deleted twice.
            scene.removeItem(chart.get());
            ++onPage;
        }
    }
    return WriteExportFile(path, bytes.data(), error);
}

// The whole CSV is built in memory before anything is written; the result and `error` are those of
// WriteExportFile.
bool WriteReportCsv(TRecordStore& store, const TClassReport& report, const QString& path,
                    QString* error) {
    return WriteExportFile(path, ReportCsv(store, report), error);
}
