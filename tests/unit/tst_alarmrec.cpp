/*
 * Checks the 416-byte stored form of an alarm record and the list storage built on it. Tests set
 * fields and read the raw bytes at fixed offsets, check how text fields are cut and zero-filled,
 * check that bytes the program never writes still read and write back unchanged, check how
 * AlarmStore::Parse cuts a value into whole records, and check that a three-record list survives a
 * save and load through an INI QSettings file.
 */
#include "alarms/AlarmList.h"
#include "alarms/AlarmRec.h"
#include "alarms/AlarmStore.h"
#include "util/DateTimeValue.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <cmath>
#include <cstring>

namespace {

// The cast to quint8 makes bytes above 0x7F compare as 128 to 255 rather than as negative chars.
quint8 Byte(const QByteArray& bytes, int at) {
    return quint8(bytes[at]);
}

// Records from Sample differ only in message and hour: each is a daily alarm at hour:30 with the
// same command.
AlarmRec Sample(const QString& message, int hour) {
    AlarmRec r;
    r.setMessage(message);
    r.setCommand(QStringLiteral("CAR.WAV"));
    r.setUseTime(true);
    r.setAlarmTime(DateTimeValues::EncodeTime(hour, 30));
    r.setRecurrence(AlarmRec::EveryDay);
    return r;
}

} // namespace

class TestAlarmRec : public QObject {
    Q_OBJECT

private slots:
    // Every field at its offset, little-endian, as the stored form lays it out.
    void fieldsSitAtTheirOffsets() {
        AlarmRec r;
        r.setMessage(QStringLiteral("Tea"));
        r.setCommand(QStringLiteral("/usr/bin/true"));
        r.setUseTime(true);
        r.setUseDate(false);
        r.setAlarmDate(46380.0);
        r.setAlarmTime(0.25);
        r.setRecurrence(AlarmRec::EveryYear);
        r.setExecuteIfOverdue(true);
        r.setAutoClosingMessage(false);
        r.setLastTrigger({2026, 12, 24, 7, 59});
        r.setDeleteAfterExecution(true);
        const QByteArray b = r.bytes();
        // Layout checked below: message 0 to 63, command 64 to 319, the two use flags at 320 and
        // 321, the date double at 322, the time double at 330, recurrence at 338, two flags at 339
        // and 340, five 16-bit stamp words from 341 to 350, the delete flag at 351 and reserved
        // bytes from 352 to 415.
        QCOMPARE(b.size(), 416);
        QCOMPARE(b.left(4), QByteArray("Tea\0", 4));
        QCOMPARE(b.mid(64, 14), QByteArray("/usr/bin/true\0", 14));
        QCOMPARE(Byte(b, 320), quint8(1));
        QCOMPARE(Byte(b, 321), quint8(0));
        QCOMPARE(qFromLittleEndian<double>(b.constData() + 322), 46380.0);
        QCOMPARE(qFromLittleEndian<double>(b.constData() + 330), 0.25);
        // EveryYear is stored as 2.
        QCOMPARE(Byte(b, 338), quint8(2));
        QCOMPARE(Byte(b, 339), quint8(1));
        QCOMPARE(Byte(b, 340), quint8(0));
        const quint16 stamp[] = {2026, 12, 24, 7, 59};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(qFromLittleEndian<quint16>(b.constData() + 341 + 2 * i), stamp[i]);
        QCOMPARE(Byte(b, 351), quint8(1));
        QCOMPARE(b.mid(352), QByteArray(64, '\0'));
    }

    void textFields_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("read");
        const QString full(64, QLatin1Char('m'));
        // A 64-byte text fills the whole field with no terminator, and any longer text is cut to
        // those 64 bytes.
        QTest::newRow("64 bytes, no terminator") << full << full.toLatin1() << full;
        QTest::newRow("65 bytes cut") << full + "x" << full.toLatin1() << full;
        // The é takes two UTF-8 bytes that would cross the 64-byte edge, so it is dropped whole,
        // leaving 63 bytes and a zero.
        const QString split = QString(63, QLatin1Char('a')) + QStringLiteral("é");
        QTest::newRow("a character is never split")
            << split << QByteArray(63, 'a') << QString(63, QLatin1Char('a'));
        QTest::newRow("empty") << QString() << QByteArray() << QString();
        QTest::newRow("UTF-8") << QStringLiteral("Café ☕") << QStringLiteral("Café ☕").toUtf8()
                               << QStringLiteral("Café ☕");
    }
    void textFields() {
        QFETCH(QString, typed);
        QFETCH(QByteArray, stored);
        QFETCH(QString, read);
        AlarmRec r;
        // Filling the field first proves that a shorter text zero-fills the rest of the field.
        r.setMessage(QString(64, QLatin1Char('z'))); // the old text leaves nothing behind
        r.setMessage(typed);
        const QByteArray field = r.bytes().left(64);
        QCOMPARE(field.left(stored.size()), stored);
        QCOMPARE(field.mid(stored.size()), QByteArray(64 - stored.size(), '\0'));
        QCOMPARE(r.message(), read);
        QCOMPARE(AlarmText(r), read);
    }

    void commandKeepsItsTerminator() {
        AlarmRec r;
        r.setCommand(QString(300, QLatin1Char('c')));
        // The command field is 256 bytes but the text stops at 255, so byte 319 stays zero.
        QCOMPARE(r.command().size(), 255);
        QCOMPARE(Byte(r.bytes(), 64 + 255), quint8(0));
        // A hand-made record without any zero in the field reads 255 bytes, never beyond.
        QByteArray raw = r.bytes();
        // All 256 bytes become 'k', leaving no terminator at all.
        std::memset(raw.data() + 64, 'k', 256);
        QCOMPARE(AlarmRec::fromBytes(raw.constData()).command(), QString(255, QLatin1Char('k')));
    }

    // What the program never writes reads in a defined way, and goes back to disk unchanged.
    void foreignBytesReadSafely() {
        QByteArray raw(416, '\0');
        raw[0] = char(0xFF);
        raw[1] = char(0xC3); // a lone lead byte
        raw[320] = 2;        // a boolean that is neither 0 nor 1
        raw[338] = 9;        // a recurrence above 3
        raw[400] = 'r';      // reserved
        const AlarmRec r = AlarmRec::fromBytes(raw.constData());
        // Both the 0xFF byte and the lone lead byte 0xC3 decode to one replacement character each.
        QCOMPARE(r.message(), QStringLiteral("\uFFFD\uFFFD"));
        // Any nonzero boolean byte reads as true.
        QVERIFY(r.useTime());
        // Recurrence values above 3 read as JustOnce.
        QCOMPARE(r.recurrence(), AlarmRec::JustOnce);
        // The bytes written back equal those read, including the 2, the 9 and the reserved 'r'.
        QCOMPARE(r.bytes(), raw);
    }

    void valueSizes_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("records");
        QTest::newRow("1 byte") << 1 << 0;
        // Only whole 416-byte records count, so 415 bytes give none and 417 give one.
        QTest::newRow("415 bytes") << 415 << 0;
        QTest::newRow("416 bytes") << 416 << 1;
        QTest::newRow("417 bytes") << 417 << 1;
        // 10485760 / 416 = 25206 records, and the 64 bytes left over are dropped.
        QTest::newRow("10 MB") << 10 * 1024 * 1024 << 10 * 1024 * 1024 / 416;
    }
    void valueSizes() {
        QFETCH(int, size);
        QFETCH(int, records);
        QByteArray value(size, '\x5A');
        const std::vector<AlarmRec> parsed = AlarmStore::Parse(value);
        QCOMPARE(int(parsed.size()), records);
        if (records > 0)
            QCOMPARE(parsed.front().bytes(), value.left(416));
    }

    // Three alarms are one value of 1248 bytes, read back in order with every byte.
    void listRoundTrip() {
        QTemporaryDir dir;
        const QString file = dir.filePath("settings.conf");
        AlarmList list;
        for (int i = 0; i < 3; ++i) {
            AlarmRec r = Sample(QStringLiteral("alarm %1").arg(i), 7 + i);
            r.setLastTrigger({2025, 3, quint16(10 + i), 8, 15});
            QByteArray raw = r.bytes();
            // Each record gets a different marker at reserved offset 352 + i.
            raw[352 + i] = char(0xA0 + i); // reserved bytes come back as they went
            list.append(AlarmRec::fromBytes(raw.constData()));
        }
        {
            // Inside this scope the QSettings object is destroyed, which writes the file before it
            // is opened again.
            QSettings key(file, QSettings::IniFormat);
            AlarmStore::SaveAlarmList(key, list);
        }
        QSettings key(file, QSettings::IniFormat);
        // All three records go into one value of 3 × 416 = 1248 bytes.
        QCOMPARE(key.value(AlarmStore::AlarmValue).toByteArray().size(), 1248);
        AlarmList loaded;
        AlarmStore::LoadAlarmList(key, loaded);
        QCOMPARE(loaded.count(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(loaded.at(i).bytes(), list.at(i).bytes());
        // The display role of a row shows the record's message.
        QCOMPARE(loaded.data(loaded.index(1), Qt::DisplayRole).toString(),
                 QStringLiteral("alarm 1"));

        // An empty list is the value's absence.
        loaded.assign({});
        // Saving an empty list removes the value instead of storing an empty one.
        AlarmStore::SaveAlarmList(key, loaded);
        QSettings reread(file, QSettings::IniFormat);
        QVERIFY(!reread.contains(AlarmStore::AlarmValue));
    }
};

// QTEST_GUILESS_MAIN runs these tests without a GUI application object.
QTEST_GUILESS_MAIN(TestAlarmRec)
#include "tst_alarmrec.moc"
