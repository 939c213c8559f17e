#include "platform/linux/SystemClock.h"
#include "platform/linux/ZoneChangeWatch.h"

#include <QtTest>

// The time shown on the face must be the local time that now() gives, in any zone, including
// one set while the program runs.
class TestSystemClock : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase() {
        if (m_zone.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_zone);
    }

    void timeToShowIsTheLocalTime_data() {
        QTest::addColumn<QByteArray>("zone");
        // Rules written out, so no time-zone database is needed.
        QTest::newRow("UTC") << QByteArray("UTC0");
        QTest::newRow("Central Europe") << QByteArray("CET-1CEST,M3.5.0,M10.5.0/3");
        QTest::newRow("half an hour behind") << QByteArray("NST3:30NDT,M3.2.0,M11.1.0");
        QTest::newRow("three quarters ahead") << QByteArray("<+0545>-5:45");
        QTest::newRow("across the date line") << QByteArray("<+14>-14");
    }

    void timeToShowIsTheLocalTime() {
        QFETCH(QByteArray, zone);
        const SystemClock clock;
        qputenv("TZ", "UTC0");
        clock.now();       // reads the zone
        clock.nowToShow(); // and the clock has read it too: the next read must notice the change
        qputenv("TZ", zone);
        const QDateTime shown = clock.nowToShow(); // must see the new zone by itself
        const QDateTime after = clock.now();
        QCOMPARE(shown.offsetFromUtc(), after.offsetFromUtc());
        // The same wall-clock time, read a moment apart.
        const qint64 apart = QDateTime(shown.date(), shown.time(), Qt::UTC)
                                 .msecsTo(QDateTime(after.date(), after.time(), Qt::UTC));
        QVERIFY2(apart >= 0 && apart < 1000, qPrintable(QString::number(apart)));
        QVERIFY(shown.toMSecsSinceEpoch() <= after.toMSecsSinceEpoch());
    }

    // The zone is read again only after a change to the TZ variable or to the zone file's folder.
    void zoneWatchSeesChanges() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        qputenv("TZ", "UTC0");
        ZoneChangeWatch watch(QFile::encodeName(folder.path()).constData());
        QVERIFY(watch.changed()); // nothing read yet
        QVERIFY(!watch.changed());

        QFile link(folder.filePath(QStringLiteral("localtime")));
        QVERIFY(link.open(QIODevice::WriteOnly));
        link.close();
        QVERIFY(watch.changed());
        QVERIFY(!watch.changed());
        QVERIFY(QFile::rename(link.fileName(), folder.filePath(QStringLiteral("zone"))));
        QVERIFY(watch.changed());
        QVERIFY(!watch.changed());

        qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
        QVERIFY(watch.changed());
        QVERIFY(!watch.changed());
        qunsetenv("TZ");
        QVERIFY(watch.changed());
        QVERIFY(!watch.changed());
        qputenv("TZ", "");
        QVERIFY(watch.changed());
        QVERIFY(!watch.changed());
    }

    // Without a folder to watch, every question reads the zone.
    void zoneWatchWithoutFolderAlwaysReads() {
        ZoneChangeWatch watch("/nonexistent/folder");
        QVERIFY(watch.changed());
        QVERIFY(watch.changed());
    }

private:
    const QByteArray m_zone = qgetenv("TZ");
};

QTEST_GUILESS_MAIN(TestSystemClock)
#include "tst_systemclock.moc"
