// Reading verdict pictures: what is shown, what is read once, and a FIFO swapped in mid-way.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <optional>
#include <thread>

#include "gui/elements/qt_elements.h"
#include "gui/pictures/picture_file.h"
#include "riddle/errors.h"
#include "support/png_fixtures.h"

using namespace vexorad::testing;

namespace {

// Where a 16-bit RGB picture carries its tRNS chunks.
enum class TKeyAt { None, BeforeData, AfterData, BadCrc, KeyThenRed, RedThenKey };

// A 16-bit RGB picture of three pixels: red, the colour `key` and blue, with tRNS chunks placed
// as `at` says.
QByteArray Rgb48(TKeyAt at) {
    const std::uint16_t pixels[3][3] = {{65535, 0, 0}, {4660, 22136, 39612}, {0, 0, 65535}};
    QByteArray raw(1, '\0');
    for (const auto& p : pixels) {
        raw += BigEndian16(p[0]) + BigEndian16(p[1]) + BigEndian16(p[2]);
    }
    TPng png{3, 1, 16, 2, false, {}, Zlib(raw), {}};
    const QByteArray key =
        Chunk("tRNS", BigEndian16(4660) + BigEndian16(22136) + BigEndian16(39612));
    const QByteArray red = Chunk("tRNS", BigEndian16(65535) + BigEndian16(0) + BigEndian16(0));
    QByteArray badCrc = key;
    badCrc[badCrc.size() - 1] = char(badCrc[badCrc.size() - 1] ^ 1);
    switch (at) {
        case TKeyAt::None:
            break;
        case TKeyAt::BeforeData:
            png.beforeData = key;
            break;
        case TKeyAt::AfterData:
            png.afterData = key;
            break;
        case TKeyAt::BadCrc:
            png.beforeData = badCrc;
            break;
        case TKeyAt::KeyThenRed:
            png.beforeData = key + red;
            break;
        case TKeyAt::RedThenKey:
            png.beforeData = red + key;
            break;
    }
    return png.Bytes();
}

bool Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

class PictureFileTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        dir_.emplace();
        QVERIFY(dir_->isValid());
    }
    void cleanup() { dir_.reset(); }

    void picturesShownAsTheyAre_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<QRgba64>>("pixels");  // the first row
        const QRgba64 yellow = QRgba64::fromRgba64(65535, 65535, 0, 65535);
        const QRgba64 key = QRgba64::fromRgba64(4660, 22136, 39612, 65535);
        const QRgba64 red = QRgba64::fromRgba64(65535, 0, 0, 65535);
        const QRgba64 blue = QRgba64::fromRgba64(0, 0, 65535, 65535);
        const QRgba64 clear = QRgba64::fromRgba64(0, 0, 0, 0);
        QTest::newRow("16-bit RGB") << Rgb48(TKeyAt::None) << QList<QRgba64>{red, key, blue};
        QTest::newRow("16-bit RGB with a transparent colour")
            << Rgb48(TKeyAt::BeforeData) << QList<QRgba64>{red, clear, blue};
        // The decoder ignores a tRNS chunk after the image data, one with a bad CRC, and every
        // one after the first: so does the game.
        QTest::newRow("16-bit RGB, tRNS after the image data")
            << Rgb48(TKeyAt::AfterData) << QList<QRgba64>{red, key, blue};
        QTest::newRow("16-bit RGB, tRNS with a bad CRC")
            << Rgb48(TKeyAt::BadCrc) << QList<QRgba64>{red, key, blue};
        QTest::newRow("16-bit RGB, two tRNS, the first counts")
            << Rgb48(TKeyAt::KeyThenRed) << QList<QRgba64>{red, clear, blue};
        QTest::newRow("16-bit RGB, two tRNS, the first counts, not the last")
            << Rgb48(TKeyAt::RedThenKey) << QList<QRgba64>{clear, key, blue};
        QTest::newRow("interlaced")
            << YellowPng(31, 31, true).Bytes() << QList<QRgba64>(31, yellow);
        TPng withProfile = YellowPng(31, 31);
        withProfile.beforeData =
            Chunk("iTXt", "XML:com.adobe.xmp" + QByteArray(5, '\0') + QByteArray(512 * 1024, 'x'));
        QTest::newRow("half a megabyte of metadata")
            << withProfile.Bytes() << QList<QRgba64>(31, yellow);
    }

    void picturesShownAsTheyAre() {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<QRgba64>, pixels);
        const QString path = dir_->filePath(QStringLiteral("false.png"));
        QVERIFY(Write(path, bytes));
        const QImage image = TPictureFile(path.toStdString()).Read();
        QCOMPARE(image.width(), pixels.size());
        for (int x = 0; x < image.width(); ++x) {
            QCOMPARE(image.pixelColor(x, 0).rgba64(), pixels[x]);
        }
    }

    // The four verdicts of an evaluation read each file once; a file swapped in is read anew.
    void eachFileIsReadOnceWhileItStaysTheSame() {
        const QString path = dir_->filePath(QStringLiteral("false.png"));
        QVERIFY(Write(path, YellowPng(31, 31).Bytes()));
        TPictureCache cache;
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(cache.Load(path.toStdString()).size(), QSize(31, 31));
        }
        QCOMPARE(cache.FilesRead(), 1);

        const QString other = dir_->filePath(QStringLiteral("other.png"));
        QVERIFY(Write(other, YellowPng(20, 20).Bytes()));
        QCOMPARE(::rename(qPrintable(other), qPrintable(path)), 0);
        QCOMPARE(cache.Load(path.toStdString()).size(), QSize(20, 20));
        QCOMPARE(cache.FilesRead(), 2);

        QVERIFY(QFile::remove(path));
        QVERIFY_THROWS_EXCEPTION(riddle::TFileOpenError, cache.Load(path.toStdString()));
    }

    // A write through a shared mapping whose page is already dirty changes neither the file's
    // modification nor its change time: the picture shown must follow the bytes all the same.
    void aWriteThroughASharedMappingIsSeen() {
        const QString path = dir_->filePath(QStringLiteral("false.png"));
        TPng blue = YellowPng(31, 31);
        blue.imageData = Zlib([] {
            QByteArray raw;
            for (int y = 0; y < 31; ++y) {
                raw += '\0' + QByteArray("\x00\x00\xff\xff", 4).repeated(31);
            }
            return raw;
        }());
        QByteArray yellow = YellowPng(31, 31).Bytes();
        QByteArray other = blue.Bytes();
        const qsizetype size = std::max(yellow.size(), other.size());
        yellow.append(size - yellow.size(), '\0');  // after IEND, where nothing is read
        other.append(size - other.size(), '\0');
        QVERIFY(Write(path, yellow));

        const int fd = ::open(qPrintable(path), O_RDWR);
        QVERIFY(fd >= 0);
        auto* mapped = static_cast<char*>(
            ::mmap(nullptr, std::size_t(size), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0));
        ::close(fd);
        QVERIFY(mapped != MAP_FAILED);
        const auto unmap = qScopeGuard([&] { ::munmap(mapped, std::size_t(size)); });
        mapped[0] = yellow[0];  // the page is dirty from now on, and the times set

        TPictureCache cache;
        QCOMPARE(cache.Load(path.toStdString()).toImage().pixelColor(15, 15), QColor(255, 255, 0));
        std::memcpy(mapped, other.constData(), std::size_t(size));
        QCOMPARE(cache.Load(path.toStdString()).toImage().pixelColor(15, 15), QColor(0, 0, 255));
    }

    // A refused file is refused again, with the same reason, without being decoded again.
    void aRefusedFileIsRemembered() {
        const QString path = dir_->filePath(QStringLiteral("false.png"));
        TPng broken = YellowPng(31, 31);
        broken.imageData = "not a zlib stream";
        QVERIFY(Write(path, broken.Bytes()));
        TPictureCache cache;
        for (int i = 0; i < 4; ++i) {
            QVERIFY_THROWS_EXCEPTION(riddle::TPictureReadError, cache.Load(path.toStdString()));
        }
        QCOMPARE(cache.FilesRead(), 1);
    }

    // Metadata never reaches the decoder: text, profiles, EXIF and private chunks are skipped
    // unread, whatever they hold; the colour-space chunks drawing uses are handed on.
    void onlyDrawingChunksReachTheDecoder_data() {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<bool>("handedOn");
        for (const char* type : {"tEXt", "zTXt", "iTXt", "iCCP", "eXIf", "prVt", "sPLT"}) {
            QTest::newRow(type) << QByteArray(type) << false;
        }
        for (const char* type : {"gAMA", "sRGB", "cHRM"}) {
            QTest::newRow(type) << QByteArray(type) << true;
        }
    }

    void onlyDrawingChunksReachTheDecoder() {
        QFETCH(QByteArray, type);
        QFETCH(bool, handedOn);
        TPng png = YellowPng(31, 31);
        const QByteArray body = "Comment" + QByteArray(2, '\0') + Zlib(QByteArray(1 << 20, 'x'));
        png.beforeData = Chunk(type.constData(), body);
        png.afterData = Chunk(type.constData(), body);
        const QString path = dir_->filePath(QStringLiteral("false.png"));
        QVERIFY(Write(path, png.Bytes()));
        TPictureFile file(path.toStdString());
        const QByteArray drawing = file.ReadDrawingBytes();
        QCOMPARE(drawing.contains(type), handedOn);
        QCOMPARE(file.Decode(drawing).size(), QSize(31, 31));
    }

    // Pictures larger than a verdict keep only its middle, of the verdict's size.
    void onlyTheShownPartIsKept_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("kept");
        QTest::newRow("smaller") << QSize(20, 10) << QSize(20, 10);
        QTest::newRow("exactly") << QSize(31, 31) << QSize(31, 31);
        QTest::newRow("wider") << QSize(400, 10) << QSize(31, 10);
        QTest::newRow("larger") << QSize(2048, 2048) << QSize(31, 31);
    }

    void onlyTheShownPartIsKept() {
        QFETCH(QSize, size);
        QFETCH(QSize, kept);
        const QString path = dir_->filePath(QStringLiteral("false.png"));
        QVERIFY(Write(path, YellowPng(size.width(), size.height()).Bytes()));
        QCOMPARE(TPictureFile(path.toStdString()).Read().size(), kept);
    }

    // The working directory first, then the data folders in order; the name as given when
    // none has it, so that the error names it so.
    void picturesAreFoundInTheWorkingDirectoryFirst_data() {
        QTest::addColumn<QStringList>("present");  // of "work", "data1", "data2"
        QTest::addColumn<QString>("found");        // the folder, or "" for the name itself
        QTest::newRow("working directory wins") << QStringList{"work", "data1", "data2"} << "";
        QTest::newRow("first data folder") << QStringList{"data1", "data2"} << "data1";
        QTest::newRow("second data folder") << QStringList{"data2"} << "data2";
        QTest::newRow("nowhere") << QStringList{} << "";
        QTest::newRow("a FIFO in the working directory") << QStringList{"work-fifo", "data1"} << "";
    }

    void picturesAreFoundInTheWorkingDirectoryFirst() {
        QFETCH(QStringList, present);
        QFETCH(QString, found);
        QDir root(dir_->path());
        for (const char* folder : {"work", "data1", "data2"}) {
            QVERIFY(root.mkpath(QString::fromLatin1(folder)));
        }
        for (const QString& where : present) {
            if (where == "work-fifo") {
                QCOMPARE(::mkfifo(qPrintable(root.filePath("work/false.png")), 0600), 0);
            } else {
                QVERIFY(Write(root.filePath(where + "/false.png"), YellowPng(31, 31).Bytes()));
            }
        }
        const QString previous = QDir::currentPath();
        QDir::setCurrent(root.filePath("work"));
        const TPictureFolders folders(
            {root.filePath("data1").toStdString(), root.filePath("data2").toStdString()});
        const std::string located = folders.Locate("false.png");
        QDir::setCurrent(previous);
        QCOMPARE(QString::fromStdString(located), found.isEmpty()
                                                      ? QStringLiteral("false.png")
                                                      : root.filePath(found + "/false.png"));
    }

    // false.png turns between a link to a picture and a link to a FIFO many times a second.
    // Reading it must never wait for a writer: if it does, the writer opened here on time-out
    // releases it, so the test fails instead of hanging.
    void fifoSwappedInNeverBlocks() {
        const QString picture = dir_->filePath(QStringLiteral("picture.png"));
        const QString fifo = dir_->filePath(QStringLiteral("fifo"));
        const QString name = dir_->filePath(QStringLiteral("false.png"));
        QVERIFY(Write(picture, YellowPng(31, 31).Bytes()));
        QCOMPARE(::mkfifo(qPrintable(fifo), 0600), 0);

        std::atomic<bool> stop = false;
        std::thread swapper([&] {
            const QByteArray toPicture = dir_->filePath(QStringLiteral("a")).toLocal8Bit();
            const QByteArray toFifo = dir_->filePath(QStringLiteral("b")).toLocal8Bit();
            while (!stop) {
                ::symlink(qPrintable(picture), toPicture.constData());
                ::rename(toPicture.constData(), qPrintable(name));
                ::symlink(qPrintable(fifo), toFifo.constData());
                ::rename(toFifo.constData(), qPrintable(name));
            }
        });
        std::atomic<bool> done = false;
        int shown = 0;
        int refused = 0;
        std::thread reader([&] {
            for (int i = 0; i < 3000; ++i) {
                try {
                    TPictureFile file(name.toStdString());
                    file.Read();
                    ++shown;
                } catch (const riddle::TFileOpenError&) {
                    ++refused;
                } catch (const std::exception&) {
                }
            }
            done = true;
        });
        QDeadlineTimer deadline(20000);
        while (!done && !deadline.hasExpired()) {
            QThread::msleep(10);
        }
        const bool blocked = !done;
        while (!done) {
            const int writer = ::open(qPrintable(fifo), O_WRONLY | O_NONBLOCK);
            if (writer >= 0) {
                ::close(writer);
            }
            QThread::msleep(10);
        }
        stop = true;
        reader.join();
        swapper.join();
        QVERIFY2(!blocked, "reading waited for a writer of the FIFO");
        QVERIFY(refused > 0);
    }

private:
    std::optional<QTemporaryDir> dir_;
};

QTEST_MAIN(PictureFileTest)
#include "picture_file_test.moc"
