/*
 * An empty path is refused before QFileInfo is asked about it.
 */
#include "util/RegularFile.h"

#include <QFileInfo>

bool IsRegularFile(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isFile();
}
