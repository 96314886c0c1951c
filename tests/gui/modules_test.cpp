// A module cut short is refused before the system's loader maps it: loading it would end the game
// with SIGBUS. A whole module, and a file that is no library at all, pass on to the loader.
#include <QTemporaryDir>
#include <QtTest>

#include "gui/window/modules.h"

class ModulesTest : public QObject {
    Q_OBJECT

private slots:
    void cutModulesAreRefused_data() {
        QTest::addColumn<qint64>("kept");
        QTest::addColumn<bool>("whole");
        QTest::newRow("whole") << qint64(-1) << true;
        QTest::newRow("cut at 4 KiB") << qint64(4096) << false;
        QTest::newRow("header only") << qint64(64) << false;
        QTest::newRow("empty") << qint64(0) << true;
    }

    void cutModulesAreRefused() {
        QFETCH(qint64, kept);
        QFETCH(bool, whole);
        QFile module(QStringLiteral(VEXORAD_PRINT_MODULE));
        QVERIFY(module.open(QIODevice::ReadOnly));
        QByteArray bytes = module.readAll();
        QVERIFY(bytes.size() > 8192);
        bytes.truncate(kept == -1 ? bytes.size() : kept);
        QTemporaryDir folder;
        QFile copy(folder.filePath(QStringLiteral("vexorad-print.so")));
        QVERIFY(copy.open(QIODevice::WriteOnly) && copy.write(bytes) == bytes.size());
        copy.close();
        QCOMPARE(IsWholeModule(copy.fileName()), whole);
    }

    void garbageIsLeftToTheLoader() {
        QTemporaryDir folder;
        QFile copy(folder.filePath(QStringLiteral("garbage.so")));
        QVERIFY(copy.open(QIODevice::WriteOnly));
        copy.write(QByteArray(4096, 'x'));
        copy.close();
        QVERIFY(IsWholeModule(copy.fileName()));
    }
};

QTEST_GUILESS_MAIN(ModulesTest)
#include "modules_test.moc"
