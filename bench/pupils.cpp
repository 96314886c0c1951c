// vexorad-pupils-bench: the class book at the scale of a school, one step per run, so that
// bench/pupils.sh can measure each step's instructions, wall time and peak memory from outside.
//
//   vexorad-pupils-bench make DIR RECORDS    class files of 30 pupils, RECORDS riddles in all,
//                                            one file per computer (25 of them)
//   vexorad-pupils-bench import BOOK DIR     ImportClassFolder, into BOOK (made if missing)
//   vexorad-pupils-bench report BOOK         BuildReport
//   vexorad-pupils-bench csv BOOK FILE       BuildReport and WriteReportCsv
//   vexorad-pupils-bench pdf BOOK FILE       BuildReport and WriteReportPdf
//   vexorad-pupils-bench record BOOK         2,000 riddles recorded as the game records them
//   vexorad-pupils-bench hash DIR            the baseline: every class file in DIR read in pieces
//                                            of 64 KiB and hashed with SHA-256, as an import
//                                            reads it at the least
//
// Each step prints one line: its wall time, the load average when it ended and the process's
// peak resident memory. The step itself runs in MeasuredStep, which callgrind is told to count
// (--toggle-collect), so that opening the book and starting Qt stay out of its instructions.
#include <openssl/evp.h>
#include <sys/resource.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "gui/classbook/class_file.h"
#include "gui/classbook/class_report.h"
#include "gui/classbook/record_store.h"
#include "gui/pupils/report_pdf.h"
#include "support/pupils_fixture.h"

namespace {

constexpr int kPupils = 30;
constexpr int kComputers = 25;

// The one function callgrind counts; not inlined, so that it keeps its name.
[[gnu::noinline]] void MeasuredStep(const std::function<void()>& step) {
    step();
}

QByteArray LoadAverage() {
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly)) {
        return "?";
    }
    return file.readLine().split(' ').mid(0, 3).join(' ');
}

// Runs `step`, then prints its figures under `name`.
void Measure(const char* name, const std::function<void()>& step) {
    QElapsedTimer timer;
    timer.start();
    MeasuredStep(step);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%-8s wall %10.1f ms   load %s   peak %7.1f MB\n", name, ms,
                LoadAverage().constData(), double(usage.ru_maxrss) / 1024.0);
}

// The class, played on 25 computers: each has every pupil and its share of the riddles, spread
// over four levels and three months.
int Make(const QString& dir, int records) {
    QDir().mkpath(dir);
    vexorad::testing::TClassBookFolder names;
    std::vector<TPupil> pupils;
    {
        TRecordStore first(names.Path());
        first.Open();
        for (int p = 0; p < kPupils; ++p) {
            first.AddPupil(QStringLiteral("Kand %1").arg(p + 1));
        }
        pupils = first.Pupils();
    }
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    int n = 0;
    for (int c = 0; c < kComputers; ++c) {
        vexorad::testing::TClassBookFolder folder;
        TRecordStore store(folder.Path());
        store.Open();
        const int share = records / kComputers + (c < records % kComputers ? 1 : 0);
        store.InTransaction([&] {
            for (const TPupil& pupil : pupils) {
                store.MergePupil(pupil);
            }
            for (int i = 0; i < share; ++i, ++n) {
                TRiddleRecord r = vexorad::testing::Record(store, pupils[n % kPupils].id, n);
                r.level = 1 + (n / 7) % 4;
                // Within the last three months, whatever the class's size.
                r.at = now - qint64(n % 90) * 24 * 3600 * 1000 - qint64(n % 24) * 3600 * 1000;
                store.MergeRecord(r);
            }
            return true;
        });
        QString error;
        if (!WriteClassFile(store, dir + QStringLiteral("/pc%1.vexorad-class").arg(c), &error)) {
            std::fprintf(stderr, "cannot write a class file: %s\n", qPrintable(error));
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}

// What every import does at the least, so that a step's wall time can be given as a ratio to a
// baseline measured in the same run, on the same machine under the same load.
int Hash(const QString& dir) {
    const QStringList names = QDir(dir).entryList({QStringLiteral("*.vexorad-class")}, QDir::Files);
    qint64 bytes = 0;
    Measure("hash", [&] {
        std::vector<char> piece(64 * 1024);
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> hash(EVP_MD_CTX_new(),
                                                                     EVP_MD_CTX_free);
        for (const QString& name : names) {
            QFile file(QDir(dir).filePath(name));
            if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
                continue;
            }
            EVP_DigestInit_ex(hash.get(), EVP_sha256(), nullptr);
            for (qint64 n; (n = file.read(piece.data(), qint64(piece.size()))) > 0;) {
                EVP_DigestUpdate(hash.get(), piece.data(), std::size_t(n));
                bytes += n;
            }
            unsigned char digest[EVP_MAX_MD_SIZE];
            unsigned int length = 0;
            EVP_DigestFinal_ex(hash.get(), digest, &length);
        }
    });
    std::printf("         %lld bytes in %lld files\n", static_cast<long long>(bytes),
                static_cast<long long>(names.size()));
    return EXIT_SUCCESS;
}

int Import(TRecordStore& book, const QString& dir) {
    TImportResult result;
    Measure("import", [&] { result = ImportClassFolder(book, dir); });
    std::printf("         %d files, %d new records%s\n", result.files, result.newRecords,
                result.failed ? qPrintable(QStringLiteral(", failed: ") + result.error) : "");
    for (const TImportResult::TRefused& refused : result.refused) {
        std::printf("         %s refused: %s (%s)\n", qPrintable(refused.name),
                    ClassFileErrorEnglish(refused.error), qPrintable(refused.detail));
    }
    return result.failed || !result.refused.empty() ? EXIT_FAILURE : EXIT_SUCCESS;
}

int Report(TRecordStore& book, const char* name, const QString& path) {
    bool written = true;
    Measure(name, [&] {
        const TClassReport report = BuildReport(book, QDateTime::currentMSecsSinceEpoch());
        if (qstrcmp(name, "csv") == 0) {
            written = WriteReportCsv(book, report, path, nullptr);
        } else if (qstrcmp(name, "pdf") == 0) {
            written = WriteReportPdf(book, report, path, nullptr);
        }
    });
    return written ? EXIT_SUCCESS : EXIT_FAILURE;
}

// As the game records: each riddle in a commit of its own, the journal copied into the file
// every 50 riddles once the board has been repainted. Prints the median and the worst of each.
int Record(TRecordStore& book) {
    const std::vector<TPupil> pupils = book.Pupils();
    std::vector<TRiddleRecord> riddles;
    for (int k = 0; k < 2000; ++k) {
        riddles.push_back(vexorad::testing::Record(
            book, pupils.empty() ? QString() : pupils[std::size_t(k) % pupils.size()].id, k));
    }
    book.SetAutoCheckpoint(false);
    std::vector<double> one, checkpoints;
    Measure("record", [&] {
        for (std::size_t i = 0; i < riddles.size(); ++i) {
            QElapsedTimer timer;
            timer.start();
            book.Record(riddles[i]);
            one.push_back(double(timer.nsecsElapsed()) / 1e6);
            if ((i + 1) % 50 == 0) {
                timer.restart();
                book.Checkpoint();
                checkpoints.push_back(double(timer.nsecsElapsed()) / 1e6);
            }
        }
    });
    std::sort(one.begin(), one.end());
    std::sort(checkpoints.begin(), checkpoints.end());
    std::printf(
        "         one riddle median %.3f ms, max %.2f ms; journal into the file median "
        "%.2f ms, max %.2f ms\n",
        one[one.size() / 2], one.back(), checkpoints[checkpoints.size() / 2], checkpoints.back());
    return EXIT_SUCCESS;
}

int Usage() {
    std::fputs(
        "usage: vexorad-pupils-bench make DIR RECORDS | import BOOK DIR | report BOOK |\n"
        "       csv BOOK FILE | pdf BOOK FILE | record BOOK | hash DIR\n",
        stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() < 3) {
        return Usage();
    }
    const QString& step = args[1];
    if (step == QLatin1String("make") && args.size() == 4) {
        return Make(args[2], args[3].toInt());
    }
    if (step == QLatin1String("hash") && args.size() == 3) {
        return Hash(args[2]);
    }
    TRecordStore book(args[2]);
    if (book.Open() != TRecordStore::TState::Open) {
        std::fprintf(stderr, "cannot open %s: %s\n", qPrintable(args[2]), qPrintable(book.Error()));
        return EXIT_FAILURE;
    }
    if (step == QLatin1String("import") && args.size() == 4) {
        return Import(book, args[3]);
    }
    if (step == QLatin1String("report") && args.size() == 3) {
        return Report(book, "report", {});
    }
    if ((step == QLatin1String("csv") || step == QLatin1String("pdf")) && args.size() == 4) {
        return Report(book, step == QLatin1String("csv") ? "csv" : "pdf", args[3]);
    }
    if (step == QLatin1String("record") && args.size() == 3) {
        return Record(book);
    }
    return Usage();
}
