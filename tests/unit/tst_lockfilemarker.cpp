#include "platform/linux/LockFileMarker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

// The single-instance marker in the runtime folder (isolated-run points it at a fresh folder).
class TestLockFileMarker : public QObject {
    Q_OBJECT

    QString m_name = QStringLiteral("HORVEL_TEST");

    QString markerPath() const {
        return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
            .filePath(m_name + QStringLiteral(".lock"));
    }

private slots:
    void init() {
        QVERIFY(!QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation).isEmpty());
        QFile::remove(markerPath());
        QDir(markerPath()).removeRecursively();
    }

    void secondCopyIsRefused() {
        LockFileMarker first;
        QVERIFY(first.acquire(m_name));
        LockFileMarker second;
        QVERIFY(!second.acquire(m_name));
    }

    // A marker that is not a regular file is stale: taken over where it can be removed, and the
    // clock starts either way. A folder with content is never emptied.
    void oddMarker_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("takenOver");
        QTest::newRow("empty folder") << "folder" << true;
        QTest::newRow("FIFO") << "fifo" << true;
        QTest::newRow("folder with content") << "full folder" << false;
    }
    void oddMarker() {
        QFETCH(QString, kind);
        QFETCH(bool, takenOver);
        const QString path = markerPath();
        const QString inside = path + QStringLiteral("/keep");
        if (kind == u"fifo") {
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            QVERIFY(QDir().mkdir(path));
            if (kind == u"full folder") {
                QFile f(inside);
                QVERIFY(f.open(QIODevice::WriteOnly));
            }
        }
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("not a regular file")));
        LockFileMarker marker;
        QVERIFY(marker.acquire(m_name));
        QCOMPARE(QFileInfo(path).isFile(), takenOver);
        if (takenOver) {
            LockFileMarker second;
            QVERIFY(!second.acquire(m_name));
        } else {
            QVERIFY(QFileInfo(inside).isFile());
        }
    }
};

QTEST_GUILESS_MAIN(TestLockFileMarker)
#include "tst_lockfilemarker.moc"
