// The teacher's report drawn as a PDF: the class's tables, then a page per pupil with a chart.
#include "gui/pupils/report_pdf.h"

#include <QBuffer>
#include <QChart>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <memory>

#include "gui/classbook/export_file.h"
#include "gui/pupils/progress_chart.h"

namespace {

// Draws the page's pieces from the top down, each below the one before.
class TPdfPages {
public:
    TPdfPages(QPdfWriter& pdf, QPainter& painter) : pdf_(pdf), painter_(painter) {
        page_ = painter.viewport();
        body_ = QFont(QStringLiteral("DejaVu Sans"));
        body_.setPixelSize(11);
        painter_.setFont(body_);
    }
    qreal Width() const { return page_.width(); }
    qreal Left() const { return page_.height() - y_; }
    qreal Y() const { return y_; }

    void NewPage() {
        pdf_.newPage();
        y_ = 0;
    }
    // Keeps `height` together on one page.
    void Room(qreal height) {
        if (y_ > 0 && y_ + height > page_.height()) {
            NewPage();
        }
    }
    void Title(const QString& title, const QStringList& lines) {
        QFont font = body_;
        font.setPixelSize(18);
        font.setBold(true);
        Text(title, font, 26);
        for (const QString& line : lines) {
            Text(line, body_, kLine);
        }
        y_ += kLine;
    }
    // One paragraph, wrapped to the page's width.
    void Paragraph(const QString& text, bool bold = false) {
        QFont font = body_;
        font.setBold(bold);
        painter_.setFont(font);
        const QRectF box =
            painter_.boundingRect(QRectF(0, 0, Width(), page_.height()), Qt::TextWordWrap, text);
        Room(box.height());
        painter_.drawText(QRectF(0, y_, Width(), box.height()), Qt::TextWordWrap, text);
        y_ += box.height() + 4;
        painter_.setFont(body_);
    }
    // rows[0] as the header, then the other rows, on as many pages as they need; each column's
    // text cut to fit its width.
    void Table(const std::vector<qreal>& columns, const std::vector<QStringList>& rows) {
        Room(3 * kLine);
        const auto header = [&] {
            Row(columns, rows[0], true);
            painter_.drawLine(QPointF(0, y_), QPointF(Width(), y_));
        };
        header();
        for (std::size_t r = 1; r < rows.size(); ++r) {
            if (y_ + kLine > page_.height()) {
                NewPage();
                header();
            }
            Row(columns, rows[r], false);
        }
        y_ += kLine;
    }
    // A chart drawn as vectors by its own scene, in the page's width and `height`.
    void Chart(QChart* chart, qreal height) {
        Room(height);
        QGraphicsScene scene;
        scene.addItem(chart);
        const QSizeF size(Width(), height);
        chart->setGeometry(QRectF(QPointF(0, 0), size));
        scene.render(&painter_, QRectF(QPointF(0, y_), size), QRectF(QPointF(0, 0), size));
        scene.removeItem(chart);
        y_ += height;
    }

private:
    static constexpr qreal kLine = 16;

    void Text(const QString& text, const QFont& font, qreal height) {
        painter_.setFont(font);
        painter_.drawText(QRectF(0, y_, Width(), height), Qt::AlignLeft | Qt::AlignVCenter,
                          painter_.fontMetrics().elidedText(text, Qt::ElideRight, int(Width())));
        painter_.setFont(body_);
        y_ += height;
    }
    void Row(const std::vector<qreal>& columns, const QStringList& row, bool bold) {
        QFont font = body_;
        font.setBold(bold);
        painter_.setFont(font);
        for (qsizetype c = 0; c < row.size() && c < qsizetype(columns.size()); ++c) {
            const qreal right = c + 1 < qsizetype(columns.size()) ? columns[c + 1] : Width();
            const qreal width = right - columns[c] - 3;
            painter_.drawText(
                QRectF(columns[c], y_, width, kLine), Qt::AlignLeft | Qt::AlignVCenter,
                painter_.fontMetrics().elidedText(row[c], Qt::ElideRight, int(width)));
        }
        painter_.setFont(body_);
        y_ += kLine;
    }

    QPdfWriter& pdf_;
    QPainter& painter_;
    QRectF page_;
    QFont body_;
    qreal y_ = 0;
};

void DrawClass(TPdfPages& pages, const TClassReport& report, const QLocale& locale) {
    //: The teacher's report of the whole class ("class register").
    pages.Title(QCoreApplication::translate("TClassReport", "Klassebuch"),
                ReportHeaderLines(report, locale));
    std::vector<QStringList> rows{ClassTableTitles()};
    for (const TPupilSummary& p : report.pupils) {
        rows.push_back(ClassTableRow(p));
    }
    // The name gets what the nine numbers leave.
    const qreal name = pages.Width() - 9 * 42;
    std::vector<qreal> columns{0};
    for (int c = 0; c < 9; ++c) {
        columns.push_back(name + 42 * c);
    }
    pages.Table(columns, rows);
    std::vector<QStringList> symbols{SymbolTableTitles()};
    for (std::size_t i = 0; i < report.symbols.size() && i < 8; ++i) {
        symbols.push_back(SymbolTableRow(report.symbols[i]));
    }
    pages.Table({0, 220, 290}, symbols);
    std::vector<QStringList> steps{StepTableTitles()};
    for (const TStepMistakes& step : report.steps) {
        steps.push_back(StepTableRow(step));
    }
    pages.Table({0, 220, 290}, steps);
}

// One page for a talk with the parents.
void DrawPupil(TPdfPages& pages, TRecordStore& store, const TClassReport& report,
               const TPupilSummary& p, const QLocale& locale) {
    pages.NewPage();
    pages.Title(p.name, ReportHeaderLines(report, locale));
    const QStringList titles = ClassTableTitles();
    std::vector<QStringList> shares{{QString(), titles[1], titles[2]}};
    const auto share = [&](const QString& what, const TShare& s) {
        shares.push_back({what, locale.toString(s.riddles), PercentText(s, locale)});
    };
    for (int level = 0; level < 4; ++level) {
        share(titles[3 + level], p.levels[level]);
    }
    share(titles[7], p.last7);
    share(titles[8], p.last30);
    //: In a pupil's page of the teacher's report: the row of all the pupil's riddles.
    share(QCoreApplication::translate("TClassReport", "Zesummen"), p.all);
    pages.Table({0, 220, 290}, shares);
    //: In a pupil's page of the teacher's report: how many hints ("Tipp") per riddle.
    pages.Paragraph(QCoreApplication::translate("TClassReport", "Hëllef pro Rätsel: %1")
                        .arg(locale.toString(p.HintsPerRiddle(), 'f', 2)));
    if (!p.steps.empty()) {
        std::vector<QStringList> steps{StepTableTitles()};
        for (const TStepMistakes& step : p.steps) {
            steps.push_back(StepTableRow(step));
        }
        pages.Table({0, 220, 290}, steps);
    }
    //: In a pupil's page of the teacher's report, above the sentence on what to practise.
    pages.Paragraph(QCoreApplication::translate("TClassReport", "Fir weider ze üben:"), true);
    pages.Paragraph(PracticeSentence(p));
    if (p.all.riddles > 0) {
        std::unique_ptr<QChart> chart(
            ProgressChart(PupilProgress(store, p.id), QString(), ReportLocale()));
        pages.Chart(chart.get(), std::max<qreal>(pages.Left() - 4, 220));
    }
}

}  // namespace

bool WriteReportPdf(TRecordStore& store, const TClassReport& report, const QString& path,
                    QString* error) {
    // Drawn into memory first: the file at `path` is replaced only by a whole report.
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&bytes);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setResolution(72);
        pdf.setTitle(QCoreApplication::translate("TClassReport", "Klassebuch"));
        pdf.setCreator(QStringLiteral("Vexorad"));
        pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        QPainter painter(&pdf);
        TPdfPages pages(pdf, painter);
        const QLocale locale = ReportLocale();
        DrawClass(pages, report, locale);
        for (const TPupilSummary& p : report.pupils) {
            DrawPupil(pages, store, report, p, locale);
        }
    }
    return WriteExportFile(path, bytes.data(), error);
}
