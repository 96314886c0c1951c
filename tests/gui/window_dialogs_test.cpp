// The game window's boxes, headless: the worksheet dialog, the warning, About, and the error box
// for bad answers and bad pictures.
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <QApplication>
#include <QCheckBox>
#include <QImageReader>
#include <QPrinter>
#include <QSpinBox>
#include <QtTest>

#include "gui/i18n/languages.h"
#include "gui/widgets/string_grid.h"
#include "gui/worksheet/worksheet_dialog.h"
#include "support/png_fixtures.h"
#include "window_fixture.h"

using namespace riddle;

// Plays the game window through the fixture `f` and checks which boxes it raises, with what text,
// and what state it leaves behind. Message boxes are recorded in `f->shown` instead of being
// opened, except in the one test that takes the recorder away. Worksheet tests hand a callback to
// AnswerDialogs before triggering the menu item; the callback works the dialog, and the test then
// checks files, boxes and game state. The table-driven tests take their rows from the slot of the
// same name ending in `_data`. In most tests the first Press() starts a round and the second
// evaluates it, so answers and broken files have to be in place between or before them.
class WindowDialogsTest : public TWindowTestCase {
    Q_OBJECT

private slots:
    // The worksheet dialog starts from the menu's choices, refuses both look options off with
    // the game's warning, saves a PDF where the player says, and leaves the game as it was.
    void worksheetDialogLeavesTheGameAlone() {
        // Both look options start out on, so one trigger switches colours off; the dialog must
        // then open with level 3, shapes on and colours off.
        f->Item("mSettingsLevel3")->trigger();
        f->Item("mSettingsShapesColors")->trigger();
        f->Press();
        f->Press();  // four wrong answers: a score to keep
        // A copy, not a reference: it has to keep the values from before the dialog to be compared
        // with the live state afterwards.
        const TGameState before = f->window->State();
        const QString caption = f->MainButton()->text();
        const QString score = f->Score(3);
        const QString path = f->workDir.Path() + QStringLiteral("/sheet.pdf");
        QString proposed;
        // A failed check inside the callback returns from the callback alone, and a callback that
        // is not called checks nothing. `ran` makes the second case fail the test.
        bool ran = false;
        AnswerDialogs<TWorksheetDialog>(*f->window, [&](TWorksheetDialog& dialog) {
            ran = true;
            const TWorksheetOptions start = dialog.Options();
            QCOMPARE(start.level, 3);
            QCOMPARE(start.count, 8);
            QVERIFY(start.shapes);
            QVERIFY(!start.colors);
            QVERIFY(start.key);
            // isHidden() reads the label's own flag, so the check does not depend on the dialog
            // being visible at that moment.
            QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("laColorNote"))->isHidden());

            // Colours are already off, so this click would leave neither option on. The dialog
            // warns once and keeps shapes on.
            dialog.findChild<QCheckBox*>(QStringLiteral("cbShapes"))->click();
            QCOMPARE(f->shown.size(), std::size_t{1});
            QCOMPARE(f->shown[0].title, QStringLiteral("Auswielfehler"));
            QVERIFY(dialog.Options().shapes);

            // With colours on first, shapes may go off without a second warning. The sheet then
            // depends on colour alone, which is when the note appears.
            dialog.findChild<QCheckBox*>(QStringLiteral("cbColors"))->click();
            dialog.findChild<QCheckBox*>(QStringLiteral("cbShapes"))->click();
            QVERIFY(!dialog.Options().shapes);
            QVERIFY(!dialog.findChild<QLabel*>(QStringLiteral("laColorNote"))->isHidden());
            dialog.findChild<QSpinBox*>(QStringLiteral("seCount"))->setValue(3);
            // Stands in for the file chooser: it receives the proposed name and returns the path
            // to save to. The proposal is kept so its ending can be checked later.
            dialog.askFileName = [&](const QString& name) {
                proposed = name;
                return path;
            };
            dialog.findChild<QPushButton*>(QStringLiteral("btSavePdf"))->click();
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        });
        f->Item("mGameWorksheet")->trigger();
        QVERIFY(ran);
        QVERIFY(proposed.endsWith(QStringLiteral(".pdf")));
        QFile pdf(path);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
        // Still the one warning from the refused click; a successful save raises no box.
        QCOMPARE(f->shown.size(), std::size_t{1});

        const TGameState& after = f->window->State();
        QCOMPARE(after.iAsked, before.iAsked);
        QCOMPARE(after.iCorrect, before.iCorrect);
        QCOMPARE(after.iLevel, before.iLevel);
        QVERIFY(after.aValues == before.aValues);
        QVERIFY(after.aSymbols == before.aSymbols);
        QCOMPARE(f->MainButton()->text(), caption);
        QCOMPARE(f->Score(3), score);
        // The dialog ended with colours on and shapes off, yet the game's own menu keeps colours
        // off: the dialog's choices do not flow back.
        QVERIFY(!f->Item("mSettingsShapesColors")->isChecked());
    }

    // Saving where the disk fills up: the dialog says why and stays open, and the sheet saved
    // there before is untouched. The small disk is mounted in a namespace of the test's own.
    void worksheetDialogSaysWhyASheetCannotBeSaved() {
        const QString folder = f->workDir.Path() + QStringLiteral("/small");
        QVERIFY(QDir().mkpath(folder));
        // The order matters: first a mount namespace of its own, then every mount made private so
        // that nothing spreads back to the system, and only then the small disk. The first step
        // that fails, for instance for want of privileges, ends the chain and skips the test.
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", qPrintable(folder), "tmpfs", 0, "size=16k") != 0) {
            QSKIP("no file system can be mounted here");
        }
        // Set up only once the mount has succeeded, and run on every way out, failed checks
        // included. Locals declared later are destroyed earlier, so the QFile opened at the end is
        // closed before the unmount and does not keep the disk busy.
        const auto unmount = qScopeGuard([&] { ::umount(qPrintable(folder)); });
        const QString path = folder + QStringLiteral("/sheet.pdf");
        {
            // The inner scope closes the file, so its content is on the small disk before the
            // dialog tries to replace it.
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old sheet");
        }
        bool ran = false;
        AnswerDialogs<TWorksheetDialog>(*f->window, [&](TWorksheetDialog& dialog) {
            ran = true;
            // Enough riddles that the sheet does not fit into the 16 KiB disk; with a small count
            // the save could succeed and the test would show nothing.
            dialog.findChild<QSpinBox*>(QStringLiteral("seCount"))->setValue(24);
            dialog.askFileName = [&](const QString&) { return path; };
            dialog.findChild<QPushButton*>(QStringLiteral("btSavePdf"))->click();
            QVERIFY(dialog.result() != int(QDialog::Accepted));
        });
        f->Item("mGameWorksheet")->trigger();
        QVERIFY(ran);
        QCOMPARE(f->shown.size(), std::size_t{1});
        QCOMPARE(f->shown[0].icon, QMessageBox::Warning);
        // The system's own wording for ENOSPC has to reach the player, not just a general failure
        // text.
        QVERIFY2(f->shown[0].text.contains(QStringLiteral("No space left on device")),
                 qPrintable(f->shown[0].text));
        QFile old(path);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old sheet"));
        // Hidden entries are listed too, so a half-written temporary file left behind would show
        // up even if its name began with a dot.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("sheet.pdf")});
    }

    // Printing goes through the printing module, loaded on first use; a printer set to write a
    // PDF file stands in for a real one.
    void worksheetPrintsThroughThePrintingModule() {
        const QString path = f->workDir.Path() + QStringLiteral("/printed.pdf");
        // Neither Accepted (1) nor Rejected (0), so a callback that never ran fails the comparison
        // below.
        int result = -1;
        QString documentName;
        AnswerDialogs<TWorksheetDialog>(*f->window, [&](TWorksheetDialog& dialog) {
            // Plays a player who accepts the printer dialog: the proposed document name is noted
            // first, then output is turned to a PDF file, and true lets printing go on.
            dialog.askPrinter = [&](QPrinter& printer) {
                documentName = printer.docName();
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(path);
                return true;
            };
            dialog.findChild<QPushButton*>(QStringLiteral("btPrint"))->click();
            result = dialog.result();
        });
        f->Item("mGameWorksheet")->trigger();
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(documentName, QStringLiteral("Vexorad – Aarbechtsblat"));
        QFile pdf(path);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
        QVERIFY(f->shown.empty());
    }

    // The printer dialog proposes the document's name as a PDF file's: in every language a name
    // that a teacher's USB stick takes.
    void printedSheetsNameIsAFileName() {
        for (const QString& code : LanguageCodes()) {
            SwitchLanguage(code);
            QString documentName;
            // Built anew after each switch of language and printed from directly, without the
            // menu. The hook returns false, so the name is seen but nothing is printed.
            TWorksheetDialog dialog(TWorksheetOptions(), f->window->MessageBoxes());
            dialog.askPrinter = [&](QPrinter& printer) {
                documentName = printer.docName();
                return false;
            };
            dialog.Print();
            // tr() looks the word up in the language just switched to, so a name left in the
            // source language fails wherever the translation differs.
            QVERIFY2(documentName.contains(TWorksheetDialog::tr("Aarbechtsblat")),
                     qPrintable(code));
            // The characters that FAT file systems refuse in names. "Vexorad: Sheet" would match
            // at the colon, while the dash in "Vexorad – Aarbechtsblat" passes.
            static const QRegularExpression refused(QStringLiteral("[:/\\\\*?\"<>|]"));
            QVERIFY2(!documentName.contains(refused), qPrintable(code + ": " + documentName));
        }
        // Other tests compare source-language texts such as "Auswielfehler", so the language is
        // put back.
        SwitchLanguage(QString::fromLatin1(kSourceLanguage));
    }

    // Rejected is also the result of a dialog that has not finished, so reading it right after the
    // click shows that a cancelled print did not accept the dialog. No box may appear either,
    // since cancelling is no error.
    void cancelledPrinterDialogKeepsTheWorksheetDialogOpen() {
        int result = -1;
        AnswerDialogs<TWorksheetDialog>(*f->window, [&](TWorksheetDialog& dialog) {
            dialog.askPrinter = [](QPrinter&) { return false; };
            dialog.findChild<QPushButton*>(QStringLiteral("btPrint"))->click();
            result = dialog.result();
        });
        f->Item("mGameWorksheet")->trigger();
        QCOMPARE(result, int(QDialog::Rejected));
        QVERIFY(f->shown.empty());
    }

    // Unlike the worksheet dialog, the menu lets both options go off. The warning comes only when
    // a round starts; the game then switches shapes back on and starts the round all the same,
    // which the caption "Änwert" shows.
    void bothOptionsOffWarnsAndRepairs() {
        f->Item("mSettingsShapesShapes")->trigger();
        f->Item("mSettingsShapesColors")->trigger();
        f->Press();
        QCOMPARE(f->shown.size(), std::size_t{1});
        QCOMPARE(f->shown[0].icon, QMessageBox::Warning);
        QCOMPARE(f->shown[0].title, QStringLiteral("Auswielfehler"));
        QCOMPARE(f->shown[0].text, QStringLiteral("Et si keng Zueleformen Astellunge gemeet!\n"
                                                  " Op \"verschidde Formen\" gesat."));
        QCOMPARE(f->shown[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(f->Item("mSettingsShapesShapes")->isChecked());
        QVERIFY(!f->Item("mSettingsShapesColors")->isChecked());
        QCOMPARE(f->MainButton()->text(), QStringLiteral("Änwert"));
        const TGameState& s = f->window->State();
        // Colours stayed off, so all three symbols are the same blue and must be told apart by
        // shape; the first two kinds are compared as a sample.
        QCOMPARE(s.aSymbols[kColor], (std::array<int, 3>{clBlue, clBlue, clBlue}));
        QVERIFY(s.aSymbols[kKind][0] != s.aSymbols[kKind][1]);
    }

    // Only the beginning of the text is compared, so what follows "Versioun 1.0" can change
    // without touching this test.
    void aboutBox() {
        f->Item("mHelpAbout")->trigger();
        QCOMPARE(f->shown.size(), std::size_t{1});
        QCOMPARE(f->shown[0].icon, QMessageBox::Information);
        QCOMPARE(f->shown[0].title, QStringLiteral("Iwwer \"Vexorad\""));
        QVERIFY(f->shown[0].text.startsWith(
            QStringLiteral("Vexorad:\nWéi eng Ziffere verstoppe sech hannert dee verschiddene "
                           "Formen?\n\nVersioun 1.0")));
        QCOMPARE(f->shown[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }

    // Without the recorder a real QMessageBox opens, and trigger() does not return until it is
    // closed. The timer therefore has to run before the trigger: it fires inside the box's own
    // event loop, and ticks that find no message box do nothing.
    void realBoxesAreModalAndDismissedWithOk() {
        f->window->MessageBoxes().SetExec(nullptr);
        f->window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f->window.get()));
        QString seenTitle;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                seenTitle = box->windowTitle();
                box->button(QMessageBox::Ok)->click();
            }
        });
        poll.start(10);
        f->Item("mHelpAbout")->trigger();
        QCOMPARE(seenTitle, QStringLiteral("Iwwer \"Vexorad\""));
        QVERIFY(!QApplication::activeModalWidget());
    }

    // `field` 1 is the second digit and 3 the result. In the first row nothing is typed, so the
    // answers are wrong and evaluating them needs the removed false.png; the others fail on
    // reading the pasted text.
    void failuresShowTheErrorBox_data() {
        QTest::addColumn<QString>("missingFile");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("abort");
        QTest::newRow("missing picture, OK") << "false.png" << 1 << ""
                                             << "Unable to open file \"false.png\"." << false;
        QTest::newRow("invalid digit, OK") << "" << 1 << "x"
                                           << "\"x\" is an invalid integer." << false;
        QTest::newRow("invalid result, OK") << "" << 3 << "1x"
                                            << "\"1x\" is an invalid integer." << false;
        QTest::newRow("lone sign, Abort") << "" << 1 << "+"
                                          << "\"+\" is an invalid integer." << true;
    }

    void failuresShowTheErrorBox() {
        QFETCH(QString, missingFile);
        QFETCH(int, field);
        QFETCH(QString, pasted);
        QFETCH(QString, message);
        QFETCH(bool, abort);
        if (!missingFile.isEmpty()) {
            QVERIFY(QFile::remove(missingFile));
        }
        // Set before the failure, because the recorder gives this answer as soon as the box is
        // raised.
        f->answer = abort ? QMessageBox::Abort : QMessageBox::Ok;
        f->Press();
        f->Answer(field)->setText(pasted);  // as if pasted past the validator
        f->Press();

        QCOMPARE(f->shown.size(), std::size_t{1});
        QCOMPARE(f->shown[0].icon, QMessageBox::Critical);
        QCOMPARE(f->shown[0].title,
                 QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
        QCOMPARE(f->shown[0].text, message +
                                       "\n\nPress OK to ignore and risk data corruption.\n"
                                       "Press Abort to kill the program.");
        QCOMPARE(f->shown[0].buttons, QMessageBox::Ok | QMessageBox::Abort);
        // An Abort is counted by the fixture rather than ending the process, so the checks after
        // it still run.
        QCOMPARE(f->aborts, abort ? 1 : 0);
        // The failed evaluation must leave the round open: same caption, nothing scored, no
        // solution offered and no verdict on the field.
        QCOMPARE(f->MainButton()->text(), QStringLiteral("Änwert"));
        QCOMPARE(f->window->State().iCorrect, 0);
        QVERIFY(f->Score(0).isEmpty());
        QVERIFY(!f->SolutionButton()->isEnabled());
        QVERIFY(!f->HasVerdict(field));
    }

    // Pictures made here rather than kept as files: bombs are small only as made.
    static QByteArray MadePicture(const QString& name) {
        using namespace vexorad::testing;
        // Even at 8 bytes a pixel plus a filter byte per row, a 31 x 31 picture holds 31 * (31 * 8
        // + 1) = 7,719 bytes, far below the 16 MiB asked for here.
        if (name == "made:image-data bomb") {
            return ImageDataBomb(16 * 1024 * 1024);
        }
        if (name == "made:text chunk") {
            return TextChunkPicture(8 * 1024 * 1024);
        }
        // At 8 bytes a pixel this is 200,000,000 bytes, at 4 only 100,000,000. The matching row
        // expects a refusal, so the size must be counted with the true depth.
        if (name == "made:16-bit 5000 x 5000") {
            return Sixteen5000Picture();
        }
        // Twenty chunks of 8 MiB come to 160 MiB if unpacked. The picture is still expected to
        // show, so text chunks must be passed over rather than inflated.
        if (name == "made:zTXt bombs") {
            return TextBombPicture(20, 8 * 1024 * 1024, false);
        }
        if (name == "made:iTXt bombs") {
            return TextBombPicture(20, 8 * 1024 * 1024, true);
        }
        if (name == "made:text claiming 2 GB") {
            return ClaimingTextChunkPicture();
        }
        // At 4 bytes a pixel this is 134,189,056 bytes, just under 128 MiB.
        if (name == "made:5792 x 5792") {
            return YellowPng(5792, 5792).Bytes();
        }
        // The image data is a mere 1000 zero bytes before compression, so the refusal has to come
        // from the stated size: 12000 * 12000 * 4 = 576,000,000 bytes. The test lifts Qt's limit
        // for names ending in "lifted", so that ending must stay.
        if (name == "made:12000 x 12000, Qt's limit lifted") {
            return TPng{12000, 12000, 8, 6, false, {}, Zlib(QByteArray(1000, '\0')), {}}.Bytes();
        }
        if (name == "made:oversized colour chunk") {
            // This chunk's content alone fills the whole allowance, so any further byte counted
            // goes past it.
            TPng png = YellowPng(31, 31);
            png.beforeData = Chunk("gAMA", QByteArray(kPngBytesLimit, '\0'));
            return png.Bytes();
        }
        // The largest size a PNG header may state, 2^31 - 1 each way. Four bytes a pixel make
        // nearly 2^64 bytes, more than a signed 64-bit number holds.
        if (name == "made:2147483647 x 2147483647") {
            return ClaimedSizePicture(0x7FFFFFFF, 0x7FFFFFFF);
        }
        if (name == "made:GIF") {
            return GifPicture();
        }
        // qFatal ends the process, so no return is needed here, and a mistyped row name stops the
        // run instead of testing an empty file.
        qFatal("no such picture %s", qPrintable(name));
    }

    void badPictureFiles_data() {
        // empty: a directory of that name; "fifo": a FIFO; "proc": a link to a file under /proc
        // that reports no size; "made:...": made by MadePicture
        QTest::addColumn<QString>("fixture");
        // Also decides which file is replaced: correct.png when true, false.png otherwise. A row's
        // message has to name that same file.
        QTest::addColumn<bool>("rightAnswers");
        QTest::addColumn<QString>("message");  // empty: the picture is shown
        const QString read = QStringLiteral("Unable to read picture \"%1\": %2");
        QTest::newRow("zero bytes")
            << "empty.png" << false << read.arg("false.png", "the file is empty.");
        QTest::newRow("truncated")
            << "truncated.png" << false
            << read.arg("false.png", "its IDAT chunk runs past the end of the file.");
        QTest::newRow("text") << "text.png" << true
                              << read.arg("correct.png", "it is no PNG picture.");
        // The limit in the message is worked out from the constant, so the expected text follows
        // when the limit changes.
        const auto tooMany = [&read](const char* size) {
            return read.arg("false.png", QStringLiteral("its %1 pixels exceed the limit of %2 MB.")
                                             .arg(QLatin1String(size))
                                             .arg(kDecodedPictureLimit / (1024 * 1024)));
        };
        QTest::newRow("huge claim") << "huge-claim.png" << false << tooMany("60000 x 60000");
        QTest::newRow("directory") << "" << true << "Unable to open file \"correct.png\".";
        QTest::newRow("fifo") << "fifo" << false << "Unable to open file \"false.png\".";
        QTest::newRow("large and valid") << "large-valid.png" << false << "";
        QTest::newRow("image-data bomb")
            << "made:image-data bomb" << false
            << read.arg("false.png", "its image data is more than a 31 x 31 picture can hold.");
        QTest::newRow("large text chunk, skipped unread") << "made:text chunk" << false << "";
        QTest::newRow("zTXt bombs, skipped unread") << "made:zTXt bombs" << false << "";
        QTest::newRow("iTXt bombs, skipped unread") << "made:iTXt bombs" << false << "";
        QTest::newRow("text chunk claiming 2 GB in a few bytes")
            << "made:text claiming 2 GB" << false
            << read.arg("false.png", "its tEXt chunk runs past the end of the file.");
        QTest::newRow("16-bit pixels count 8 bytes")
            << "made:16-bit 5000 x 5000" << false << tooMany("5000 x 5000");
        QTest::newRow("more pixels than any verdict needs")
            << "made:5792 x 5792" << false << tooMany("5792 x 5792");
        QTest::newRow("the game's limit holds when Qt's is lifted")
            << "made:12000 x 12000, Qt's limit lifted" << false << tooMany("12000 x 12000");
        QTest::newRow("a drawing chunk beyond the fixed bound of bytes read")
            << "made:oversized colour chunk" << false
            << read.arg("false.png", QStringLiteral("it holds more than %1 MB of picture data.")
                                         .arg(kPngBytesLimit / (1024 * 1024)));
        QTest::newRow("largest stated size, whose byte counts overflow")
            << "made:2147483647 x 2147483647" << false << tooMany("2147483647 x 2147483647");
        QTest::newRow("GIF named .png")
            << "made:GIF" << false << read.arg("false.png", "it is no PNG picture.");
        // Such a file states size 0 but has text to read, so it must be refused for its content
        // and not, like the first row, as empty.
        QTest::newRow("link into /proc")
            << "proc" << false << read.arg("false.png", "it is no PNG picture.");
    }

    void badPictureFiles() {
        QFETCH(QString, fixture);
        QFETCH(bool, rightAnswers);
        QFETCH(QString, message);
        const QString target = rightAnswers ? "correct.png" : "false.png";
        // The good picture has to go first: QFile::copy and QFile::link do not overwrite, and a
        // directory or FIFO cannot be made under a name in use.
        QVERIFY(QFile::remove(target));
        if (fixture.isEmpty()) {
            QVERIFY(QDir().mkdir(target));
        } else if (fixture == "fifo") {
            QCOMPARE(::mkfifo(qPrintable(target), 0600), 0);  // opening it would wait for a writer
        } else if (fixture == "proc") {
            QVERIFY(QFile::link(QStringLiteral("/proc/self/status"), target));
        } else if (fixture.startsWith("made:")) {
            // The file is closed at the end of this branch, so all its bytes are written before
            // the game reads it.
            QFile made(target);
            QVERIFY(made.open(QIODevice::WriteOnly));
            QVERIFY(made.write(MadePicture(fixture)) > 0);
        } else {
            QVERIFY(QFile::copy(QStringLiteral(VEXORAD_TESTS_DIR "/pictures/") + fixture, target));
        }
        // As QT_IMAGEIO_MAXALLOC=0 does.
        const int qtLimit = QImageReader::allocationLimit();
        // The limit is shared by the whole process, so it is restored on every way out; otherwise
        // the rows after this one would run without it.
        const auto restore = qScopeGuard([qtLimit] { QImageReader::setAllocationLimit(qtLimit); });
        if (fixture.endsWith("lifted")) {
            // Zero means no limit in Qt, which leaves the game's own check as the only one that
            // can refuse the picture.
            QImageReader::setAllocationLimit(0);
        }
        f->window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f->window.get()));
        f->Press();
        if (rightAnswers) {
            // Typed after the first press, because the answers belong to the round that press
            // starts. Left empty, the fields are wrong and false.png is needed instead.
            f->TypeRightAnswers();
        }
        f->Press();

        if (message.isEmpty()) {
            QVERIFY(f->shown.empty());
            QCOMPARE(f->MainButton()->text(), QStringLiteral("Weider"));
            auto* picture = f->Find<QLabel>(QStringLiteral("imEval0"));
            // Only the part shown is kept, whatever the picture's size.
            QVERIFY(picture->pixmap().width() <= 31 && picture->pixmap().height() <= 31);
            QCOMPARE(picture->size(), QSize(31, 31));
            const QImage shown = picture->grab().toImage();
            // Pixels run from 0 to 30, so 15 is the exact centre; yellow there shows that the
            // picture itself was drawn.
            QCOMPARE(shown.pixelColor(15, 15), QColor(255, 255, 0));  // the middle, not the frame
            return;
        }
        QCOMPARE(f->shown.size(), std::size_t{1});
        // Only the first line is compared, as the box adds its advice on OK and Abort below it.
        QCOMPARE(f->shown[0].text.section(u'\n', 0, 0), message);
        QCOMPARE(f->MainButton()->text(), QStringLiteral("Änwert"));
        QCOMPARE(f->window->State().iCorrect, 0);
        QVERIFY(f->Score(0).isEmpty());
        QVERIFY(!f->SolutionButton()->isEnabled());
        QVERIFY(!f->HasVerdict(3));
    }
};

// Supplies main(), which runs the private slots as tests. The .moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(WindowDialogsTest)
#include "window_dialogs_test.moc"
