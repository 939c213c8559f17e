#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <array>

// One alarm exactly as it is stored: 416 bytes, little-endian, without padding. The bytes are the
// record: every field is read from and written to its own offset, so what no one edits (the
// reserved bytes, the trigger stamp in the editor, a boolean stored as 2) goes back to disk as it
// came, on any compiler.
class AlarmRec {
public:
    static constexpr int Size = 416;
    static constexpr int MessageBytes = 64;  // no terminator when full
    static constexpr int CommandBytes = 255; // always followed by a zero

    enum Recurrence { EveryDay, EveryWeek, EveryYear, JustOnce };

    // The minute in which the alarm's time test last passed; all zero for a new alarm.
    struct Stamp {
        quint16 year = 0;
        quint16 month = 0;
        quint16 day = 0;
        quint16 hour = 0;
        quint16 minute = 0;
        bool operator==(const Stamp& o) const {
            return year == o.year && month == o.month && day == o.day && hour == o.hour &&
                   minute == o.minute;
        }
        bool operator!=(const Stamp& o) const { return !(*this == o); }
    };

    AlarmRec() { m_bytes.fill(0); }
    // `data` holds at least Size bytes.
    static AlarmRec fromBytes(const char* data);
    QByteArray bytes() const;

    // The texts are UTF-8. A message reads up to its first zero byte within its 64 bytes; a
    // command up to its first zero within 255 bytes (a stored 256th byte is never read). Bytes that
    // are not UTF-8 read as replacement characters.
    QString message() const;
    QString command() const;
    // Cut to the field's bytes at a character boundary, the rest of the field zeroed.
    void setMessage(const QString& text);
    void setCommand(const QString& text);

    bool useTime() const { return flag(UseTimeAt); }
    bool useDate() const { return flag(UseDateAt); }
    void setUseTime(bool on) { setFlag(UseTimeAt, on); }
    void setUseDate(bool on) { setFlag(UseDateAt, on); }
    // Days since 1899-12-30; only the date of AlarmDate and the hour and minute of AlarmTime count.
    double alarmDate() const { return real(AlarmDateAt); }
    double alarmTime() const { return real(AlarmTimeAt); }
    void setAlarmDate(double value) { setReal(AlarmDateAt, value); }
    void setAlarmTime(double value) { setReal(AlarmTimeAt, value); }
    // A stored value above 3 reads as JustOnce, the narrowest rule: it never makes an alarm ring
    // more often than its date says.
    Recurrence recurrence() const;
    void setRecurrence(Recurrence value) { m_bytes[RecurrenceAt] = quint8(value); }
    bool executeIfOverdue() const { return flag(ExecuteIfOverdueAt); }
    bool autoClosingMessage() const { return flag(AutoClosingAt); }
    bool deleteAfterExecution() const { return flag(DeleteAfterAt); }
    void setExecuteIfOverdue(bool on) { setFlag(ExecuteIfOverdueAt, on); }
    void setAutoClosingMessage(bool on) { setFlag(AutoClosingAt, on); }
    void setDeleteAfterExecution(bool on) { setFlag(DeleteAfterAt, on); }
    Stamp lastTrigger() const;
    void setLastTrigger(const Stamp& stamp);

    bool operator==(const AlarmRec& o) const { return m_bytes == o.m_bytes; }
    bool operator!=(const AlarmRec& o) const { return m_bytes != o.m_bytes; }

    // Field offsets of the stored form.
    static constexpr int MessageAt = 0;
    static constexpr int CommandAt = 64;
    static constexpr int UseTimeAt = 320;
    static constexpr int UseDateAt = 321;
    static constexpr int AlarmDateAt = 322;
    static constexpr int AlarmTimeAt = 330;
    static constexpr int RecurrenceAt = 338;
    static constexpr int ExecuteIfOverdueAt = 339;
    static constexpr int AutoClosingAt = 340;
    static constexpr int LastTriggerAt = 341; // year, month, day, hour, minute: 16 bits each
    static constexpr int DeleteAfterAt = 351;
    static constexpr int ReservedAt = 352;

private:
    bool flag(int at) const { return m_bytes[size_t(at)] != 0; }
    void setFlag(int at, bool on) { m_bytes[size_t(at)] = on ? 1 : 0; }
    double real(int at) const;
    void setReal(int at, double value);
    quint16 word(int at) const;
    void setWord(int at, quint16 value);
    QString text(int at, int maxBytes) const;
    void setText(int at, int fieldBytes, int maxBytes, const QString& text);

    std::array<quint8, Size> m_bytes;
};

// The alarm's line in the list: its message.
QString AlarmText(const AlarmRec& record);

// The longest prefix of `text` whose UTF-8 form fits in `maxBytes`, never splitting a character.
QByteArray Utf8Prefix(const QString& text, int maxBytes);
