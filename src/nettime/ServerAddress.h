#pragma once

#include "nettime/HostResolver.h"

// Where a time request goes: the server's IPv4 address, or a null address when it cannot be
// found. On a machine without a network only "127.0.0.1" itself is reachable; a name that
// resolves to 127.0.0.1 is replaced by the local host's own address, since a server on this
// machine answers there as well.
QHostAddress ServerAddress(const HostResolver& resolver, const QString& hostAddr);
