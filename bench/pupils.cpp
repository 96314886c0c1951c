// vexorad-pupils-bench: the class book's figures. The report for 30 pupils with 2,000 riddles
// each (target 200 ms); importing that class from 25 class files, one per computer (target 2 s);
// recording one riddle (target 2 ms).
#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "gui/pupils/class_file.h"
#include "gui/pupils/class_report.h"
#include "gui/pupils/record_store.h"
#include "support/pupils_fixture.h"

namespace {

constexpr int kPupils = 30;
constexpr int kRiddles = 2000;
constexpr int kComputers = 25;

struct TTimes {
    double first, median, max;
};

TTimes Time(int runs, const std::function<void()>& work) {
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    const double first = ms.front();
    std::sort(ms.begin(), ms.end());
    return {first, ms[ms.size() / 2], ms.back()};
}

void Print(const char* what, const TTimes& t, double target) {
    std::printf("%-52s first %8.2f ms, median %8.2f ms, max %8.2f ms%s\n", what, t.first, t.median,
                t.max, t.median <= target ? "" : "   (over the target)");
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);

    // The class, played on 25 computers: each has every pupil and its share of the riddles.
    std::vector<std::unique_ptr<vexorad::testing::TClassBookFolder>> folders;
    vexorad::testing::TClassBookFolder share;
    std::vector<TPupil> pupils;
    {
        TRecordStore first(share.Dir() + QStringLiteral("/names.sqlite"));
        first.Open();
        for (int p = 0; p < kPupils; ++p) {
            first.AddPupil(QStringLiteral("Kand %1").arg(p + 1));
        }
        pupils = first.Pupils();
    }
    int n = 0;
    for (int c = 0; c < kComputers; ++c) {
        folders.push_back(std::make_unique<vexorad::testing::TClassBookFolder>());
        TRecordStore store(folders.back()->Path());
        store.Open();
        store.InTransaction([&] {
            for (const TPupil& pupil : pupils) {
                store.MergePupil(pupil);
            }
            for (int i = 0; i < kPupils * kRiddles / kComputers; ++i, ++n) {
                TRiddleRecord r = vexorad::testing::Record(store, pupils[n % kPupils].id, n);
                r.level = 1 + (n / 7) % 4;
                r.at -= qint64(n % 90) * 24 * 3600 * 1000;
                store.MergeRecord(r);
            }
            return true;
        });
        WriteClassFile(store, share.Dir() + QStringLiteral("/pc%1.vexorad-class").arg(c), nullptr);
    }

    vexorad::testing::TClassBookFolder teacherFolder;
    TRecordStore teacher(teacherFolder.Path());
    teacher.Open();
    TImportResult imported;
    Print("import 25 class files, 60,000 riddles, first time",
          Time(1, [&] { imported = ImportClassFolder(teacher, share.Dir()); }), 2000);
    if (imported.failed || imported.newRecords != kPupils * kRiddles) {
        std::printf("the import went wrong: %d new records\n", imported.newRecords);
        return 1;
    }
    Print("import the same 25 files again (nothing new)",
          Time(3, [&] { ImportClassFolder(teacher, share.Dir()); }), 2000);

    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    TClassReport report;
    Print("report, 30 pupils x 2,000 riddles (table, symbols)",
          Time(15, [&] { report = BuildReport(teacher, now); }), 200);
    Print("report with one pupil's chart data",
          Time(15,
               [&] {
                   report = BuildReport(teacher, now);
                   PupilProgress(teacher, report.pupils.front().id);
               }),
          200);
    Print("report as CSV (60,030 rows)", Time(5, [&] { ReportCsv(teacher, report); }), 1e9);
    Print("report as PDF (30 charts)",
          Time(3,
               [&] {
                   WriteReportPdf(teacher, report, share.Dir() + QStringLiteral("/class.pdf"),
                                  nullptr);
               }),
          1e9);

    // As the game records: each riddle in a commit of its own, the journal copied into the file
    // every 50 riddles once the board has been repainted.
    TRecordStore& store = teacher;
    store.SetAutoCheckpoint(false);
    int i = 0;
    std::vector<TRiddleRecord> riddles;
    for (int k = 0; k < 2000; ++k) {
        riddles.push_back(vexorad::testing::Record(store, pupils[k % kPupils].id, k));
    }
    std::vector<double> checkpoints;
    const TTimes one = Time(2000, [&] {
        store.Record(riddles[i]);
        if (++i % 50 == 0) {
            QElapsedTimer timer;
            timer.start();
            store.Checkpoint();
            checkpoints.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
    });
    Print("record one riddle (one transaction each)", one, 2);
    std::sort(checkpoints.begin(), checkpoints.end());
    std::printf("%-52s median %8.2f ms, max %8.2f ms (after the repaint, every 50 riddles)\n",
                "journal into the file", checkpoints[checkpoints.size() / 2], checkpoints.back());
    return 0;
}
