#pragma once

#include <QByteArray>

enum class VersionAnswer { Newer, NotNewer, Unreadable };

// Compares the update server's answer with our version. Both are four decimal numbers "a.b.c.d"
// (the answer's first line, blanks around it ignored); only the last, the build number, counts.
// Anything else in either is Unreadable.
VersionAnswer CompareBuildNumber(const QByteArray& ours, const QByteArray& answer);
