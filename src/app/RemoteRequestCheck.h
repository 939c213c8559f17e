#pragma once

#include "platform/RemoteRequest.h"

// Why a request cannot be carried out as asked: an unknown method, the wrong number of
// arguments, a duration or time of day that does not read. Empty when it can. The command line
// checks before it calls, the running clock again for callers that are not the command line.
QString RemoteRequestError(const RemoteRequest& request);
