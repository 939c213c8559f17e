#pragma once

#include <QString>

// The order of theme names in every list: alphabetical without regard to case, names that differ
// only in case in a fixed order.
bool ThemeNameBefore(const QString& a, const QString& b);
