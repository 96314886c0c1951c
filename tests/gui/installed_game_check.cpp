// vexorad-installed-check: copied beside an installed game and started from an empty folder, it
// plays one riddle in the real window (one answer right, three wrong) and checks the verdicts.
// "pictures": both pictures must show, with no error; "error": the pictures are gone, and the
// error box must say so exactly as the game always has. "pupils": the pupils' module loads from
// the install tree after the first frame, as the game loads the modules that join its window,
// adds its menu item and records the riddle; "no-pupils": with the module missing, broken or no
// plugin of the game's, the game plays as "pictures". "print": a worksheet is printed, to a PDF
// file, through the installed printing module. "speech": the installed speech module loads and
// answers for its engines.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <cstdio>

#include "answer_dialogs.h"
#include "gui/base/module_finder.h"
#include "gui/speech/speech_module.h"
#include "gui/window/game_modules.h"
#include "gui/window/raetsel.h"
#include "gui/worksheet/worksheet_dialog.h"
#include "support/play_fixture.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    TfRaetsel window;
    QStringList boxes;
    window.MessageBoxes().SetExec([&](QMessageBox& box) {
        boxes << box.text();
        return int(QMessageBox::Ok);
    });
    window.ErrorHandler().SetAbort([] {});
    // "no-pupils": the module is missing or broken; the game must play on as ever.
    const bool broken = mode == QLatin1String("no-pupils");
    if (mode == QLatin1String("pupils") || broken) {
        LoadModulesAfterFirstFrame(window, window.Host());
    }
    window.show();
    if (mode == QLatin1String("pupils") || broken) {
        QElapsedTimer waited;
        waited.start();
        // A broken module is given a second to show what it would do.
        while (!window.findChild<QObject*>(QStringLiteral("pupilsDesk")) &&
               waited.elapsed() < (broken ? 1000 : 20000)) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        // The desk opens its file once the window has painted again.
        for (int i = 0; i < 20; ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
    }
    auto* main = window.findChild<QPushButton*>(QStringLiteral("btQuestion"));
    main->click();
    const int digit = vexorad::testing::RightAnswers(window.State())[0];
    window.findChild<QLineEdit*>(QStringLiteral("edAnswer0"))->setText(QString::number(digit));
    main->click();

    const auto verdict = [&](int i) {
        return window.findChild<QLabel*>(QStringLiteral("imEval%1").arg(i));
    };
    bool ok = false;
    if (mode == QLatin1String("print")) {
        const QString path = QStringLiteral("printed.pdf");
        AnswerDialogs<TWorksheetDialog>(window, [&](TWorksheetDialog& dialog) {
            dialog.askPrinter = [&](QPrinter& printer) {
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(path);
                return true;
            };
            dialog.findChild<QPushButton*>(QStringLiteral("btPrint"))->click();
        });
        window.findChild<QAction*>(QStringLiteral("mGameWorksheet"))->trigger();
        QFile pdf(path);
        ok = pdf.open(QIODevice::ReadOnly) && pdf.read(5) == "%PDF-" && boxes.isEmpty();
    } else if (mode == QLatin1String("speech")) {
        // Asking makes no engine, so this needs no speech-dispatcher.
        ISpeechModule* speech = LoadModule<ISpeechModule>("vexorad-speech");
        ok = speech && !speech->Installed(QStringLiteral("no-such-engine")) && boxes.isEmpty();
    } else if (mode == QLatin1String("pictures") || broken) {
        ok = boxes.isEmpty() && !window.findChild<QObject*>(QStringLiteral("pupilsDesk")) &&
             !window.findChild<QAction*>(QStringLiteral("mSettingsPlayer")) &&
             window.State().iAsked == 1 && !verdict(0)->pixmap().isNull() &&
             !verdict(1)->pixmap().isNull() &&
             verdict(0)->accessibleName() == QLatin1String("Richteg") &&
             verdict(1)->accessibleName() == QLatin1String("Falsch");
    } else if (mode == QLatin1String("pupils")) {
        ok = boxes.isEmpty() && window.findChild<QObject*>(QStringLiteral("pupilsDesk")) &&
             window.findChild<QAction*>(QStringLiteral("mSettingsPlayer"));
    } else if (mode == QLatin1String("error")) {
        ok = boxes.size() == 1 &&
             boxes[0].startsWith(QStringLiteral("Unable to open file \"correct.png\".\n\n"));
    }
    std::printf("%s: %s; boxes: %s\n", qPrintable(mode), ok ? "as expected" : "NOT as expected",
                qPrintable(boxes.join(QStringLiteral(" | "))));
    return ok ? 0 : 1;
}
