/*
 * Reads a reply's fields. The echoed request number and send tick sit in the originate timestamp
 * at offsets 24 and 28, little-endian as the client wrote them. The server's receive and transmit
 * timestamps are at 32 and 40.
 */
#include "nettime/SntpReply.h"

#include "nettime/NetTimeValues.h"

using namespace NetTimeValues;

namespace SntpReply {

quint32 EchoedNumber(const uchar* reply) {
    return ReadLittleEndian32(reply + 24);
}

quint32 EchoedTick(const uchar* reply) {
    return ReadLittleEndian32(reply + 28);
}

bool CarriesTime(const uchar* reply) {
    const int leap = reply[0] >> 6;
    const int mode = reply[0] & 7;
    const int stratum = reply[1];
    const bool noTransmitTime =
        ReadBigEndian32(reply + 40) == 0 && ReadBigEndian32(reply + 44) == 0;
    return mode == 4 && leap != 3 && stratum >= 1 && stratum <= 15 && !noTransmitTime;
}

DateTimeValue TimeAtReceipt(const uchar* reply, double roundTripDays) {
    const DateTimeValue receiveTime = NtpTimestamp(reply + 32);
    const DateTimeValue transmitTime = NtpTimestamp(reply + 40);
    // For example, with a round trip of 0.1 s and the server holding the request 0.02 s, the
    // result is the transmit time plus 0.04 s.
    return transmitTime + (roundTripDays - (transmitTime - receiveTime)) / 2;
}

} // namespace SntpReply
