// The class book's data room on its own: with a QCoreApplication and no display it keeps records,
// builds the report and writes its CSV, and neither Qt Widgets nor Qt Gui is ever mapped.
#include <QCoreApplication>
#include <cstdio>

#include "gui/classbook/class_report.h"
#include "gui/classbook/record_store.h"
#include "support/mapped_files.h"
#include "support/pupils_fixture.h"

int main(int argc, char** argv) {
    qunsetenv("QT_QPA_PLATFORM");
    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
    QCoreApplication app(argc, argv);
    const auto fail = [](const char* what) {
        std::fprintf(stderr, "FAIL: %s\n", what);
        return 1;
    };
    vexorad::testing::TClassBookFolder folder;
    TRecordStore store(folder.Path());
    if (store.Open() != TRecordStore::TState::Open) {
        return fail("the class book does not open");
    }
    const std::optional<QString> lena = store.AddPupil(QStringLiteral("Lena"));
    if (!lena || !store.Record(vexorad::testing::Record(store, *lena, 3))) {
        return fail("the class book keeps no pupil or record");
    }
    const TClassReport report = BuildReport(store, QDateTime::currentMSecsSinceEpoch());
    if (report.pupils.empty() || report.pupils.front().all.riddles != 1 ||
        !ReportCsv(store, report).contains("Lena")) {
        return fail("the report does not count the record, or its CSV lacks the pupil");
    }
    // The check of the check: SQLite's driver is loaded, so the map is read.
    if (!vexorad::testing::IsMapped(QStringLiteral("libQt6Sql"))) {
        return fail("the process's map cannot be read");
    }
    for (const char* library : {"libQt6Widgets", "libQt6Gui"}) {
        if (vexorad::testing::IsMapped(QString::fromLatin1(library))) {
            std::fprintf(stderr, "FAIL: %s is mapped\n", library);
            return 1;
        }
    }
    std::printf("the class book ran without Qt Widgets and Qt Gui: 1 passed, 0 failed\n");
    return 0;
}
