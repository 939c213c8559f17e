// A datagram that arrives as the SNTP server's reply: the checks the client makes on it and the
// time it takes from it.
#include "FuzzInput.h"
#include "nettime/NetTimeValues.h"
#include "nettime/SntpReply.h"
#include "util/DateTimeValue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The client reads the first 48 bytes of a datagram; fewer than that is no reply.
    if (size < size_t(SntpReply::Size))
        return 0;
    (void)SntpReply::EchoedNumber(data);
    if (!SntpReply::CarriesTime(data))
        return 0;
    const quint32 roundTrip = NetTimeValues::TickDifference(1000, SntpReply::EchoedTick(data));
    const DateTimeValue netTime = SntpReply::TimeAtReceipt(data, roundTrip / 86400000.0);
    (void)DateTimeValues::Decode(netTime);
    (void)DateTimeValues::ToQDateTime(netTime);
    return 0;
}
