// vexorad-class: the class book for school IT, without a display: export this computer's class
// file, import a folder of them, write the report as CSV or PDF.
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "command_line.h"
#include "gui/pupils/class_file.h"
#include "gui/pupils/class_report.h"
#include "gui/pupils/record_store.h"

namespace {

constexpr const char* kUsage =
    "usage: vexorad-class export FILE\n"
    "       vexorad-class import DIR\n"
    "       vexorad-class report --csv FILE | --pdf FILE\n"
    "       vexorad-class --help | --version\n"
    "export writes every pupil and record of this computer's class book into one class file.\n"
    "import merges every *.vexorad-class file in DIR by record id, in one transaction; a file\n"
    "imported twice counts once, and a file that fails a check adds nothing. A folder whose\n"
    "class files hold over 512 MiB or 1,000,000 records together is refused whole.\n"
    "report writes the class report as CSV (RFC 4180, UTF-8) or as PDF.\n"
    "The class book is the game's: records.sqlite in its data folder\n"
    "(~/.local/share/vexorad on Linux). Status: 0 done, 1 failed, 2 bad arguments.\n";

void PrintUsage(std::FILE* out) {
    std::fputs(kUsage, out);
}

struct TCommand {
    enum { Export, Import, Csv, Pdf } kind;
    QString path;
};

TParse Parse(const QStringList& args, TCommand& command) {
    if (args.size() == 2 &&
        (args[1] == QLatin1String("--help") || args[1] == QLatin1String("-h"))) {
        return TParse::Help;
    }
    if (args.size() == 2 && args[1] == QLatin1String("--version")) {
        return TParse::Version;
    }
    if (args.size() == 3 && args[1] == QLatin1String("export") && !args[2].isEmpty()) {
        command = {TCommand::Export, args[2]};
        return TParse::Run;
    }
    if (args.size() == 3 && args[1] == QLatin1String("import") && !args[2].isEmpty()) {
        command = {TCommand::Import, args[2]};
        return TParse::Run;
    }
    if (args.size() == 4 && args[1] == QLatin1String("report") && !args[3].isEmpty()) {
        if (args[2] == QLatin1String("--csv")) {
            command = {TCommand::Csv, args[3]};
            return TParse::Run;
        }
        if (args[2] == QLatin1String("--pdf")) {
            command = {TCommand::Pdf, args[3]};
            return TParse::Run;
        }
    }
    return TParse::Bad;
}

int Fail(const QString& message) {
    std::fprintf(stderr, "vexorad-class: %s\n", qPrintable(message));
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    QStringList args;
    for (int i = 0; i < argc; ++i) {
        args << QString::fromLocal8Bit(argv[i]);
    }
    TCommand command{};
    if (const auto status = AnswerParse(Parse(args, command), "vexorad-class", PrintUsage)) {
        return *status;
    }
    // The report's charts are drawn by Qt Charts, which needs widgets; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    TRecordStore store(TRecordStore::DefaultPath());
    // School IT asks for the book by name: where there is none yet, this makes it, as a
    // teacher's setting up a class in the game would.
    if (store.Open(TRecordStore::TCreate::IfMissing) != TRecordStore::TState::Open) {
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
            return result.refused.empty() && std::fflush(stdout) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
        }
        case TCommand::Csv: {
            QString error;
            if (!WriteReportCsv(store, BuildReport(store, QDateTime::currentMSecsSinceEpoch()),
                                command.path, &error)) {
                return Fail(QStringLiteral("cannot write %1: %2").arg(command.path, error));
            }
            return EXIT_SUCCESS;
        }
        case TCommand::Pdf: {
            QString error;
            if (!WriteReportPdf(store, BuildReport(store, QDateTime::currentMSecsSinceEpoch()),
                                command.path, &error)) {
                return Fail(QStringLiteral("cannot write %1: %2").arg(command.path, error));
            }
            return EXIT_SUCCESS;
        }
    }
    return EXIT_FAILURE;
}
