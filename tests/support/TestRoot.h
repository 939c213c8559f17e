#pragma once

#include <QString>
#include <QtGlobal>

// The throw-away folder that tests/support/isolated-run made for this test, where HOME and the
// XDG folders point. A test started without it would write into the real home or into "/", so it
// stops at once.
inline QString TestRoot() {
    const QString root = qEnvironmentVariable("HORVEL_TEST_ROOT");
    if (root.isEmpty())
        qFatal("HORVEL_TEST_ROOT is not set: run the tests through ctest, which starts each one in "
               "a folder of its own (tests/support/isolated-run)");
    return root;
}
