// vexorad-worksheet: writes a worksheet of riddles, with its answer key, as a PDF file, without a
// display. It draws with the game's own code on Qt's offscreen platform.
#include <QGuiApplication>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "command_line.h"
#include "gui/i18n/languages.h"
#include "gui/worksheet/worksheet.h"
#include "riddle/levels.h"
#include "riddle/sheet_code.h"
#include "worksheet_arguments.h"

namespace {

constexpr const char* kUsage =
    "usage: vexorad-worksheet --level L --count N [--seed S] [--per-page P] [--no-shapes]\n"
    "                         [--no-colors] [--grey] [--no-key | --working] [--lang CODE]\n"
    "                         [--title TEXT] [--instruction TEXT] [--large-boxes]\n"
    "                         --output FILE.pdf\n"
    "       vexorad-worksheet --code CODE [--lang CODE] [--title TEXT] [--instruction TEXT]\n"
    "                         [--large-boxes] --output FILE.pdf\n"
    "       vexorad-worksheet --help | --version\n"
    "Writes N riddles (1 to %d) of level L (%d to %d) as a PDF worksheet, P to a page (%d to %d,\n"
    "%d unless given), with an answer key at the end unless --no-key is given. The same seed S\n"
    "(0 to 4294967295) gives the same sheet, whose riddles are those vexorad-riddles prints for\n"
    "it; without one, a seed is drawn and printed on every page. --no-shapes and --no-colors may\n"
    "not both be given. --grey gives each colour a fill pattern too, for printers without\n"
    "colour. --working writes each riddle's working, step by step, under its line in the key.\n"
    "The sheet is in Luxembourgish, or with --lang CODE in that language: %s.\n"
    "--title puts a title of your own (up to %d characters) in place of the headline,\n"
    "--instruction adds your own (up to %d characters) after the sheet's, and --large-boxes\n"
    "gives boxes of 20 x 16 mm, not 16 x 12, for the youngest (at most 5 riddles a page).\n"
    "Every page shows the sheet's code; --code makes that sheet again.\n";

void PrintUsage(std::FILE* out) {
    std::fprintf(out, kUsage, kMaxWorksheetRiddles, riddle::kFirstLevel, riddle::kLastLevel,
                 kFewestRiddlesPerPage, kMostRiddlesPerPage, kDefaultRiddlesPerPage,
                 qPrintable(LanguageCodesText()), kMaxSheetTitle, kMaxSheetInstruction);
}

}  // namespace

int main(int argc, char** argv) {
    // --help, --version and bad arguments are answered before any platform starts.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    TWorksheetOptions options;
    TSheetLook look;
    QString output;
    QString language;
    if (const auto status =
            AnswerParse(ParseWorksheetArguments(arguments, options, look, output, language),
                        "vexorad-worksheet", PrintUsage)) {
        return *status;
    }
    const std::string path = OutputBytes(argc, argv);
    // No display is needed, whatever QT_QPA_PLATFORM names (xcb over ssh or from cron would
    // abort): the sheet is always drawn off screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    SwitchLanguage(language);
    // Nothing on the command line says how the sheet will be printed.
    if (!options.shapes && !options.grey) {
        std::fprintf(stderr,
                     "vexorad-worksheet: warning: without --grey the symbols differ only by "
                     "colour; print in colour\n");
    }
    const QString error = WriteWorksheetPdf(path, options, look);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "vexorad-worksheet: cannot write %s: %s\n", path.c_str(),
                     qPrintable(error));
        return EXIT_FAILURE;
    }
    const int pages = WorksheetPageCount(options, look);
    const bool said =
        std::printf("%s: %d %s, %d %s, code %s\n", path.c_str(), options.count,
                    options.count == 1 ? "riddle" : "riddles", pages, pages == 1 ? "page" : "pages",
                    riddle::SheetCode(options).c_str()) > 0;
    // A summary that cannot be written is a failure too: a script reads it.
    if (!said || std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "vexorad-worksheet: cannot write the summary: %s\n",
                     std::strerror(errno));
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
