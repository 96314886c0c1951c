// The worksheet's proposed file name suits the USB sticks of a classroom (FAT, NTFS), in every
// language.
#include <QFileInfo>
#include <QtTest>

#include "gui/i18n/languages.h"
#include "gui/worksheet/worksheet_dialog.h"
#include "window_fixture.h"

// Checks PortableFileName twice: first on fixed pairs of name and expected result, then on the
// name the worksheet dialog proposes in each of kLanguages. The second test drives a real window
// and catches the name through the dialog's askFileName hook.
class WorksheetNameTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after each data row and test, even a failed one, so a language switched in the loop
    // below doesn't leak into the next.
    void cleanup() { SwitchLanguage(QStringLiteral("lb")); }

    void proposedSheetNamesSuitUsbSticks_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("portable");
        QTest::newRow("already") << "Aarbechtsblat-Stuf-2-77.pdf"
                                 << "Aarbechtsblat-Stuf-2-77.pdf";
        QTest::newRow("colon") << "Sheet 10:30.pdf"
                               << "Sheet 10-30.pdf";
        // Nine refused characters, each replaced by one hyphen.
        QTest::newRow("every refused") << "a<b>c:d\"e/f\\g|h?i*j.pdf"
                                       << "a-b-c-d-e-f-g-h-i-j.pdf";
        QTest::newRow("control") << "a\tb\nc.pdf"
                                 << "a-b-c.pdf";
        // A mixed run of dots and spaces at the end is dropped, not turned into hyphens.
        QTest::newRow("trailing dots and spaces") << "sheet. . "
                                                  << "sheet";
        QTest::newRow("accents kept") << "Fiche-énigmes-3.pdf"
                                      << "Fiche-énigmes-3.pdf";
    }

    void proposedSheetNamesSuitUsbSticks() {
        QFETCH(QString, name);
        QFETCH(QString, portable);
        QCOMPARE(PortableFileName(name), portable);
    }

    // What the dialog proposes, in every language.
    void everyLanguageProposesAPortableName() {
        TWindowFixture f;
        f.Open();
        for (const TLanguage& language : kLanguages) {
            SwitchLanguage(QString::fromLatin1(language.code));
            QCoreApplication::processEvents();
            // Fresh for each language: if the dialog never asks, the name stays empty and the .pdf
            // check fails.
            QString proposed;
            AnswerDialogs<TWorksheetDialog>(*f.window, [&](TWorksheetDialog& dialog) {
                dialog.askFileName = [&](const QString& name) {
                    proposed = name;
                    return QString();
                };
                dialog.SavePdf();
            });
            f.Item("mGameWorksheet")->trigger();
            // Without the folder, whose slashes would count as refused characters.
            const QString file = QFileInfo(proposed).fileName();
            QVERIFY2(file.endsWith(QStringLiteral(".pdf")), qPrintable(file));
            // A portable name comes back unchanged.
            QCOMPARE(PortableFileName(file), file);
        }
    }
};

QTEST_MAIN(WorksheetNameTest)
#include "worksheet_name_test.moc"
