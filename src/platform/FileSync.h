#pragma once

#include <QString>
#include <optional>

// Waits until what was written to an open file is on the disk (its data and its size). Gives the
// system's reason when the disk refused it, nothing when it is there.
std::optional<QString> SyncFileToDisk(int handle);
