// Reading aloud as the game has it, through its module vexorad-speech beside the program: with
// reading off, opening the settings menu loads neither the module nor Qt TextToSpeech and still
// disables the item where the files of an engine are missing; turning reading on loads them and
// the riddle is heard. This program links no Qt TextToSpeech, so what is mapped is what the game
// loaded.
#include <QDir>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>
#include <cstdlib>
#include <cstring>

#include "gui/base/module_finder.h"
#include "gui/i18n/languages.h"
#include "gui/speech/qt_speaker.h"
#include "gui/speech/reading.h"
#include "support/mapped_files.h"
#include "support/speech_servers.h"
#include "window_fixture.h"

namespace {

const QString kModuleFile = QStringLiteral("vexorad-speech.so");
const QString kQtSpeech = QStringLiteral("libQt6TextToSpeech");

// Why the item is disabled without an engine, in Luxembourgish.
QString NoEngine() {
    return QString::fromUtf8(
        "Virliesen geet net: op dësem Computer ass keng Sproochausgab (speech-dispatcher) "
        "installéiert.");
}

// Whether `raw` (16-bit little-endian samples) holds more than silence.
bool Heard(const QString& raw) {
    QFile file(raw);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray bytes = file.readAll();
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        qint16 sample = 0;
        std::memcpy(&sample, bytes.constData() + i, sizeof sample);
        if (std::abs(int(sample)) > 1000) {
            return true;
        }
    }
    return false;
}

// Creates the file `name` (empty) below `folder`, with its folders.
bool Touch(const QString& folder, const QString& name) {
    QDir(folder).mkpath(QFileInfo(name).path());
    QFile file(QDir(folder).filePath(name));
    return file.open(QIODevice::WriteOnly);
}

}  // namespace

class SpeechModuleTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TWindowFixture> f;

    QAction* Item() const { return f->Item("mSettingsReadAloud"); }
    QMenu* Settings() const { return f->Find<QMenu>(QStringLiteral("mSettings")); }
    // Opens and closes the settings menu as the player would.
    void OpenSettings() {
        Settings()->popup(f->window->mapToGlobal(QPoint(0, 0)));
        QTRY_VERIFY(Settings()->isVisible());
        Settings()->hide();
        QCoreApplication::processEvents();
    }
    static void ExpectNothingOfSpeechLoaded() {
        QVERIFY2(vexorad::testing::IsMapped(QStringLiteral("libQt6Widgets")),
                 "the process's maps could not be read");
        QVERIFY2(!vexorad::testing::IsMapped(kModuleFile), "the speech module was loaded");
        QVERIFY2(!vexorad::testing::IsMapped(kQtSpeech), "Qt TextToSpeech was loaded");
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY2(
            QFileInfo::exists(QDir(QCoreApplication::applicationDirPath()).filePath(kModuleFile)),
            "the speech module is not beside the test");
        QVERIFY2(EnginePluginThere(QStringLiteral("speechd"), QtPluginFolders()),
                 "Qt TextToSpeech's speech-dispatcher plugin is not installed "
                 "(tools/install-deps.sh)");
        // Each case below that loads nothing relies on nothing having been loaded before it.
        ExpectNothingOfSpeechLoaded();
    }
    void init() {
        QSettings(QStringLiteral("vexorad"), QStringLiteral("vexorad")).clear();
        SwitchLanguage(QStringLiteral("lb"));
        f = std::make_unique<TWindowFixture>();
        f->Open();
    }
    void cleanup() { f.reset(); }

    // Qt's plugin of an engine is found in the folder texttospeech of any of Qt's plugin
    // folders, and only there and only under its own name.
    void theEnginesPluginIsFoundByItsFile_data() {
        QTest::addColumn<QStringList>("files");  // "FOLDER/PATH", FOLDER 0 or 1
        QTest::addColumn<bool>("found");
        QTest::newRow("in the first folder")
            << QStringList{"0/texttospeech/libqtexttospeech_speechd.so"} << true;
        QTest::newRow("in the second folder")
            << QStringList{"1/texttospeech/libqtexttospeech_speechd.so"} << true;
        QTest::newRow("another engine only")
            << QStringList{"0/texttospeech/libqtexttospeech_flite.so"} << false;
        QTest::newRow("outside texttospeech")
            << QStringList{"0/libqtexttospeech_speechd.so", "1/speechd/libqtexttospeech_speechd.so"}
            << false;
        QTest::newRow("nothing") << QStringList{} << false;
    }
    void theEnginesPluginIsFoundByItsFile() {
        QFETCH(QStringList, files);
        QFETCH(bool, found);
        QTemporaryDir first, second;
        const QStringList folders{first.path(), second.path()};
        for (const QString& file : files) {
            QVERIFY(Touch(folders[file.left(1).toInt()], file.mid(2)));
        }
        QCOMPARE(EnginePluginThere(QStringLiteral("speechd"), folders), found);
    }

    // The game's own speaker, reading off: the menu and a whole riddle load nothing of speech,
    // and the item stays enabled, as the module and the engine's plugin are there.
    void theMenuLoadsNothingWhileReadingIsOff() {
        QVERIFY(!Item()->isChecked());
        OpenSettings();
        f->Press();
        f->TypeRightAnswers();
        f->Press();
        OpenSettings();
        QVERIFY(Item()->isEnabled());
        QVERIFY(f->Feature<TReading>().Unavailable().isEmpty());
        ExpectNothingOfSpeechLoaded();
    }

    // Where the module or the engine's plugin is missing, the item is disabled with the reason as
    // its tooltip, found from the files alone.
    void aMissingFileDisablesTheItem_data() {
        QTest::addColumn<bool>("module");
        QTest::addColumn<bool>("plugin");
        QTest::newRow("no engine plugin") << true << false;
        QTest::newRow("no module") << false << true;
        QTest::newRow("both there") << true << true;
    }
    void aMissingFileDisablesTheItem() {
        QFETCH(bool, module);
        QFETCH(bool, plugin);
        QTemporaryDir plugins, empty;
        QVERIFY(!plugin || Touch(plugins.path(), "texttospeech/libqtexttospeech_speechd.so"));
        TModuleFinder modules({module ? QCoreApplication::applicationDirPath() : empty.path()},
                              [](const QString& line) { QFAIL(qPrintable(line)); });
        f->Feature<TReading>().SetSpeakerFactory([&] {
            return std::make_unique<TQtSpeaker>(QStringLiteral("speechd"),
                                                ModuleSpeechEngines(modules, {plugins.path()}));
        });
        QSignalSpy changed(&f->Feature<TReading>(), &TReading::AvailabilityChanged);
        OpenSettings();
        const bool enabled = module && plugin;
        QCOMPARE(Item()->isEnabled(), enabled);
        QCOMPARE(Item()->toolTip(), enabled ? Item()->text() : NoEngine());
        QCOMPARE(f->Feature<TReading>().Unavailable(), enabled ? QString() : NoEngine());
        QCOMPARE(changed.count(), enabled ? 0 : 1);
        // The window, and with it the speaker, ends before the finder it was given.
        f.reset();
        ExpectNothingOfSpeechLoaded();
    }

    // Turning reading on loads the module and Qt TextToSpeech, and the riddle is heard.
    void turningReadingOnLoadsTheModuleAndReads() {
        vexorad::testing::TPrivateSpeech servers;
        QVERIFY2(servers.Failed().isEmpty(), qPrintable(servers.Failed()));
        const QString raw = servers.Path("recording.raw");
        auto recorder = servers.Recorder();
        recorder->setStandardOutputFile(raw);
        recorder->start();
        QVERIFY(recorder->waitForStarted(5000));

        OpenSettings();
        Item()->trigger();
        QVERIFY(Item()->isChecked());
        QVERIFY(vexorad::testing::IsMapped(kModuleFile));
        QTRY_VERIFY_WITH_TIMEOUT(vexorad::testing::IsMapped(kQtSpeech), 20000);
        f->Press();
        QTRY_VERIFY_WITH_TIMEOUT(Heard(raw), 60000);
        QVERIFY(Item()->isEnabled() && Item()->isChecked());
        QVERIFY(f->Feature<TReading>().Unavailable().isEmpty());
        f.reset();
        recorder->terminate();
        QVERIFY(recorder->waitForFinished(5000));
    }
};

QTEST_MAIN(SpeechModuleTest)
#include "speech_module_test.moc"
