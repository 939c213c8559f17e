#pragma once

#include <QStringList>

class QAbstractItemView;

// The width of a column of `view` that holds each of `texts` whole after a state icon, as the
// view's style draws such an item; never below `minimum`.
int TimeColumnWidth(const QAbstractItemView& view, const QStringList& texts, int minimum);
