// libFuzzer target: arbitrary bytes in place of a verdict picture.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <exception>

#include "gui/elements/qt_elements.h"

namespace {

// Kept until the process ends: libFuzzer exits through exit(), after which Qt's own globals
// may already be gone.
QApplication* application = nullptr;
QTemporaryDir* directory = nullptr;
QLabel* label = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application = new QApplication(*argc, *argv);
    directory = new QTemporaryDir;
    QDir::setCurrent(directory->path());
    label = new QLabel;
    label->resize(31, 31);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        QFile file(QStringLiteral("false.png"));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            return 0;
        }
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    TPictureElement picture(label);
    try {
        picture.Load("false.png");
    } catch (const std::exception&) {
    }
    picture.Clear();
    return 0;
}
