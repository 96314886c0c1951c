// A private sound server with a null sink, speech-dispatcher with espeak-ng playing into it, and
// a recorder on the sink's monitor: started in a temporary runtime folder, stopped on destruction.
#pragma once

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <cmath>
#include <memory>
#include <vector>

namespace vexorad::testing {

class TPrivateSpeech {
public:
    // Starts pulseaudio and speech-dispatcher and points this process's speech and sound clients
    // at them. Failed() says what did not start.
    TPrivateSpeech() {
        if (!dir_.isValid()) {
            failure_ = QStringLiteral("no temporary folder");
            return;
        }
        QDir(dir_.path()).mkpath(QStringLiteral("run"));
        QDir(dir_.path()).mkpath(QStringLiteral("home"));
        QDir(dir_.path()).mkpath(QStringLiteral("log"));
        QDir(dir_.path()).mkpath(QStringLiteral("conf/modules"));
        QFile::setPermissions(Path("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env_ = QProcessEnvironment::systemEnvironment();
        env_.insert(QStringLiteral("XDG_RUNTIME_DIR"), Path("run"));
        env_.insert(QStringLiteral("HOME"), Path("home"));
        env_.insert(QStringLiteral("PULSE_SERVER"),
                    QStringLiteral("unix:") + Path("run/pulse.sock"));
        env_.insert(QStringLiteral("SPEECHD_ADDRESS"),
                    QStringLiteral("unix_socket:") + Path("run/speechd.sock"));
        env_.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        for (const QString& name :
             {QStringLiteral("XDG_RUNTIME_DIR"), QStringLiteral("PULSE_SERVER"),
              QStringLiteral("SPEECHD_ADDRESS")}) {
            qputenv(name.toLocal8Bit(), env_.value(name).toLocal8Bit());
        }

        if (!Start("pulseaudio",
                   {QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                    QStringLiteral("-n"), QStringLiteral("--use-pid-file=no"),
                    QStringLiteral("--disable-shm=yes"), QStringLiteral("--log-target=stderr"),
                    QStringLiteral("--load=module-null-sink sink_name=vexorad_null"),
                    QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") +
                        Path("run/pulse.sock")},
                   Path("run/pulse.sock"))) {
            return;
        }
        WriteSpeechConfig();
        Start("speech-dispatcher",
              {QStringLiteral("--run-single"), QStringLiteral("--timeout"), QStringLiteral("0"),
               QStringLiteral("--config-dir"), Path("conf"), QStringLiteral("--socket-path"),
               Path("run/speechd.sock"), QStringLiteral("--log-dir"), Path("log"),
               QStringLiteral("--pid-file"), Path("run/speechd.pid")},
              Path("run/speechd.sock"));
    }

    // Stops what it started, the latest first, and forgets the addresses.
    ~TPrivateSpeech() {
        for (auto it = processes_.rbegin(); it != processes_.rend(); ++it) {
            (*it)->terminate();
            if (!(*it)->waitForFinished(5000)) {
                (*it)->kill();
                (*it)->waitForFinished(5000);
            }
        }
        qunsetenv("SPEECHD_ADDRESS");
        qunsetenv("PULSE_SERVER");
    }

    // Empty when everything runs; otherwise what failed.
    const QString& Failed() const { return failure_; }

    QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
    const QProcessEnvironment& Environment() const { return env_; }

    // A raw recorder of the null sink: 16-bit little-endian mono samples at 16 kHz on its
    // standard output. The caller starts it and reads it.
    std::unique_ptr<QProcess> Recorder() const {
        auto recorder = std::make_unique<QProcess>();
        recorder->setProcessEnvironment(env_);
        recorder->setProgram(QStringLiteral("parec"));
        recorder->setArguments({QStringLiteral("--device=vexorad_null.monitor"),
                                QStringLiteral("--format=s16le"), QStringLiteral("--rate=16000"),
                                QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=10"),
                                QStringLiteral("--raw")});
        return recorder;
    }

private:
    // Starts `program` and waits up to ten seconds for `socket` to appear.
    bool Start(const char* program, const QStringList& arguments, const QString& socket) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(program));
        if (path.isEmpty()) {
            failure_ = QStringLiteral("%1 is not installed (tools/install-deps.sh test)")
                           .arg(QString::fromLatin1(program));
            return false;
        }
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(env_);
        process->setStandardOutputFile(Path("log/") + QString::fromLatin1(program) + ".out");
        process->setStandardErrorFile(Path("log/") + QString::fromLatin1(program) + ".err");
        process->start(path, arguments);
        if (!process->waitForStarted(5000)) {
            failure_ = QStringLiteral("%1 did not start").arg(QString::fromLatin1(program));
            return false;
        }
        QProcess* started = process.get();
        processes_.push_back(std::move(process));
        const QDeadlineTimer deadline(10000);
        while (!QFile::exists(socket)) {
            if (deadline.hasExpired() || started->state() != QProcess::Running) {
                failure_ =
                    QStringLiteral("%1 did not open %2").arg(QString::fromLatin1(program), socket);
                return false;
            }
            QThread::msleep(20);
        }
        return true;
    }

    // Only espeak-ng, playing through the private sound server.
    void WriteSpeechConfig() const {
        QFile conf(Path("conf/speechd.conf"));
        if (conf.open(QIODevice::WriteOnly)) {
            conf.write(
                "AudioOutputMethod \"pulse\"\n"
                "DefaultModule espeak-ng\n"
                "AddModule \"espeak-ng\" \"sd_espeak-ng\" \"espeak-ng.conf\"\n"
                "LogLevel 1\n");
        }
        QFile module(Path("conf/modules/espeak-ng.conf"));
        if (module.open(QIODevice::WriteOnly)) {
            module.write("# espeak-ng as it comes\n");
        }
    }

    QTemporaryDir dir_;
    QProcessEnvironment env_;
    std::vector<std::unique_ptr<QProcess>> processes_;
    QString failure_;
};

// What espeak-ng makes of `text` in `voice`: its phonemes (espeak-ng -q -x), or empty where
// espeak-ng cannot be run.
inline QString EspeakPhonemes(const QString& voice, const QString& text) {
    QProcess espeak;
    espeak.start(QStringLiteral("espeak-ng"),
                 {QStringLiteral("-q"), QStringLiteral("-x"), QStringLiteral("-v"), voice, text});
    if (!espeak.waitForFinished(20000) || espeak.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(espeak.readAllStandardOutput()).trimmed();
}

// The root mean square of 16-bit samples, from 0 (silence) to 1.
inline double Rms(const QByteArray& samples) {
    const auto* s = reinterpret_cast<const qint16*>(samples.constData());
    const qsizetype n = samples.size() / 2;
    double sum = 0;
    for (qsizetype i = 0; i < n; ++i) {
        sum += double(s[i]) * s[i];
    }
    return n > 0 ? std::sqrt(sum / n) / 32768.0 : 0.0;
}

}  // namespace vexorad::testing
