// Killed with SIGKILL at any moment of play, the game loses at most the riddle being answered:
// a child process plays the real window and is killed at many points; each time the class book
// must open whole and hold every riddle the child had reported as evaluated.
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTest>

#include "gui/classbook/record_store.h"
#include "support/pupils_fixture.h"

class KillTest : public QObject {
    Q_OBJECT

private slots:
    void killedAtManyPointsLosesAtMostOneRiddle() {
        vexorad::testing::TClassBookFolder folder;
        QRandomGenerator random(20261224);
        long kept = 0;
        constexpr int kKills = 30;
        for (int kill = 0; kill < kKills; ++kill) {
            QProcess child;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            child.setProcessEnvironment(environment);
            child.start(QStringLiteral(VEXORAD_KILL_CHILD), {folder.Path()});
            QVERIFY(child.waitForStarted());
            // From the moment it starts (the file not open yet) to well into play.
            QTest::qWait(int(random.bounded(kill % 5 == 0 ? 40 : 400)));
            child.kill();
            QVERIFY(child.waitForFinished());
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);
            const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
            // The last complete line is the last riddle the child saw recorded.
            long reported = 0;
            for (qsizetype i = lines.size() - 2; i >= 0 && !reported; --i) {
                reported = lines[i].toLong();
            }
            TRecordStore store(folder.Path());
            QCOMPARE(store.Open(), TRecordStore::TState::Open);
            QSqlQuery q(TRecordStoreProbe::Database(store));
            QVERIFY(q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next());
            QCOMPARE(q.value(0).toString(), QStringLiteral("ok"));
            QVERIFY(q.exec(QStringLiteral("SELECT count(*) FROM records")) && q.next());
            const long count = q.value(0).toLongLong();
            // Everything reported is there, and at most the riddle being answered besides.
            QVERIFY2(count >= kept + reported && count <= kept + reported + 1,
                     qPrintable(QStringLiteral("kill %1: %2 records, %3 kept before, %4 reported")
                                    .arg(kill)
                                    .arg(count)
                                    .arg(kept)
                                    .arg(reported)));
            kept = count;
        }
        QVERIFY2(kept > kKills, "the child played too little to test anything");
    }
};

QTEST_MAIN(KillTest)
#include "kill_test.moc"
