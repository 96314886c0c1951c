// Start-up of the game.
#include "gui/window/startup.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>

#include "gui/i18n/languages.h"
#include "gui/pupils/pupils_loader.h"
#include "gui/window/raetsel.h"

namespace {

QStringList Arguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

struct TCommandLine {
    QCommandLineParser parser;
    QCommandLineOption help = parser.addHelpOption();
    QCommandLineOption version = parser.addVersionOption();
    QCommandLineOption language{
        QStringLiteral("lang"),
        QStringLiteral("Speak CODE this once: %1.").arg(LanguageCodesText()),
        QStringLiteral("CODE")};

    TCommandLine() {
        parser.setApplicationDescription(QStringLiteral(
            "Vexorad, a riddle of hidden digits: which digits hide behind the shapes?"));
        // Qt's own options such as -platform are single-dash words.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.addOption(language);
    }
};

}  // namespace

QString StartLanguage(const QString& asked) {
    if (asked.isEmpty()) {
        return SavedLanguage();
    }
    if (IsLanguage(asked)) {
        return asked;
    }
    std::fprintf(stderr, "vexorad: no language \"%s\" (there are %s); speaking %s\n",
                 qPrintable(asked), qPrintable(LanguageCodes().join(QStringLiteral(", "))),
                 kSourceLanguage);
    return QString::fromLatin1(kSourceLanguage);
}

std::optional<int> AnswerCommandLine(int argc, char** argv) {
    TCommandLine line;
    const QStringList arguments = Arguments(argc, argv);
    // Qt's own options are not known yet: only --help and --version count here.
    line.parser.parse(arguments);
    const QString program = QFileInfo(arguments.value(0, QStringLiteral("vexorad"))).fileName();
    if (line.parser.isSet(line.help) || line.parser.isSet(QStringLiteral("help-all"))) {
        std::fputs(qPrintable(line.parser.helpText().replace(QStringLiteral("<executable_name>"),
                                                             program)),
                   stdout);
    } else if (line.parser.isSet(line.version)) {
        std::printf("%s %s\n", qPrintable(program), VEXORAD_VERSION);
    } else {
        return std::nullopt;
    }
    return std::fflush(stdout) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

int RunGame(int argc, char** argv, const std::function<void(TfRaetsel&)>& shown) {
    if (const auto status = AnswerCommandLine(argc, argv)) {
        return *status;
    }
    QApplication application(argc, argv);
    {
        // What is left once Qt has taken its own options must be known: an error ends here.
        TCommandLine line;
        line.parser.process(application.arguments());
        if (!line.parser.positionalArguments().isEmpty()) {
            std::fprintf(stderr, "vexorad: unexpected argument \"%s\"; see --help\n",
                         qPrintable(line.parser.positionalArguments().first()));
            return 2;
        }
        SwitchLanguage(StartLanguage(line.parser.value(line.language)));
    }
    application.setWindowIcon(ApplicationIcon());
    application.setDesktopFileName(QStringLiteral(VEXORAD_APP_ID));
    TfRaetsel fRaetsel;
    // Pupils and their records, loaded after the first frame.
    LoadPupilsAfterFirstFrame(fRaetsel);
    fRaetsel.show();
    if (shown) {
        shown(fRaetsel);
    }
    return application.exec();
}
