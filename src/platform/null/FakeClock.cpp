/*
 * advance() moves wall time and tick by the same milliseconds, the tick wrapping modulo 2^32.
 */
#include "platform/null/FakeClock.h"

void FakeClock::advance(qint64 msecs) {
    m_now = m_now.addMSecs(msecs);
    m_tick += quint32(msecs);
}
