#pragma once

// The system's error number of the socket call that failed last on this thread: errno here, what
// WSAGetLastError() gives on Windows. Qt reports a socket's failure only as its own kind of error,
// which loses the number; it emits errorOccurred from within the call that failed, before any
// other socket call, so a handler that asks first gets that call's number. (The socket's pending
// error, SO_ERROR, is no substitute: a failed send leaves none, and Qt has already taken a failed
// connection's and closed the socket by then.)
int LastSocketErrorNumber();
