// Worksheets as a grey printer and a teacher meet them: the page plan, the patterns on a grey
// rendering of the real PDF, and the dialog's printer choice.
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <numeric>

#include "gui/elements/qt_elements.h"
#include "gui/widgets/shape.h"
#include "gui/worksheet/worksheet.h"
#include "gui/worksheet/worksheet_dialog.h"
#include "riddle/sheet_code.h"

namespace {

constexpr QSizeF kA4(210, 297);
constexpr double kDpi = 150;

// The text of a PDF, as pdftotext reads it.
QString PdfText(const QString& pdf) {
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0) {
        return QString();
    }
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// Page 1 of a PDF as a grey printer sees it: pdftoppm's grey rendering.
QImage GreyPage(const QString& pdf, const QString& stem) {
    QProcess tool;
    tool.start(QStringLiteral("pdftoppm"),
               {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(kDpi),
                QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, stem});
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0) {
        return QImage();
    }
    return QImage(stem + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
}

// What a shape's inside looks like in grey: its mean, the contrast within it, how often the grey
// changes from one pixel to the next (relative to that contrast), and how much more it changes
// across the rising diagonal than along it (0 for no direction, 1 for lines along it).
struct TLook {
    double mean = 0;
    double contrast = 0;
    double edges = 0;
    double direction = 0;
};

TLook LookInside(const QImage& page, const QRectF& shapeMm) {
    // The middle of the shape, clear of its outline: a circle's inner square, a little smaller.
    const QPointF centre = shapeMm.center() * (kDpi / 25.4);
    const int half = int(shapeMm.width() * 0.3 * (kDpi / 25.4));
    const int cx = int(centre.x());
    const int cy = int(centre.y());
    const auto grey = [&](int x, int y) { return double(page.constScanLine(y)[x]); };
    std::vector<double> greys;
    double across = 0, along = 0, steps = 0;
    for (int y = cy - half; y <= cy + half; ++y) {
        for (int x = cx - half; x <= cx + half; ++x) {
            greys.push_back(grey(x, y));
            steps += std::abs(grey(x, y) - grey(x + 1, y)) + std::abs(grey(x, y) - grey(x, y + 1));
            along += std::abs(grey(x, y) - grey(x + 1, y - 1));
            across += std::abs(grey(x, y) - grey(x + 1, y + 1));
        }
    }
    TLook look;
    look.mean = std::accumulate(greys.begin(), greys.end(), 0.0) / greys.size();
    std::sort(greys.begin(), greys.end());
    look.contrast = greys[greys.size() * 95 / 100] - greys[greys.size() * 5 / 100];
    if (look.contrast > 20) {
        look.edges = steps / 2 / greys.size() / look.contrast;
        look.direction = (across - along) / (across + along);
    }
    return look;
}

// Two patterns differ when one has lines along the rising diagonal and the other none, or when
// one changes from light to dark half as often again as the other.
bool TexturesDiffer(const TLook& a, const TLook& b) {
    return std::abs(a.direction - b.direction) > 0.3 ||
           std::max(a.edges, b.edges) > 1.5 * std::min(a.edges, b.edges);
}

}  // namespace

class WorksheetTest : public QObject {
    Q_OBJECT

private slots:
    void pagesShareTheRiddlesEvenly_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("perPage");
        QTest::addColumn<QList<int>>("shares");
        QTest::newRow("one riddle") << 1 << 4 << QList<int>{1};
        QTest::newRow("a full page") << 4 << 4 << QList<int>{4};
        QTest::newRow("five, not four and one") << 5 << 4 << QList<int>{3, 2};
        QTest::newRow("nine, not 4 4 1") << 9 << 4 << QList<int>{3, 3, 3};
        QTest::newRow("seven by six") << 7 << 6 << QList<int>{4, 3};
        QTest::newRow("thirteen by three") << 13 << 3 << QList<int>{3, 3, 3, 2, 2};
        QTest::newRow("three by two") << 3 << 2 << QList<int>{2, 1};
        QTest::newRow("24 by 4") << 24 << 4 << QList<int>{4, 4, 4, 4, 4, 4};
        QTest::newRow("24 by 5") << 24 << 5 << QList<int>{5, 5, 5, 5, 4};
    }
    void pagesShareTheRiddlesEvenly() {
        QFETCH(int, count);
        QFETCH(int, perPage);
        QFETCH(QList<int>, shares);
        const std::vector<int> got = RiddlesPerPage(count, perPage);
        QCOMPARE(QList<int>(got.begin(), got.end()), shares);
    }

    // Every riddle of every setting fits its page, clear of the filing margin and of the other
    // riddles, with boxes a young child can write in.
    // The youngest's large boxes leave it so too, on fewer riddles a page where they must.
    void riddlesFitTheirPages_data() {
        QTest::addColumn<int>("perPage");
        QTest::addColumn<bool>("large");
        for (int n = kFewestRiddlesPerPage; n <= kMostRiddlesPerPage; ++n) {
            for (const bool large : {false, true}) {
                QTest::addRow("%d a page%s", n, large ? ", large boxes" : "") << n << large;
            }
        }
    }
    void riddlesFitTheirPages() {
        QFETCH(int, perPage);
        QFETCH(bool, large);
        TWorksheetOptions options;
        options.count = kMaxWorksheetRiddles;
        options.perPage = perPage;
        TSheetLook look;
        look.largeBoxes = large;
        const std::vector<TSheetPage> pages = WorksheetLayout(options, kA4, look);
        int riddle = 0;
        for (const TSheetPage& page : pages) {
            for (std::size_t i = 0; i < page.riddles.size(); ++i) {
                const TRiddlePlace& place = page.riddles[i];
                QCOMPARE(place.riddle, riddle++);
                QVERIFY2(place.bounds.left() >= 25 && place.bounds.right() <= 210 - 10 &&
                             place.bounds.top() >= 40 && place.bounds.bottom() <= 297 - 18,
                         qPrintable(QStringLiteral("riddle %1 leaves the page").arg(riddle)));
                for (std::size_t j = 0; j < i; ++j) {
                    QVERIFY(!place.bounds.intersects(page.riddles[j].bounds));
                }
                QVERIFY(int(page.riddles.size()) <= perPage);
                for (const QRectF& box : place.boxes) {
                    QVERIFY(box.width() >= (large ? 20 : 15) && box.height() >= (large ? 16 : 12));
                    QVERIFY(place.bounds.contains(box));
                }
                // A shape on the board at least 8 mm wide.
                QVERIFY(place.scale * 81 >= 8);
            }
        }
        QCOMPARE(riddle, kMaxWorksheetRiddles);
    }

    // Shapes off, colours on, printed in grey: each colour's pattern tells the three legend
    // symbols apart, where their greys alone need not.
    void greyPatternsTellTheColoursApart() {
        QTemporaryDir folder;
        TWorksheetOptions options;
        options.level = 2;
        options.count = 4;
        options.shapes = false;
        for (const bool grey : {false, true}) {
            options.grey = grey;
            for (const std::uint32_t seed : {7u, 1234u, 99999u}) {
                options.seed = seed;
                const QString pdf = folder.filePath(QStringLiteral("grey.pdf"));
                QVERIFY(WriteWorksheetPdf(QFile::encodeName(pdf).toStdString(), options).isEmpty());
                const QImage page = GreyPage(pdf, folder.filePath(QStringLiteral("page")));
                QVERIFY(!page.isNull());
                const TSheetPage layout = WorksheetLayout(options, kA4).front();
                for (const TRiddlePlace& place : layout.riddles) {
                    TLook looks[3];
                    for (int i = 0; i < 3; ++i) {
                        looks[i] = LookInside(page, place.legend[i]);
                    }
                    for (int i = 0; i < 3; ++i) {
                        if (!grey) {
                            // Plain fills have no texture: it is the patterns that make it.
                            QCOMPARE(looks[i].edges, 0.0);
                            continue;
                        }
                        for (int j = 0; j < i; ++j) {
                            const QString what =
                                QStringLiteral(
                                    "seed %1, riddle %2, symbols %3 and %4: mean %5 / "
                                    "%6, edges %7 / %8, direction %9 / %10")
                                    .arg(seed)
                                    .arg(place.riddle + 1)
                                    .arg(j)
                                    .arg(i)
                                    .arg(looks[j].mean)
                                    .arg(looks[i].mean)
                                    .arg(looks[j].edges)
                                    .arg(looks[i].edges)
                                    .arg(looks[j].direction)
                                    .arg(looks[i].direction);
                            QVERIFY2(looks[i].contrast > 40, qPrintable(what));
                            QVERIFY2(TexturesDiffer(looks[i], looks[j]), qPrintable(what));
                        }
                    }
                }
            }
        }
    }

    // A grey sheet names each pattern's colour in its legends; a sheet in colour does not.
    void greyLegendsNameTheColours() {
        QTemporaryDir folder;
        TWorksheetOptions options;
        options.count = 1;
        options.seed = 5;
        options.shapes = false;
        const riddle::TShownRiddle riddle = WorksheetRiddles(options).front();
        const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
        for (const bool grey : {false, true}) {
            options.grey = grey;
            QVERIFY(WriteWorksheetPdf(QFile::encodeName(pdf).toStdString(), options).isEmpty());
            const QString text = PdfText(pdf);
            QVERIFY(!text.isEmpty());
            for (int i = 0; i < 3; ++i) {
                const QString name = TShape::ColorName(riddle.symbols[riddle::kColor][i]);
                // Once in the legend of the riddle; the key shows no names.
                QCOMPARE(text.count(QRegularExpression(QStringLiteral("\\b%1\\b").arg(name))),
                         grey ? 1 : 0);
            }
        }
    }

    // The boxes are drawn where the plan has them and as large: 20 × 16 mm for the youngest,
    // 16 × 12 mm otherwise, each outline dark on a rendering of the real PDF and clear inside.
    void boxesAreDrawnAtTheirSize_data() {
        QTest::addColumn<bool>("large");
        QTest::addColumn<QSizeF>("digitBox");
        QTest::newRow("for the youngest") << true << QSizeF(20, 16);
        QTest::newRow("as usual") << false << QSizeF(16, 12);
    }
    void boxesAreDrawnAtTheirSize() {
        QFETCH(bool, large);
        QFETCH(QSizeF, digitBox);
        QTemporaryDir folder;
        TWorksheetOptions options;
        options.count = 4;
        options.seed = 11;
        TSheetLook look;
        look.largeBoxes = large;
        const QString pdf = folder.filePath(QStringLiteral("boxes.pdf"));
        QVERIFY(WriteWorksheetPdf(QFile::encodeName(pdf).toStdString(), options, look).isEmpty());
        const QImage page = GreyPage(pdf, folder.filePath(QStringLiteral("page")));
        QVERIFY(!page.isNull());
        const auto grey = [&page](QPointF mm) {
            const QPoint px = (mm * (kDpi / 25.4)).toPoint();
            int darkest = 255;
            // The outline is 0.3 mm wide: the darkest pixel a pixel either way.
            for (int dx = -1; dx <= 1; ++dx) {
                for (int dy = -1; dy <= 1; ++dy) {
                    darkest = std::min<int>(darkest, page.pixelColor(px + QPoint(dx, dy)).value());
                }
            }
            return darkest;
        };
        const TSheetPage first = WorksheetLayout(options, kA4, look).front();
        QVERIFY(!first.riddles.empty());
        for (const TRiddlePlace& place : first.riddles) {
            for (int e = 0; e < 4; ++e) {
                const QRectF& box = place.boxes[std::size_t(e)];
                if (e < 3) {
                    QCOMPARE(box.size(), digitBox);
                }
                const QPointF c = box.center();
                const QString where = QStringLiteral("riddle %1, box %2").arg(place.riddle).arg(e);
                for (const QPointF edge :
                     {QPointF(box.left(), c.y()), QPointF(box.right(), c.y()),
                      QPointF(c.x(), box.top()), QPointF(c.x(), box.bottom())}) {
                    QVERIFY2(grey(edge) < 100, qPrintable(where));
                }
                for (const QPointF inside :
                     {QPointF(box.left() + 1.5, c.y()), QPointF(box.right() - 1.5, c.y()),
                      QPointF(c.x(), box.top() + 1.5), QPointF(c.x(), box.bottom() - 1.5)}) {
                    QVERIFY2(grey(inside) > 200, qPrintable(where));
                }
            }
        }
    }

    // The large boxes are the default for the two youngest levels: they follow the level chosen
    // in the dialog until the teacher sets them, and then stay as set.
    void largeBoxesForTheYoungestByDefault_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("large");
        QTest::newRow("level 1") << 1 << true;
        QTest::newRow("level 2") << 2 << true;
        QTest::newRow("level 3") << 3 << false;
        QTest::newRow("level 4") << 4 << false;
    }
    void largeBoxesForTheYoungestByDefault() {
        QFETCH(int, level);
        QFETCH(bool, large);
        TMessageBoxes boxes(nullptr);
        boxes.SetExec([](QMessageBox&) { return int(QMessageBox::Ok); });
        TWorksheetOptions options;
        options.level = level;
        TWorksheetDialog dialog(options, boxes);
        auto* levels = dialog.findChild<QComboBox*>(QStringLiteral("cbLevel"));
        QCOMPARE(dialog.Look().largeBoxes, large);
        levels->setCurrentIndex(levels->findData(level <= 2 ? 3 : 1));
        QCOMPARE(dialog.Look().largeBoxes, !large);
        dialog.findChild<QCheckBox*>(QStringLiteral("cbLargeBoxes"))->click();
        levels->setCurrentIndex(levels->findData(level));
        QCOMPARE(dialog.Look().largeBoxes, large);
        levels->setCurrentIndex(levels->findData(level <= 2 ? 4 : 2));
        QCOMPARE(dialog.Look().largeBoxes, large);
    }

    // A teacher's own title stands in place of the headline on every riddle page, their own
    // instruction after the sheet's; the key keeps its own heading, and the code stays.
    void theTeachersOwnWordsAreOnEveryRiddlePage() {
        QTemporaryDir folder;
        TMessageBoxes boxes(nullptr);
        boxes.SetExec([](QMessageBox&) { return int(QMessageBox::Ok); });
        TWorksheetDialog dialog(TWorksheetOptions(), boxes);
        dialog.findChild<QSpinBox*>(QStringLiteral("seCount"))->setValue(7);
        dialog.findChild<QSpinBox*>(QStringLiteral("sePerPage"))->setValue(4);
        const QString title = QStringLiteral("Mäi Blat: Formen an Zuelen");
        const QString instruction = QStringLiteral("Mol déi Formen duerno an.");
        dialog.findChild<QLineEdit*>(QStringLiteral("edTitle"))->setText(title);
        // Spaces a teacher left around and between the words go.
        dialog.findChild<QLineEdit*>(QStringLiteral("edInstruction"))
            ->setText(QStringLiteral("  Mol déi Formen  duerno an. "));
        dialog.findChild<QCheckBox*>(QStringLiteral("cbLargeBoxes"))->setChecked(true);
        QVERIFY(dialog.Look().largeBoxes);
        const QString pdf = folder.filePath(QStringLiteral("own.pdf"));
        dialog.askFileName = [&](const QString&) { return pdf; };
        dialog.SavePdf();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const QString text = PdfText(pdf);
        const int pages = int(text.count(QStringLiteral("Numm:")));
        QCOMPARE(pages, WorksheetPageCount(dialog.Options(), dialog.Look()) - 1);
        QCOMPARE(int(text.count(title)), pages);
        QCOMPARE(int(text.count(QStringLiteral("2. ") + instruction)), pages);
        QVERIFY(!text.contains(QStringLiteral("Vexorad:")));
        QCOMPARE(text.count(QStringLiteral("Léisungen")), 1);
        QVERIFY(text.contains(QString::fromStdString(riddle::SheetCode(dialog.Options()))));
    }

    // The dialog takes the number a page, and a printer set to grey turns black and white on.
    void aGreyPrinterTurnsPatternsOn() {
        QTemporaryDir folder;
        TMessageBoxes boxes(nullptr);
        boxes.SetExec([](QMessageBox&) { return int(QMessageBox::Ok); });
        TWorksheetOptions start;
        start.shapes = false;
        TWorksheetDialog dialog(start, boxes);
        auto* grey = dialog.findChild<QCheckBox*>(QStringLiteral("cbGrey"));
        QVERIFY(grey);
        QVERIFY(!grey->isChecked());
        dialog.findChild<QSpinBox*>(QStringLiteral("sePerPage"))->setValue(6);
        dialog.findChild<QSpinBox*>(QStringLiteral("seCount"))->setValue(7);
        const QString pdf = folder.filePath(QStringLiteral("printed.pdf"));
        dialog.askPrinter = [&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setColorMode(QPrinter::GrayScale);
            return true;
        };
        dialog.findChild<QPushButton*>(QStringLiteral("btPrint"))->click();
        QVERIFY(grey->isChecked());
        QVERIFY(dialog.Options().grey);
        QCOMPARE(dialog.Options().perPage, 6);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const QString text = PdfText(pdf);
        // Seven riddles by six a page: four and three, then the key.
        QCOMPARE(text.count(QStringLiteral("Numm:")), 2);
        QCOMPARE(text.count(QStringLiteral("Léisungen")), 1);
    }
};

QTEST_MAIN(WorksheetTest)
#include "worksheet_test.moc"
