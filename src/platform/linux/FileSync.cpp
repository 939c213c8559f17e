/*
 * Flushes a file to disk with fsync, retrying while a signal interrupts it; no value means
 * success, otherwise the system's error text.
 */
#include "platform/FileSync.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

std::optional<QString> SyncFileToDisk(int handle) {
    int result;
    do
        result = ::fsync(handle);
    while (result != 0 && errno == EINTR);
    if (result == 0)
        return std::nullopt;
    return QString::fromLocal8Bit(std::strerror(errno));
}
