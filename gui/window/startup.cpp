// Start-up of the game.
#include "gui/window/startup.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QMainWindow>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <thread>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "gui/i18n/languages.h"
#include "gui/window/first_frame.h"
#include "gui/window/game_modules.h"
#include "gui/window/menu_bar_style.h"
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

#if defined(__ELF__)
// fontconfig's own start, where Qt brings fontconfig along: declared weak rather than linked, so
// that the game adds no library of its own to every symbol lookup at load time. Given no
// configuration, it reads the configuration and the font list and holds one more reference.
extern "C" void* FcConfigReference(void* config) __attribute__((weak));

// Reads fontconfig's configuration and keeps it for the life of the process. Qt frees it as the
// application quits, walking its whole tree of rules, patterns and strings: about 1 M
// instructions, a third of quitting. Held once more, it stays reachable to the end, and the
// process's exit returns its memory at once.
void LoadFontconfigForGood() {
    FcConfigReference(nullptr);
}
#endif

// Reads fontconfig's configuration and font list in a thread of its own while QApplication
// connects to the display: the window's first text would otherwise wait for both in turn.
class TFontconfigPreload {
public:
    TFontconfigPreload() {
#if defined(__GLIBC__)
        // One malloc arena for every thread: in an arena of its own, what fontconfig freed as it
        // read was never used again by the window, and each arena kept room spare of its own
        // (some 70 KiB of the peak at start, where trimming the arena won back less).
        mallopt(M_ARENA_MAX, 1);
#endif
#if defined(__ELF__)
        if (FcConfigReference) {
            thread_ = std::thread(LoadFontconfigForGood);
        }
#endif
    }
    ~TFontconfigPreload() {
        Wait();
    }
    TFontconfigPreload(const TFontconfigPreload&) = delete;
    TFontconfigPreload& operator=(const TFontconfigPreload&) = delete;

    // Waits until the configuration is read: Qt, asking meanwhile, would read it a second time.
    void Wait() {
        if (thread_.joinable()) {
            thread_.join();
        }
    }

private:
    std::thread thread_;
};

// The game opens no file: what a file manager's "Open with" or a stray word passes is named in
// one line on stderr and left alone, and the game starts as it would without it.
void ReportIgnored(const QStringList& arguments) {
    if (arguments.isEmpty()) {
        return;
    }
    QStringList quoted;
    for (const QString& argument : arguments) {
        quoted << QLatin1Char('"') + argument + QLatin1Char('"');
    }
    std::fprintf(stderr, "vexorad: ignoring the %s %s\n",
                 arguments.size() == 1 ? "argument" : "arguments",
                 qPrintable(quoted.join(QStringLiteral(", "))));
}

}  // namespace

void SetIconAfterFirstFrame(QMainWindow& window) {
    // Drawing the icon's sizes and handing them to the display server would otherwise come
    // before the game is seen.
    AfterFirstFrame(window, [] { QApplication::setWindowIcon(ApplicationIcon()); });
}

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

int RunGame(int argc, char** argv, const std::function<void(TfRaetsel&)>& shown,
            riddle::TRandomSource* random) {
    if (const auto status = AnswerCommandLine(argc, argv)) {
        return *status;
    }
    TFontconfigPreload fontconfig;
    QApplication application(argc, argv);
    fontconfig.Wait();
    {
        // What is left once Qt has taken its own options: an unknown option ends here.
        TCommandLine line;
        line.parser.process(application.arguments());
        ReportIgnored(line.parser.positionalArguments());
        SwitchLanguage(StartLanguage(line.parser.value(line.language)));
    }
    application.setDesktopFileName(QStringLiteral(VEXORAD_APP_ID));
    QApplication::setStyle(new TMenuBarStyle);
    TfRaetsel fRaetsel(random);
    // The features that join the window (the class book), loaded after the first frame.
    LoadModulesAfterFirstFrame(fRaetsel, fRaetsel.Host());
    fRaetsel.show();
    SetIconAfterFirstFrame(fRaetsel);
    if (shown) {
        shown(fRaetsel);
    }
    return application.exec();
}
