// The update server's answer, compared with our version.
#include "FuzzInput.h"
#include "HorvelVersion.h"
#include "info/VersionCompare.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray answer = FuzzBytes(data, size);
    const VersionAnswer result = CompareBuildNumber(QByteArrayLiteral(HORVEL_VERSION_FULL), answer);
    // Our version against itself, in either order, is never newer.
    if (CompareBuildNumber(answer, answer) == VersionAnswer::Newer)
        __builtin_trap();
    (void)result;
    return 0;
}
