#pragma once

#include <QByteArray>

enum class VersionAnswer {
    Newer,
    NotNewer,
    Unreadable, // points, but not four decimal numbers
    NoVersion,  // nothing, or no point at all: the server's script did not answer with a version
};

// Compares the update server's answer with our version. Every CR and LF is dropped from the
// answer first, then blanks around it; both are then four decimal numbers "a.b.c.d", and only
// the last, the build number, counts.
VersionAnswer CompareBuildNumber(const QByteArray& ours, const QByteArray& answer);
