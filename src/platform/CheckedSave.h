#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

class QFileDevice;

// Every file the program writes is saved this way, so that a full disk, a file-size limit or a
// failing device never leaves a file cut short: the new bytes go into a temporary file in the
// same folder, every write and the flush are checked, the data is synced to the disk, and only
// then does the temporary file take the old one's name. A save that fails removes the temporary
// file and leaves the old file as it was.
namespace CheckedSave {

// Why a save failed; none when the file holds the new bytes.
using Failure = std::optional<QString>;

// Writes the bytes into an open file (a QSaveFile's temporary file), checks that all of them
// were taken and flushed, and syncs them to the disk.
Failure WriteThrough(QFileDevice& file, QByteArrayView bytes);

// Replaces the file at `path` by `bytes` in one step.
Failure ReplaceFile(const QString& path, QByteArrayView bytes);

} // namespace CheckedSave
