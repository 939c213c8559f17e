/*
 * Reads and writes each field of an alarm directly in its 416-byte array. Numbers go through
 * little-endian loads and stores at fixed offsets, and texts are stored as zero-padded UTF-8 cut
 * to fit. Each setter changes only its own field's bytes, so bytes returns fromBytes's input
 * unchanged except where a setter wrote.
 */
#include "alarms/AlarmRec.h"

#include <QtEndian>
#include <cstring>

AlarmRec AlarmRec::fromBytes(const char* data) {
    AlarmRec record;
    std::memcpy(record.m_bytes.data(), data, Size);
    return record;
}

QByteArray AlarmRec::bytes() const {
    return QByteArray(reinterpret_cast<const char*>(m_bytes.data()), Size);
}

QString AlarmRec::message() const {
    return text(MessageAt, MessageBytes);
}

QString AlarmRec::command() const {
    return text(CommandAt, CommandBytes);
}

void AlarmRec::setMessage(const QString& value) {
    setText(MessageAt, MessageBytes, MessageBytes, value);
}

void AlarmRec::setCommand(const QString& value) {
    // The command field spans 256 bytes but holds at most 255, so its last byte stays zero after
    // every setCommand.
    setText(CommandAt, CommandBytes + 1, CommandBytes, value);
}

AlarmRec::Recurrence AlarmRec::recurrence() const {
    const quint8 stored = m_bytes[RecurrenceAt];
    return stored <= JustOnce ? Recurrence(stored) : JustOnce;
}

AlarmRec::Stamp AlarmRec::lastTrigger() const {
    Stamp s;
    s.year = word(LastTriggerAt);
    s.month = word(LastTriggerAt + 2);
    s.day = word(LastTriggerAt + 4);
    s.hour = word(LastTriggerAt + 6);
    s.minute = word(LastTriggerAt + 8);
    return s;
}

void AlarmRec::setLastTrigger(const Stamp& s) {
    setWord(LastTriggerAt, s.year);
    setWord(LastTriggerAt + 2, s.month);
    setWord(LastTriggerAt + 4, s.day);
    setWord(LastTriggerAt + 6, s.hour);
    setWord(LastTriggerAt + 8, s.minute);
}

double AlarmRec::real(int at) const {
    return qFromLittleEndian<double>(m_bytes.data() + at);
}

void AlarmRec::setReal(int at, double value) {
    qToLittleEndian<double>(value, m_bytes.data() + at);
}

quint16 AlarmRec::word(int at) const {
    return qFromLittleEndian<quint16>(m_bytes.data() + at);
}

void AlarmRec::setWord(int at, quint16 value) {
    qToLittleEndian<quint16>(value, m_bytes.data() + at);
}

QString AlarmRec::text(int at, int maxBytes) const {
    const char* field = reinterpret_cast<const char*>(m_bytes.data() + at);
    const void* zero = std::memchr(field, 0, size_t(maxBytes));
    // Without a zero byte the whole field is taken, as with a message that fills all 64 bytes.
    const int length = zero ? int(static_cast<const char*>(zero) - field) : maxBytes;
    return QString::fromUtf8(field, length);
}

void AlarmRec::setText(int at, int fieldBytes, int maxBytes, const QString& value) {
    const QByteArray utf8 = Utf8Prefix(value, maxBytes);
    // Zeroing the whole field first clears any tail left by a longer earlier text.
    std::memset(m_bytes.data() + at, 0, size_t(fieldBytes));
    std::memcpy(m_bytes.data() + at, utf8.constData(), size_t(utf8.size()));
}

QString AlarmText(const AlarmRec& record) {
    return record.message();
}

QByteArray Utf8Prefix(const QString& text, int maxBytes) {
    QByteArray utf8 = text.toUtf8();
    if (utf8.size() <= maxBytes)
        return utf8;
    int cut = maxBytes;
    // Back up over continuation bytes (10xxxxxx) to the start of the character that does not fit.
    while (cut > 0 && (quint8(utf8[cut]) & 0xC0) == 0x80)
        --cut;
    utf8.truncate(cut);
    return utf8;
}
