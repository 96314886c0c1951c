// The settings file replaced by what an attacker or an accident leaves there: a FIFO, a device
// behind a link, a folder, a file in the folder's place; and the window telling the player once.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "gui/base/settings_store.h"
#include "gui/i18n/languages.h"
#include "window_fixture.h"

namespace {

// True only when the file opened and took all the bytes. The QFile closes on return, so the
// content is flushed before the caller goes on.
bool Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// What a child process reported, or nothing when it did not finish in time.
std::optional<QByteArray> InChild(const std::function<QByteArray()>& work, int timeoutMs) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        return std::nullopt;
    }
    // The child works on a copy of this process's memory: a settings path it sets stays its own,
    // and only the bytes sent through the pipe come back.
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        const QByteArray report = work();
        // Written straight to the descriptor because _exit flushes no buffers and runs no
        // destructors. That keeps the copy from tearing down the test's own objects, such as its
        // temporary folder.
        [[maybe_unused]] const ssize_t wrote = ::write(pipeEnds[1], report.data(), report.size());
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    QByteArray report;
    pollfd wait{pipeEnds[0], POLLIN, 0};
    QDeadlineTimer deadline(timeoutMs);
    bool finished = false;
    // Part of the time may pass between the two calls, so the wait is held to at least 1 ms. Poll
    // gets the time left rather than the full timeout, so a report arriving in pieces cannot
    // stretch the limit.
    while (!deadline.hasExpired() &&
           ::poll(&wait, 1, int(std::max<qint64>(1, deadline.remainingTime()))) > 0) {
        char buffer[4096];
        const ssize_t got = ::read(pipeEnds[0], buffer, sizeof buffer);
        // Zero is the end of the pipe: the parent has closed its own write end, so this comes when
        // the child has exited. A child that crashed also counts as finished, but its empty report
        // then fails the caller's comparison.
        if (got <= 0) {
            finished = true;
            break;
        }
        report.append(buffer, got);
    }
    ::close(pipeEnds[0]);
    // A child still blocked, for instance opening a FIFO with no one at the other end, would make
    // the waitpid below wait forever.
    if (!finished) {
        ::kill(child, SIGKILL);
    }
    ::waitpid(child, nullptr, 0);
    return finished ? std::optional(report) : std::nullopt;
}

}  // namespace

class SettingsTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        dir_.emplace();
        QVERIFY(dir_->isValid());
        conf_ = dir_->filePath(QStringLiteral("config/vexorad/vexorad.conf"));
        // Only the folder is made; nothing exists at conf_ itself until a test puts something
        // there.
        QVERIFY(QDir().mkpath(QFileInfo(conf_).path()));
    }
    void cleanup() {
        // The path is set for the whole process, so without this it would carry over into the next
        // test.
        TSettingsStore::UseFile({});
        dir_.reset();
    }

    // Each case is read and written in a child that must finish within seconds; what is
    // left at the settings path is checked afterwards.
    void hostileSettingsFiles_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("read");    // the language read
        QTest::addColumn<bool>("kept");       // whether "de" was written
        QTest::addColumn<QString>("reason");  // the reason given when not
        QTest::addColumn<QString>("after");   // what the settings path is afterwards
        const QString notRegular = QStringLiteral("D'Astellungsdatei ass keng gewéinlech Datei.");
        QTest::newRow("no file yet") << "none"
                                     << "lb" << true << ""
                                     << "file";
        QTest::newRow("a file of QSettings") << "qsettings"
                                             << "en" << true << ""
                                             << "file";
        QTest::newRow("a FIFO") << "fifo"
                                << "lb" << false << notRegular << "fifo";
        QTest::newRow("a folder") << "folder"
                                  << "lb" << false << notRegular << "folder";
        // Here the settings file itself is sound and only its ".lock" neighbour is odd, so reading
        // and writing must both succeed.
        QTest::newRow("a FIFO named as QSettings' lock") << "lock-fifo"
                                                         << "en" << true << ""
                                                         << "file";
        QTest::newRow("a folder named as QSettings' lock") << "lock-folder"
                                                           << "en" << true << ""
                                                           << "file";
        QTest::newRow("a link to a device") << "device-link"
                                            << "lb" << false << notRegular << "device-link";
        QTest::newRow("a link to a FIFO") << "fifo-link"
                                          << "lb" << false << notRegular << "fifo-link";
        QTest::newRow("a dangling link") << "dangling-link"
                                         << "lb" << false << notRegular << "dangling-link";
        QTest::newRow("a link loop") << "loop-link"
                                     << "lb" << false << notRegular << "loop-link";
        // The one link that is accepted: the new value must be stored while the link stays a link.
        QTest::newRow("a link to a regular file") << "file-link"
                                                  << "en" << true << ""
                                                  << "file-link";
        // "file" means something else in this row: the file standing where the folder should be,
        // which must survive untouched.
        QTest::newRow("a file in the folder's place")
            << "file-for-folder"
            << "lb" << false << "Eng Datei steet do, wou den Dossier vun den Astellunge muss sinn."
            << "file";
    }

    void hostileSettingsFiles() {
        QFETCH(QString, setup);
        QFETCH(QString, read);
        QFETCH(bool, kept);
        QFETCH(QString, reason);
        QFETCH(QString, after);
        const QByteArray path = QFile::encodeName(conf_);
        const QString other = dir_->filePath(QStringLiteral("other"));
        // The pin value holds "$" and "=" so that a rewrite which escapes, cuts or drops foreign
        // lines shows up in the comparison at the end.
        const QByteArray qsettingsFile = "[General]\nlanguage=en\n\n[teacher]\npin=x$1$a==\n";
        if (setup == "qsettings" || setup.startsWith("lock")) {
            QVERIFY(Write(conf_, qsettingsFile));
        }
        if (setup == "fifo") {
            QCOMPARE(::mkfifo(path, 0600), 0);
        } else if (setup == "folder") {
            QVERIFY(QDir().mkdir(conf_));
        } else if (setup == "lock-fifo") {
            QCOMPARE(::mkfifo(path + ".lock", 0600), 0);
        } else if (setup == "lock-folder") {
            QVERIFY(QDir().mkdir(conf_ + ".lock"));
        } else if (setup == "device-link") {
            // A device of the test's own where it may make one: a mistake then replaces
            // nothing of the system's.
            const QByteArray device = QFile::encodeName(other);
            // Making a device node usually needs privileges. Where it is refused, a FIFO takes its
            // place, still something that is not a regular file.
            if (::mknod(device, S_IFCHR | 0600, makedev(1, 3)) != 0) {
                QCOMPARE(::mkfifo(device, 0600), 0);
            }
            QCOMPARE(::symlink(device, path), 0);
        } else if (setup == "fifo-link") {
            QCOMPARE(::mkfifo(QFile::encodeName(other), 0600), 0);
            QCOMPARE(::symlink(QFile::encodeName(other), path), 0);
        } else if (setup == "dangling-link") {
            QCOMPARE(::symlink(QFile::encodeName(other), path), 0);
        } else if (setup == "loop-link") {
            // The link names itself, so following it fails, while lstat still sees the link.
            QCOMPARE(::symlink(path, path), 0);
        } else if (setup == "file-link") {
            QVERIFY(Write(other, qsettingsFile));
            QCOMPARE(::symlink(QFile::encodeName(other), path), 0);
        } else if (setup == "file-for-folder") {
            QVERIFY(QDir(QFileInfo(conf_).path()).removeRecursively());
            QVERIFY(Write(QFileInfo(conf_).path(), "a file"));
        }
        // stat follows links and fails where "other" does not exist; the mode then stays 0, which
        // the check of the link's target relies on.
        struct stat before {};
        ::stat(QFile::encodeName(other), &before);

        const std::optional<QByteArray> report = InChild(
            [&] {
                TSettingsStore::UseFile(path.toStdString());
                const QString language = SavedLanguage();
                // An empty optional means the language was saved; otherwise it holds the reason.
                // The report is thus two lines, such as "en" and "kept".
                const std::optional<QString> why = SaveLanguage(QStringLiteral("de"));
                return (language + u'\n' + why.value_or(QStringLiteral("kept"))).toUtf8();
            },
            10000);
        QVERIFY2(report, "reading or writing the settings waited");
        const QStringList lines = QString::fromUtf8(*report).split(u'\n');
        QCOMPARE(lines.value(0), read);
        QCOMPARE(lines.value(1), kept ? QStringLiteral("kept") : reason);

        struct stat now {};
        // lstat looks at the path itself, not at a link's target. It must succeed except in the
        // "file-for-folder" row, where the parent is no folder and nothing can exist below it.
        QCOMPARE(::lstat(path, &now) == 0, after != "file" || setup != "file-for-folder");
        if (after == "file") {
            if (setup == "file-for-folder") {
                // The 6 bytes are those of "a file", written during setup.
                QCOMPARE(QFile(QFileInfo(conf_).path()).size(), 6);
            } else {
                QVERIFY(S_ISREG(now.st_mode));
            }
        } else if (after == "fifo") {
            QVERIFY(S_ISFIFO(now.st_mode));
        } else if (after == "folder") {
            QVERIFY(S_ISDIR(now.st_mode));
        } else {
            QVERIFY(S_ISLNK(now.st_mode));
            struct stat target {};
            if (::stat(QFile::encodeName(other), &target) == 0) {
                // The target must keep its type. For the dangling link the type before was 0, so a
                // file created through the link would give S_IFREG against 0 and fail.
                QCOMPARE(target.st_mode & S_IFMT,
                         setup == "file-link" ? S_IFREG : before.st_mode & S_IFMT);
            }
        }
        if (kept) {
            // The child's choice of path was lost with it, so the parent sets its own. Reading
            // "de" here proves that the value reached the disk.
            TSettingsStore::UseFile(path.toStdString());
            QCOMPARE(SavedLanguage(), QStringLiteral("de"));
            // The "none" row started without a file and so has no pin to keep.
            if (setup != "none") {
                // Every other line kept, for QSettings and the features that use it.
                QCOMPARE(TSettingsStore().Value(QStringLiteral("teacher/pin")),
                         QStringLiteral("x$1$a=="));
            }
        }
    }

    // The file holds the hash of the teacher's PIN: it is the user's alone once written, also
    // where it was readable by others before.
    void theSettingsFileIsTheUsersAlone_data() {
        QTest::addColumn<int>("before");  // the mode it had; -1: there was none
        QTest::newRow("new") << -1;
        QTest::newRow("readable by all") << 0644;
        QTest::newRow("writable by all") << 0666;
    }
    void theSettingsFileIsTheUsersAlone() {
        QFETCH(int, before);
        if (before >= 0) {
            QFile file(conf_);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[teacher]\npin=x\n");
            file.close();
            // Set explicitly because the umask cuts the mode of a newly created file: with 022,
            // 0666 would become 0644.
            QCOMPARE(::chmod(QFile::encodeName(conf_).constData(), mode_t(before)), 0);
        }
        TSettingsStore::UseFile(QFile::encodeName(conf_).toStdString());
        // As with SaveLanguage, a result that tests true is a failure.
        QVERIFY(!TSettingsStore().SetValue(QStringLiteral("language"), QStringLiteral("de")));
        struct stat written {};
        QCOMPARE(::stat(QFile::encodeName(conf_).constData(), &written), 0);
        QCOMPARE(int(written.st_mode & 0777), 0600);
        QCOMPARE(TSettingsStore().Value(QStringLiteral("language")), QStringLiteral("de"));
    }

    // What another program wrote before the first read is what is read, every choice set reads
    // back at once beside it, and a line written by another program just before a choice is set
    // is kept in the file and read too.
    void valuesFollowTheFileAndTheChoicesSet() {
        QVERIFY(Write(conf_,
                      "[General]\nlanguage=en\n\n[teacher]\npin=\"x$1$a==\"\n\n"
                      "[other]\nkey=1\n"));
        TSettingsStore::UseFile(QFile::encodeName(conf_).toStdString());
        const auto expect = [](const std::vector<std::pair<QString, QString>>& values) {
            for (const auto& [key, value] : values) {
                QCOMPARE(TSettingsStore().Value(key), value);
            }
        };
        expect({{"language", "en"}, {"teacher/pin", "x$1$a=="}, {"other/key", "1"}, {"a/b", ""}});
        QVERIFY(
            !TSettingsStore().SetValue(QStringLiteral("touch/digitPad"), QStringLiteral("true")));
        expect({{"touch/digitPad", "true"}, {"language", "en"}, {"teacher/pin", "x$1$a=="}});
        QFile file(conf_);
        QVERIFY(file.open(QIODevice::Append));
        QVERIFY(file.write("\n[extra]\nline=2\n") > 0);
        file.close();
        QVERIFY(!TSettingsStore().SetValue(QStringLiteral("language"), QStringLiteral("de")));
        const std::vector<std::pair<QString, QString>> all = {{"language", "de"},
                                                              {"extra/line", "2"},
                                                              {"touch/digitPad", "true"},
                                                              {"teacher/pin", "x$1$a=="},
                                                              {"other/key", "1"}};
        expect(all);
        // The file holds it all, as a new start reads it.
        TSettingsStore::UseFile(QFile::encodeName(conf_).toStdString());
        expect(all);
    }

    // A file of up to 1 MiB is read whole; a larger one is no settings file of the game's: it
    // reads as empty, and a choice is not written over it.
    void aFileOverTheLimitIsRefused_data() {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("read");
        QTest::newRow("the limit") << qint64{1024 * 1024} << true;
        QTest::newRow("a byte over") << qint64{1024 * 1024 + 1} << false;
        QTest::newRow("four times over") << qint64{4 * 1024 * 1024} << false;
    }
    void aFileOverTheLimitIsRefused() {
        QFETCH(qint64, size);
        QFETCH(bool, read);
        // The value is on the last line: found only when the file is read to its end.
        const QByteArray last = "[General]\nlanguage=en\n";
        QByteArray text = "; " + QByteArray(size - last.size() - 3, 'x') + '\n';
        text += last;
        QCOMPARE(text.size(), size);
        QVERIFY(Write(conf_, text));
        TSettingsStore::UseFile(QFile::encodeName(conf_).toStdString());
        QCOMPARE(TSettingsStore().Value(QStringLiteral("language")),
                 read ? QStringLiteral("en") : QString());
        const std::optional<QString> why =
            TSettingsStore().SetValue(QStringLiteral("language"), QStringLiteral("de"));
        QCOMPARE(why.value_or(QString()),
                 read ? QString() : QStringLiteral("D'Astellungsdatei ass ze grouss."));
        QCOMPARE(TSettingsStore().Value(QStringLiteral("language")),
                 read ? QStringLiteral("de") : QString());
        if (!read) {
            QFile file(conf_);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY(file.readAll() == text);
        }
    }

    // The window says once, in the language chosen, that the choice cannot be remembered.
    void theWindowSaysOnceWhyAChoiceIsForgotten() {
        // A folder at the settings path makes saving fail, as in the "a folder" row above.
        QVERIFY(QDir().mkdir(conf_));
        TSettingsStore::UseFile(QFile::encodeName(conf_).toStdString());
        TWindowFixture f;
        f.Open();
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        f.Item("mSettingsLanguage_de")->trigger();
        // This second choice cannot be saved either, yet the count below must stay at one message.
        f.Item("mSettingsLanguage_en")->trigger();
        QCOMPARE(f.shown.size(), std::size_t{1});
        QCOMPARE(f.shown[0].icon, QMessageBox::Warning);
        // The German word shows that the language had already changed when the message was
        // composed.
        QVERIFY2(f.shown[0].text.contains(QStringLiteral("Einstellungsdatei")),
                 qPrintable(f.shown[0].text));
        // The language outlives the window, so it is put back by hand.
        SwitchLanguage(QStringLiteral("lb"));
    }

private:
    // Optional so that init can make a new folder and cleanup can delete it while the test object
    // lives on.
    std::optional<QTemporaryDir> dir_;
    // Lies inside dir_, so it is meaningful only between init and cleanup.
    QString conf_;
};

QTEST_MAIN(SettingsTest)
#include "settings_test.moc"
