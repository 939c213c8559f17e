/*
 * On Linux the socket calls leave their error in errno.
 */
#include "platform/SocketErrorNumber.h"

#include <cerrno>

int LastSocketErrorNumber() {
    return errno;
}
