// Sheet codes at the window layer's edge: what a child types in a Qt field reaches the codec as
// UTF-8 and the character it refuses is named whole, and bytes read the same whether Qt decoded
// them first or not. The codec itself is tested in tests/riddle/sheet_code_test.cpp.
#include <QtTest>

#include "gui/sheet_riddle/sheet_riddle_dialog.h"
#include "riddle/sheet_code.h"

namespace {

// The code of the dialog's first sheet.
QByteArray Good() {
    return QByteArray::fromStdString(riddle::SheetCode(riddle::TWorksheetOptions()));
}

// That code with the character at `at` (counting only the twelve after "V1-") replaced by
// `text`.
QByteArray WithCharacter(int at, const QByteArray& text) {
    return Good().replace(3 + at + at / 4, 1, text);
}

}  // namespace

class SheetCodeTest : public QObject {
    Q_OBJECT

private slots:
    // The dialog's reason names the character as one character, in capitals, however it is
    // typed: not half of one beyond U+FFFF, not in its small form.
    void theReasonNamesTheCharacterWhole_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("named");
        QTest::newRow("0") << QStringLiteral("0") << QStringLiteral("0");
        QTest::newRow("small l") << QStringLiteral("l") << QStringLiteral("L");
        QTest::newRow("Ä") << QStringLiteral("Ä") << QStringLiteral("Ä");
        QTest::newRow("small ä") << QStringLiteral("ä") << QStringLiteral("Ä");
        QTest::newRow("é") << QStringLiteral("é") << QStringLiteral("É");
        QTest::newRow("an emoji") << QStringLiteral("😀") << QStringLiteral("😀");
    }
    void theReasonNamesTheCharacterWhole() {
        QFETCH(QString, typed);
        QFETCH(QString, named);
        const QString code = QString::fromUtf8(WithCharacter(5, typed.toUtf8()));
        const riddle::TSheetCodeReading reading = riddle::ReadSheetCode(code.toStdString());
        QCOMPARE(int(reading.problem), int(riddle::TSheetCodeProblem::Character));
        const QString reason = TSheetRiddleDialog::Problem(reading);
        QVERIFY2(reason.contains(QStringLiteral("„") + named + QStringLiteral("“")),
                 qPrintable(reason));
    }

    // Bytes that are not UTF-8, among the twelve, in the version and where they decide where
    // the version ends (a code typed without dashes).
    void bytesReadAsQtDecodesThem_data() {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray twelve;
        for (const char c : Good().mid(3)) {
            if (c != '-') {
                twelve += c;
            }
        }
        const struct {
            const char* name;
            QByteArray broken;
        } kBroken[] = {
            {"a character cut short", "\xC3"},
            {"three bytes cut short", "\xE1\x80"},
            {"four bytes cut short", "\xF0\x9F\x98"},
            {"a continuation byte alone", "\x80"},
            {"a byte that begins no character", "\xFF"},
            {"an overlong /", "\xC0\xAF"},
            {"an overlong / of three bytes", "\xE0\x80\xAF"},
            {"a surrogate", "\xED\xA0\x80"},
            {"beyond U+10FFFF", "\xF4\x90\x80\x80"},
            {"cut short before a whole character", "\xEF\x9F\xDF\x9F"},
        };
        for (const auto& b : kBroken) {
            QTest::addRow("%s, in the twelve", b.name) << WithCharacter(5, b.broken);
            QTest::addRow("%s, in the version", b.name) << Good().insert(1, b.broken);
            QTest::addRow("%s, without dashes", b.name) << "V12" + b.broken + twelve.mid(2);
            QTest::addRow("%s, before the V", b.name) << b.broken + Good();
        }
    }
    void bytesReadAsQtDecodesThem() {
        QFETCH(QByteArray, bytes);
        const riddle::TSheetCodeReading direct = riddle::ReadSheetCode(bytes.toStdString());
        const riddle::TSheetCodeReading decoded =
            riddle::ReadSheetCode(QString::fromUtf8(bytes).toStdString());
        QCOMPARE(int(direct.problem), int(decoded.problem));
        QCOMPARE(direct.version, decoded.version);
        QCOMPARE(std::uint32_t(direct.character), std::uint32_t(decoded.character));
        QVERIFY(direct.problem != riddle::TSheetCodeProblem::None);
    }
};

QTEST_MAIN(SheetCodeTest)
#include "sheet_code_test.moc"
