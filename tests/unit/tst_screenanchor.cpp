/*
 * Table-driven checks of AdjustedPosition, which moves a saved position by the change in screen
 * size. Anchor 0 keeps the point, 1 shifts y by the height change, 2 shifts x by the width change,
 * and 3 shifts both. The expected values show that the shift saturates at the int limits and is
 * exact whenever the true sum fits in an int. Any anchor outside 0 to 3 leaves the point
 * unchanged.
 */
#include "app/ScreenAnchor.h"

#include <QtTest>
#include <climits>

// The clock's new place after a change of screen size, for every anchor and for the extremes a
// settings file can hand over; the sanitized build runs this to catch an overflow.
class TestScreenAnchor : public QObject {
    Q_OBJECT

private slots:
    void adjustedPosition_data() {
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<int>("anchor");
        QTest::addColumn<QSize>("saved");
        QTest::addColumn<QSize>("current");
        QTest::addColumn<QPoint>("expected");
        const QPoint highest(INT_MAX, INT_MAX);
        const QPoint lowest(INT_MIN, INT_MIN);
        const QSize largest(INT_MAX, INT_MAX);
        const QSize smallest(INT_MIN, INT_MIN);

        // x moves by the width change: 700 + (1280 - 1024) = 956. y stays where it was.
        QTest::newRow("right top, a wider screen")
            << QPoint(700, 1) << 2 << QSize(1024, 768) << QSize(1280, 800) << QPoint(956, 1);
        // Both coordinates follow the smaller screen: 700 + (1024 - 1280) = 444 and 700 + (768 -
        // 800) = 668.
        QTest::newRow("right bottom, a smaller screen")
            << QPoint(700, 700) << 3 << QSize(1280, 800) << QSize(1024, 768) << QPoint(444, 668);
        QTest::newRow("left top stays") << highest << 0 << smallest << largest << highest;
        // The height change is INT_MAX - INT_MIN, which would carry y far past INT_MAX. y stays at
        // INT_MAX, and x is untouched.
        QTest::newRow("left bottom, only down")
            << QPoint(0, INT_MAX) << 1 << QSize(INT_MAX, INT_MIN) << QSize(INT_MIN, INT_MAX)
            << QPoint(0, INT_MAX);
        QTest::newRow("left bottom, up from the lowest")
            << QPoint(5, INT_MIN) << 1 << largest << smallest << QPoint(5, INT_MIN);
        QTest::newRow("right top, beyond the highest")
            << highest << 2 << smallest << largest << QPoint(INT_MAX, INT_MAX);
        QTest::newRow("right top, below the lowest")
            << lowest << 2 << largest << smallest << QPoint(INT_MIN, INT_MIN);
        QTest::newRow("right bottom, beyond the highest")
            << highest << 3 << smallest << largest << highest;
        QTest::newRow("right bottom, below the lowest")
            << lowest << 3 << largest << smallest << lowest;
        // Each part of the sum at an extreme, the result back in range exactly.
        QTest::newRow("right bottom, extremes that cancel")
            << QPoint(INT_MAX, INT_MIN) << 3 << QSize(INT_MAX, INT_MIN) << QSize(1, -1)
            << QPoint(1, -1);
        // x = INT_MIN + (-1 - INT_MIN) = -1 lands exactly in range. y = INT_MAX + (INT_MAX -
        // INT_MIN) is held at INT_MAX.
        QTest::newRow("right bottom, from the lowest screen")
            << QPoint(INT_MIN, INT_MAX) << 3 << smallest << QSize(-1, INT_MAX)
            << QPoint(-1, INT_MAX);
        // Anchors outside 0 to 3 ignore even the most extreme sizes.
        QTest::newRow("anchor 4 stays") << lowest << 4 << largest << smallest << lowest;
        QTest::newRow("anchor -1 stays") << highest << -1 << smallest << largest << highest;
        QTest::newRow("anchor lowest stays")
            << highest << INT_MIN << smallest << largest << highest;
        QTest::newRow("anchor highest stays") << lowest << INT_MAX << largest << smallest << lowest;
    }
    void adjustedPosition() {
        QFETCH(QPoint, position);
        QFETCH(int, anchor);
        QFETCH(QSize, saved);
        QFETCH(QSize, current);
        QFETCH(QPoint, expected);
        QCOMPARE(AdjustedPosition(position, anchor, saved, current), expected);
    }
};

QTEST_GUILESS_MAIN(TestScreenAnchor)
#include "tst_screenanchor.moc"
