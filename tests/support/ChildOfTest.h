#pragma once

#include <QProcess>
#include <csignal>
#include <functional>
#include <sys/prctl.h>

// A process the test starts ends with the test, even when the test crashes or CTest kills it at
// its timeout: nothing is left running to load the machine further. `inChild` runs in the child
// as well, before the program is executed.
inline void endWithTheTest(QProcess& process, std::function<void()> inChild = {}) {
    process.setChildProcessModifier([inChild] {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (inChild)
            inChild();
    });
}
