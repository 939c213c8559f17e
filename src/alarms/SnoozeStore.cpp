/*
 * Encodes pending snoozes as fixed-size entries, each made of five little-endian 16-bit stamp
 * words followed by the alarm record. Parse reads only whole entries and skips any whose stamp
 * gives no valid minute. Load warns when fewer bytes were used than stored, and `assign` then
 * sorts what was read. Save works as the alarm store does: it removes the value, writes it only
 * when non-empty, and syncs.
 */
#include "alarms/SnoozeStore.h"

#include "alarms/AlarmRules.h"

#include <QLoggingCategory>
#include <QSettings>
#include <QtEndian>
#include <utility>

namespace {
Q_LOGGING_CATEGORY(lcSnoozes, "horvel.alarms", QtWarningMsg)

constexpr int StampWords = 5;

} // namespace

namespace SnoozeStore {

std::vector<Snooze> Parse(const QByteArray& value) {
    std::vector<Snooze> snoozes;
    // Each entry is 426 bytes, so 900 bytes give 2 entries and leave 48 bytes unread.
    const qsizetype count = value.size() / EntrySize;
    for (qsizetype i = 0; i < count; ++i) {
        const char* entry = value.constData() + i * EntrySize;
        quint16 words[StampWords];
        for (int w = 0; w < StampWords; ++w)
            words[w] = qFromLittleEndian<quint16>(entry + 2 * w);
        const QDateTime due =
            AlarmRules::MinuteOf({words[0], words[1], words[2], words[3], words[4]});
        // An entry whose stamp is invalid is skipped together with its record, and later entries
        // are still read.
        if (due.isValid())
            snoozes.push_back({due, AlarmRec::fromBytes(entry + 2 * StampWords)});
    }
    return snoozes;
}

QByteArray Serialise(const std::vector<Snooze>& snoozes) {
    QByteArray value;
    value.reserve(qsizetype(snoozes.size()) * EntrySize);
    for (const Snooze& snooze : snoozes) {
        const AlarmRec::Stamp s = AlarmRules::StampOf(snooze.due);
        // The words are written in the same order that Parse reads back as words[0] to words[4].
        for (const quint16 word : {s.year, s.month, s.day, s.hour, s.minute}) {
            char bytes[2];
            qToLittleEndian(word, bytes);
            value.append(bytes, 2);
        }
        value += snooze.alarm.bytes();
    }
    return value;
}

void LoadSnoozes(QSettings& key, AlarmSnoozes& snoozes) {
    const QByteArray value = key.value(SnoozeValue).toByteArray();
    std::vector<Snooze> read = Parse(value);
    // This fires both for a trailing partial entry and for skipped entries. Two entries read from
    // 852 bytes raise no warning.
    if (qsizetype(read.size()) * EntrySize != value.size())
        qCWarning(lcSnoozes) << "Of" << value.size() << "bytes of stored snoozes" << read.size()
                             << "snoozes read; the rest is left out.";
    snoozes.assign(std::move(read));
}

void SaveSnoozes(QSettings& key, const AlarmSnoozes& snoozes) {
    key.remove(SnoozeValue);
    if (!snoozes.isEmpty())
        key.setValue(SnoozeValue, Serialise(snoozes.pending()));
    key.sync();
}

} // namespace SnoozeStore
