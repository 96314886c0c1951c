// Which files the system's loader has mapped into this process, read from /proc/self/maps: how a
// test tells that a library was never loaded.
#pragma once

#include <QFile>
#include <QString>

namespace vexorad::testing {

// Whether a file whose path contains `part` ("vexorad-speech.so", "libQt6TextToSpeech") is
// mapped into this process; false also where the map cannot be read, so a caller checks a
// library it knows is mapped as well.
inline bool IsMapped(const QString& part) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) {
        return false;
    }
    // /proc files tell no size: read to their end.
    return QString::fromLocal8Bit(maps.readAll()).contains(part);
}

}  // namespace vexorad::testing
