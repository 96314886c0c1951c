// vexorad-hostile-pictures: the time of one evaluation, and the growth of resident memory (at
// its peak during it, and kept after it), with false.png replaced by each hostile picture, on
// the real window, at the stored size and at every zoom step up to the largest. Target: under
// 50 ms and within 64 MiB each.
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QRandomGenerator>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <utility>

#include "play_driver.h"
#include "support/png_fixtures.h"

namespace {

// Puts one hostile picture after another in place as false.png and measures what the game spends
// on it. For each picture and zoom step, main plays up to the press to be measured, notes the
// resident memory, resets the kernel's peak, and times that press with the events it causes. The
// memory figures come from Linux's /proc. The picture is a relative path, so a false.png in the
// working directory is overwritten and finally removed. Going over the target is only marked in
// the output; status 1 means that a picture could not be made.
bool WriteFile(const QByteArray& bytes) {
    QFile file(QStringLiteral("false.png"));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The peak of resident memory since ResetPeak, in KiB.
long PeakKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The kernel writes the figure as "VmHWM:   51200 kB". substr(6) drops the label, and stol
        // skips the blanks and stops at the unit, giving 51200.
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return 0;
}

void ResetPeak() {
    // Writing 5 here sets the peak back to the present resident size. The unnamed stream closes at
    // the end of the statement, so the reset has happened before the timer starts.
    std::ofstream("/proc/self/clear_refs") << "5";
}

// The largest picture the game accepts, of noise that no encoder can shrink: the worst that
// can be shown.
QByteArray NoisePicture(int side, int depth) {
    using namespace vexorad::testing;
    // Four channels of `depth` bits each: 2048 pixels at 8 bits make 8192 bytes, and 1448 at 16
    // bits make 11584. Both divide by 4, so filling in 32-bit words leaves no byte over.
    const int rowBytes = side * 4 * depth / 8;
    QByteArray raw;
    raw.reserve(qsizetype(side) * (rowBytes + 1));
    for (int y = 0; y < side; ++y) {
        // Every PNG row starts with a filter byte, and 0 means unfiltered; this is the extra byte
        // per row in the reserve above.
        raw += '\0';
        QByteArray row(rowBytes, '\0');
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(row.data()), rowBytes / 4);
        raw += row;
    }
    // qCompress puts a four-byte length before its zlib stream, and PNG image data must not
    // contain it, hence mid(4).
    return TPng{
        std::uint32_t(side), std::uint32_t(side), depth, 6, false, {}, qCompress(raw, 1).mid(4), {}}
        .Bytes();
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    using namespace vexorad::testing;
    // Functions and not finished pictures, so that each is built only when its turn comes and the
    // large ones are never all in memory together.
    const std::pair<const char*, std::function<bool()>> pictures[] = {
        {"image data inflating to 2 GiB", [] { return WriteFile(ImageDataBomb(2LL << 30)); }},
        {"200 MB text chunk", [] { return WriteFile(TextChunkPicture(200 << 20)); }},
        {"269 zTXt chunks of 8 MB each",
         [] { return WriteFile(TextBombPicture(269, 8 << 20, false)); }},
        {"269 iTXt chunks of 8 MB each",
         [] { return WriteFile(TextBombPicture(269, 8 << 20, true)); }},
        {"text chunk claiming 2 GB", [] { return WriteFile(ClaimingTextChunkPicture()); }},
        {"2147483647 x 2147483647",
         [] { return WriteFile(ClaimedSizePicture(0x7FFFFFFF, 0x7FFFFFFF)); }},
        {"16-bit 5000 x 5000", [] { return WriteFile(Sixteen5000Picture()); }},
        {"5792 x 5792", [] { return WriteFile(YellowPng(5792, 5792).Bytes()); }},
        {"12000 x 12000, Qt's limit lifted",
         [] {
             // 0 means no limit, so that the game meets this picture without Qt's own guard; the
             // loop in main sets a limit again after each picture.
             QImageReader::setAllocationLimit(0);
             return WriteFile(
                 TPng{12000, 12000, 8, 6, false, {}, Zlib(QByteArray(1000, '\0')), {}}.Bytes());
         }},
        {"largest accepted: 2048^2 noise", [] { return WriteFile(NoisePicture(2048, 8)); }},
        {"largest 16-bit: 1448^2 noise", [] { return WriteFile(NoisePicture(1448, 16)); }},
        {"GIF named .png", [] { return WriteFile(GifPicture()); }},
        {"link into /proc",
         [] {
             return QFile::link(QStringLiteral("/proc/self/status"), QStringLiteral("false.png"));
         }},
        {"FIFO", [] { return ::mkfifo("false.png", 0600) == 0; }},
    };
    TPlayDriver driver(7);
    std::printf(
        "one evaluation with a hostile false.png, at each zoom (target: under 50 ms, resident "
        "memory within 64 MiB at its peak and after)\n");
    std::printf("  %-34s %5s %9s %11s %11s\n", "picture", "zoom", "ms", "peak KiB", "kept KiB");
    double worstMs = 0;
    long worstPeak = 0;
    long worstKept = 0;
    // Taken once the driver exists, so the growth printed at the end leaves out what starting it
    // took.
    const long start = ResidentKiB();
    for (const auto& [name, make] : pictures) {
        // Needed before each maker: link and mkfifo fail on a name that exists, and writing to a
        // link left behind would go to its target.
        QFile::remove(QStringLiteral("false.png"));
        if (!make()) {
            std::printf("  %-34s could not be made\n", name);
            return 1;
        }
        // The picture before ended six steps up, so the zoom has to start afresh.
        driver.Trigger(QStringLiteral("acZoomReset"));
        // The stored size, then each zoom step until the window fills its screen.
        for (int step = 0; step < 7; ++step) {
            if (step > 0) {
                driver.Trigger(QStringLiteral("acZoomIn"));
            }
            driver.Trigger(QStringLiteral("mGameNew"));
            driver.Press();
            driver.Answer(false);
            // Events still waiting are handled before the first memory reading, so that their cost
            // does not fall into the measurement.
            QCoreApplication::processEvents();
            const long before = ResidentKiB();
            ResetPeak();
            QElapsedTimer timer;
            timer.start();
            driver.Press();
            // Inside the timed part, so that work the press leaves to the event loop, such as
            // repainting, is counted too.
            QCoreApplication::processEvents();
            const double ms = timer.nsecsElapsed() / 1e6;
            const long peak = PeakKiB() - before;
            // Can be negative when the press frees more than it takes, which is why the figures
            // are printed with a sign.
            const long kept = ResidentKiB() - before;
            worstMs = std::max(worstMs, ms);
            worstPeak = std::max(worstPeak, peak);
            worstKept = std::max(worstKept, kept);
            // Reaching a limit already counts as over it: 50.00 ms, or 64 * 1024 = 65536 KiB.
            const bool over = ms >= 50 || peak >= 64 * 1024 || kept >= 64 * 1024;
            // Only the stored size is listed as a rule; other steps appear when over the target or
            // when the variable is set. The worst values take in every step regardless.
            if (step == 0 || over || qEnvironmentVariableIsSet("VEXORAD_BENCH_ALL")) {
                std::printf("  %-34s %5d %9.2f %+11ld %+11ld%s\n", name, step, ms, peak, kept,
                            over ? "   (over the target)" : "");
            }
        }
        // Restores a limit of 256 MiB in case this picture's maker lifted it, so the next one is
        // measured with Qt's guard in place.
        QImageReader::setAllocationLimit(256);
    }
    std::printf(
        "  worst over every picture and zoom: %.2f ms, peak %+ld KiB, kept %+ld KiB; "
        "resident %+ld KiB since the start\n",
        worstMs, worstPeak, worstKept, ResidentKiB() - start);
    QFile::remove(QStringLiteral("false.png"));
    return 0;
}
