// "Rätsel vum Blat…" as a child uses it: a sheet's code and a riddle number put exactly that
// riddle of the printed sheet on the board, as a riddle of the game, with the sheet's settings in
// the menu until the next riddle; bad codes are refused with the reason.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include "gui/sheet_riddle/sheet_riddle_dialog.h"
#include "gui/widgets/shape.h"
#include "riddle/sheet_code.h"
#include "support/sheet_fixture.h"
#include "window_fixture.h"

using namespace riddle;
using vexorad::testing::Sheet;

namespace {

// The sheet's code as the dialog's field takes it.
QString Code(const TWorksheetOptions& sheet) {
    return QString::fromStdString(SheetCode(sheet));
}

// Riddle k as vexorad-riddles prints it for the sheet's settings.
QJsonObject ToolRiddle(const TWorksheetOptions& sheet, int k) {
    QStringList arguments{QStringLiteral("--level"), QString::number(sheet.level),
                          QStringLiteral("--count"), QString::number(k),
                          QStringLiteral("--seed"),  QString::number(sheet.seed)};
    if (!sheet.shapes) {
        arguments << QStringLiteral("--no-shapes");
    }
    if (!sheet.colors) {
        arguments << QStringLiteral("--no-colors");
    }
    QProcess tool;
    tool.start(QStringLiteral(VEXORAD_RIDDLES_TOOL), arguments);
    if (!tool.waitForFinished(60000)) {
        return {};
    }
    const QList<QByteArray> lines = tool.readAllStandardOutput().trimmed().split('\n');
    return QJsonDocument::fromJson(lines.value(k - 1)).object();
}

// The three sums of riddle k as the sheet's PDF says them, in the order they are drawn.
QStringList PdfSums(const TWorksheetOptions& sheet, int k) {
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
    if (!WriteWorksheetPdf(QFile::encodeName(pdf).toStdString(), sheet).isEmpty()) {
        return {};
    }
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    tool.waitForFinished(60000);
    const QStringList lines = QString::fromUtf8(tool.readAllStandardOutput()).split(u'\n');
    const auto title = lines.indexOf(QStringLiteral("Rätsel %1").arg(k));
    QStringList sums;
    for (qsizetype i = title + 1; title >= 0 && i < lines.size() && sums.size() < 3; ++i) {
        const QRegularExpressionMatch row =
            QRegularExpression(QStringLiteral("^\\+ \\+ = (\\d+)$")).match(lines[i]);
        if (row.hasMatch()) {
            sums << row.captured(1);
        }
    }
    return sums;
}

}  // namespace

class SheetRiddleTest : public TWindowTestCase {
    Q_OBJECT

    QAction* Item() const { return f->Item("mGameSheetRiddle"); }

    // Opens the item and answers its dialog with `code` and `number`; returns its result.
    int OpenSheetRiddle(const QString& code, int number, QString* problem = nullptr) {
        int result = -1;
        AnswerDialogs<TSheetRiddleDialog>(*f->window, [&](TSheetRiddleDialog& dialog) {
            dialog.findChild<QLineEdit*>(QStringLiteral("edSheetCode"))->setText(code);
            dialog.findChild<QSpinBox*>(QStringLiteral("seSheetRiddle"))->setValue(number);
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btOpenSheetRiddle")),
                              Qt::LeftButton);
            auto* label = dialog.findChild<QLabel*>(QStringLiteral("laSheetCodeProblem"));
            if (problem) {
                *problem = label->isHidden() ? QString() : label->text();
            }
            result = dialog.result();
            return result;
        });
        Item()->trigger();
        return result;
    }

    QList<bool> Marks() const {
        QList<bool> marks;
        for (const char* name :
             {"mSettingsLevel1", "mSettingsLevel2", "mSettingsLevel3", "mSettingsLevel4",
              "mSettingsShapesShapes", "mSettingsShapesColors"}) {
            marks << f->Item(name)->isChecked();
        }
        return marks;
    }
    static QList<bool> MarksOf(int level, bool shapes, bool colors) {
        return {level == 1, level == 2, level == 3, level == 4, shapes, colors};
    }

private slots:
    // A whole code shows in the field, the "V" too, in its widest letters as well.
    void theCodeFieldShowsAWholeCode_data() {
        QTest::addColumn<QString>("code");
        QTest::newRow("a code of the game") << QStringLiteral("V1-3K7Q-9M2P-X4HA");
        QTest::newRow("the widest letters") << QStringLiteral("V1-MMMM-WWWW-MMMM");
        QTest::newRow("in small letters") << QStringLiteral("v1-mmmm-wwww-mmmm");
    }

    void theCodeFieldShowsAWholeCode() {
        QFETCH(QString, code);
        TSheetRiddleDialog dialog(f->window.get());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("edSheetCode"));
        const auto cursor = [edit] {
            return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        };
        const int start = cursor().x();
        edit->setText(code);
        edit->setCursorPosition(int(code.size()));
        // Scrolled, the cursor at the end would stand left of where the whole text ends.
        QVERIFY2(cursor().x() - start >= edit->fontMetrics().horizontalAdvance(code) - 1,
                 qPrintable(QStringLiteral("%1 of %2 pixels")
                                .arg(cursor().x() - start)
                                .arg(edit->fontMetrics().horizontalAdvance(code))));
        QVERIFY(cursor().right() <= edit->rect().right());
    }

    void theBoardIsTheSheetsRiddle_data() {
        QTest::addColumn<TWorksheetOptions>("sheet");
        QTest::addColumn<int>("k");
        QTest::addColumn<bool>("afterAnAnswer");  // opened at "Weider" rather than at "Start"
        QTest::newRow("level 1, first") << Sheet(1, true, true, 4, 11) << 1 << false;
        QTest::newRow("level 2, colours only") << Sheet(2, false, true, 8, 2026) << 5 << true;
        QTest::newRow("level 3, shapes only") << Sheet(3, true, false, 24, 99) << 24 << false;
        QTest::newRow("level 4, last of twelve")
            << Sheet(4, true, true, 12, 4000000000u) << 12 << true;
    }
    void theBoardIsTheSheetsRiddle() {
        QFETCH(TWorksheetOptions, sheet);
        QFETCH(int, k);
        QFETCH(bool, afterAnAnswer);
        const QJsonObject expected = ToolRiddle(sheet, k);
        QVERIFY(!expected.isEmpty());
        const QStringList pdfSums = PdfSums(sheet, k);
        QCOMPARE(pdfSums.size(), 3);

        // The menu's own settings, other than the sheet's.
        f->Item(sheet.level == 2 ? "mSettingsLevel3" : "mSettingsLevel2")->trigger();
        f->Item("mGameNew")->trigger();
        if (afterAnAnswer) {
            f->Press();
            f->Press();
        }
        const QList<bool> own = Marks();
        const int ownLevel = f->window->State().iLevel;
        const int asked = f->window->State().iAsked;
        QVERIFY(Item()->isEnabled());

        QCOMPARE(OpenSheetRiddle(Code(sheet), k), int(QDialog::Accepted));
        const TGameState& s = f->window->State();
        for (int r = 0; r < kEquationRows; ++r) {
            const QString sum = f->Find<QLineEdit>(QStringLiteral("edResult%1").arg(r))->text();
            QCOMPARE(sum, pdfSums[r]);
            QCOMPARE(sum.toInt(), expected[QStringLiteral("sums")].toArray()[r].toInt());
        }
        for (int i = 0; i < 3; ++i) {
            const auto* legend = f->Find<TShape>(QStringLiteral("shShape%1").arg(i));
            QCOMPARE(legend->Kind(), expected[QStringLiteral("kinds")].toArray()[i].toInt());
            QCOMPARE(legend->Color(), expected[QStringLiteral("colors")].toArray()[i].toInt());
            QCOMPARE(s.aSymbols[kDigit][i],
                     expected[QStringLiteral("digits")].toArray()[i].toInt());
        }
        const QJsonArray cells = expected[QStringLiteral("cells")].toArray();
        for (int r = 0; r < kRowCount; ++r) {
            for (int cell = 0; cell < kCellsPerRow; ++cell) {
                const QJsonValue symbol = cells[r].toArray()[cell];
                QCOMPARE(f->Cell(r, cell)->Visible(), !symbol.isNull());
                if (!symbol.isNull()) {
                    QCOMPARE(f->Cell(r, cell)->Kind(), s.aSymbols[kKind][symbol.toInt()]);
                }
            }
        }
        // A riddle of this game: counted, waiting for its answers, with the sheet's settings in
        // the menu.
        QCOMPARE(s.iAsked, asked + 1);
        QCOMPARE(f->MainButton()->text(), QStringLiteral("Änwert"));
        QVERIFY(!Item()->isEnabled());
        QCOMPARE(Marks(), MarksOf(sheet.level, sheet.shapes, sheet.colors));

        // Answered from the paper's key: marked and scored as any riddle.
        const int correct = s.iCorrect;
        f->TypeRightAnswers();
        QCOMPARE(f->Answer(3)->text().toInt(), expected[QStringLiteral("result")].toInt());
        f->Press();
        QCOMPARE(s.iCorrect, correct + 1);
        QCOMPARE(f->Score(0), QStringLiteral("%1").arg(asked + 1, 5));
        QVERIFY(f->HasVerdict(3));
        QCOMPARE(Marks(), MarksOf(sheet.level, sheet.shapes, sheet.colors));
        QVERIFY(Item()->isEnabled());

        // The next riddle is the game's own again, in the menu's own settings.
        f->Press();
        QCOMPARE(Marks(), own);
        QCOMPARE(s.iLevel, ownLevel);
        QCOMPARE(s.iAsked, asked + 2);
    }

    void theItemWaitsForStartOrWeider() {
        QVERIFY(Item()->isEnabled());  // "Start"
        f->Press();
        QVERIFY(!Item()->isEnabled());  // "Änwert"
        f->Press();
        QVERIFY(Item()->isEnabled());  // "Weider"
        f->Press();
        QVERIFY(!Item()->isEnabled());
        f->Item("mGameNew")->trigger();
        QVERIFY(Item()->isEnabled());
    }

    void badCodesAreRefusedWithTheReason_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("reason");
        const QString good = Code(Sheet(2, true, true, 6, 5));
        QString slip = good;
        slip[4] = slip[4] == u'A' ? u'B' : u'A';
        QTest::newRow("a typing slip") << slip << 1 << "Tippfeeler";
        QTest::newRow("another version") << QStringLiteral("V2") + good.mid(2) << 1 << "Versioun 2";
        QTest::newRow("an O") << good.left(5) + u'O' + good.mid(6) << 1 << "„O“";
        QTest::newRow("a seed, not a code") << QStringLiteral("12345") << 1 << "kee Code";
        QTest::newRow("nothing") << QString() << 1 << "kee Code";
        QTest::newRow("a riddle not on the sheet") << good << 7 << "1 bis 6";
    }
    void badCodesAreRefusedWithTheReason() {
        QFETCH(QString, code);
        QFETCH(int, number);
        QFETCH(QString, reason);
        const QList<bool> marks = Marks();
        QString problem;
        QCOMPARE(OpenSheetRiddle(code, number, &problem), int(QDialog::Rejected));
        QVERIFY2(problem.contains(reason), qPrintable(problem));
        QCOMPARE(f->window->State().iAsked, 0);
        QCOMPARE(f->MainButton()->text(), QStringLiteral("Start"));
        QCOMPARE(Marks(), marks);
    }

    // What follows riddles beside the game (the class book) hears a sheet's riddle as a new
    // riddle with its sheet and number, and the game's own riddle after it as one of no sheet.
    void followersHearWhichSheetsRiddleItIs() {
        QStringList heard;
        TGameController& game = f->window->Controller();
        QObject context;
        QObject::connect(&game, &TGameController::RiddleShown, &context,
                         [&](const TRiddleShown& shown) { heard << "new " + shown.sheet; });
        QObject::connect(&game, &TGameController::AnswersMarked, &context,
                         [&](const TAnswersMarked&) { heard << QStringLiteral("marked"); });
        const QString code = Code(Sheet(3, true, true, 10, 77));
        QCOMPARE(OpenSheetRiddle(code, 4), int(QDialog::Accepted));
        f->Press();
        f->Press();
        QCOMPARE(heard, QStringList({QStringLiteral("new ") + code + QStringLiteral(":4"),
                                     QStringLiteral("marked"), QStringLiteral("new ")}));
    }

    // A choice in the menu while a sheet's riddle is open is a choice of the menu's own settings.
    void aMenuChoiceActsOnTheMenusOwnSettings() {
        QCOMPARE(OpenSheetRiddle(Code(Sheet(4, false, true, 3, 8)), 2), int(QDialog::Accepted));
        QCOMPARE(Marks(), MarksOf(4, false, true));
        f->Item("mSettingsShapesColors")->trigger();
        QCOMPARE(Marks(), MarksOf(1, true, false));
        QCOMPARE(f->window->State().iLevel, 1);
        // The riddle stays on the board and is answered as before.
        f->Press();
        QCOMPARE(f->MainButton()->text(), QStringLiteral("Weider"));
        QCOMPARE(f->window->State().iAsked, 1);
    }
};

QTEST_MAIN(SheetRiddleTest)
#include "sheet_riddle_test.moc"
