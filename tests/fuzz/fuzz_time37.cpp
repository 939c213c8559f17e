// The time protocol's answer: the four bytes that the server sends before it closes.
#include "FuzzInput.h"
#include "nettime/NetTimeValues.h"
#include "util/DateTimeValue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The first 4 bytes are the answer; fewer than that is a receive error.
    if (size < 4)
        return 0;
    const DateTimeValue serverTime =
        NetTimeValues::SecondsSince1900(NetTimeValues::ReadBigEndian32(data));
    const DateTimeValue netTime = serverTime + 250 / 2.0 / 86400000.0;
    (void)DateTimeValues::Decode(netTime);
    (void)DateTimeValues::ToQDateTime(netTime);
    return 0;
}
