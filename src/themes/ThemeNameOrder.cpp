/*
 * Orders theme names case-insensitively, falling back to exact comparison on ties.
 */
#include "themes/ThemeNameOrder.h"

bool ThemeNameBefore(const QString& a, const QString& b) {
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
}
