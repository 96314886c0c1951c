// Drawing worksheets. All lengths are in millimetres of paper and turned into device pixels
// at the last moment, so a sheet looks the same on every page size and resolution.
#include "gui/worksheet/worksheet.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

#include "gui/base/system_file.h"
#include "gui/form/form_geometry.h"
#include "gui/i18n/desktop_words.h"
#include "gui/i18n/game_texts.h"
#include "gui/i18n/languages.h"
#include "gui/widgets/shape.h"
#include "gui/worksheet/fill_patterns.h"
#include "riddle/game_state.h"
#include "riddle/levels.h"
#include "riddle/sheet_code.h"
#include "words/working.h"

namespace {

// The sheet's own texts are translated in this context.
struct TWorksheet {
    Q_DECLARE_TR_FUNCTIONS(TWorksheet)
};

// The page: a wider margin on the left leaves room for the holes of a ring binder.
constexpr double kFilingMargin = 25;
constexpr double kMargin = 12;
constexpr double kHeaderHeight = 31;  // headline, name line and instruction, on riddle pages
constexpr double kKeyHeaderHeight = 12;
constexpr double kFooterHeight = 6;
constexpr double kFooterGap = 2;
constexpr double kColumnGap = 6;
constexpr double kRowGap = 4;
constexpr double kKeyLineHeight = 9;
// The working under a key line: a line per step, four steps at most.
constexpr double kWorkingLineHeight = 4.5;
constexpr int kWorkingLines = 4;

// A riddle's block: its number, the board, and the answers beside or below it.
constexpr double kTitleHeight = 7;
constexpr double kAnswersGap = 4;
// One answer: the legend shape (or "?"), "=", and a box a child of six can write a digit into.
constexpr double kLabelWidth = 13;
constexpr double kLegendSide = 8;
constexpr double kEqualsWidth = 5;
// The writing boxes: a digit's, the result's (two digits) and their height.
struct TBoxSizes {
    double digit, result, height;
    double EntryWidth() const { return kLabelWidth + kEqualsWidth + result; }
};
constexpr TBoxSizes kBoxes{16, 20, 12};
// For the youngest, who write large digits.
constexpr TBoxSizes kLargeBoxes{20, 24, 16};
// Large boxes leave room on a page for five riddles with shapes of at least 8 mm, not six.
constexpr int kMostLargeBoxRiddlesPerPage = 5;
constexpr double kEntryGapAcross = 3;
constexpr double kEntryGapDown = 2;

// The board as the window shows it, in its client pixels: from the left edge of column 0's
// first shape to the right edge of the sum, and from the top of row 0 to the bottom of row 3.
constexpr double kBoardLeft = riddle::kColumnLeft;
constexpr double kBoardWidth = form::kSumLeft + form::kSumWidth - kBoardLeft;
constexpr double kBoardHeight =
    form::RowTop(riddle::kQuestionRow) - form::kRowTop + form::kShapeSide;
// The largest board: a shape of 81 pixels 13 mm wide. The board's texts scale with it.
constexpr double kLargestScale = 0.16;

constexpr QSizeF kA4(210, 297);

double PageContentTop() {
    return kMargin;
}
const TBoxSizes& BoxSizes(const TSheetLook& look) {
    return look.largeBoxes ? kLargeBoxes : kBoxes;
}
double ContentWidth(QSizeF page) {
    return page.width() - kFilingMargin - kMargin;
}
double FooterTop(QSizeF page) {
    return page.height() - kMargin - kFooterHeight;
}

int CeilDiv(int a, int b) {
    return (a + b - 1) / b;
}

// How the four answers of a riddle are set out, entries across and down.
struct TAnswerGrid {
    int across, down;
    double Width(const TBoxSizes& boxes) const {
        return across * boxes.EntryWidth() + (across - 1) * kEntryGapAcross;
    }
    double Height(const TBoxSizes& boxes) const {
        return down * boxes.height + (down - 1) * kEntryGapDown;
    }
};
constexpr TAnswerGrid kAnswerGrids[] = {{1, 4}, {2, 2}, {4, 1}};

// One way of setting a riddle into a cell of the page.
struct TBlockPlan {
    double scale = 0;
    TAnswerGrid answers{1, 4};
    bool beside = true;  // the answers right of the board, else below it
};

// The largest board a cell of `w` × `h` millimetres holds, with its answers where they fit best.
TBlockPlan PlanBlock(double w, double h, const TBoxSizes& boxes) {
    TBlockPlan best;
    for (const TAnswerGrid& answers : kAnswerGrids) {
        const double across = answers.Width(boxes);
        const double down = answers.Height(boxes);
        for (const bool beside : {true, false}) {
            double scale = 0;
            if (beside && down <= h - kTitleHeight) {
                scale = std::min((w - across - kAnswersGap) / kBoardWidth,
                                 (h - kTitleHeight) / kBoardHeight);
            } else if (!beside && across <= w) {
                scale = std::min(w / kBoardWidth,
                                 (h - kTitleHeight - kAnswersGap - down) / kBoardHeight);
            }
            scale = std::min(scale, kLargestScale);
            if (scale > best.scale + 1e-9) {
                best = {scale, answers, beside};
            }
        }
    }
    return best;
}

// How the riddle cells of a page are set out.
struct TPagePlan {
    int columns = 1;
    int rows = 1;
    double cellWidth = 0;
    double cellHeight = 0;
    TBlockPlan block;
};

TPagePlan PlanPage(int perPage, QSizeF page, const TBoxSizes& boxes) {
    const double width = ContentWidth(page);
    const double height = FooterTop(page) - kFooterGap - PageContentTop() - kHeaderHeight;
    TPagePlan best;
    for (const int columns : {1, 2}) {
        TPagePlan plan;
        plan.columns = columns;
        plan.rows = CeilDiv(perPage, columns);
        plan.cellWidth = (width - (columns - 1) * kColumnGap) / columns;
        plan.cellHeight = (height - (plan.rows - 1) * kRowGap) / plan.rows;
        plan.block = PlanBlock(plan.cellWidth, plan.cellHeight, boxes);
        if (plan.block.scale > best.block.scale + 1e-9) {
            best = plan;
        }
    }
    return best;
}

TRiddlePlace PlaceRiddle(int riddle, QPointF cell, const TBlockPlan& plan, const TBoxSizes& boxes) {
    TRiddlePlace place;
    place.riddle = riddle;
    place.scale = plan.scale;
    place.board = cell + QPointF(0, kTitleHeight);
    const QSizeF board(kBoardWidth * plan.scale, kBoardHeight * plan.scale);
    const QPointF answers = plan.beside ? place.board + QPointF(board.width() + kAnswersGap, 0)
                                        : place.board + QPointF(0, board.height() + kAnswersGap);
    for (int e = 0; e < 4; ++e) {
        const QPointF entry =
            answers + QPointF((e % plan.answers.across) * (boxes.EntryWidth() + kEntryGapAcross),
                              (e / plan.answers.across) * (boxes.height + kEntryGapDown));
        if (e < 3) {
            place.legend[e] = QRectF(entry + QPointF((kLabelWidth - kLegendSide) / 2, 0.8),
                                     QSizeF(kLegendSide, kLegendSide));
        }
        place.boxes[e] = QRectF(entry + QPointF(kLabelWidth + kEqualsWidth, 0),
                                QSizeF(e < 3 ? boxes.digit : boxes.result, boxes.height));
    }
    const QPointF answersEnd =
        answers + QPointF(plan.answers.Width(boxes), plan.answers.Height(boxes));
    place.bounds =
        QRectF(cell, QPointF(std::max(answersEnd.x(), place.board.x() + board.width()),
                             std::max(answersEnd.y(), place.board.y() + board.height())));
    return place;
}

// The height of one riddle's entry in the key, with its working below it or without.
double KeyEntryHeight(bool working) {
    return kKeyLineHeight + (working ? kWorkingLines * kWorkingLineHeight + 1 : 0);
}

int KeyRiddlesPerPage(QSizeF page, bool working) {
    const double height = FooterTop(page) - kFooterGap - PageContentTop() - kKeyHeaderHeight;
    return std::max(1, int(height / KeyEntryHeight(working)));
}

// Paints in millimetres on a device that counts pixels.
class TSheetPainter {
public:
    TSheetPainter(QPagedPaintDevice& device, QPainter& painter, bool patterns)
        : painter_(painter), perMm_(device.logicalDpiX() / 25.4), patterns_(patterns) {}

    QPointF At(double x, double y) const { return {x * perMm_, y * perMm_}; }
    QRectF Box(double x, double y, double w, double h) const {
        return {At(x, y), QSizeF(w * perMm_, h * perMm_)};
    }
    QRectF Box(const QRectF& mm) const { return Box(mm.x(), mm.y(), mm.width(), mm.height()); }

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
    // One line at `points`, or smaller where it would not fit into `w`.
    void FittedText(double x, double y, double w, double h, double points, bool bold,
                    const QString& text) {
        Font(points, bold);
        const double width = painter_.fontMetrics().horizontalAdvance(text) / perMm_;
        if (width > w) {
            Font(points * w / width, bold);
        }
        Text(x, y, w, h, Qt::AlignLeft | Qt::AlignVCenter, text);
    }
    void Paragraph(double x, double y, double w, double h, const QString& text) {
        painter_.setPen(Qt::black);
        painter_.drawText(Box(x, y, w, h), kParagraph, text);
    }
    // A paragraph at `points`, or smaller where it would not fit into `w` × `h`.
    void FittedParagraph(double x, double y, double w, double h, double points,
                         const QString& text) {
        constexpr double kSmallest = 6;
        for (Font(points); points > kSmallest; Font(points *= 0.92)) {
            const QRectF needed = painter_.boundingRect(Box(x, y, w, 1000), kParagraph, text);
            if (needed.height() <= h * perMm_) {
                break;
            }
        }
        Paragraph(x, y, w, h, text);
    }
    // Symbol `symbol` of `riddle` in the square at (x, y), with its pattern on a grey sheet.
    void Symbol(double x, double y, double side, const riddle::TShownRiddle& riddle, int symbol) {
        using namespace riddle;
        const int kind = riddle.symbols[kKind][symbol];
        const int color = riddle.symbols[kColor][symbol];
        const QRectF bounds = Box(x, y, side, side);
        painter_.save();
        TShape::Draw(painter_, kind, color, bounds);
        if (patterns_) {
            DrawFillPattern(painter_, kSymbolPatterns[symbol], TShape::Outline(kind, bounds),
                            TShape::ToQColor(color), perMm_);
            // The outline once more, over the pattern's edge.
            painter_.setPen(QPen(Qt::black, 1));
            painter_.setBrush(Qt::NoBrush);
            painter_.drawPath(TShape::Outline(kind, bounds.adjusted(0.5, 0.5, -0.5, -0.5)));
        }
        painter_.restore();
    }
    void AnswerBox(const QRectF& mm) {
        painter_.setPen(QPen(Qt::black, 0.3 * perMm_));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(Box(mm));
    }
    void Line(double x1, double y1, double x2, double y2) {
        painter_.setPen(QPen(Qt::black, 0.25 * perMm_));
        painter_.drawLine(At(x1, y1), At(x2, y2));
    }
    bool Patterns() const { return patterns_; }

private:
    static constexpr int kParagraph = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    QPainter& painter_;
    double perMm_;
    bool patterns_;
};

QString LevelText(int level) {
    return TWorksheet::tr("Stuf %1: %2").arg(level).arg(RiddleText(riddle::LevelOf(level).name));
}

// The headline, the line a pupil fills in, and what to do: on every riddle page, so that loose
// pages find their way back to their pupil.
void DrawHeader(TSheetPainter& p, double left, double top, double width, const TSheetLook& look) {
    p.FittedText(left, top, width, 7, 12, true, look.title.isEmpty() ? GameHeadline() : look.title);
    p.Font(11);
    const double lineTop = top + 8;
    const double underline = lineTop + 7;
    // Name, class and date take 55, 20 and 25 per cent of the line.
    const QString labels[] = {
        //: On a worksheet, before the line where a child of 6 to 12 writes their name.
        TWorksheet::tr("Numm:"),
        //: On a worksheet, before the line for the child's school class.
        TWorksheet::tr("Klass:"),
        //: On a worksheet, before the line for the date.
        TWorksheet::tr("Datum:")};
    const double shares[] = {0.55, 0.2, 0.25};
    double x = left;
    for (int i = 0; i < 3; ++i) {
        const double fieldWidth = width * shares[i];
        constexpr double kLabelRoom = 15;
        p.Text(x, lineTop, kLabelRoom, 7, Qt::AlignLeft | Qt::AlignBottom, labels[i]);
        p.Line(x + kLabelRoom, underline, x + fieldWidth - 4, underline);
        x += fieldWidth;
    }
    //: The one instruction on every page of a worksheet, read by children of 6 to
    //: 12: each box beside a shape takes the digit hidden behind it, the box beside
    //: "?" the sum of the last row. Keep the number "1." in front.
    QString instructions = TWorksheet::tr(
        "1. Schreif an all Këscht d'Ziffer, déi sech hannert der Form "
        "verstoppt, an an d'Këscht beim ? d'Resultat vun der leschter Rei.");
    // A teacher's own follows in the same room, in smaller type where it must: a taller header
    // would shrink the shapes of a full page below what a young child tells apart.
    if (!look.instruction.isEmpty()) {
        instructions += QStringLiteral("\n2. ") + look.instruction;
    }
    p.FittedParagraph(left, top + 18, width, kHeaderHeight - 19, 10, instructions);
}

// One riddle as on the screen: four rows of shapes with "+" and "=", the three sums and "?",
// then the legend shapes, each with "=" and a box to write in, and "?" with a box for the result.
void DrawRiddle(TSheetPainter& p, const TRiddlePlace& place, const riddle::TShownRiddle& riddle) {
    using namespace riddle;
    const double left = place.board.x() - kBoardLeft * place.scale;
    p.Font(11, true);
    p.Text(place.bounds.left(), place.bounds.top(), 30, 6, Qt::AlignLeft | Qt::AlignVCenter,
           TWorksheet::tr("Rätsel %1").arg(place.riddle + 1));
    const double boardTop = place.board.y();
    const auto px = [&](double screen) { return screen * place.scale; };
    const double textScale = place.scale / kLargestScale;
    const double side = px(form::kShapeSide);
    for (int r = 0; r < kRowCount; ++r) {
        const double y = boardTop + px(form::RowTop(r) - form::kRowTop);
        for (int c = 0; c < kColumnCount; ++c) {
            const bool paired = riddle.cells[r][c + kSecondShape] >= 0;
            p.Symbol(left + px(ColumnLeft(c, paired ? kPairedOffset : kCentredOffset)), y, side,
                     riddle, riddle.cells[r][c]);
            if (paired) {
                p.Symbol(left + px(form::SecondShapeLeft(c)), y, side, riddle,
                         riddle.cells[r][c + kSecondShape]);
            }
            p.Font(16 * textScale, true);
            p.Text(left + px(form::kOperatorLefts[c]), y, px(form::kOperatorWidth), side,
                   Qt::AlignCenter,
                   c < kColumnCount - 1 ? QStringLiteral("+") : QStringLiteral("="));
        }
        const QString sum =
            r < kEquationRows ? QString::number(riddle.sums[r]) : QStringLiteral("?");
        p.Text(left + px(form::kSumLeft), y, px(form::kSumWidth), side, Qt::AlignCenter, sum);
    }
    for (int e = 0; e < 4; ++e) {
        const QRectF& box = place.boxes[e];
        const double entryLeft = box.left() - kEqualsWidth - kLabelWidth;
        if (e < 3) {
            const QRectF& shape = place.legend[e];
            p.Symbol(shape.left(), shape.top(), shape.width(), riddle, e);
            if (p.Patterns()) {
                // Which colour each pattern stands for, under its shape.
                p.Font(6.5);
                p.Text(entryLeft - 2, shape.bottom(), kLabelWidth + 4,
                       box.bottom() - shape.bottom(), Qt::AlignCenter,
                       TShape::ColorName(riddle.symbols[kColor][e]));
            }
        } else {
            p.Font(16, true);
            p.Text(entryLeft, box.top(), kLabelWidth, box.height(), Qt::AlignCenter,
                   QStringLiteral("?"));
        }
        p.Font(14);
        p.Text(box.left() - kEqualsWidth, box.top(), kEqualsWidth, box.height(), Qt::AlignCenter,
               QStringLiteral("="));
        p.AnswerBox(box);
    }
}

// One riddle's entry in the key: its number, the digit behind each legend shape, the result.
void DrawKeyEntry(TSheetPainter& p, double left, double top, int number,
                  const riddle::TShownRiddle& riddle) {
    using namespace riddle;
    p.Font(11);
    p.Text(left, top, 12, 7, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("%1.").arg(number));
    double x = left + 16;
    for (int i = 0; i < 3; ++i) {
        p.Symbol(x, top + 0.5, 6, riddle, i);
        p.Text(x + 7, top, 14, 7, Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("= %1").arg(riddle.symbols[kDigit][i]));
        x += 26;
    }
    p.Text(x + 4, top, 60, 7, Qt::AlignLeft | Qt::AlignVCenter,
           TWorksheet::tr("Resultat = %1").arg(riddle.result));
}

// The riddle's working under its key line, in short form.
void DrawWorking(TSheetPainter& p, double left, double top, double width,
                 const riddle::TShownRiddle& riddle) {
    p.Font(8.5);
    for (const QString& line : FromWords(words::ShortWorking(riddle, WindowWords()))) {
        p.Text(left, top, width, kWorkingLineHeight, Qt::AlignLeft | Qt::AlignVCenter, line);
        top += kWorkingLineHeight;
    }
}

void DrawFooter(TSheetPainter& p, double left, double top, double width,
                const TWorksheetOptions& options, int page, int pages) {
    p.Font(8);
    p.Text(left, top, width, kFooterHeight, Qt::AlignLeft | Qt::AlignVCenter,
           //: The footer of every page of a worksheet: the sheet's code, which makes it again
           //: and opens its riddles in the game, e.g. "Code V1-3K7Q-9M2P-X4HA".
           LevelText(options.level) + QStringLiteral(" · ") +
               TWorksheet::tr("Code %1").arg(QString::fromStdString(riddle::SheetCode(options))));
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

std::vector<int> RiddlesPerPage(int count, int perPage) {
    const int pages = CeilDiv(count, perPage);
    std::vector<int> shares;
    for (int page = 0; page < pages; ++page) {
        shares.push_back(count / pages + (page < count % pages ? 1 : 0));
    }
    return shares;
}

std::vector<TSheetPage> WorksheetLayout(const TWorksheetOptions& options, QSizeF pageMm,
                                        const TSheetLook& look) {
    std::vector<TSheetPage> pages;
    const int perPage =
        look.largeBoxes ? std::min(options.perPage, kMostLargeBoxRiddlesPerPage) : options.perPage;
    const TPagePlan plan = PlanPage(perPage, pageMm, BoxSizes(look));
    const double top = PageContentTop() + kHeaderHeight;
    int riddle = 0;
    for (const int share : RiddlesPerPage(options.count, perPage)) {
        TSheetPage page;
        for (int i = 0; i < share; ++i, ++riddle) {
            const QPointF cell(kFilingMargin + (i % plan.columns) * (plan.cellWidth + kColumnGap),
                               top + (i / plan.columns) * (plan.cellHeight + kRowGap));
            page.riddles.push_back(PlaceRiddle(riddle, cell, plan.block, BoxSizes(look)));
        }
        pages.push_back(page);
    }
    if (options.key) {
        const int perKeyPage = KeyRiddlesPerPage(pageMm, options.working);
        for (int first = 0; first < options.count; first += perKeyPage) {
            TSheetPage page;
            page.firstKeyRiddle = first;
            page.keyRiddles = std::min(perKeyPage, options.count - first);
            pages.push_back(page);
        }
    }
    return pages;
}

int WorksheetPageCount(const TWorksheetOptions& options, const TSheetLook& look) {
    return int(WorksheetLayout(options, kA4, look).size());
}

bool PaintWorksheet(QPagedPaintDevice& device, const TWorksheetOptions& options,
                    const TSheetLook& look) {
    const std::vector<riddle::TShownRiddle> riddles = WorksheetRiddles(options);
    const QSizeF pageMm(device.widthMM(), device.heightMM());
    const std::vector<TSheetPage> pages = WorksheetLayout(options, pageMm, look);
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    // Patterns tell colours apart; without different colours there is nothing to tell apart.
    TSheetPainter p(device, painter, options.grey && options.colors);
    const double width = ContentWidth(pageMm);
    for (std::size_t n = 0; n < pages.size(); ++n) {
        if (n > 0 && !device.newPage()) {
            return false;
        }
        const TSheetPage& page = pages[n];
        if (page.keyRiddles == 0) {
            DrawHeader(p, kFilingMargin, PageContentTop(), width, look);
            for (const TRiddlePlace& place : page.riddles) {
                DrawRiddle(p, place, riddles[std::size_t(place.riddle)]);
            }
        } else {
            p.Font(14, true);
            p.Text(kFilingMargin, PageContentTop(), width, 8, Qt::AlignLeft | Qt::AlignVCenter,
                   TWorksheet::tr("Léisungen"));
            double top = PageContentTop() + kKeyHeaderHeight;
            for (int i = page.firstKeyRiddle; i < page.firstKeyRiddle + page.keyRiddles; ++i) {
                DrawKeyEntry(p, kFilingMargin, top, i + 1, riddles[std::size_t(i)]);
                if (options.working) {
                    DrawWorking(p, kFilingMargin + 16, top + kKeyLineHeight, width - 16,
                                riddles[std::size_t(i)]);
                }
                top += KeyEntryHeight(options.working);
            }
        }
        DrawFooter(p, kFilingMargin, FooterTop(pageMm), width, options, int(n) + 1,
                   int(pages.size()));
    }
    return painter.end();
}

QString WorksheetFontProblem() {
    // The sheet is drawn in the system's own face; drawing with none, or one that lacks the
    // digits and signs of the riddles, would fill the sheet with empty boxes.
    const QFontMetricsF metrics{QFont()};
    const QString needed = QStringLiteral("0123456789+=?") + TWorksheet::tr("Léisungen");
    const bool drawable = !QFontDatabase::families().isEmpty() &&
                          std::all_of(needed.begin(), needed.end(), [&metrics](QChar c) {
                              return c.isSpace() || metrics.inFont(c);
                          });
    return drawable ? QString() : QStringLiteral("no installed font can draw the sheet's text");
}

QString WriteWorksheetPdf(const std::string& path, const TWorksheetOptions& options,
                          const TSheetLook& look) {
    if (const QString problem = WorksheetFontProblem(); !problem.isEmpty()) {
        return problem;
    }
    // Drawn into memory first: the file under `path` is replaced only by a whole sheet, in one
    // step, and only where it is a regular file (never a device or a FIFO) or new.
    QBuffer sheet;
    sheet.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&sheet);
        pdf.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        pdf.setResolution(300);
        pdf.setTitle(QStringLiteral("Vexorad: ") + TWorksheet::tr("Aarbechtsblat"));
        pdf.setCreator(QStringLiteral("Vexorad"));
        // The painter's end writes the last of the file; PaintWorksheet checks it.
        if (!PaintWorksheet(pdf, options, look)) {
            return QStringLiteral("the sheet could not be drawn");
        }
    }
    int error = 0;
    switch (ReplaceFile(path, std::string_view(sheet.data().constData(), std::size_t(sheet.size())),
                        false, error)) {
        case TReplaceResult::Replaced:
            return QString();
        case TReplaceResult::NotRegular:
            return QStringLiteral("it is no regular file");
        case TReplaceResult::Failed:
            break;
    }
    return QString::fromLocal8Bit(ErrorText(error));
}
