// Reading vexorad-worksheet's command line.
#include "worksheet_arguments.h"

#include <QCommandLineParser>
#include <algorithm>
#include <cstdio>
#include <string_view>

#include "command_line.h"
#include "gui/i18n/languages.h"
#include "riddle/levels.h"
#include "riddle/random_source.h"
#include "riddle/sheet_code.h"

namespace {

// Reads the worksheet's arguments in either of two forms: settings given one by one, or a sheet
// code that stands for all of them. ParseWorksheetArguments lets Qt split the words, answers help
// and version, reads the look and the language that both forms share, and then checks the form in
// use. Its outputs may be partly filled when it returns Bad, so they count only after Run.
// OutputBytes goes through the raw argv separately for the file name, and has to agree with Qt on
// which words are values.
std::optional<long long> Number(const QString& text, long long min, long long max) {
    return ParseNumber(text.toStdString(), min, max);
}

// Why a code was refused, for a teacher who typed it.
std::string CodeProblem(const riddle::TSheetCodeReading& reading) {
    using riddle::TSheetCodeProblem;
    switch (reading.problem) {
        case TSheetCodeProblem::Form:
            return "a sheet code looks like V1-XXXX-XXXX-XXXX";
        case TSheetCodeProblem::Version:
            return "it is a code of version " + std::to_string(reading.version) +
                   ", and this vexorad-worksheet reads version " +
                   std::to_string(riddle::kSheetCodeVersion) + " only";
        case TSheetCodeProblem::Character:
            // In capitals, as the code is read; the codec leaves other letters as typed.
            return "\"" + QString::fromUcs4(&reading.character, 1).toUpper().toStdString() +
                   "\" is in no sheet code (they have no 0, O, 1, I or L)";
        case TSheetCodeProblem::Mistyped:
            return "a character is mistyped (the check character does not match)";
        // These two share the general sentence below. The caller asks only when there is a
        // problem, so None is here to complete the switch.
        case TSheetCodeProblem::Settings:
        case TSheetCodeProblem::None:
            break;
    }
    return "it names no sheet that this vexorad-worksheet makes";
}

// A teacher's text for the sheet, on one line; nothing when it is longer than `most`.
std::optional<QString> SheetText(const QString& text, int most) {
    // simplified() trims the ends and turns each run of white space, line breaks included, into
    // one space, so the length is measured afterwards: "  Unit   1 " counts as 6. The size is in
    // UTF-16 units, so most emoji count as two or more.
    const QString line = text.simplified();
    return line.size() <= most ? std::optional<QString>(line) : std::nullopt;
}

}  // namespace

// The look is read and then dropped, so a title that is too long is still refused here.
TParse ParseWorksheetArguments(const QStringList& arguments, TWorksheetOptions& options,
                               QString& output, QString& language) {
    TSheetLook look;
    return ParseWorksheetArguments(arguments, options, look, output, language);
}

TParse ParseWorksheetArguments(const QStringList& arguments, TWorksheetOptions& options,
                               TSheetLook& look, QString& output, QString& language) {
    QCommandLineParser parser;
    // An option with a value name, such as "L", takes a value; one without is a plain flag. The
    // descriptions stay empty because the usage text is printed elsewhere.
    const QCommandLineOption level(QStringLiteral("level"), {}, QStringLiteral("L"));
    const QCommandLineOption count(QStringLiteral("count"), {}, QStringLiteral("N"));
    const QCommandLineOption seed(QStringLiteral("seed"), {}, QStringLiteral("S"));
    const QCommandLineOption perPage(QStringLiteral("per-page"), {}, QStringLiteral("P"));
    const QCommandLineOption grey(QStringLiteral("grey"));
    const QCommandLineOption out(QStringLiteral("output"), {}, QStringLiteral("FILE"));
    const QCommandLineOption noShapes(QStringLiteral("no-shapes"));
    const QCommandLineOption noColors(QStringLiteral("no-colors"));
    const QCommandLineOption noKey(QStringLiteral("no-key"));
    const QCommandLineOption working(QStringLiteral("working"));
    const QCommandLineOption lang(QStringLiteral("lang"), {}, QStringLiteral("CODE"));
    const QCommandLineOption sheetCode(QStringLiteral("code"), {}, QStringLiteral("CODE"));
    const QCommandLineOption title(QStringLiteral("title"), {}, QStringLiteral("TEXT"));
    const QCommandLineOption instruction(QStringLiteral("instruction"), {}, QStringLiteral("TEXT"));
    const QCommandLineOption largeBoxes(QStringLiteral("large-boxes"));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOptions({level, count, seed, perPage, out, noShapes, noColors, noKey, working, grey,
                       lang, sheetCode, title, instruction, largeBoxes, help, version});
    // parse() only reports an unknown option or a missing value, where process() would print its
    // own message and end the program.
    if (!parser.parse(arguments)) {
        return TParse::Bad;
    }
    if (parser.isSet(help)) {
        return TParse::Help;
    }
    if (parser.isSet(version)) {
        return TParse::Version;
    }
    // An option that was not given reads as empty text and yields no number. That is not refused
    // yet, since a sheet code comes without level and count.
    const auto levelValue = Number(parser.value(level), riddle::kFirstLevel, riddle::kLastLevel);
    const auto countValue = Number(parser.value(count), 1, kMaxWorksheetRiddles);
    // isSet tells a missing seed from a bad one: without --seed the clock supplies it, but `--seed
    // x` stays empty and is refused below, not quietly replaced.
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
    options.working = parser.isSet(working);
    output = parser.value(out);
    // How the sheet looks, with a code as without: its riddles stay the same.
    const std::optional<QString> titleText = SheetText(parser.value(title), kMaxSheetTitle);
    const std::optional<QString> instructionText =
        SheetText(parser.value(instruction), kMaxSheetInstruction);
    // A title or instruction not given is empty text and passes; only one over its limit leads
    // here.
    if (!titleText || !instructionText) {
        return TParse::Bad;
    }
    look.title = *titleText;
    look.instruction = *instructionText;
    look.largeBoxes = parser.isSet(largeBoxes);
    language = parser.isSet(lang) ? parser.value(lang) : QString::fromLatin1(kSourceLanguage);
    if (!IsLanguage(language)) {
        std::fprintf(stderr, "vexorad-worksheet: no language \"%s\"; there are %s\n",
                     qPrintable(language), qPrintable(LanguageCodes().join(QStringLiteral(", "))));
        return TParse::Bad;
    }
    if (parser.isSet(sheetCode)) {
        // The code is the whole sheet: nothing may add to it or take from it.
        for (const auto* option :
             {&level, &count, &seed, &perPage, &noShapes, &noColors, &noKey, &working, &grey}) {
            if (parser.isSet(*option)) {
                return TParse::Bad;
            }
        }
        // Tested here as well as further down, because this branch returns before it reaches the
        // other checks.
        if (output.isEmpty() || !parser.positionalArguments().isEmpty()) {
            return TParse::Bad;
        }
        const riddle::TSheetCodeReading reading =
            riddle::ReadSheetCode(parser.value(sheetCode).toStdString());
        if (reading.problem != riddle::TSheetCodeProblem::None) {
            std::fprintf(stderr, "vexorad-worksheet: cannot read the code \"%s\": %s\n",
                         qPrintable(parser.value(sheetCode)), CodeProblem(reading).c_str());
            return TParse::Bad;
        }
        // Replaces everything set in `options` above, so the code alone decides the riddles. The
        // look, the output and the language are held apart and survive.
        options = reading.options;
        return TParse::Run;
    }
    // With neither shapes nor colours the symbols could not be told apart, and the working is
    // written in the answer key, so it cannot go without one.
    if (!levelValue || !countValue || !seedValue || !perPageValue || output.isEmpty() ||
        !parser.positionalArguments().isEmpty() || (!options.shapes && !options.colors) ||
        (options.working && !options.key)) {
        return TParse::Bad;
    }
    // Number has already held each value to its range, so none is cut short here; the largest
    // seed, 4294967295, just fills 32 bits.
    options.level = int(*levelValue);
    options.count = int(*countValue);
    options.seed = std::uint32_t(*seedValue);
    options.perPage = int(*perPageValue);
    return TParse::Run;
}

std::string OutputBytes(int argc, char** argv) {
    // The parser takes the argument after an option with a value as that value, whatever it
    // looks like: "--lang --output" names a language.
    static constexpr std::string_view kWithValue[] = {
        "--level", "--count", "--seed", "--per-page", "--lang", "--code", "--title", "--instruction"};
    std::string output;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        // What follows a bare "--" is no option to the parser either, so an --output after it does
        // not count.
        if (argument == "--") {
            break;
        }
        // The next word is the name even if it starts with a dash, and stepping over it keeps it
        // from being read as an option.
        if (argument == "--output" && i + 1 < argc) {
            output = argv[++i];
        } else if (argument.substr(0, 9) == "--output=") {
            // "--output=" has 9 characters, and all that follows is the name: `--output=a=b.pdf`
            // gives "a=b.pdf".
            output = argument.substr(9);
        } else if (std::find(std::begin(kWithValue), std::end(kWithValue), argument) !=
                   std::end(kWithValue)) {
            // Passes over the option's value. In `--title --output --output a.pdf` the first
            // --output is the title, and the file is a.pdf. A new option that takes a value must
            // join kWithValue, or its value could be mistaken for --output.
            ++i;
        }
    }
    return output;
}
