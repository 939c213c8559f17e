/*
 * Measures the column width the view's style needs to show each text after a state icon, laid out
 * as one item-view cell. It builds one style option from the view's font, icon size and style,
 * then keeps the widest size the style reports across all texts.
 */
#include "timers/TimeColumnWidth.h"

#include "timers/TimerIcons.h"

#include <QAbstractItemView>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <algorithm>

int TimeColumnWidth(const QAbstractItemView& view, const QStringList& texts, int minimum) {
    // Laid out as the view's delegate lays out a line: icon at the left, then the text.
    QStyleOptionViewItem option;
    option.initFrom(view.viewport());
    option.font = view.font();
    option.fontMetrics = QFontMetrics(option.font);
    option.widget = &view;
    option.features = QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration;
    option.decorationPosition = QStyleOptionViewItem::Left;
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    // An invalid icon size on the view means the style's small-icon metric gives the side instead.
    const int iconSide = view.iconSize().isValid()
                             ? view.iconSize().width()
                             : view.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &view);
    option.decorationSize = QSize(iconSide, iconSide);
    // All state icons are the same 16 by 16 pixmap size, so any one of them gives the decoration's
    // width.
    option.icon = TimerIcons::state(TimerIcons::RunningCountdown);
    // Starting at minimum means an empty list, or texts narrower than it, return minimum itself.
    int width = minimum;
    for (const QString& text : texts) {
        option.text = text;
        width =
            std::max(width, view.style()
                                ->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), &view)
                                .width());
    }
    return width;
}
