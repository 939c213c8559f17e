// The "Time & Date format" value: the drop-down list of the format box, each entry a format the
// clock may apply.
#include "StoredValue.h"
#include "format/DateTimeFormatter.h"
#include "format/FormatHistory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FormatLocale english = FormatLocale::english();
    const QStringList history = FormatHistoryRules::FromStored(StoredValue(data, size));
    if (history.isEmpty() || history.size() > FormatHistoryRules::MaxEntries)
        __builtin_trap();
    for (const QString& format : history)
        (void)FormatDateTime(format, 46000.75, english);
    (void)FormatHistoryRules::AfterApply(history, QStringLiteral("hh:mm"));
    return 0;
}
