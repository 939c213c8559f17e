#include "timers/TimersFile.h"

#include "platform/CheckedSave.h"
#include "timers/TimerZone.h"
#include "util/RegularFile.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <cmath>
#include <optional>

namespace {

Q_LOGGING_CATEGORY(lcTimers, "horvel.timers", QtWarningMsg)

constexpr int NumberFields = 5;

QString realText(double value, const QString& point) {
    QString text = QString::number(value, 'g', 15);
    text.replace(QLatin1Char('.'), point);
    return text;
}

// Either separator is taken: a file written under another locale still reads. The locale's own
// separator is asked once for a whole file, and the numbers read as plain C numbers, since asking
// the system's locale, or reading through a locale at all, is slow for a long file.
class RealReader {
public:
    explicit RealReader(const QLocale& locale) : m_point(locale.decimalPoint()) {}

    std::optional<double> operator()(QString text) const {
        text.replace(m_point, QStringLiteral(".")).replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        const double value = text.toLatin1().toDouble(&ok);
        if (!ok || !std::isfinite(value))
            return std::nullopt;
        return value;
    }

private:
    QString m_point;
};

std::optional<TimerRec> readLine(const QString& line, const RealReader& readReal, TimerZone& zone) {
    QStringList fields;
    int from = 0;
    while (fields.size() < NumberFields) {
        const int space = line.indexOf(QLatin1Char(' '), from);
        if (space < 0) {
            // Five fields without the space before an empty caption still make a timer.
            fields << line.mid(from);
            from = int(line.size());
            break;
        }
        fields << line.mid(from, space - from);
        from = space + 1;
    }
    if (fields.size() < NumberFields)
        return std::nullopt;
    std::optional<double> numbers[NumberFields];
    for (int i = 0; i < NumberFields; ++i) {
        numbers[i] = readReal(fields[i]);
        if (!numbers[i])
            return std::nullopt;
    }
    // Mode and Running are whole numbers; anything else is not a line this program wrote.
    for (int i = 0; i < 2; ++i)
        if (*numbers[i] != std::trunc(*numbers[i]) || std::abs(*numbers[i]) > 1e9)
            return std::nullopt;
    TimerRec timer;
    // Only 1 is a stopwatch and only a value above 0 runs; anything else reads as the other.
    timer.Mode = *numbers[0] == TimerRec::Stopwatch ? TimerRec::Stopwatch : TimerRec::Countdown;
    timer.Running = *numbers[1] > 0 ? 1 : 0;
    timer.Value = *numbers[2];
    timer.InitialValue = *numbers[3];
    timer.startAt(zone.fromLocal(*numbers[4]));
    timer.Caption = line.mid(from);
    return timer;
}

} // namespace

namespace TimersFile {

QByteArray Format(const TimerList& timers, const QLocale& locale) {
    const QString point = locale.decimalPoint(); // asked once: the system's locale is slow to ask
    QString text;
    for (const TimerRec& t : timers) {
        QString caption = t.Caption;
        // A line break would start a line of its own.
        caption.replace(QLatin1Char('\r'), QLatin1Char(' '))
            .replace(QLatin1Char('\n'), QLatin1Char(' '));
        text += QString::number(t.Mode) + QLatin1Char(' ') + QString::number(t.Running) +
                QLatin1Char(' ') + realText(t.Value, point) + QLatin1Char(' ') +
                realText(t.InitialValue, point) + QLatin1Char(' ') + realText(t.StartedAt, point) +
                QLatin1Char(' ') + caption + QLatin1String("\r\n");
    }
    return text.toUtf8();
}

TimerList Parse(const QByteArray& data, const QLocale& locale) {
    TimerList timers;
    // CR LF as written, but a file edited elsewhere may end its lines in LF or CR alone.
    QString text = QString::fromUtf8(data);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const RealReader readReal(locale);
    TimerZone zone;
    timers.reserve(size_t(lines.size()));
    for (const QString& line : lines) {
        if (const std::optional<TimerRec> timer = readLine(line, readReal, zone))
            timers.push_back(*timer);
    }
    return timers;
}

bool SaveTimers(const QString& path, const TimerList& timers, const QLocale& locale) {
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return false;
    if (const CheckedSave::Failure failure =
            CheckedSave::ReplaceFile(path, Format(timers, locale))) {
        qCWarning(lcTimers) << "The timers were not saved to" << path << "-" << *failure;
        return false;
    }
    return true;
}

TimerList LoadTimers(const QString& path, const QLocale& locale) {
    // A FIFO would block the open, a folder reads as nothing useful.
    if (!IsRegularFile(path))
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return Parse(file.readAll(), locale);
}

} // namespace TimersFile
