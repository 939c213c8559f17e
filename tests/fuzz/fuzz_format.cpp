// The format language: a format typed by the user or stored in the settings, applied to any value
// the clock or a timer gives it.
#include "FuzzInput.h"
#include "format/DateTimeFormatter.h"

#include <QLocale>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FormatLocale english = FormatLocale::english();
    static const FormatLocale german = FormatLocale::fromQLocale(QLocale(QLocale::German));
    const double value = TakeFront<double>(data, size);
    const QString format = QString::fromUtf8(FuzzBytes(data, size));
    for (const FormatLocale* locale : {&english, &german}) {
        const QString text = FormatDateTime(format, value, *locale);
        if (text.size() > 2 * MaxFormattedLength) // code points, each at most two UTF-16 units
            __builtin_trap();
    }
    return 0;
}
