/*
 * Tests the window-region functions against masks drawn as ASCII pictures. Each region row builds
 * a 16-bit mask and calls either RegionFromRuns or WindowRegion with a style and an offset. It
 * then redraws the resulting QRegion as a picture and compares it row by row. Further tests cover
 * a scaled outline, CoveringRegion at whole and fractional scales, agreement with a union of
 * one-pixel rectangles, null images and a 32-bit mask.
 */
#include "face/FaceLook.h"
#include "face/WindowRegion.h"

#include <QtTest>

namespace {

// Masks and regions as ASCII pictures: '#' is ink, '+' a faint ink pixel (only the lowest bit of
// the 16-bit pixel set), '.' nothing.
QImage Mask(const QStringList& rows) {
    // Width comes from the first row, so every row must be at least as long as the first.
    // Otherwise rows[y][x] reads past a shorter row.
    const int h = int(rows.size());
    const int w = h > 0 ? int(rows.first().size()) : 0;
    QImage mask(w, h, QImage::Format_RGB16);
    mask.fill(0);
    for (int y = 0; y < h; ++y) {
        // Format_RGB16 stores one 16-bit value per pixel, so the scan line is written as quint16.
        // A faint 0x0001 pixel is nonzero but almost black, and the rows below show it still
        // counts as ink.
        auto* line = reinterpret_cast<quint16*>(mask.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = rows[y][x] == u'#' ? 0xFFFF : rows[y][x] == u'+' ? 0x0001 : 0;
    }
    return mask;
}

// Samples the region at every integer point inside size, so anything the region holds beyond that
// box is never drawn.
QStringList Picture(const QRegion& region, QSize size) {
    QStringList rows;
    for (int y = 0; y < size.height(); ++y) {
        QString row;
        for (int x = 0; x < size.width(); ++x)
            row += region.contains(QPoint(x, y)) ? u'#' : u'.';
        rows << row;
    }
    return rows;
}

// Kept apart from -1 and 5, which rows below pass as real style values.
const int RunsOnly = -1000; // not a style: RegionFromRuns() alone

} // namespace

class TestWindowRegion : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a mask, a style, a shadow offset dx, dy and the expected picture. The outline
    // rows show the offset has no effect there: a dot at (2,2) becomes the same plus with offset
    // 4,4 or 0,0.
    void region_data() {
        QTest::addColumn<QStringList>("mask");
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<QStringList>("expected");

        const QStringList dot{".....", ".....", "..#..", ".....", "....."};
        const QStringList plus{".....", "..#..", ".###.", "..#..", "....."};
        // The faint '+' at x=4 comes out as '#', and the gap at x=2 splits the row into two runs.
        QTest::newRow("runs") << QStringList{"##.#+", ".....", "#####"} << RunsOnly << 0 << 0
                              << QStringList{"##.##", ".....", "#####"};
        QTest::newRow("runs to the row end")
            << QStringList{"..###", "....#"} << RunsOnly << 0 << 0 << QStringList{"..###", "....#"};
        QTest::newRow("runs of a block") << QStringList{".##.", ".##.", "#..#", "#..#"} << RunsOnly
                                         << 0 << 0 << QStringList{".##.", ".##.", "#..#", "#..#"};
        QTest::newRow("outline dot") << dot << int(FaceLook::Outline) << 4 << 4 << plus;
        // Style values outside the named ones, 5 here and -1 next, behave as Outline.
        QTest::newRow("unknown style is outline") << dot << 5 << 4 << 4 << plus;
        QTest::newRow("negative style is outline") << dot << -1 << 0 << 0 << plus;
        QTest::newRow("outline faint dot")
            << QStringList{"...", ".+.", "..."} << int(FaceLook::Outline) << 0 << 0
            << QStringList{".#.", "###", ".#."};
        QTest::newRow("outline corner")
            << QStringList{"#..", "...", "..."} << int(FaceLook::Outline) << 0 << 0
            << QStringList{"##.", "#..", "..."};
        // Row 1 has runs at x=1..2 and x=5. Widened by one pixel each way they become x=0..3 and
        // x=4..6, which touch and merge. The rows above and below get copies of the original runs.
        QTest::newRow("outline two runs")
            << QStringList{"........", ".##..#..", "........"} << int(FaceLook::Outline) << 0 << 0
            << QStringList{".##..#..", "#######.", ".##..#.."};
        // The widening to the right is clipped at the image width of 6.
        QTest::newRow("outline run at the row end")
            << QStringList{"......", "....##", "......"} << int(FaceLook::Outline) << 0 << 0
            << QStringList{"....##", "...###", "....##"};
        // The ink at (0,0) gets a copy shifted by (4,4), added beside the original.
        QTest::newRow("shadow dot")
            << QStringList{"#......", ".......", ".......", ".......", ".......", "......."}
            << int(FaceLook::Shadow) << 4 << 4
            << QStringList{"#......", ".......", ".......", ".......", "....#..", "......."};
        QTest::newRow("shadow run")
            << QStringList{"###.....", "........", "........", "........", "........"}
            << int(FaceLook::Shadow) << 4 << 4
            << QStringList{"###.....", "........", "........", "........", "....###."};
        QTest::newRow("shadow overlapping")
            << QStringList{"###...", "......"} << int(FaceLook::Shadow) << 2 << 1
            << QStringList{"###...", "..###."};
        // The run at x=2..4 moves to x=3..5 on row 1 and is cut to x=3..4 by the width.
        QTest::newRow("shadow cut at the edge")
            << QStringList{"..###", "....."} << int(FaceLook::Shadow) << 1 << 1
            << QStringList{"..###", "...##"};
        // Pixels (4,3), (3,4) and (4,4) shifted by (-2,-3) land at (2,0), (1,1) and (2,1).
        QTest::newRow("negative shadow")
            << QStringList{"......", "......", "......", "....#.", "...##."}
            << int(FaceLook::Shadow) << -2 << -3
            << QStringList{"..#...", ".##...", "......", "....#.", "...##."};
        QTest::newRow("shadow outside") << QStringList{"#..", "..."} << int(FaceLook::Shadow) << 3
                                        << 0 << QStringList{"#..", "..."};
        // Offsets at the int limits add nothing and do not wrap back into the image.
        QTest::newRow("shadow of extreme offsets")
            << QStringList{"#..", "..."} << int(FaceLook::Shadow) << INT_MIN << INT_MAX
            << QStringList{"#..", "..."};
        // Background covers the whole image rectangle whatever the ink.
        QTest::newRow("background") << dot << int(FaceLook::Background) << 4 << 4
                                    << QStringList{"#####", "#####", "#####", "#####", "#####"};
        QTest::newRow("background of an empty mask")
            << QStringList{"..", ".."} << int(FaceLook::Background) << 0 << 0
            << QStringList{"##", "##"};
        QTest::newRow("empty outline") << QStringList{"...", "..."} << int(FaceLook::Outline) << 0
                                       << 0 << QStringList{"...", "..."};
    }
    void region() {
        QFETCH(QStringList, mask);
        QFETCH(int, style);
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(QStringList, expected);

        const QImage image = Mask(mask);
        const QRegion region =
            style == RunsOnly ? RegionFromRuns(image) : WindowRegion(image, style, dx, dy);
        QCOMPARE(Picture(region, image.size()), expected);
        // The rectangles handed to QRegion must be in its own form, or its operations go wrong.
        QStringList cut = expected;
        // Where expected[0][0] is already '.', subtracting the corner must leave the picture
        // unchanged.
        cut[0][0] = u'.';
        QCOMPARE(Picture(region.subtracted(QRect(0, 0, 1, 1)), image.size()), cut);
    }

    // At a scale the outline is as many pixels wide, still not diagonally.
    void thickOutline() {
        const QImage mask =
            Mask({".......", ".......", ".......", "...#...", ".......", ".......", "......."});
        // The fifth argument is the scale. The arms reach from (3,1) to (3,5) and from (1,3) to
        // (5,3), two pixels each way, and the diagonal corners stay empty.
        QCOMPARE(Picture(WindowRegion(mask, FaceLook::Outline, 0, 0, 2), mask.size()),
                 (QStringList{".......", "...#...", "...#...", ".#####.", "...#...", "...#...",
                              "......."}));
    }

    // Units of `scale` pixels: every unit a pixel of ink overlaps is in.
    void coveringRegion_data() {
        QTest::addColumn<QStringList>("mask");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("scale 2") << QStringList{"....", ".#..", "....", "...#"} << 2.0
                                 << QStringList{"#.", ".#"};
        // At scale 1.5, pixel x=2 spans 2..3, which lies wholly inside unit 1 (1.5..3).
        QTest::newRow("pixel inside a unit at 1.5")
            << QStringList{"..#", "..."} << 1.5 << QStringList{".#", ".."};
        // Pixel x=1 spans 1..2 and crosses the unit boundary at 1.5, so both unit 0 and unit 1 are
        // in.
        QTest::newRow("pixel across two units at 1.5")
            << QStringList{".#.", "..."} << 1.5 << QStringList{"##", ".."};
        QTest::newRow("scale 1") << QStringList{".#", "+."} << 1.0 << QStringList{".#", "#."};
    }
    void coveringRegion() {
        QFETCH(QStringList, mask);
        QFETCH(qreal, scale);
        QFETCH(QStringList, expected);
        // The grid is sized from the expected picture, so Picture samples unit coordinates, not
        // mask pixels.
        const QSize units(int(expected.first().size()), int(expected.size()));
        QCOMPARE(Picture(CoveringRegion(Mask(mask), scale), units), expected);
    }

    // The same pixels as uniting one-pixel rectangles, as QRegion's own operations see them.
    void sameAsUnion() {
        const QImage mask = Mask({"..##....#", "..##....#", "#########", "..#.#.#..", "..#.#.#.."});
        QRegion united;
        for (int y = 0; y < mask.height(); ++y)
            for (int x = 0; x < mask.width(); ++x)
                if (mask.pixel(x, y) != qRgb(0, 0, 0))
                    united += QRect(x, y, 1, 1);
        const QRegion runs = RegionFromRuns(mask);
        // An empty symmetric difference means both regions hold exactly the same points.
        QVERIFY(runs.xored(united).isEmpty());
        // Guards against both regions being empty, which would also pass the xor check.
        QVERIFY(!runs.isEmpty());
    }

    void emptyMasks() {
        QVERIFY(RegionFromRuns(QImage()).isEmpty());
        // A null image yields an empty region even for Background, which otherwise covers the
        // whole image.
        QVERIFY(WindowRegion(QImage(), FaceLook::Background, 0, 0).isEmpty());
        QVERIFY(WindowRegion(QImage(), FaceLook::Outline, 0, 0).isEmpty());
    }

    // Another image format is read by its colour, not refused.
    void otherFormat() {
        QImage mask(3, 1, QImage::Format_RGB32);
        mask.fill(Qt::black);
        mask.setPixel(2, 0, qRgb(255, 255, 255));
        // Only the white pixel at x=2 becomes a run. The black pixels are not ink.
        QCOMPARE(Picture(RegionFromRuns(mask), mask.size()), QStringList{"..#"});
    }
};

// QTEST_MAIN supplies main and runs each private slot. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestWindowRegion)
#include "tst_windowregion.moc"
