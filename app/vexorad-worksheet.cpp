// vexorad-worksheet: writes a worksheet of riddles, with its answer key, as a PDF file, without a
// display. It draws with the game's own code on Qt's offscreen platform.
#include <QCommandLineParser>
#include <QGuiApplication>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "command_line.h"
#include "gui/i18n/languages.h"
#include "gui/worksheet/sheet_code.h"
#include "gui/worksheet/worksheet.h"
#include "riddle/levels.h"
#include "riddle/random_source.h"

namespace {

constexpr const char* kUsage =
    "usage: vexorad-worksheet --level L --count N [--seed S] [--per-page P] [--no-shapes]\n"
    "                         [--no-colors] [--grey] [--no-key] [--lang CODE] --output FILE.pdf\n"
    "       vexorad-worksheet --code CODE [--lang CODE] --output FILE.pdf\n"
    "       vexorad-worksheet --help | --version\n"
    "Writes N riddles (1 to %d) of level L (%d to %d) as a PDF worksheet, P to a page (%d to %d,\n"
    "%d unless given), with an answer key at the end unless --no-key is given. The same seed S\n"
    "(0 to 4294967295) gives the same sheet, whose riddles are those vexorad-riddles prints for\n"
    "it; without one, a seed is drawn and printed on every page. --no-shapes and --no-colors may\n"
    "not both be given. --grey gives each colour a fill pattern too, for printers without\n"
    "colour. The sheet is in Luxembourgish, or with --lang CODE in that language: %s.\n"
    "Every page shows the sheet's code; --code makes that sheet again.\n";

void PrintUsage(std::FILE* out) {
    std::fprintf(out, kUsage, kMaxWorksheetRiddles, riddle::kFirstLevel, riddle::kLastLevel,
                 kFewestRiddlesPerPage, kMostRiddlesPerPage, kDefaultRiddlesPerPage,
                 qPrintable(LanguageCodesText()));
}

std::optional<long long> Number(const QString& text, long long min, long long max) {
    return ParseNumber(text.toStdString(), min, max);
}

// The file name given with --output, as the bytes given: a name that is not valid UTF-8 is
// written to as it is, not turned into another. The last one counts, as for the parser.
std::string OutputBytes(int argc, char** argv) {
    std::string output;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument == "--") {
            break;
        }
        if (argument == "--output" && i + 1 < argc) {
            output = argv[++i];
        } else if (argument.substr(0, 9) == "--output=") {
            output = argument.substr(9);
        }
    }
    return output;
}

// Why a code was refused, for a teacher who typed it.
std::string CodeProblem(const TSheetCodeReading& reading) {
    switch (reading.problem) {
        case TSheetCodeProblem::Form:
            return "a sheet code looks like V1-XXXX-XXXX-XXXX";
        case TSheetCodeProblem::Version:
            return "it is a code of version " + std::to_string(reading.version) +
                   ", and this vexorad-worksheet reads version " +
                   std::to_string(kSheetCodeVersion) + " only";
        case TSheetCodeProblem::Character:
            return "\"" + QString(reading.character.toUpper()).toStdString() +
                   "\" is in no sheet code (they have no 0, O, 1, I or L)";
        case TSheetCodeProblem::Mistyped:
            return "a character is mistyped (the check character does not match)";
        case TSheetCodeProblem::Settings:
        case TSheetCodeProblem::None:
            break;
    }
    return "it names no sheet that this vexorad-worksheet makes";
}

TParse Parse(const QStringList& arguments, TWorksheetOptions& options, QString& output,
             QString& language) {
    QCommandLineParser parser;
    const QCommandLineOption level(QStringLiteral("level"), {}, QStringLiteral("L"));
    const QCommandLineOption count(QStringLiteral("count"), {}, QStringLiteral("N"));
    const QCommandLineOption seed(QStringLiteral("seed"), {}, QStringLiteral("S"));
    const QCommandLineOption perPage(QStringLiteral("per-page"), {}, QStringLiteral("P"));
    const QCommandLineOption grey(QStringLiteral("grey"));
    const QCommandLineOption out(QStringLiteral("output"), {}, QStringLiteral("FILE"));
    const QCommandLineOption noShapes(QStringLiteral("no-shapes"));
    const QCommandLineOption noColors(QStringLiteral("no-colors"));
    const QCommandLineOption noKey(QStringLiteral("no-key"));
    const QCommandLineOption lang(QStringLiteral("lang"), {}, QStringLiteral("CODE"));
    const QCommandLineOption sheetCode(QStringLiteral("code"), {}, QStringLiteral("CODE"));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOptions({level, count, seed, perPage, out, noShapes, noColors, noKey, grey, lang,
                       sheetCode, help, version});
    if (!parser.parse(arguments)) {
        return TParse::Bad;
    }
    if (parser.isSet(help)) {
        return TParse::Help;
    }
    if (parser.isSet(version)) {
        return TParse::Version;
    }
    const auto levelValue = Number(parser.value(level), riddle::kFirstLevel, riddle::kLastLevel);
    const auto countValue = Number(parser.value(count), 1, kMaxWorksheetRiddles);
    const auto seedValue = parser.isSet(seed) ? Number(parser.value(seed), 0, 0xFFFFFFFFLL)
                                              : std::optional<long long>(riddle::TickCountSeed());
    const auto perPageValue =
        parser.isSet(perPage)
            ? Number(parser.value(perPage), kFewestRiddlesPerPage, kMostRiddlesPerPage)
            : std::optional<long long>(kDefaultRiddlesPerPage);
    options.grey = parser.isSet(grey);
    options.shapes = !parser.isSet(noShapes);
    options.colors = !parser.isSet(noColors);
    options.key = !parser.isSet(noKey);
    output = parser.value(out);
    language = parser.isSet(lang) ? parser.value(lang) : QString::fromLatin1(kSourceLanguage);
    if (!IsLanguage(language)) {
        std::fprintf(stderr, "vexorad-worksheet: no language \"%s\"; there are %s\n",
                     qPrintable(language), qPrintable(LanguageCodes().join(QStringLiteral(", "))));
        return TParse::Bad;
    }
    if (parser.isSet(sheetCode)) {
        // The code is the whole sheet: nothing may add to it or take from it.
        for (const auto* option :
             {&level, &count, &seed, &perPage, &noShapes, &noColors, &noKey, &grey}) {
            if (parser.isSet(*option)) {
                return TParse::Bad;
            }
        }
        if (output.isEmpty() || !parser.positionalArguments().isEmpty()) {
            return TParse::Bad;
        }
        const TSheetCodeReading reading = ReadSheetCode(parser.value(sheetCode));
        if (reading.problem != TSheetCodeProblem::None) {
            std::fprintf(stderr, "vexorad-worksheet: cannot read the code \"%s\": %s\n",
                         qPrintable(parser.value(sheetCode)), CodeProblem(reading).c_str());
            return TParse::Bad;
        }
        options = reading.options;
        return TParse::Run;
    }
    if (!levelValue || !countValue || !seedValue || !perPageValue || output.isEmpty() ||
        !parser.positionalArguments().isEmpty() || (!options.shapes && !options.colors)) {
        return TParse::Bad;
    }
    options.level = int(*levelValue);
    options.count = int(*countValue);
    options.seed = std::uint32_t(*seedValue);
    options.perPage = int(*perPageValue);
    return TParse::Run;
}

}  // namespace

int main(int argc, char** argv) {
    // --help, --version and bad arguments are answered before any platform starts.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    TWorksheetOptions options;
    QString output;
    QString language;
    if (const auto status = AnswerParse(Parse(arguments, options, output, language),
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
    const QString error = WriteWorksheetPdf(path, options);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "vexorad-worksheet: cannot write %s: %s\n", path.c_str(),
                     qPrintable(error));
        return EXIT_FAILURE;
    }
    const int pages = WorksheetPageCount(options);
    const bool said =
        std::printf("%s: %d %s, %d %s, code %s\n", path.c_str(), options.count,
                    options.count == 1 ? "riddle" : "riddles", pages, pages == 1 ? "page" : "pages",
                    qPrintable(SheetCode(options))) > 0;
    // A summary that cannot be written is a failure too: a script reads it.
    if (!said || std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "vexorad-worksheet: cannot write the summary: %s\n",
                     std::strerror(errno));
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
