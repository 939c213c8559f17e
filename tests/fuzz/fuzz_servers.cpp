// The "Servers" value: the time-server history of the Internet page.
#include "StoredValue.h"
#include "nettime/TimeServerList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QStringList servers = TimeServerList::FromStoredValue(StoredValue(data, size));
    if (servers.isEmpty() || servers.size() > TimeServerList::MaxEntries)
        __builtin_trap();
    (void)TimeServerList::Enter(servers, QStringLiteral("time.example"));
    return 0;
}
