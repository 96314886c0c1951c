// Finding the game's modules.
#include "gui/window/modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <cstring>
#if __has_include(<link.h>)
#include <link.h>
#endif

bool IsWholeModule(const QString& path) {
#if __has_include(<link.h>)
    QFile file(path);
    ElfW(Ehdr) header{};
    if (!file.open(QIODevice::ReadOnly) ||
        file.read(reinterpret_cast<char*>(&header), sizeof header) != qint64(sizeof header) ||
        std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_phentsize != sizeof(ElfW(Phdr))) {
        // Not a library of this machine at all: the loader refuses it in its own words.
        return true;
    }
    const auto size = quint64(file.size());
    if (header.e_phoff > size || header.e_phnum > (size - header.e_phoff) / sizeof(ElfW(Phdr)) ||
        !file.seek(qint64(header.e_phoff))) {
        return false;
    }
    for (int i = 0; i < header.e_phnum; ++i) {
        ElfW(Phdr) segment{};
        if (file.read(reinterpret_cast<char*>(&segment), sizeof segment) !=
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

QFunctionPointer ModuleEntry(const char* name, const char* entry) {
    const QDir programs(QCoreApplication::applicationDirPath());
    for (const QString& folder :
         {programs.filePath(QStringLiteral(VEXORAD_MODULE_FROM_PROGRAM)), programs.path()}) {
        const QString path =
            QDir(folder).filePath(QString::fromLatin1(name) + QStringLiteral(".so"));
        // Only the file itself: given the bare name, QLibrary would try eight spellings of it in
        // every folder first.
        if (!QFileInfo::exists(path)) {
            continue;
        }
        if (!IsWholeModule(path)) {
            std::fprintf(stderr, "vexorad: cannot load %s: the file is cut short\n",
                         qPrintable(path));
            continue;
        }
        QLibrary library(path);
        if (const QFunctionPointer found = library.resolve(entry)) {
            return found;
        }
        // There but unusable (another machine's, garbage): one note, and the game plays on.
        std::fprintf(stderr, "vexorad: cannot load %s: %s\n", qPrintable(path),
                     qPrintable(library.errorString()));
    }
    return nullptr;
}
