// timers.ini as the timers read it, under a locale with a decimal point and one with a
// comma, and what the timers list shows of each timer.
#include "FuzzInput.h"
#include "timers/TimersFile.h"

#include <QLocale>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QLocale locales[] = {QLocale::c(), QLocale(QLocale::German)};
    const QByteArray file = FuzzBytes(data, size);
    for (const QLocale& locale : locales) {
        const TimerList timers = TimersFile::Parse(file, locale);
        for (const TimerRec& timer : timers)
            (void)ShownValue(timer, TimerMoment::fromLocal(46000.5));
        // What is read is saved again as the same timers.
        const TimerList again = TimersFile::Parse(TimersFile::Format(timers, locale), locale);
        if (again.size() != timers.size())
            __builtin_trap();
        for (size_t i = 0; i < timers.size(); ++i)
            if (again[i].Mode != timers[i].Mode || again[i].Running != timers[i].Running ||
                again[i].Caption != timers[i].Caption)
                __builtin_trap();
    }
    return 0;
}
