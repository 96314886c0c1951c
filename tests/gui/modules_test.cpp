// Finding and loading the game's modules. A module cut short is refused before the system's
// loader maps it: loading it would end the game with SIGBUS. A module that is there but cannot be
// loaded (empty, garbage, another machine's, no plugin, a plugin of something else) is refused
// with one note that names it and the reason, once per run, and the game goes on with its other
// modules.
#include <dlfcn.h>
#include <elf.h>
#include <sys/stat.h>
#include <QDirIterator>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QTemporaryDir>
#include <QtTest>
#include <cstddef>
#include <cstring>
#include <functional>
#include <utility>

#include "gui/base/module_finder.h"
#include "gui/speech/speech_module.h"
#include "gui/worksheet/print_module.h"

namespace {

// What lies in the module folder under the name asked for.
enum class TFile {
    Missing,
    Empty,
    CutAt4KiB,
    HeaderOnly,
    Garbage,
    OtherMachine,    // the printing module built for another processor
    NoPlugin,        // a sound shared library that is no Qt plugin
    NoEntryPoint,    // the printing module with its plugin's entry point renamed
    QtPlugin,        // one of Qt's own plugins, of another interface
    OurOtherPlugin,  // the speech module, asked for as the printing module
    NoIid,           // the printing module, its metadata naming no interface
    EmptyIid,        // the printing module, its metadata naming the empty interface
    Whole,           // the printing module itself
    Fifo,            // a FIFO, which an open would wait on for a writer for ever
    Folder,          // a folder of that name
};

QString PrintModule() {
    return QStringLiteral(VEXORAD_PRINT_MODULE);
}

// The build's speech module, beside its printing module.
QString SpeechModule() {
    return QFileInfo(PrintModule()).dir().filePath(QStringLiteral("vexorad-speech.so"));
}

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The library that holds Qt Core, as the system loaded it for this test.
QString QtCoreLibrary() {
    Dl_info info{};
    return dladdr(reinterpret_cast<void*>(&qVersion), &info) && info.dli_fname
               ? QString::fromLocal8Bit(info.dli_fname)
               : QString();
}

// A plugin of Qt's own folder, with the interface it declares; empty where there is none. An
// image format's first, the smallest there are.
std::pair<QString, QString> QtsOwnPlugin() {
    const QDir plugins(QLibraryInfo::path(QLibraryInfo::PluginsPath));
    for (const QString& folder :
         {plugins.filePath(QStringLiteral("imageformats")), plugins.path()}) {
        QDirIterator found(folder, {QStringLiteral("*.so")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (found.hasNext()) {
            const QString path = found.next();
            const QString iid =
                QPluginLoader(path).metaData().value(QLatin1String("IID")).toString();
            if (!iid.isEmpty()) {
                return {path, iid};
            }
        }
    }
    return {};
}

// The printing module with the interface in its metadata (CBOR: key 2, a text of 33 bytes) put
// out of sight: under a key Qt does not know (23), or replaced by an empty text and such a key.
// The same length, so that every offset in the file still holds; in each copy the file has.
QByteArray WithoutIid(bool empty) {
    const QByteArray iid = QByteArray("\x02\x78\x21") + VEXORAD_PRINT_MODULE_IID;
    const QByteArray hidden =
        empty ? QByteArray("\x02\x60\x17\x78\x1f") + QByteArray(31, 'x') : "\x17" + iid.mid(1);
    const QByteArray bytes = Read(PrintModule());
    return iid.size() == hidden.size() && bytes.contains(iid)
               ? QByteArray(bytes).replace(iid, hidden)
               : QByteArray();
}

// Whether the system's loader holds the library at `path`: a module refused by its metadata never
// is, so none of its code ran.
bool Loaded(const QString& path) {
    void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_NOLOAD);
    if (handle) {
        dlclose(handle);
    }
    return handle != nullptr;
}

struct TNotes {
    QStringList lines;
    std::function<void(const QString&)> Sink() {
        return [this](const QString& line) { lines << line; };
    }
};

}  // namespace

Q_DECLARE_METATYPE(TFile)

class ModulesTest : public QObject {
    Q_OBJECT

private slots:
    void cutModulesAreRefused_data() {
        QTest::addColumn<qint64>("kept");
        QTest::addColumn<bool>("whole");
        QTest::newRow("whole") << qint64(-1) << true;
        QTest::newRow("cut at 4 KiB") << qint64(4096) << false;
        QTest::newRow("header only") << qint64(64) << false;
        QTest::newRow("empty") << qint64(0) << true;
    }

    void cutModulesAreRefused() {
        QFETCH(qint64, kept);
        QFETCH(bool, whole);
        QByteArray bytes = Read(PrintModule());
        QVERIFY(bytes.size() > 8192);
        bytes.truncate(kept == -1 ? bytes.size() : kept);
        QTemporaryDir folder;
        QFile copy(folder.filePath(QStringLiteral("vexorad-print.so")));
        QVERIFY(copy.open(QIODevice::WriteOnly) && copy.write(bytes) == bytes.size());
        copy.close();
        QCOMPARE(IsWholeModule(copy.fileName()), whole);
    }

    // Put in the module's place after the finder looked, a FIFO is still not waited on: a test
    // that hangs here is the game that would hang.
    void aFifoIsNeverWaitedOn() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("vexorad-print.so"));
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        QVERIFY(!IsWholeModule(path));
    }

    void garbageIsLeftToTheLoader() {
        QTemporaryDir folder;
        QFile copy(folder.filePath(QStringLiteral("garbage.so")));
        QVERIFY(copy.open(QIODevice::WriteOnly));
        copy.write(QByteArray(4096, 'x'));
        copy.close();
        QVERIFY(IsWholeModule(copy.fileName()));
    }

    void modulesThatCannotBeLoadedAreNotedOnce_data() {
        QTest::addColumn<TFile>("file");
        // What the note must say besides the file's name; empty: the loader's own words.
        QTest::addColumn<QString>("reason");
        const QString qtIid = QtsOwnPlugin().second;
        QTest::newRow("missing") << TFile::Missing << QString();
        QTest::newRow("empty") << TFile::Empty << QStringLiteral("empty");
        QTest::newRow("cut at 4 KiB") << TFile::CutAt4KiB << QStringLiteral("cut short");
        QTest::newRow("header only") << TFile::HeaderOnly << QStringLiteral("cut short");
        QTest::newRow("garbage") << TFile::Garbage << QString();
        QTest::newRow("another machine's") << TFile::OtherMachine << QStringLiteral("aarch64");
        QTest::newRow("no plugin") << TFile::NoPlugin << QStringLiteral("no Qt plugin");
        QTest::newRow("no entry point") << TFile::NoEntryPoint << QStringLiteral("entry point");
        QTest::newRow("Qt's plugin") << TFile::QtPlugin << qtIid;
        QTest::newRow("the speech module")
            << TFile::OurOtherPlugin << QStringLiteral(VEXORAD_SPEECH_MODULE_IID);
        QTest::newRow("no interface") << TFile::NoIid << QStringLiteral("declares no interface");
        QTest::newRow("the empty interface")
            << TFile::EmptyIid << QStringLiteral("declares no interface");
        QTest::newRow("whole") << TFile::Whole << QString();
        QTest::newRow("a FIFO") << TFile::Fifo << QStringLiteral("no regular file");
        QTest::newRow("a folder") << TFile::Folder << QStringLiteral("no regular file");
    }

    void modulesThatCannotBeLoadedAreNotedOnce() {
        QFETCH(TFile, file);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("vexorad-sheets.so"));
        QByteArray bytes;
        switch (file) {
            case TFile::Missing:
            case TFile::Empty:
                break;
            case TFile::CutAt4KiB:
                bytes = Read(PrintModule()).left(4096);
                break;
            case TFile::HeaderOnly:
                bytes = Read(PrintModule()).left(64);
                break;
            case TFile::Garbage:
                bytes = QByteArray(65536, 'x');
                break;
            case TFile::OtherMachine: {
                bytes = Read(PrintModule());
                QVERIFY(bytes.size() > qsizetype(sizeof(Elf64_Ehdr)));
                // e_machine, two bytes in this machine's order; any processor but this one.
                quint16 machine = 0;
                std::memcpy(&machine, bytes.data() + offsetof(Elf64_Ehdr, e_machine), 2);
                machine = machine == EM_X86_64 ? EM_AARCH64 : EM_X86_64;
                std::memcpy(bytes.data() + offsetof(Elf64_Ehdr, e_machine), &machine, 2);
                break;
            }
            case TFile::NoPlugin:
                QVERIFY(!QtCoreLibrary().isEmpty());
                bytes = Read(QtCoreLibrary());
                break;
            case TFile::NoEntryPoint:
                // The same length, so that every offset in the file still holds.
                bytes = Read(PrintModule()).replace("qt_plugin_instance", "qt_plugin_instanXe");
                break;
            case TFile::QtPlugin:
                QVERIFY2(!reason.isEmpty(), "Qt's plugin folder has no plugin");
                bytes = Read(QtsOwnPlugin().first);
                break;
            case TFile::OurOtherPlugin:
                bytes = Read(SpeechModule());
                break;
            case TFile::NoIid:
            case TFile::EmptyIid:
                bytes = WithoutIid(file == TFile::EmptyIid);
                break;
            case TFile::Whole:
                bytes = Read(PrintModule());
                break;
            case TFile::Fifo:
                QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
                break;
            case TFile::Folder:
                QVERIFY(QDir().mkdir(path));
                break;
        }
        if (file != TFile::Missing && file != TFile::Fifo && file != TFile::Folder) {
            QVERIFY(file == TFile::Empty || !bytes.isEmpty());
            QFile copy(path);
            QVERIFY(copy.open(QIODevice::WriteOnly) && copy.write(bytes) == bytes.size());
        }
        // The printing module itself beside it, under its own name.
        QVERIFY(QFile::copy(PrintModule(), folder.filePath(QStringLiteral("vexorad-print.so"))));

        TNotes notes;
        TModuleFinder finder({folder.path()}, notes.Sink());
        IPrintModule* const first = finder.Load<IPrintModule>("vexorad-sheets");
        QCOMPARE(first != nullptr, file == TFile::Whole);
        const bool noted = file != TFile::Missing && file != TFile::Whole;
        QCOMPARE(notes.lines.size(), noted ? 1 : 0);
        if (noted) {
            const QString prefix = QStringLiteral("cannot load %1: ").arg(path);
            QVERIFY2(notes.lines[0].startsWith(prefix), qPrintable(notes.lines[0]));
            QVERIFY2(notes.lines[0].size() > prefix.size(), "the note names no reason");
            QVERIFY2(notes.lines[0].contains(reason), qPrintable(notes.lines[0]));
        }
        // A plugin of another interface, or of none, is refused by its metadata, unloaded.
        if (file == TFile::QtPlugin || file == TFile::OurOtherPlugin || file == TFile::NoIid ||
            file == TFile::EmptyIid) {
            QVERIFY(!Loaded(path));
        }
        // Asked again, the finder gives the same answer and says nothing more.
        QCOMPARE(finder.Load<IPrintModule>("vexorad-sheets"), first);
        QCOMPARE(notes.lines.size(), noted ? 1 : 0);
        // The game goes on: its other modules load as ever.
        IPrintModule* const printing = finder.Load<IPrintModule>("vexorad-print");
        QVERIFY(printing);
        printing->DefaultPrinterPrintsGrey();
        QCOMPARE(notes.lines.size(), noted ? 1 : 0);
    }

    void theFirstFolderWithTheModuleIsTheOneLoaded() {
        QTemporaryDir none, broken, good;
        QVERIFY(QFile::copy(PrintModule(), good.filePath(QStringLiteral("vexorad-print.so"))));
        QFile cut(broken.filePath(QStringLiteral("vexorad-print.so")));
        QVERIFY(cut.open(QIODevice::WriteOnly));
        cut.write(Read(PrintModule()).left(4096));
        cut.close();

        // A folder without it is passed over: an install tree's module folder, in a build tree.
        TNotes notes;
        TModuleFinder passed({none.path(), good.path()}, notes.Sink());
        QCOMPARE(passed.Where("vexorad-print"), good.filePath(QStringLiteral("vexorad-print.so")));
        QVERIFY(passed.Where("vexorad-sheets").isEmpty());
        QVERIFY(passed.Load<IPrintModule>("vexorad-print"));
        QVERIFY(notes.lines.isEmpty());
        // One that has it, broken, is not made up for by a copy elsewhere: the note tells which
        // file to mend.
        TModuleFinder first({broken.path(), good.path()}, notes.Sink());
        QCOMPARE(first.Where("vexorad-print"), cut.fileName());
        QVERIFY(!first.Load<IPrintModule>("vexorad-print"));
        QCOMPARE(notes.lines.size(), 1);
        QVERIFY2(notes.lines[0].contains(cut.fileName()), qPrintable(notes.lines[0]));
    }

    void theSpeechModuleServesItsEngines() {
        TNotes notes;
        TModuleFinder finder({QFileInfo(SpeechModule()).path()}, notes.Sink());
        ISpeechModule* speech = finder.Load<ISpeechModule>("vexorad-speech");
        QVERIFY(speech);
        QVERIFY(notes.lines.isEmpty());
        const QString unknown = QStringLiteral("no-such-engine");
        QVERIFY(!speech->Installed(unknown));
        QVERIFY(!speech->Make(unknown, [](bool) {}));
    }

    void theGameFindsItsModulesBesideTheProgram() {
        // The test program has the printing module copied beside it, as the game in a build tree.
        IPrintModule* printing = LoadModule<IPrintModule>("vexorad-print");
        QVERIFY(printing);
        QCOMPARE(LoadModule<IPrintModule>("vexorad-print"), printing);
    }
};

QTEST_MAIN(ModulesTest)
#include "modules_test.moc"
