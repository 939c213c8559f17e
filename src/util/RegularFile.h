#pragma once

#include <QString>

// Whether `path` names a regular file, after following symbolic links. Every file the program
// reads is checked with this first: opening a FIFO would wait for a writer for good, and a device
// or a folder holds nothing the program could use.
bool IsRegularFile(const QString& path);
