// libFuzzer target: arbitrary bytes as the settings file's text, read, then set with a choice
// that must read back, other settings kept. In memory: the file's reading and writing have
// tests of their own, and the file system would make each input cost milliseconds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "gui/base/settings_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    TSettingsStore::ValueIn(text, QStringLiteral("language"));
    TSettingsStore::ValueIn(text, QStringLiteral("teacher/pin"));
    // A choice kept must be the one read back, whatever the file held before.
    const QByteArray language =
        TSettingsStore::WithValue(text, QStringLiteral("language"), QStringLiteral("de"));
    if (TSettingsStore::ValueIn(language, QStringLiteral("language")) != QStringLiteral("de")) {
        std::abort();
    }
    const QByteArray pin = TSettingsStore::WithValue(language, QStringLiteral("teacher/pin"),
                                                     QStringLiteral("pbkdf2$1$a=b"));
    if (TSettingsStore::ValueIn(pin, QStringLiteral("teacher/pin")) !=
            QStringLiteral("pbkdf2$1$a=b") ||
        TSettingsStore::ValueIn(pin, QStringLiteral("language")) != QStringLiteral("de")) {
        std::abort();
    }
    return 0;
}
