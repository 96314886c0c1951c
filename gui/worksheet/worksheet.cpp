// Drawing worksheets. All lengths are in millimetres of paper and turned into device pixels
// at the last moment, so a sheet looks the same on every page size and resolution.
#include "gui/worksheet/worksheet.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <algorithm>

#include "gui/i18n/game_texts.h"
#include "gui/i18n/languages.h"
#include "gui/widgets/shape.h"
#include "gui/window/form_geometry.h"
#include "riddle/game_state.h"
#include "riddle/levels.h"

namespace {

// The sheet's own texts are translated in this context.
struct TWorksheet {
    Q_DECLARE_TR_FUNCTIONS(TWorksheet)
};

constexpr double kMargin = 12;        // around the page
constexpr double kHeaderHeight = 30;  // headline, level, name and date, on the first page
constexpr double kFooterHeight = 8;
constexpr double kRiddleHeight = 84;  // number, four rows of shapes and the legend, with a gap
constexpr double kKeyLineHeight = 9;
// Screen pixels of the board to paper millimetres: a shape of 81 pixels is 13 mm wide.
constexpr double kBoardScale = 0.16;

constexpr QSizeF kA4(210, 297);

double ContentHeight(double pageHeight) {
    return pageHeight - 2 * kMargin - kFooterHeight;
}

int RiddlesOnFirstPage(double pageHeight) {
    return std::max(1, int((ContentHeight(pageHeight) - kHeaderHeight) / kRiddleHeight));
}

int RiddlesOnLaterPages(double pageHeight) {
    return std::max(1, int(ContentHeight(pageHeight) / kRiddleHeight));
}

int KeyLinesPerPage(double pageHeight) {
    return std::max(1, int((ContentHeight(pageHeight) - 12) / kKeyLineHeight));
}

int CeilDiv(int a, int b) {
    return (a + b - 1) / b;
}

int PageCount(int count, bool key, double pageHeight) {
    const int first = RiddlesOnFirstPage(pageHeight);
    const int riddlePages =
        count <= first ? 1 : 1 + CeilDiv(count - first, RiddlesOnLaterPages(pageHeight));
    return riddlePages + (key ? CeilDiv(count, KeyLinesPerPage(pageHeight)) : 0);
}

// Paints in millimetres on a device that counts pixels.
class TSheetPainter {
public:
    TSheetPainter(QPagedPaintDevice& device, QPainter& painter)
        : painter_(painter), perMm_(device.logicalDpiX() / 25.4) {}

    QPointF At(double x, double y) const { return {x * perMm_, y * perMm_}; }
    QRectF Box(double x, double y, double w, double h) const {
        return {At(x, y), QSizeF(w * perMm_, h * perMm_)};
    }

    void Font(double points, bool bold = false) {
        QFont font;  // the system's own face
        font.setPointSizeF(points);
        font.setBold(bold);
        painter_.setFont(font);
    }
    void Text(double x, double y, double w, double h, int flags, const QString& text) {
        painter_.setPen(Qt::black);
        painter_.drawText(Box(x, y, w, h), flags | Qt::TextSingleLine, text);
    }
    void Shape(double x, double y, double side, int kind, int color) {
        painter_.save();
        TShape::Draw(painter_, kind, color, Box(x, y, side, side));
        painter_.restore();
    }
    void AnswerBox(double x, double y, double w, double h) {
        painter_.setPen(QPen(Qt::black, 0.3 * perMm_));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(Box(x, y, w, h));
    }
    void Line(double x1, double y1, double x2, double y2) {
        painter_.setPen(QPen(Qt::black, 0.25 * perMm_));
        painter_.drawLine(At(x1, y1), At(x2, y2));
    }

private:
    QPainter& painter_;
    double perMm_;
};

QString LevelText(int level) {
    return TWorksheet::tr("Stuf %1: %2").arg(level).arg(RiddleText(riddle::LevelOf(level).name));
}

void DrawHeader(TSheetPainter& p, double left, double top, double width, int level) {
    p.Font(12, true);
    p.Text(left, top, width, 8, Qt::AlignLeft | Qt::AlignVCenter, GameHeadline());
    p.Font(11);
    p.Text(left, top + 9, width, 6, Qt::AlignLeft | Qt::AlignVCenter, LevelText(level));
    p.Text(left, top + 18, 16, 6, Qt::AlignLeft | Qt::AlignBottom, TWorksheet::tr("Numm:"));
    p.Line(left + 16, top + 24, left + 110, top + 24);
    p.Text(left + 118, top + 18, 16, 6, Qt::AlignLeft | Qt::AlignBottom, TWorksheet::tr("Datum:"));
    p.Line(left + 134, top + 24, left + width, top + 24);
}

// One riddle as on the screen: four rows of shapes with "+" and "=", the three sums and "?",
// then the legend shapes, each with "=" and a box to write in, and "Resultat =" with a box.
void DrawRiddle(TSheetPainter& p, double left, double top, int number,
                const riddle::TShownRiddle& riddle) {
    using namespace riddle;
    p.Font(11, true);
    p.Text(left, top, 30, 6, Qt::AlignLeft | Qt::AlignVCenter,
           TWorksheet::tr("Rätsel %1").arg(number));
    const double boardTop = top + 7;
    const auto px = [](double screen) { return screen * kBoardScale; };
    const double side = px(form::kShapeSide);
    for (int r = 0; r < kRowCount; ++r) {
        const double y = boardTop + px(form::RowTop(r) - form::kRowTop);
        for (int c = 0; c < kColumnCount; ++c) {
            const bool paired = riddle.cells[r][c + kSecondShape] >= 0;
            const int first = riddle.cells[r][c];
            p.Shape(left + px(ColumnLeft(c, paired ? kPairedOffset : kCentredOffset)), y, side,
                    riddle.symbols[kKind][first], riddle.symbols[kColor][first]);
            if (paired) {
                const int second = riddle.cells[r][c + kSecondShape];
                p.Shape(left + px(form::SecondShapeLeft(c)), y, side, riddle.symbols[kKind][second],
                        riddle.symbols[kColor][second]);
            }
            p.Font(16, true);
            p.Text(left + px(form::kOperatorLefts[c]), y, px(form::kOperatorWidth), side,
                   Qt::AlignCenter,
                   c < kColumnCount - 1 ? QStringLiteral("+") : QStringLiteral("="));
        }
        const QString sum =
            r < kEquationRows ? QString::number(riddle.sums[r]) : QStringLiteral("?");
        p.Text(left + px(form::kSumLeft), y, px(form::kSumWidth), side, Qt::AlignCenter, sum);
    }
    const double legendTop =
        boardTop + px(form::RowTop(kQuestionRow) - form::kRowTop + form::kShapeSide) + 4;
    double x = left;
    p.Font(12);
    for (int i = 0; i < 3; ++i) {
        p.Shape(x, legendTop, 8, riddle.symbols[kKind][i], riddle.symbols[kColor][i]);
        p.Text(x + 9, legendTop, 5, 8, Qt::AlignCenter, QStringLiteral("="));
        p.AnswerBox(x + 15, legendTop, 13, 8);
        x += 36;
    }
    p.Text(x, legendTop, 24, 8, Qt::AlignRight | Qt::AlignVCenter, TWorksheet::tr("Resultat ="));
    p.AnswerBox(x + 26, legendTop, 16, 8);
}

// One line of the key: the riddle's number, the digit behind each legend shape, the result.
void DrawKeyLine(TSheetPainter& p, double left, double top, int number,
                 const riddle::TShownRiddle& riddle) {
    using namespace riddle;
    p.Font(11);
    p.Text(left, top, 12, 7, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("%1.").arg(number));
    double x = left + 16;
    for (int i = 0; i < 3; ++i) {
        p.Shape(x, top + 0.5, 6, riddle.symbols[kKind][i], riddle.symbols[kColor][i]);
        p.Text(x + 7, top, 14, 7, Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("= %1").arg(riddle.symbols[kDigit][i]));
        x += 26;
    }
    p.Text(x + 4, top, 60, 7, Qt::AlignLeft | Qt::AlignVCenter,
           TWorksheet::tr("Resultat = %1").arg(riddle.result));
}

void DrawFooter(TSheetPainter& p, double left, double top, double width,
                const TWorksheetOptions& options, int page, int pages) {
    p.Font(8);
    p.Text(left, top, width, kFooterHeight, Qt::AlignLeft | Qt::AlignVCenter,
           WorksheetCode(options));
    p.Text(left, top, width, kFooterHeight, Qt::AlignRight | Qt::AlignVCenter,
           TWorksheet::tr("Säit %1 / %2").arg(page).arg(pages));
}

}  // namespace

std::vector<riddle::TShownRiddle> WorksheetRiddles(const TWorksheetOptions& options) {
    riddle::TRiddleSeries series(options.level, options.shapes, options.colors, options.seed);
    std::vector<riddle::TShownRiddle> riddles;
    for (int i = 0; i < options.count; ++i) {
        riddles.push_back(series.Next());
    }
    return riddles;
}

int WorksheetPageCount(int count, bool key) {
    return PageCount(count, key, kA4.height());
}

QString WorksheetCode(const TWorksheetOptions& options) {
    const auto yesNo = [](bool on) { return on ? TWorksheet::tr("jo") : TWorksheet::tr("neen"); };
    return TWorksheet::tr("Vexorad · Stuf %1 · %2 Rätselen · Formen: %3 · Faarwen: %4 · Code %5")
        .arg(options.level)
        .arg(options.count)
        .arg(yesNo(options.shapes), yesNo(options.colors))
        .arg(options.seed);
}

bool PaintWorksheet(QPagedPaintDevice& device, const TWorksheetOptions& options) {
    const std::vector<riddle::TShownRiddle> riddles = WorksheetRiddles(options);
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    TSheetPainter p(device, painter);
    const double pageWidth = device.widthMM();
    const double pageHeight = device.heightMM();
    const double width = pageWidth - 2 * kMargin;
    const double footerTop = pageHeight - kMargin - kFooterHeight;
    const int pages = PageCount(options.count, options.key, pageHeight);
    int page = 1;
    const auto nextPage = [&] {
        DrawFooter(p, kMargin, footerTop, width, options, page, pages);
        ++page;
        return page > pages || device.newPage();
    };

    DrawHeader(p, kMargin, kMargin, width, options.level);
    double top = kMargin + kHeaderHeight;
    int onPage = 0;
    int perPage = RiddlesOnFirstPage(pageHeight);
    for (std::size_t i = 0; i < riddles.size(); ++i) {
        if (onPage == perPage) {
            if (!nextPage()) {
                return false;
            }
            top = kMargin;
            onPage = 0;
            perPage = RiddlesOnLaterPages(pageHeight);
        }
        DrawRiddle(p, kMargin, top, int(i) + 1, riddles[i]);
        top += kRiddleHeight;
        ++onPage;
    }
    if (options.key) {
        const int perKeyPage = KeyLinesPerPage(pageHeight);
        for (std::size_t i = 0; i < riddles.size(); ++i) {
            if (i % perKeyPage == 0) {
                if (!nextPage()) {
                    return false;
                }
                p.Font(14, true);
                p.Text(kMargin, kMargin, width, 8, Qt::AlignLeft | Qt::AlignVCenter,
                       TWorksheet::tr("Léisungen"));
                top = kMargin + 12;
            }
            DrawKeyLine(p, kMargin, top, int(i) + 1, riddles[i]);
            top += kKeyLineHeight;
        }
    }
    DrawFooter(p, kMargin, footerTop, width, options, page, pages);
    return painter.end();
}

QString WriteWorksheetPdf(const QString& path, const TWorksheetOptions& options) {
    // The sheet takes the place of a file of that name by renaming; a device or a FIFO must not
    // be replaced so.
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isFile()) {
        return QStringLiteral("it is no regular file");
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return file.errorString();
    }
    {
        QPdfWriter pdf(&file);
        pdf.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        pdf.setResolution(300);
        pdf.setTitle(QStringLiteral("Vexorad: ") + TWorksheet::tr("Aarbechtsblat"));
        pdf.setCreator(QStringLiteral("Vexorad"));
        if (!PaintWorksheet(pdf, options)) {
            file.cancelWriting();
            return QStringLiteral("the sheet could not be drawn");
        }
    }
    if (!file.commit()) {
        return file.errorString();
    }
    return QString();
}
