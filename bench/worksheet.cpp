// vexorad-worksheet-bench: the time to write a worksheet of 24 riddles with its key as PDF, with
// the game's own drawing code. Target: under 150 ms.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "gui/worksheet/worksheet.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    QTemporaryDir folder;
    TWorksheetOptions options;
    options.level = 4;
    options.count = kMaxWorksheetRiddles;
    std::vector<double> ms;
    for (int run = 0; run < 15; ++run) {
        options.seed = 1000 + run;
        QElapsedTimer timer;
        timer.start();
        if (!WriteWorksheetPdf(
                 QFile::encodeName(folder.filePath(QStringLiteral("sheet.pdf"))).toStdString(),
                 options)
                 .isEmpty()) {
            std::puts("the sheet could not be written");
            return 1;
        }
        ms.push_back(timer.nsecsElapsed() / 1e6);
    }
    const double first = ms.front();
    std::sort(ms.begin(), ms.end());
    std::printf(
        "worksheet of %d riddles with key, %d pages: first %.1f ms, median %.1f ms, "
        "max %.1f ms%s\n",
        options.count, WorksheetPageCount(options), first, ms[ms.size() / 2], ms.back(),
        ms[ms.size() / 2] < 150 ? "" : "   (over the 150 ms target)");
    return 0;
}
