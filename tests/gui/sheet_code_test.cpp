// Sheet codes as teachers and children type them: every sheet comes back from its code, and
// typing errors, unknown versions and impossible sheets are refused, never read as another sheet.
#include <QRegularExpression>
#include <QtTest>

#include "gui/worksheet/sheet_code.h"
#include "support/sheet_fixture.h"

Q_DECLARE_METATYPE(TSheetCodeProblem)

using vexorad::testing::Sheet;

namespace {

bool Same(const TWorksheetOptions& a, const TWorksheetOptions& b) {
    return a.level == b.level && a.shapes == b.shapes && a.colors == b.colors &&
           a.count == b.count && a.perPage == b.perPage && a.key == b.key && a.grey == b.grey &&
           a.seed == b.seed;
}

// A code with the character at `at` (counting only the twelve after "V1-") replaced.
QString WithCharacter(QString code, int at, QChar c) {
    const int place = 3 + at + at / 4;
    code[place] = c;
    return code;
}

}  // namespace

class SheetCodeTest : public QObject {
    Q_OBJECT

private slots:
    void everySheetComesBack_data() {
        QTest::addColumn<TWorksheetOptions>("sheet");
        QTest::newRow("the dialog's start") << TWorksheetOptions();
        QTest::newRow("smallest of all") << Sheet(1, true, false, 1, 0, 2, false, false);
        QTest::newRow("largest of all") << Sheet(4, true, true, 24, 0xFFFFFFFFu, 6, true, true);
        QTest::newRow("colours only, grey") << Sheet(2, false, true, 13, 123456789, 3, true, true);
        QTest::newRow("shapes only, no key") << Sheet(3, true, false, 7, 42, 5, false, false);
        QTest::newRow("a seed of one bit") << Sheet(4, false, true, 24, 1u << 31, 4, true, false);
    }
    void everySheetComesBack() {
        QFETCH(TWorksheetOptions, sheet);
        const QString code = SheetCode(sheet);
        QVERIFY2(QRegularExpression(QStringLiteral("^V1(-[2-9A-HJKMNP-Z]{4}){3}$"))
                     .match(code)
                     .hasMatch(),
                 qPrintable(code));
        const TSheetCodeReading reading = ReadSheetCode(code);
        QCOMPARE(reading.problem, TSheetCodeProblem::None);
        QVERIFY(Same(reading.options, sheet));
        QCOMPARE(reading.version, 1);
        // As a child types it: small letters, no dashes, stray spaces.
        QString typed = code.toLower();
        typed.remove(QLatin1Char('-'));
        typed.insert(5, QStringLiteral("  "));
        QVERIFY(Same(ReadSheetCode(typed).options, sheet));
    }

    // Sheets that differ in one setting have different codes.
    void everySettingChangesTheCode() {
        const TWorksheetOptions base = Sheet(2, true, true, 8, 1000, 4, true, false);
        QStringList codes{SheetCode(base)};
        const auto add = [&](auto change) {
            TWorksheetOptions other = base;
            change(other);
            codes << SheetCode(other);
        };
        add([](TWorksheetOptions& o) { o.level = 3; });
        add([](TWorksheetOptions& o) { o.shapes = false; });
        add([](TWorksheetOptions& o) { o.colors = false; });
        add([](TWorksheetOptions& o) { o.count = 9; });
        add([](TWorksheetOptions& o) { o.perPage = 5; });
        add([](TWorksheetOptions& o) { o.key = false; });
        add([](TWorksheetOptions& o) { o.grey = true; });
        add([](TWorksheetOptions& o) { o.seed = 1001; });
        codes.removeDuplicates();
        QCOMPARE(codes.size(), 9);
    }

    // Every single mistyped character and every two neighbours swapped, in codes of many sheets.
    void everyTypingSlipIsRefused() {
        const QString alphabet =
            QString::fromLatin1(kSheetCodeAlphabet.data(), qsizetype(kSheetCodeAlphabet.size()));
        for (const std::uint32_t seed : {0u, 77u, 4000000000u}) {
            const QString code = SheetCode(Sheet(3, true, true, 24, seed, 4, true, false));
            QString body = code.mid(3);
            body.remove(QLatin1Char('-'));
            for (int at = 0; at < 12; ++at) {
                for (const QChar c : alphabet) {
                    if (c != body[at]) {
                        const QString slip = WithCharacter(code, at, c);
                        QVERIFY2(ReadSheetCode(slip).problem == TSheetCodeProblem::Mistyped,
                                 qPrintable(slip));
                    }
                }
                if (at < 11 && body[at] != body[at + 1]) {
                    const QString swapped =
                        WithCharacter(WithCharacter(code, at, body[at + 1]), at + 1, body[at]);
                    QVERIFY2(ReadSheetCode(swapped).problem == TSheetCodeProblem::Mistyped,
                             qPrintable(swapped));
                }
            }
        }
    }

    void refused_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<TSheetCodeProblem>("problem");
        QTest::addColumn<int>("version");
        const QString good = SheetCode(TWorksheetOptions());
        const QString body = good.mid(2);
        QTest::newRow("nothing") << QString() << TSheetCodeProblem::Form << 0;
        QTest::newRow("no version")
            << QStringLiteral("V-") + good.mid(3) << TSheetCodeProblem::Form << 0;
        QTest::newRow("no V") << good.mid(1) << TSheetCodeProblem::Form << 0;
        QTest::newRow("a seed, not a code")
            << QStringLiteral("12345") << TSheetCodeProblem::Form << 0;
        QTest::newRow("a group short") << good.left(12) << TSheetCodeProblem::Form << 1;
        QTest::newRow("a character more")
            << good + QLatin1Char('A') << TSheetCodeProblem::Form << 1;
        QTest::newRow("version 2")
            << QStringLiteral("V2") + body << TSheetCodeProblem::Version << 2;
        QTest::newRow("version 0")
            << QStringLiteral("V0") + body << TSheetCodeProblem::Version << 0;
        QTest::newRow("version 10")
            << QStringLiteral("V10") + body << TSheetCodeProblem::Version << 10;
        for (const char* c : {"0", "O", "1", "I", "L", "l", "é", "#"}) {
            QTest::addRow("with %s", c) << WithCharacter(good, 5, QString::fromUtf8(c)[0])
                                        << TSheetCodeProblem::Character << 1;
        }
        // Codes that check but name no sheet: no riddle can be made of them.
        QTest::newRow("25 riddles") << SheetCode(Sheet(1, true, true, 25, 1, 4, true, false))
                                    << TSheetCodeProblem::Settings << 1;
        QTest::newRow("7 a page") << SheetCode(Sheet(1, true, true, 8, 1, 7, true, false))
                                  << TSheetCodeProblem::Settings << 1;
        QTest::newRow("no look at all") << SheetCode(Sheet(1, false, false, 8, 1, 4, true, false))
                                        << TSheetCodeProblem::Settings << 1;
    }
    void refused() {
        QFETCH(QString, code);
        QFETCH(TSheetCodeProblem, problem);
        QFETCH(int, version);
        const TSheetCodeReading reading = ReadSheetCode(code);
        QCOMPARE(reading.problem, problem);
        QCOMPARE(reading.version, version);
        if (problem == TSheetCodeProblem::Character) {
            QCOMPARE(reading.character, code[9].toUpper());
        }
    }

    // A number beyond every setting there is: whichever check character is typed, it is refused,
    // and the one that checks is refused as no sheet.
    void aNumberBeyondTheSettingsIsNoSheet() {
        const QString beyond = WithCharacter(SheetCode(TWorksheetOptions()), 0, QLatin1Char('Z'));
        int checking = 0;
        for (const char c : kSheetCodeAlphabet) {
            const TSheetCodeProblem problem =
                ReadSheetCode(WithCharacter(beyond, 11, QLatin1Char(c))).problem;
            QVERIFY(problem == TSheetCodeProblem::Mistyped ||
                    problem == TSheetCodeProblem::Settings);
            checking += problem == TSheetCodeProblem::Settings;
        }
        QCOMPARE(checking, 1);
    }
};

QTEST_MAIN(SheetCodeTest)
#include "sheet_code_test.moc"
