// Finding the game's modules.
#include "gui/base/module_finder.h"

#include "gui/base/system_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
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

namespace {

// The processor a library's ELF header names, in the words of its toolchain.
QString MachineName(int machine) {
#if __has_include(<link.h>)
    static const std::map<int, const char*> names = {
        {EM_386, "i386"},    {EM_X86_64, "x86-64"},  {EM_ARM, "arm"},     {EM_AARCH64, "aarch64"},
        {EM_RISCV, "riscv"}, {EM_PPC, "powerpc"},    {EM_PPC64, "ppc64"}, {EM_S390, "s390"},
        {EM_MIPS, "mips"},   {EM_SPARCV9, "sparc64"}};
    if (const auto found = names.find(machine); found != names.end()) {
        return QString::fromLatin1(found->second);
    }
#endif
    return QStringLiteral("ELF machine %1").arg(machine);
}

#if __has_include(<link.h>)
// The ELF header of the file at `path`, opened without waiting; nothing for what is none.
std::optional<ElfW(Ehdr)> ElfHeader(const std::string& path) {
    TReadOnlyFile file(path);
    ElfW(Ehdr) header{};
    if (!file.IsOpen() ||
        file.Read(reinterpret_cast<char*>(&header), sizeof header) != qint64(sizeof header) ||
        std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) {
        return std::nullopt;
    }
    return header;
}
#endif

// Why the library at `path` cannot run on this machine (another processor, word size or byte
// order), in one phrase; empty where it can, or where it is no library at all.
QString ForeignModule(const QString& path) {
#if __has_include(<link.h>)
    // The program's own header says what this machine runs; the system's loader, given a
    // library of another, passes it over as if it were not there ("No such file").
    static const std::optional<ElfW(Ehdr)> own = ElfHeader(ExecutablePath());
    const std::optional<ElfW(Ehdr)> module = ElfHeader(QFile::encodeName(path).toStdString());
    if (!own || !module) {
        return {};
    }
    if (module->e_ident[EI_CLASS] != own->e_ident[EI_CLASS] ||
        module->e_ident[EI_DATA] != own->e_ident[EI_DATA] || module->e_machine != own->e_machine) {
        // e_machine is read in this machine's byte order: of another order, the name is no help.
        const bool sameOrder = module->e_ident[EI_DATA] == own->e_ident[EI_DATA];
        return QStringLiteral("it is built for another processor (%1), not for this one (%2)")
            .arg(sameOrder ? MachineName(module->e_machine) : QStringLiteral("other byte order"),
                 MachineName(own->e_machine));
    }
#else
    Q_UNUSED(path);
#endif
    return {};
}

// Why a plugin whose metadata was read gave no object, where Qt says only "Unknown error".
QString WhyNoInstance(const QString& path, const QString& loaderWords) {
    QLibrary library(path);
    if (!library.load()) {
        // The system's loader's words: a library it needs is missing, a symbol is undefined.
        return library.errorString();
    }
    if (!library.resolve("qt_plugin_instance")) {
        return QStringLiteral("it has no plugin entry point (qt_plugin_instance)");
    }
    return loaderWords;
}

}  // namespace

TModuleFinder::TModuleFinder(QStringList folders, std::function<void(const QString& line)> note)
    : folders_(std::move(folders)), note_(std::move(note)) {}

QObject* TModuleFinder::Instance(const char* name, const char* iid) {
    const auto [place, added] = found_.try_emplace(name, nullptr);
    if (added) {
        place->second = Find(name, iid);
    }
    return place->second;
}

QString TModuleFinder::Where(const char* name) const {
    for (const QString& folder : folders_) {
        const QString candidate =
            QDir(folder).filePath(QString::fromLatin1(name) + QStringLiteral(".so"));
        // Only the file itself: given the bare name, the loader would try eight spellings of it
        // in every folder first.
        if (QFileInfo::exists(candidate)) {
            return candidate;
        }
    }
    return {};
}

QObject* TModuleFinder::Find(const char* name, const char* iid) {
    const QString path = Where(name);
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
    if (const QString foreign = ForeignModule(path); !foreign.isEmpty()) {
        return refuse(foreign);
    }
    QPluginLoader loader(path);
    // The plugin's metadata is read from the file without loading it, so a plugin of another
    // program or of Qt itself never runs a line of its code in the game, nor a library that is
    // no plugin at all.
    const QJsonObject metaData = loader.metaData();
    if (metaData.isEmpty()) {
        return refuse(QStringLiteral("it is no Qt plugin (%1)").arg(loader.errorString()));
    }
    // Only the interface asked for: a plugin that names none is no module of ours either.
    const QString declared = metaData.value(QLatin1String("IID")).toString();
    if (declared.isEmpty()) {
        return refuse(
            QStringLiteral("it declares no interface (IID), not %1").arg(QLatin1String(iid)));
    }
    if (declared != QLatin1String(iid)) {
        return refuse(
            QStringLiteral("it is a plugin of %1, not of %2").arg(declared, QLatin1String(iid)));
    }
    QObject* instance = loader.instance();
    if (!instance) {
        return refuse(WhyNoInstance(path, loader.errorString()));
    }
    if (!instance->qt_metacast(iid)) {
        // Declares the interface but does not implement it: a build of the module gone wrong.
        return refuse(QStringLiteral("its plugin object lacks %1").arg(QLatin1String(iid)));
    }
    return instance;
}

QStringList GameModuleFolders(const QString& programFolder) {
    const QDir program(programFolder);
    // Clean, for the notes: "games/../lib/..." would not say where the file is.
    return QStringList{
        QDir::cleanPath(program.filePath(QStringLiteral(VEXORAD_MODULE_FROM_PROGRAM))),
        program.path()};
}

TModuleFinder& GameModules() {
    static TModuleFinder modules(
        GameModuleFolders(QCoreApplication::applicationDirPath()),
        [](const QString& line) { std::fprintf(stderr, "vexorad: %s\n", qPrintable(line)); });
    return modules;
}
