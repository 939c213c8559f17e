#include "options/SecondsText.h"

QString SecondsText(double seconds) {
    return QString::asprintf("%.1f sec", seconds);
}
