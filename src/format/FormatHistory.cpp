#include "format/FormatHistory.h"

#include "settings/TextLines.h"

#include <QStringDecoder>
#include <optional>

namespace FormatHistoryRules {

QStringList BuiltIn() {
    return {QStringLiteral("hh:nn:ss dd:mm:yy dddd")};
}

QStringList AfterApply(QStringList history, const QString& format) {
    if (history.size() >= MaxEntries)
        history.removeLast();
    if (!history.contains(format, Qt::CaseInsensitive))
        history.prepend(format);
    return history;
}

namespace {

// The line as an entry, or nothing when it is not one: empty, too long, not UTF-8, or holding
// control characters.
std::optional<QString> Entry(QByteArrayView line) {
    if (line.isEmpty() ||
        line.size() > 4 * MaxEntryLength) // UTF-8 takes at most 4 bytes a code point
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(line);
    if (decoder.hasError() || text.size() > MaxEntryLength)
        return std::nullopt;
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control)
            return std::nullopt;
    return text;
}

} // namespace

QStringList FromStored(const QVariant& value) {
    // A value written by hand as plain text comes back as a string; anything else (a number, a
    // list) is not a stored history.
    const int type = value.typeId();
    if (type != QMetaType::QByteArray && type != QMetaType::QString)
        return BuiltIn();
    const QByteArray bytes = value.toByteArray();
    QStringList history;
    qsizetype start = 0;
    while (start < bytes.size() && history.size() < MaxEntries) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        const std::optional<QString> entry =
            Entry(QByteArrayView(bytes).sliced(start, end - start));
        if (entry && !history.contains(*entry, Qt::CaseInsensitive))
            history << *entry;
        start = end + 1;
    }
    return history.isEmpty() ? BuiltIn() : history;
}

} // namespace FormatHistoryRules

FormatHistory::FormatHistory(QSettings& key)
    : m_key(key),
      m_entries(FormatHistoryRules::FromStored(key.value(FormatHistoryRules::StoredValue))) {}

void FormatHistory::add(const QString& format) {
    set(FormatHistoryRules::AfterApply(m_entries, format));
}

void FormatHistory::clear() {
    set({});
}

void FormatHistory::set(QStringList entries) {
    if (entries == m_entries)
        return;
    m_entries = std::move(entries);
    save();
}

void FormatHistory::save() {
    m_key.remove(FormatHistoryRules::StoredValue);
    if (!m_entries.isEmpty())
        m_key.setValue(FormatHistoryRules::StoredValue, TextLines::Join(m_entries));
    m_key.sync();
}
