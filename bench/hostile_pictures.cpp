// vexorad-hostile-pictures: the time of one evaluation, and the resident memory after it, with
// false.png replaced by each hostile picture, on the real window. Target: under 50 ms each, and
// memory back within 64 MiB of its level before.
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>
#include <functional>
#include <utility>

#include "play_driver.h"
#include "support/png_fixtures.h"

namespace {

bool WriteFile(const QByteArray& bytes) {
    QFile file(QStringLiteral("false.png"));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    using namespace vexorad::testing;
    const std::pair<const char*, std::function<bool()>> pictures[] = {
        {"image data inflating to 2 GiB", [] { return WriteFile(ImageDataBomb(2LL << 30)); }},
        {"200 MB text chunk", [] { return WriteFile(TextChunkPicture(200 << 20)); }},
        {"16-bit 5000 x 5000", [] { return WriteFile(Sixteen5000Picture()); }},
        {"GIF named .png", [] { return WriteFile(GifPicture()); }},
        {"link into /proc",
         [] {
             return QFile::link(QStringLiteral("/proc/self/status"), QStringLiteral("false.png"));
         }},
        {"FIFO", [] { return ::mkfifo("false.png", 0600) == 0; }},
    };
    TPlayDriver driver(7);
    std::printf(
        "one evaluation with a hostile false.png (target: under 50 ms, memory back within "
        "64 MiB)\n");
    double worst = 0;
    for (const auto& [name, make] : pictures) {
        QFile::remove(QStringLiteral("false.png"));
        if (!make()) {
            std::printf("  %-32s could not be made\n", name);
            return 1;
        }
        driver.Trigger(QStringLiteral("mGameNew"));
        driver.Press();
        driver.Answer(false);
        const long before = ResidentKiB();
        QElapsedTimer timer;
        timer.start();
        driver.Press();
        const double ms = timer.nsecsElapsed() / 1e6;
        QCoreApplication::processEvents();
        const long after = ResidentKiB();
        worst = std::max(worst, ms);
        std::printf("  %-32s %8.2f ms   resident %+6ld KiB%s\n", name, ms, after - before,
                    ms < 50 && after - before < 64 * 1024 ? "" : "   (over the target)");
    }
    std::printf("  worst                            %8.2f ms\n", worst);
    QFile::remove(QStringLiteral("false.png"));
    return 0;
}
