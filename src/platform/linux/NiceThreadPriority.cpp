/*
 * Maps the program's priority levels to Linux nice values and applies one to the calling thread.
 */
#include "platform/linux/NiceThreadPriority.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

// A higher level gets a lower nice value, 2 giving -10; any unlisted level, 0 included, gives 0.
int NiceThreadPriority::niceValue(int level) {
    switch (level) {
    case -15:
        return 19;
    case -2:
        return 10;
    case -1:
        return 5;
    case 1:
        return -5;
    case 2:
        return -10;
    case 15:
        return -20;
    default:
        return 0;
    }
}

void NiceThreadPriority::setMainThreadPriority(int level) {
    const auto tid = id_t(::syscall(SYS_gettid));
    ::setpriority(PRIO_PROCESS, tid, niceValue(level)); // EPERM/EACCES: left as it is
}
