// Finding the game's modules.
#include "gui/base/module_finder.h"

#include "gui/base/system_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QPluginLoader>
#include <cstdio>
#include <cstring>
#include <utility>
#if __has_include(<link.h>)
#include <link.h>
#endif

bool IsWholeModule(const QString& path) {
#if __has_include(<link.h>)
    // Opened without waiting, and only as a regular file: a FIFO put in its place after the
    // finder looked must not hold the game either.
    TReadOnlyFile file(QFile::encodeName(path).toStdString());
    if (!file.IsOpen()) {
        return false;
    }
    ElfW(Ehdr) header{};
    if (file.Read(reinterpret_cast<char*>(&header), sizeof header) != qint64(sizeof header) ||
        std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_phentsize != sizeof(ElfW(Phdr))) {
        // Not a library of this machine at all: the loader refuses it in its own words.
        return true;
    }
    if (header.e_phoff < sizeof header) {
        // Program headers inside the file's own header: the loader refuses that in its words.
        return true;
    }
    const auto size = quint64(file.Identity().size);
    if (header.e_phoff > size || header.e_phnum > (size - header.e_phoff) / sizeof(ElfW(Phdr)) ||
        !file.Skip(qint64(header.e_phoff - sizeof header))) {
        return false;
    }
    for (int i = 0; i < header.e_phnum; ++i) {
        ElfW(Phdr) segment{};
        if (file.Read(reinterpret_cast<char*>(&segment), sizeof segment) !=
                qint64(sizeof segment) ||
            segment.p_offset > size || segment.p_filesz > size - segment.p_offset) {
            return false;
        }
    }
#else
    Q_UNUSED(path);
#endif
    return true;
}

TModuleFinder::TModuleFinder(QStringList folders, std::function<void(const QString& line)> note)
    : folders_(std::move(folders)), note_(std::move(note)) {}

QObject* TModuleFinder::Instance(const char* name, const char* iid) {
    const auto [place, added] = found_.try_emplace(name, nullptr);
    if (added) {
        place->second = Find(name, iid);
    }
    return place->second;
}

QObject* TModuleFinder::Find(const char* name, const char* iid) {
    QString path;
    for (const QString& folder : folders_) {
        const QString candidate =
            QDir(folder).filePath(QString::fromLatin1(name) + QStringLiteral(".so"));
        // Only the file itself: given the bare name, the loader would try eight spellings of it
        // in every folder first.
        if (QFileInfo::exists(candidate)) {
            path = candidate;
            break;
        }
    }
    if (path.isEmpty()) {
        return nullptr;
    }
    // There but unusable: one note, and the game plays on without it.
    const auto refuse = [&](const QString& reason) {
        note_(QStringLiteral("cannot load %1: %2").arg(path, reason));
        return nullptr;
    };
    // A FIFO would hold the game at its first open for ever, waiting for a writer; a device or a
    // folder is no module either. Asked of the name, without opening it.
    const QFileInfo info(path);
    if (!info.isFile()) {
        return refuse(QStringLiteral("it is no regular file"));
    }
    // An empty file would have Qt's scan of it complain on stderr beside the note.
    if (info.size() == 0) {
        return refuse(QStringLiteral("the file is empty"));
    }
    if (!IsWholeModule(path)) {
        return refuse(QStringLiteral("the file is cut short"));
    }
    QPluginLoader loader(path);
    // The plugin's metadata is read from the file without loading it, so a plugin of another
    // program or of Qt itself never runs a line of its code in the game.
    const QString declared = loader.metaData().value(QLatin1String("IID")).toString();
    if (!declared.isEmpty() && declared != QLatin1String(iid)) {
        return refuse(
            QStringLiteral("it is a plugin of %1, not of %2").arg(declared, QLatin1String(iid)));
    }
    QObject* instance = loader.instance();
    if (!instance) {
        // Another machine's, garbage, no plugin at all: the loader's own words.
        return refuse(loader.errorString());
    }
    if (!instance->qt_metacast(iid)) {
        // Declares the interface but does not implement it: a build of the module gone wrong.
        return refuse(QStringLiteral("its plugin object lacks %1").arg(QLatin1String(iid)));
    }
    return instance;
}

TModuleFinder& GameModules() {
    static TModuleFinder modules(
        [] {
            const QDir program(QCoreApplication::applicationDirPath());
            // Clean, for the notes: "games/../lib/..." would not say where the file is.
            return QStringList{
                QDir::cleanPath(program.filePath(QStringLiteral(VEXORAD_MODULE_FROM_PROGRAM))),
                program.path()};
        }(),
        [](const QString& line) { std::fprintf(stderr, "vexorad: %s\n", qPrintable(line)); });
    return modules;
}
