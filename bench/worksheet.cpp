// vexorad-worksheet-bench: the time to write a worksheet of 24 riddles with its key as PDF, with
// the game's own drawing code, in colour and in black and white (whose fill patterns add many
// small vectors), and with the working under the key, and its size; and how fast sheet codes are
// written and read. Target: under 150 ms a sheet.
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "gui/worksheet/worksheet.h"
#include "riddle/sheet_code.h"

namespace {

bool Measure(const char* name, TWorksheetOptions options, const QString& path) {
    std::vector<double> ms;
    for (int run = 0; run < 15; ++run) {
        options.seed = 1000 + run;
        QElapsedTimer timer;
        timer.start();
        if (!WriteWorksheetPdf(QFile::encodeName(path).toStdString(), options).isEmpty()) {
            std::puts("the sheet could not be written");
            return false;
        }
        ms.push_back(timer.nsecsElapsed() / 1e6);
    }
    const double first = ms.front();
    std::sort(ms.begin(), ms.end());
    std::printf(
        "worksheet of %d riddles with key, %s, %d a page, %d pages, %.0f KiB: first %.1f ms, "
        "median %.1f ms, max %.1f ms%s\n",
        options.count, name, options.perPage, WorksheetPageCount(options),
        QFileInfo(path).size() / 1024.0, first, ms[ms.size() / 2], ms.back(),
        ms[ms.size() / 2] < 150 ? "" : "   (over the 150 ms target)");
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sheet.pdf"));
    TWorksheetOptions options;
    options.level = 4;
    options.count = kMaxWorksheetRiddles;
    if (!Measure("colour", options, path)) {
        return 1;
    }
    options.working = true;
    if (!Measure("colour, with the working under the key", options, path)) {
        return 1;
    }
    options.working = false;
    options.perPage = kMostRiddlesPerPage;
    if (!Measure("colour", options, path)) {
        return 1;
    }
    options.perPage = kDefaultRiddlesPerPage;
    options.shapes = false;
    options.grey = true;
    if (!Measure("grey, patterns only", options, path)) {
        return 1;
    }

    constexpr int kCodes = 200000;
    QElapsedTimer timer;
    timer.start();
    int read = 0;
    for (int i = 0; i < kCodes; ++i) {
        options.seed = std::uint32_t(i) * 2654435761u;
        read += riddle::ReadSheetCode(riddle::SheetCode(options)).options.seed == options.seed;
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    std::printf("sheet codes written and read back: %.2f M a second (%d of %d the same)\n",
                kCodes / seconds / 1e6, read, kCodes);
    return read == kCodes ? 0 : 1;
}
