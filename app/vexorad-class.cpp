// vexorad-class: the class book for school IT, without a display: export this computer's class
// file, import a folder of them, write the report as CSV or PDF. It runs on the class book's data
// alone, without Qt Widgets; the PDF alone is drawn by a module (IReportPdfModule), loaded when
// asked for.
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "command_line.h"
#include "gui/base/module_finder.h"
#include "gui/base/module_names.h"
#include "gui/classbook/class_file.h"
#include "gui/classbook/class_report.h"
#include "gui/classbook/record_store.h"
#include "gui/i18n/languages.h"
#include "gui/pupils/report_pdf_module.h"

namespace {

// A printf format, not plain text: its one %s is filled in by PrintUsage, so a literal percent
// sign added here has to be written as %%.
constexpr const char* kUsage =
    "usage: vexorad-class export FILE\n"
    "       vexorad-class import DIR\n"
    "       vexorad-class report --csv FILE [--separator comma|semicolon] [--lang CODE]\n"
    "       vexorad-class report --pdf FILE [--lang CODE]\n"
    "       vexorad-class --help | --version\n"
    "export writes every pupil and record of this computer's class book into one class file.\n"
    "import merges every *.vexorad-class file in DIR by record id, in one transaction; a file\n"
    "imported twice counts once, and a file that fails a check adds nothing. A folder whose\n"
    "class files hold over 512 MiB or 1,000,000 records together is refused whole.\n"
    "report writes the class report as CSV (RFC 4180, UTF-8) or as PDF, in Luxembourgish or\n"
    "with --lang CODE in that language (%s). The CSV parts its fields as a\n"
    "spreadsheet in the report's language expects (a semicolon where the decimal separator is\n"
    "a comma, as in Luxembourgish), or as --separator says.\n"
    "The class book is the game's: records.sqlite in its data folder\n"
    "(~/.local/share/vexorad on Linux). Status: 0 done, 1 failed, 2 bad arguments.\n";

void PrintUsage(std::FILE* out) {
    std::fprintf(out, kUsage, qPrintable(LanguageCodesText()));
}

// What Parse fills in and main carries out. main starts it as TCommand{}, which makes kind Export,
// so kind means something only once Parse has returned Run.
struct TCommand {
    enum { Export, Import, Csv, Pdf } kind;
    // The file to write, or for Import the folder to read. While ParseReport runs, empty means
    // that no --csv or --pdf has been accepted yet.
    QString path;
    // Read for the CSV alone; Language stands for no --separator given.
    TCsvSeparator separator = TCsvSeparator::Language;
    QString language;  // the report's; empty for the game's own
};

// Matches the exact lower-case names only. Nothing comes back for other text, which makes
// ParseReport refuse the option.
std::optional<TCsvSeparator> SeparatorOf(const QString& name) {
    if (name == QLatin1String("comma")) {
        return TCsvSeparator::Comma;
    }
    if (name == QLatin1String("semicolon")) {
        return TCsvSeparator::Semicolon;
    }
    return std::nullopt;
}

// report --csv FILE | --pdf FILE, then --separator (for the CSV) and --lang, each at most once.
TParse ParseReport(const QStringList& args, TCommand& command) {
    // The program's name and "report" are followed by pairs of option and value, so a whole line
    // has an even count: "report --csv a.csv --separator comma" gives 6. An odd count means that
    // an option lacks its value.
    if (args.size() % 2 != 0) {
        return TParse::Bad;
    }
    bool separated = false;
    for (qsizetype i = 2; i + 1 < args.size(); i += 2) {
        const QString& option = args[i];
        const QString& value = args[i + 1];
        const bool output = option == QLatin1String("--csv") || option == QLatin1String("--pdf");
        // The output option is taken only as the first pair. A second one, or one after --lang,
        // matches no branch and ends as Bad, so kind and path are set once at most.
        if (output && i == 2 && !value.isEmpty()) {
            command.kind = option == QLatin1String("--csv") ? TCommand::Csv : TCommand::Pdf;
            command.path = value;
        } else if (option == QLatin1String("--separator") && !separated && SeparatorOf(value)) {
            // Remembered apart from the value, as it serves twice: to refuse a second --separator,
            // and after the loop to refuse one given with --pdf.
            separated = true;
            command.separator = *SeparatorOf(value);
        } else if (option == QLatin1String("--lang") && command.language.isEmpty() &&
                   IsLanguage(value)) {
            command.language = value;
        } else {
            return TParse::Bad;
        }
    }
    // The path is still empty when the only pairs were others, as in "report --lang CODE".
    return command.path.isEmpty() || (separated && command.kind != TCommand::Csv) ? TParse::Bad
                                                                                  : TParse::Run;
}

// Counts are exact except for report, so a stray extra argument is Bad rather than ignored. After
// Bad, the command may be partly filled by ParseReport and must not be used.
TParse Parse(const QStringList& args, TCommand& command) {
    if (args.size() == 2 &&
        (args[1] == QLatin1String("--help") || args[1] == QLatin1String("-h"))) {
        return TParse::Help;
    }
    if (args.size() == 2 && args[1] == QLatin1String("--version")) {
        return TParse::Version;
    }
    if (args.size() == 3 && args[1] == QLatin1String("export") && !args[2].isEmpty()) {
        command.kind = TCommand::Export;
        command.path = args[2];
        return TParse::Run;
    }
    if (args.size() == 3 && args[1] == QLatin1String("import") && !args[2].isEmpty()) {
        command.kind = TCommand::Import;
        command.path = args[2];
        return TParse::Run;
    }
    if (args.size() >= 4 && args[1] == QLatin1String("report")) {
        return ParseReport(args, command);
    }
    return TParse::Bad;
}

// Returns the failure status so that a caller can report and leave main in one statement. Messages
// go to stderr, which leaves stdout to the import's summary.
int Fail(const QString& message) {
    std::fprintf(stderr, "vexorad-class: %s\n", qPrintable(message));
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    QStringList args;
    for (int i = 0; i < argc; ++i) {
        // Decoded by hand because no application object exists yet to supply the arguments.
        args << QString::fromLocal8Bit(argv[i]);
    }
    TCommand command{};
    // Tests whether there is a status, not its value: --help gives a 0, which still ends the
    // program here. Leaving now also means that bad arguments never create a class book.
    if (const auto status = AnswerParse(Parse(args, command), "vexorad-class", PrintUsage)) {
        return *status;
    }
    // The PDF's charts need a QApplication, which the module makes before any application
    // object exists: the modules are found from the program's own file, not from Qt's.
    IReportPdfModule* pdf = nullptr;
    if (command.kind == TCommand::Pdf) {
        // Static, so the finder outlives `application`, which the module may have made.
        // canonicalPath follows the /proc/self/exe link to the folder of the real program file.
        static TModuleFinder modules(
            GameModuleFolders(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath()),
            [](const QString& line) {
                std::fprintf(stderr, "vexorad-class: %s\n", qPrintable(line));
            });
        pdf = modules.Load<IReportPdfModule>(kReportPdfModule);
        // Checked before the store is opened, so a missing module leaves no new class book behind.
        if (!pdf) {
            return Fail(QStringLiteral("cannot write a PDF without the module %1")
                            .arg(QLatin1String(kReportPdfModule)));
        }
    }
    // Owns the application whichever way it was made. It is declared before the store and so
    // destroyed after it, which keeps Qt running while the database is in use.
    const std::unique_ptr<QCoreApplication> application(pdf ? pdf->MakeApplication(argc, argv)
                                                            : new QCoreApplication(argc, argv));
    // Must come before the report is built or written, as neither report call is given a language.
    if (!command.language.isEmpty()) {
        SwitchLanguage(command.language);
    }
    TRecordStore store(TRecordStore::DefaultPath());
    // School IT asks for the book by name: where there is none yet, this makes it, as a
    // teacher's setting up a class in the game would.
    const TRecordStore::TState state = store.Open(TRecordStore::TCreate::IfMissing);
    // Kept apart from other failures because installing a package cures it, and the message can
    // name that package.
    if (state == TRecordStore::TState::NoDriver) {
        return Fail(QStringLiteral("the class book cannot work, as a part of Qt is missing: "
                                   "install the package %1 (Qt SQL's SQLite driver)")
                        .arg(QLatin1String(TRecordStore::kDriverPackage)));
    }
    if (state != TRecordStore::TState::Open) {
        // Both texts go in with one arg call: chained calls would take a "%2" inside the path for
        // a placeholder.
        return Fail(
            QStringLiteral("cannot open the class book %1: %2").arg(store.Path(), store.Error()));
    }
    switch (command.kind) {
        case TCommand::Export: {
            QString error;
            if (!WriteClassFile(store, command.path, &error)) {
                return Fail(QStringLiteral("cannot write %1: %2").arg(command.path, error));
            }
            return EXIT_SUCCESS;
        }
        case TCommand::Import: {
            const TImportResult result = ImportClassFolder(store, command.path);
            // A failed import ends here with nothing added, whereas refused files are only listed
            // below while the others still count.
            if (result.failed) {
                return Fail(QStringLiteral("nothing imported: %1").arg(result.error));
            }
            for (const TImportResult::TRefused& refused : result.refused) {
                std::fprintf(stderr, "vexorad-class: %s refused: %s%s\n", qPrintable(refused.name),
                             ClassFileErrorEnglish(refused.error),
                             refused.detail.isEmpty()
                                 ? ""
                                 : qPrintable(QStringLiteral(" (%1)").arg(refused.detail)));
            }
            std::printf("%d class files imported, %d new records\n", result.files,
                        result.newRecords);
            // One refused file is enough for status 1, even though the summary was printed: 24
            // files imported and 1 refused is still a failure to a script. So is a summary that
            // cannot be flushed.
            return result.refused.empty() && std::fflush(stdout) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
        }
        case TCommand::Csv: {
            QString error;
            // Only the pupils' part is built, for the CSV needs no more.
            const TClassReport report =
                BuildReport(store, QDateTime::currentMSecsSinceEpoch(), TReportParts::Pupils);
            if (!WriteReportCsv(store, report, command.path, &error, command.separator)) {
                return Fail(QStringLiteral("cannot write %1: %2").arg(command.path, error));
            }
            return EXIT_SUCCESS;
        }
        case TCommand::Pdf: {
            QString error;
            // pdf is not null here, since this kind has either loaded the module or already
            // returned. The module is handed the book's path rather than the open store or a
            // finished report.
            if (!pdf->WriteReport(store.Path(), command.path, &error)) {
                return Fail(QStringLiteral("cannot write %1: %2").arg(command.path, error));
            }
            return EXIT_SUCCESS;
        }
    }
    // Reached only if kind holds none of the four values, as each case returns.
    return EXIT_FAILURE;
}
