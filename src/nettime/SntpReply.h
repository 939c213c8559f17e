#pragma once

#include "util/DateTimeValue.h"

#include <QtGlobal>

// What the client reads from a server's 48-byte reply, apart from the sockets: the checks and the
// time it gives.
namespace SntpReply {

constexpr int Size = 48;

// The request number the reply echoes, and the tick counter the request was sent at.
quint32 EchoedNumber(const uchar* reply);
quint32 EchoedTick(const uchar* reply);

// A reply that carries no usable time (RFC 4330): not a server's, an unsynchronised server,
// a kiss-o'-death or an out-of-range stratum, or no transmit time at all.
bool CarriesTime(const uchar* reply);

// The server's time at the moment the reply arrived: its transmit time plus half of the round
// trip less the time the server held the request. `roundTripDays` is the client's own round trip.
DateTimeValue TimeAtReceipt(const uchar* reply, double roundTripDays);

} // namespace SntpReply
