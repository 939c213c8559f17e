/*
 * Formats seconds with one decimal in a translatable text: 2 gives "2.0 sec".
 */
#include "options/SecondsText.h"

#include <QCoreApplication>

QString SecondsText(double seconds) {
    return QCoreApplication::translate("SecondsText", "%1 sec")
        .arg(QString::asprintf("%.1f", seconds));
}
