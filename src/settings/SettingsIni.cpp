#include "settings/SettingsIni.h"

#include <QDataStream>
#include <QIODevice>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringDecoder>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <utility>

namespace SettingsIni {
namespace {

constexpr char UpperHex[] = "0123456789ABCDEF";
constexpr char LowerHex[] = "0123456789abcdef";

bool isHexDigit(uint ch) {
    return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F');
}

bool isOctalDigit(uint ch) {
    return ch >= '0' && ch <= '7';
}

uint hexValue(uint ch) {
    return ch <= '9' ? ch - '0' : (ch | 0x20) - 'a' + 10;
}

// ---- Writing -------------------------------------------------------------------------------

// A key, or a section's name: letters, digits, "_-." as they are, "/" as "\", the rest as %XX
// or %UXXXX.
void appendKey(QStringView key, QByteArray& out) {
    for (const QChar c : key) {
        const uint ch = c.unicode();
        if (ch == '/') {
            out += '\\';
        } else if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') ||
                   (ch >= '0' && ch <= '9') || ch == '_' || ch == '-' || ch == '.') {
            out += char(ch);
        } else if (ch <= 0xFF) {
            out += '%';
            out += UpperHex[ch >> 4];
            out += UpperHex[ch & 15];
        } else {
            out += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += UpperHex[(ch >> shift) & 15];
        }
    }
}

char* putHex(uint value, char* p) {
    char digits[4];
    int count = 0;
    do {
        digits[count++] = LowerHex[value & 15];
        value >>= 4;
    } while (value);
    *p++ = '\\';
    *p++ = 'x';
    while (count)
        *p++ = digits[--count];
    return p;
}

// The longest escape of one unit: "\x" and four hex digits.
constexpr qsizetype MaxEscapeBytes = 6;

// A value's text in C-like escapes, written unit by unit straight into reserved space. Text
// (AsText) keeps characters above 0x7E as UTF-8; the text of a binary value escapes them. A hex
// digit right after a "\0" or "\x.." is escaped too, so that it does not join the escape.
template <bool AsText> class Escaper {
public:
    explicit Escaper(char* out, bool escapeNextIfDigit = false)
        : m_p(out), m_escapeNextIfDigit(escapeNextIfDigit) {}

    template <typename Unit> void put(const Unit* units, qsizetype count) {
        for (qsizetype i = 0; i < count; ++i) {
            const uint ch = units[i];
            if (m_escapeNextIfDigit && isHexDigit(ch)) {
                m_p = putHex(ch, m_p);
                continue;
            }
            m_escapeNextIfDigit = false;
            switch (ch) {
            case 0:
                *m_p++ = '\\';
                *m_p++ = '0';
                m_escapeNextIfDigit = true;
                break;
            case '\a':
                putPair('a');
                break;
            case '\b':
                putPair('b');
                break;
            case '\f':
                putPair('f');
                break;
            case '\n':
                putPair('n');
                break;
            case '\r':
                putPair('r');
                break;
            case '\t':
                putPair('t');
                break;
            case '\v':
                putPair('v');
                break;
            case '"':
            case '\\':
                putPair(char(ch));
                break;
            default:
                if (ch <= 0x1F || (ch >= 0x7F && !AsText)) {
                    m_p = putHex(ch, m_p);
                    m_escapeNextIfDigit = true;
                } else if (ch < 0x80) {
                    *m_p++ = char(ch);
                } else if constexpr (AsText) {
                    // A run of non-ASCII characters at once, so that surrogate pairs stay whole.
                    qsizetype end = i + 1;
                    while (end < count && units[end] >= 0x80)
                        ++end;
                    const QByteArray utf8 = QStringView(units + i, end - i).toUtf8();
                    std::memcpy(m_p, utf8.constData(), size_t(utf8.size()));
                    m_p += utf8.size();
                    i = end - 1;
                }
            }
        }
    }

    char* end() const { return m_p; }
    bool escapesNextIfDigit() const { return m_escapeNextIfDigit; }

private:
    void putPair(char second) {
        *m_p++ = '\\';
        *m_p++ = second;
    }

    char* m_p;
    bool m_escapeNextIfDigit = false;
};

// Quotes go around a value holding ; , or =, or starting or ending with a space.
template <typename Unit> bool needsQuotes(const Unit* units, qsizetype count) {
    for (qsizetype i = 0; i < count; ++i)
        if (units[i] == ';' || units[i] == ',' || units[i] == '=')
            return true;
    return false;
}

void appendEscapedText(const QString& text, QByteArray& out) {
    const bool asText = !(text.startsWith(QLatin1String("@ByteArray(")) ||
                          text.startsWith(QLatin1String("@Variant(")) ||
                          text.startsWith(QLatin1String("@DateTime(")));
    const auto* units = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype count = text.size();
    const bool quoted =
        needsQuotes(units, count) || (count > 0 && (units[0] == ' ' || units[count - 1] == ' '));
    const qsizetype start = out.size();
    out.resize(start + count * MaxEscapeBytes + 2);
    char* p = out.data() + start;
    if (quoted)
        *p++ = '"';
    if (asText) {
        Escaper<true> escaper(p);
        escaper.put(units, count);
        p = escaper.end();
    } else {
        Escaper<false> escaper(p);
        escaper.put(units, count);
        p = escaper.end();
    }
    if (quoted)
        *p++ = '"';
    out.truncate(p - out.constData());
}

// What one byte of a binary value becomes, after an escape that a hex digit would join or not.
struct ByteEscape {
    char text[4];
    uchar length;
    bool escapeNextIfDigit;
};
using ByteEscapes = std::array<std::array<ByteEscape, 256>, 2>;

// The escaper's answers for every byte, looked up in the loop over the megabytes of a long value.
const ByteEscapes& byteEscapes() {
    static const ByteEscapes escapes = [] {
        ByteEscapes table{};
        for (int after = 0; after < 2; ++after) {
            for (int byte = 0; byte < 256; ++byte) {
                char text[MaxEscapeBytes];
                Escaper<false> escaper(text, after == 1);
                const uchar unit = uchar(byte);
                escaper.put(&unit, 1);
                ByteEscape& entry = table[size_t(after)][size_t(byte)];
                entry.length = uchar(escaper.end() - text);
                std::memcpy(entry.text, text, entry.length);
                entry.escapeNextIfDigit = escaper.escapesNextIfDigit();
            }
        }
        return table;
    }();
    return escapes;
}

// "@ByteArray(...)" straight from the bytes, without the string in between.
void appendEscapedBytes(const QByteArray& bytes, QByteArray& out) {
    const ByteEscapes& escapes = byteEscapes();
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    const bool quoted = needsQuotes(data, bytes.size());
    const qsizetype start = out.size();
    // Four bytes at most for each, and each entry is copied whole.
    out.resize(start + (bytes.size() + 1) * 4 + 16);
    char* p = out.data() + start;
    if (quoted)
        *p++ = '"';
    std::memcpy(p, "@ByteArray(", 11);
    p += 11;
    bool escapeNextIfDigit = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const ByteEscape& escape = escapes[escapeNextIfDigit][data[i]];
        std::memcpy(p, escape.text, sizeof escape.text);
        p += escape.length;
        escapeNextIfDigit = escape.escapeNextIfDigit;
    }
    const ByteEscape& close = escapes[escapeNextIfDigit][uchar(')')];
    std::memcpy(p, close.text, sizeof close.text);
    p += close.length;
    if (quoted)
        *p++ = '"';
    out.truncate(p - out.constData());
}

// A value as text: plain for text and numbers ("@" doubled in front, "@String(...)" around text
// with a zero character), "@Type(...)" for the rest.
QString valueText(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return QStringLiteral("@Invalid()");
    case QMetaType::QByteArray:
        return QLatin1String("@ByteArray(") + QLatin1String(value.toByteArray()) + u')';
    case QMetaType::QString:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Bool:
    case QMetaType::Float:
    case QMetaType::Double:
    case QMetaType::QKeySequence: {
        QString text = value.toString();
        if (text.contains(QChar::Null))
            return QLatin1String("@String(") + text + u')';
        if (text.startsWith(u'@'))
            text.prepend(u'@');
        return text;
    }
    case QMetaType::QRect: {
        const QRect r = value.toRect();
        return QStringLiteral("@Rect(%1 %2 %3 %4)")
            .arg(r.x())
            .arg(r.y())
            .arg(r.width())
            .arg(r.height());
    }
    case QMetaType::QSize: {
        const QSize s = value.toSize();
        return QStringLiteral("@Size(%1 %2)").arg(s.width()).arg(s.height());
    }
    case QMetaType::QPoint: {
        const QPoint p = value.toPoint();
        return QStringLiteral("@Point(%1 %2)").arg(p.x()).arg(p.y());
    }
    default: {
        const bool dateTime = value.typeId() == QMetaType::QDateTime;
        QByteArray streamed;
        {
            QDataStream stream(&streamed, QIODevice::WriteOnly);
            stream.setVersion(dateTime ? QDataStream::Qt_5_6 : QDataStream::Qt_4_0);
            stream << value;
        }
        return QLatin1String(dateTime ? "@DateTime(" : "@Variant(") + QLatin1String(streamed) +
               u')';
    }
    }
}

void appendValue(const QVariant& value, QByteArray& out) {
    const int type = value.typeId();
    // A list of one reads back as its element, so it is kept whole as a @Variant instead.
    if (type == QMetaType::QStringList ||
        (type == QMetaType::QVariantList && value.toList().size() != 1)) {
        const QVariantList items = value.toList();
        if (items.isEmpty()) {
            out += "@Invalid()";
            return;
        }
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (i != 0)
                out += ", ";
            appendEscapedText(valueText(items[i]), out);
        }
    } else if (type == QMetaType::QByteArray) {
        appendEscapedBytes(value.toByteArray(), out);
    } else {
        appendEscapedText(valueText(value), out);
    }
}

// ---- Reading -------------------------------------------------------------------------------

enum : uchar { Space = 1, Special = 2 };

constexpr std::array<uchar, 256> CharTraits = [] {
    std::array<uchar, 256> traits{};
    traits['\t'] = Space;
    traits[' '] = Space;
    traits['\n'] = Space | Special;
    traits['\r'] = Space | Special;
    traits['"'] = Special;
    traits[';'] = Special;
    traits['='] = Special;
    traits['\\'] = Special;
    return traits;
}();

uchar traitsOf(char ch) {
    return CharTraits[uchar(ch)];
}

// One line: leading blank lines and comment lines are skipped; a line ends at a line break or a
// ";" outside quotes, and a backslash takes the next character (a line break included) with it.
// `equals` is the first "=" outside quotes, or -1.
bool readLine(QByteArrayView data, qsizetype& pos, qsizetype& lineStart, qsizetype& lineLength,
              qsizetype& equals) {
    const qsizetype size = data.size();
    bool inQuotes = false;
    equals = -1;
    lineStart = pos;
    while (lineStart < size && (traitsOf(data[lineStart]) & Space))
        ++lineStart;
    qsizetype i = lineStart;
    while (i < size) {
        while (!(traitsOf(data[i]) & Special)) {
            if (++i == size)
                goto done;
        }
        const char ch = data[i++];
        if (ch == '=') {
            if (!inQuotes && equals == -1)
                equals = i - 1;
        } else if (ch == '\n' || ch == '\r') {
            if (i == lineStart + 1) {
                ++lineStart;
            } else if (!inQuotes) {
                --i;
                goto done;
            }
        } else if (ch == '\\') {
            if (i < size) {
                const char next = data[i++];
                if (i < size) {
                    const char after = data[i];
                    if ((next == '\n' && after == '\r') || (next == '\r' && after == '\n'))
                        ++i;
                }
            }
        } else if (ch == '"') {
            inQuotes = !inQuotes;
        } else { // ';'
            if (i == lineStart + 1) {
                while (i < size && data[i] != '\n' && data[i] != '\r')
                    ++i;
                lineStart = i;
            } else if (!inQuotes) {
                --i;
                goto done;
            }
        }
    }
done:
    pos = i;
    lineLength = i - lineStart;
    return lineLength > 0;
}

// Appends a key or section name: "\" is "/", %XX and %UXXXX are characters, the rest is UTF-8.
void appendUnescapedKey(QByteArrayView key, QString& result) {
    const qsizetype to = key.size();
    qsizetype i = 0;
    while (i < to) {
        const uchar ch = uchar(key[i]);
        if (ch == '\\') {
            result += u'/';
            ++i;
            continue;
        }
        if (ch != '%' || i == to - 1) {
            qsizetype end = i + 1;
            while (end < to && key[end] != '%' && key[end] != '\\')
                ++end;
            result += QString::fromUtf8(key.sliced(i, end - i));
            i = end;
            continue;
        }
        qsizetype firstDigit = i + 1;
        qsizetype digits = 2;
        if (key[firstDigit] == 'U') {
            ++firstDigit;
            digits = 4;
        }
        if (firstDigit + digits > to) {
            result += u'%';
            ++i;
            continue;
        }
        bool ok = false;
        const int code = QByteArray::fromRawData(key.data() + firstDigit, digits).toInt(&ok, 16);
        if (!ok) {
            result += u'%';
            ++i;
            continue;
        }
        result += QChar(code);
        i = firstDigit + digits;
    }
}

void chopTrailingSpaces(char16_t* begin, char16_t*& end, const char16_t* limit) {
    while (end > limit && end > begin && (end[-1] == u' ' || end[-1] == u'\t'))
        --end;
}

constexpr std::array<char, 256> EscapeCodes = [] {
    std::array<char, 256> codes{};
    codes['a'] = '\a';
    codes['b'] = '\b';
    codes['f'] = '\f';
    codes['n'] = '\n';
    codes['r'] = '\r';
    codes['t'] = '\t';
    codes['v'] = '\v';
    codes['"'] = '"';
    codes['?'] = '?';
    codes['\''] = '\'';
    codes['\\'] = '\\';
    return codes;
}();

// A value's text: escapes resolved, quotes removed, the spaces around an unquoted value dropped,
// and, where a comma stands outside quotes, a list. Written straight into a string of the
// largest size it can take (one character per byte at most), since the alarm list is megabytes.
// Returns whether the value is a list; `text` holds a single value, `list` a list.
bool unescapeValue(QByteArrayView value, QString& text, QStringList& list) {
    const qsizetype to = value.size();
    QString buffer(to, Qt::Uninitialized);
    char16_t* const begin = reinterpret_cast<char16_t*>(buffer.data());
    char16_t* out = begin;
    const char16_t* chopLimit = begin;
    bool isList = false;
    bool inQuotes = false;
    bool currentIsQuoted = false;
    qsizetype i = 0;
    uint escape = 0;
    // Bytes above 0x7F are UTF-8, decoded by one decoder for the whole value, so a character cut
    // by an escape or a quote is joined again, one cut at the end is dropped, and a byte order
    // mark at the start goes; a value of ASCII alone is copied as it is.
    std::optional<QStringDecoder> utf8;
    if (std::any_of(value.begin(), value.end(), [](char c) { return uchar(c) >= 0x80; }))
        utf8.emplace(QStringDecoder::Utf8);

    const auto takeItem = [&] {
        list.append(QString(reinterpret_cast<const QChar*>(begin), out - begin));
        out = begin;
    };

skipSpaces:
    while (i < to && (value[i] == ' ' || value[i] == '\t'))
        ++i;
normal:
    chopLimit = out;
    while (i < to) {
        switch (value[i]) {
        case '\\': {
            ++i;
            if (i >= to)
                goto end;
            const char ch = value[i++];
            if (const char code = EscapeCodes[uchar(ch)]) {
                *out++ = char16_t(uchar(code));
                goto normal;
            }
            if (ch == 'x') {
                escape = 0;
                if (i >= to)
                    goto end;
                if (isHexDigit(uchar(value[i])))
                    goto hexEscape;
            } else if (isOctalDigit(uchar(ch))) {
                escape = uint(ch - '0');
                goto octalEscape;
            } else if (ch == '\n' || ch == '\r') {
                if (i < to) {
                    const char next = value[i];
                    if ((next == '\n' || next == '\r') && next != ch)
                        ++i;
                }
            }
            // Any other character after a backslash is dropped.
            chopLimit = out;
            break;
        }
        case '"':
            ++i;
            currentIsQuoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes)
                goto skipSpaces;
            break;
        case ',':
            if (!inQuotes) {
                if (!currentIsQuoted)
                    chopTrailingSpaces(begin, out, chopLimit);
                if (!isList) {
                    isList = true;
                    list.clear();
                }
                takeItem();
                currentIsQuoted = false;
                ++i;
                goto skipSpaces;
            }
            [[fallthrough]];
        default: {
            qsizetype j = i + 1;
            while (j < to) {
                const char ch = value[j];
                if (ch == '\\' || ch == '"' || ch == ',')
                    break;
                ++j;
            }
            if (utf8) {
                out = reinterpret_cast<char16_t*>(
                    utf8->appendToBuffer(reinterpret_cast<QChar*>(out), value.sliced(i, j - i)));
            } else {
                for (qsizetype k = i; k < j; ++k)
                    *out++ = char16_t(uchar(value[k]));
            }
            i = j;
        }
        }
    }
    if (!currentIsQuoted)
        chopTrailingSpaces(begin, out, chopLimit);
    goto end;

hexEscape:
    if (i >= to) {
        *out++ = char16_t(escape);
        goto end;
    }
    if (isHexDigit(uchar(value[i]))) {
        escape = (escape << 4) + hexValue(uchar(value[i]));
        ++i;
        goto hexEscape;
    }
    *out++ = char16_t(escape);
    goto normal;

octalEscape:
    if (i >= to) {
        *out++ = char16_t(escape);
        goto end;
    }
    if (isOctalDigit(uchar(value[i]))) {
        escape = (escape << 3) + uint(value[i] - '0');
        ++i;
        goto octalEscape;
    }
    *out++ = char16_t(escape);
    goto normal;

end:
    if (isList) {
        takeItem();
        return true;
    }
    buffer.truncate(out - begin);
    text = std::move(buffer);
    return false;
}

// "@Rect(1 2 3 4)" and its kind: the words between the parentheses.
QStringList splitArguments(QStringView text, qsizetype open) {
    QStringList result;
    QString item;
    for (qsizetype i = open + 1; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u')') {
            result.append(item);
        } else if (c == u' ') {
            result.append(item);
            item.clear();
        } else {
            item.append(c);
        }
    }
    return result;
}

QVariant textValue(const QString& text) {
    if (text.startsWith(u'@')) {
        if (text.endsWith(u')')) {
            if (text.startsWith(QLatin1String("@ByteArray("))) {
                return QVariant(QStringView(text).sliced(11).chopped(1).toLatin1());
            } else if (text.startsWith(QLatin1String("@String("))) {
                return QVariant(QStringView(text).sliced(8).chopped(1).toString());
            } else if (text.startsWith(QLatin1String("@Variant(")) ||
                       text.startsWith(QLatin1String("@DateTime("))) {
                const bool dateTime = text.at(1) == u'D';
                QByteArray streamed = QStringView(text).sliced(dateTime ? 10 : 9).toLatin1();
                QDataStream stream(&streamed, QIODevice::ReadOnly);
                stream.setVersion(dateTime ? QDataStream::Qt_5_6 : QDataStream::Qt_4_0);
                QVariant result;
                stream >> result;
                return result;
            } else if (text.startsWith(QLatin1String("@Rect("))) {
                const QStringList args = splitArguments(text, 5);
                if (args.size() == 4)
                    return QVariant(
                        QRect(args[0].toInt(), args[1].toInt(), args[2].toInt(), args[3].toInt()));
            } else if (text.startsWith(QLatin1String("@Size("))) {
                const QStringList args = splitArguments(text, 5);
                if (args.size() == 2)
                    return QVariant(QSize(args[0].toInt(), args[1].toInt()));
            } else if (text.startsWith(QLatin1String("@Point("))) {
                const QStringList args = splitArguments(text, 6);
                if (args.size() == 2)
                    return QVariant(QPoint(args[0].toInt(), args[1].toInt()));
            } else if (text == QLatin1String("@Invalid()")) {
                return QVariant();
            }
        }
        if (text.startsWith(QLatin1String("@@")))
            return QVariant(text.sliced(1));
    }
    return QVariant(text);
}

// A list stays a list of strings unless an item is a "@Type(...)".
QVariant listValue(const QStringList& items) {
    QStringList strings = items;
    for (QString& item : strings) {
        if (!item.startsWith(u'@'))
            continue;
        if (item.size() >= 2 && item.at(1) == u'@') {
            item.remove(0, 1);
        } else {
            QVariantList values;
            values.reserve(items.size());
            for (const QString& each : items)
                values.append(textValue(each));
            return values;
        }
    }
    return strings;
}

void readSection(const QString& prefix, QByteArrayView data, QSettings::SettingsMap& values) {
    QStringList list;
    qsizetype pos = 0;
    qsizetype lineStart = 0;
    qsizetype lineLength = 0;
    qsizetype equals = 0;
    while (readLine(data, pos, lineStart, lineLength, equals)) {
        if (equals == -1)
            continue;
        QString key = prefix;
        appendUnescapedKey(data.sliced(lineStart, equals - lineStart).trimmed(), key);
        QString text;
        const QByteArrayView value = data.sliced(equals + 1, lineStart + lineLength - equals - 1);
        values.insert(key, unescapeValue(value, text, list) ? listValue(list) : textValue(text));
    }
}

} // namespace

QByteArray Write(const QSettings::SettingsMap& values) {
    // The sections sorted by name ("[General]", the keys without one, first); within a section
    // the keys keep the map's order, which sorts them.
    QMap<QString, QList<QSettings::SettingsMap::const_iterator>> sections;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const qsizetype slash = it.key().indexOf(u'/');
        sections[slash < 0 ? QString() : it.key().left(slash)].append(it);
    }
    QByteArray out;
    bool first = true;
    for (auto section = sections.cbegin(); section != sections.cend(); ++section) {
        QByteArray header;
        appendKey(section.key(), header);
        if (header.isEmpty())
            header = "[General]";
        else if (header.compare("general", Qt::CaseInsensitive) == 0)
            header = "[%General]";
        else
            header = '[' + header + ']';
        if (!std::exchange(first, false))
            out += '\n';
        out += header;
        out += '\n';
        for (const auto& it : section.value()) {
            const qsizetype slash = it.key().indexOf(u'/');
            appendKey(QStringView(it.key()).sliced(slash + 1), out);
            out += '=';
            appendValue(it.value(), out);
            out += '\n';
        }
    }
    return out;
}

QSettings::SettingsMap Read(QByteArrayView text) {
    if (text.startsWith("\xef\xbb\xbf"))
        text = text.sliced(3);
    // Each section's lines (a section named twice has both parts, joined by a line break); the
    // sections are then read in the order of their names, so that of two lines naming the same
    // key the later one counts.
    QMap<QString, QList<QByteArrayView>> sections;
    QString current;
    qsizetype currentStart = 0;
    qsizetype pos = 0;
    qsizetype lineStart = 0;
    qsizetype lineLength = 0;
    qsizetype equals = 0;
    const auto closeSection = [&] {
        sections[current].append(text.sliced(currentStart, lineStart - currentStart));
    };
    while (readLine(text, pos, lineStart, lineLength, equals)) {
        if (text[lineStart] != '[')
            continue;
        closeSection();
        QByteArrayView line = text.sliced(lineStart, lineLength);
        const qsizetype close = line.indexOf(']');
        QByteArrayView name = line.sliced(1, (close < 0 ? lineLength : close) - 1).trimmed();
        // The names compare as C strings would: up to a zero byte.
        const qsizetype zero = name.indexOf('\0');
        const QByteArrayView shown = zero < 0 ? name : name.first(zero);
        current.clear();
        if (shown.compare("general", Qt::CaseInsensitive) != 0) {
            if (shown.compare("%general", Qt::CaseInsensitive) == 0)
                current = QString::fromLatin1(shown.sliced(1));
            else
                appendUnescapedKey(name, current);
            current += u'/';
        }
        currentStart = pos;
    }
    closeSection();

    QSettings::SettingsMap values;
    for (auto section = sections.cbegin(); section != sections.cend(); ++section) {
        const QList<QByteArrayView>& parts = section.value();
        if (parts.size() == 1) {
            readSection(section.key(), parts.front(), values);
            continue;
        }
        QByteArray joined;
        for (const QByteArrayView part : parts) {
            if (!joined.isEmpty())
                joined += '\n';
            joined += part;
        }
        readSection(section.key(), joined, values);
    }
    return values;
}

} // namespace SettingsIni
