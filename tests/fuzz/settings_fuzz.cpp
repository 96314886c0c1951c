// libFuzzer target: arbitrary bytes as the settings file, read, then written with a choice that
// must read back.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "gui/base/settings_store.h"

namespace {

QCoreApplication* application = nullptr;
QTemporaryDir* directory = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    application = new QCoreApplication(*argc, *argv);
    // In memory where there is such a place: every write is synced.
    directory = QFile::exists(QStringLiteral("/dev/shm"))
                    ? new QTemporaryDir(QStringLiteral("/dev/shm/vexorad-settings-fuzz-XXXXXX"))
                    : new QTemporaryDir;
    if (!directory->isValid()) {
        directory = new QTemporaryDir;
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = directory->filePath(QStringLiteral("vexorad.conf"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            return 0;
        }
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    TSettingsStore store(QFile::encodeName(path).toStdString());
    store.Value(QStringLiteral("language"));
    store.Value(QStringLiteral("teacher/pin"));
    // A choice kept must be the one read back, whatever the file held before.
    if (!store.SetValue(QStringLiteral("language"), QStringLiteral("de")) &&
        store.Value(QStringLiteral("language")) != QStringLiteral("de")) {
        std::abort();
    }
    if (!store.SetValue(QStringLiteral("teacher/pin"), QStringLiteral("pbkdf2$1$a=b")) &&
        (store.Value(QStringLiteral("teacher/pin")) != QStringLiteral("pbkdf2$1$a=b") ||
         store.Value(QStringLiteral("language")) != QStringLiteral("de"))) {
        std::abort();
    }
    return 0;
}
