// Reading verdict pictures: what is shown, what is read once, and a FIFO swapped in mid-way.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <cstdio>
#include <optional>
#include <thread>

#include "gui/pictures/picture_file.h"
#include "gui/elements/qt_elements.h"
#include "riddle/errors.h"
#include "support/png_fixtures.h"

using namespace vexorad::testing;

namespace {

// A 16-bit RGB picture of three pixels: red, the colour `key` and blue, with `key` made
// transparent by a tRNS chunk when `transparent` is set.
QByteArray Rgb48(bool transparent) {
    const std::uint16_t pixels[3][3] = {{65535, 0, 0}, {4660, 22136, 39612}, {0, 0, 65535}};
    QByteArray raw(1, '\0');
    for (const auto& p : pixels) {
        raw += BigEndian16(p[0]) + BigEndian16(p[1]) + BigEndian16(p[2]);
    }
    TPng png{3, 1, 16, 2, false, {}, Zlib(raw), {}};
    if (transparent) {
        png.beforeData = Chunk("tRNS", BigEndian16(4660) + BigEndian16(22136) + BigEndian16(39612));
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
        QTest::newRow("16-bit RGB") << Rgb48(false) << QList<QRgba64>{red, key, blue};
        QTest::newRow("16-bit RGB with a transparent colour")
            << Rgb48(true) << QList<QRgba64>{red, clear, blue};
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
