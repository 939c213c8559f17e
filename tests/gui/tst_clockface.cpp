/*
 * Checks ClockFace, which takes a text and a FaceLook, sizes its face from the font metrics and
 * shadow, builds a window region from a glyph mask and draws the face image. Most tests set a
 * look, resize to sizeFor() of the text, then call BuildWindowRegion() before DrawFace(), the
 * order Render() keeps. Results are checked pixel by pixel against the 16-bit mask, against
 * QPainter's own text drawing, or against a second face drawn in one go. Picture files are written
 * once into a temporary directory and read by the later tests.
 */
#include "face/ClockFace.h"

#include <QImageReader>
#include <QPainter>
#include <QtTest>

namespace {

const QString Text = QStringLiteral("12:34:56 08-01-2000 Tuesday");
// Magenta and this green differ strongly in every channel, so a pixel from one picture can't pass
// as the other.
const QRgb Magenta = qRgb(255, 0, 255);
const QRgb Green = qRgb(0, 160, 0);

// White bold italic 12 pt text with a black outline and a 4,4 shadow; tests copy it and change
// single fields.
FaceLook DefaultLook() {
    FaceLook look;
    look.font = QFont(QStringLiteral("Arial"), 12, QFont::Bold, true);
    look.fontColor = Qt::white;
    look.borderColor = Qt::black;
    look.style = FaceLook::Outline;
    look.shadowX = 4;
    look.shadowY = 4;
    return look;
}

// Reads one raw 16-bit mask value, so it is valid only for a 16-bit format such as RGB16 and for
// x, y inside the image.
quint16 MaskAt(const QImage& mask, int x, int y) {
    return reinterpret_cast<const quint16*>(mask.constScanLine(y))[x];
}

// Compares red, green and blue separately and ignores alpha; a tolerance of 0 asks for the exact
// colour.
bool Near(QRgb a, QRgb b, int tolerance) {
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance &&
           qAbs(qBlue(a) - qBlue(b)) <= tolerance;
}

// Points outside the mask count as uninked, so neighbour checks at the image edge need no bounds
// tests of their own.
bool Inked(const QImage& mask, int x, int y) {
    return mask.rect().contains(x, y) && MaskAt(mask, x, y) != 0;
}

// A face sized for `text`, with its region built and the face drawn.
QRegion Render(ClockFace& face, const FaceLook& look, const QString& text) {
    // The look is set first because sizeFor() depends on its font and shadow.
    face.setLook(look);
    face.resize(face.sizeFor(text));
    // The region is built before the face is drawn, the order the other tests also follow.
    const QRegion region = face.BuildWindowRegion(text);
    face.DrawFace(text);
    return region;
}

} // namespace

// The temporary directory lives as long as the test object, so the files written in initTestCase
// stay readable for every test.
class TestClockFace : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path(const QString& name) const { return m_dir.filePath(name); }
    // SVG decoding needs an image plugin that may be absent, so the SVG rows skip themselves
    // without it.
    bool svgReadable() const { return QImageReader::supportedImageFormats().contains("svg"); }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        // The 7x5 solid pictures are smaller than any face drawn here.
        QImage solid(7, 5, QImage::Format_RGB32);
        solid.fill(Magenta);
        QVERIFY(solid.save(path("magenta.png")));
        solid.fill(Green);
        QVERIFY(solid.save(path("green.bmp")));
        QFile corrupt(path("corrupt.png"));
        QVERIFY(corrupt.open(QIODevice::WriteOnly));
        // The file exists but cannot be decoded as an image.
        corrupt.write("\x89PNG\r\n\x1a\n but then nothing sensible");
        corrupt.close();
        // The one kind of file that decodes to a picture of no size.
        QFile empty(path("empty.svg"));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.write("<svg xmlns='http://www.w3.org/2000/svg' width='0' height='0'></svg>");
    }

    // Rows cover positive, zero and negative shadows, shadows far larger than the text or a single
    // glyph, and empty text.
    void sizes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("shadowX");
        QTest::newRow("time") << "9:59:59" << 4;
        QTest::newRow("no shadow") << "9:59:59" << 0;
        QTest::newRow("negative shadow") << "10:00:00" << -3;
        QTest::newRow("lowest shadow") << "10:00:00" << -10;
        QTest::newRow("shadow beyond the text") << "10:00:00" << -10000;
        QTest::newRow("shadow beyond a glyph") << "1" << -10000;
        QTest::newRow("empty text") << "" << 4;
        QTest::newRow("empty text, negative shadow") << "" << -10;
    }
    void sizes() {
        QFETCH(QString, text);
        QFETCH(int, shadowX);
        FaceLook look = DefaultLook();
        look.shadowX = shadowX;
        look.shadowY = 37; // never part of the size
        ClockFace face;
        face.setLook(look);
        // The shadow changes the size, but a negative one leaves at least one glyph.
        const QFontMetrics metrics(look.font);
        const int advance = metrics.horizontalAdvance(text);
        // Width is the advance plus shadowX, but never below the smaller of advance and ascent;
        // height is the line height plus shadowX, never below ascent. Example: advance 60, ascent
        // 15, height 19 and shadowX -10000 give width max(-9940, 15) = 15 and height max(-9981,
        // 15) = 15.
        const QSize expected(qMax(advance + shadowX, qMin(advance, metrics.ascent())),
                             qMax(metrics.height() + shadowX, metrics.ascent()));
        QCOMPARE(face.sizeFor(text), expected);
        // initialSize() must give the same size as sizeFor() for the same text.
        QCOMPARE(face.initialSize(text), expected);
        face.resize(expected);
        QCOMPARE(face.faceSize(), expected);
        // An empty size gets a 0x0 image: empty text with shadowX -10 gives width max(-10, 0) = 0,
        // so the image is 0x0 instead of 0 wide and a line high.
        QCOMPARE(face.faceImage().size(), expected.isEmpty() ? QSize(0, 0) : expected);
    }

    // A shadow from a file can neither overflow the size nor take it below one glyph.
    void extremeShadows() {
        FaceLook look = DefaultLook();
        ClockFace face;
        // Adding INT_MAX to the advance or line height would overflow int, so sizeFor() must clamp
        // both sides to INT_MAX.
        look.shadowX = INT_MAX;
        face.setLook(look);
        QCOMPARE(face.sizeFor("10:00:00"), QSize(INT_MAX, INT_MAX));
        look.shadowX = INT_MIN;
        face.setLook(look);
        const QFontMetrics metrics(look.font);
        // With INT_MIN both lower bounds of the sizes formula apply: the smaller of ascent and
        // advance across, the ascent down.
        const int glyph = qMin(metrics.ascent(), metrics.horizontalAdvance("10:00:00"));
        QCOMPARE(face.initialSize("10:00:00"), QSize(glyph, metrics.ascent()));
    }

    // A longer text makes a wider window.
    void widthFollowsText() {
        ClockFace face;
        face.setLook(DefaultLook());
        // Only the width follows the text; the height comes from the font alone.
        QVERIFY(face.sizeFor("9:59:59").width() < face.sizeFor("10:00:00").width());
        QCOMPARE(face.sizeFor("9:59:59").height(), face.sizeFor("10:00:00").height());
    }

    // The region holds every glyph pixel and its one-pixel plus edge, nothing more, and every
    // pixel the text tinted on the face is inside it.
    void defaultLook() {
        ClockFace face;
        const QRegion region = Render(face, DefaultLook(), Text);
        const QImage& mask = face.maskImage();
        const QImage& image = face.faceImage();
        // MaskAt() reads 16-bit values, so the mask must be RGB16.
        QCOMPARE(mask.format(), QImage::Format_RGB16);
        QCOMPARE(image.size(), face.faceSize());
        int inked = 0;
        for (int y = 0; y < mask.height(); ++y) {
            for (int x = 0; x < mask.width(); ++x) {
                const bool ink = Inked(mask, x, y);
                inked += ink;
                // A pixel belongs to the region when it or one of its four direct neighbours is
                // inked; diagonal neighbours do not count.
                const bool edge = ink || Inked(mask, x - 1, y) || Inked(mask, x + 1, y) ||
                                  Inked(mask, x, y - 1) || Inked(mask, x, y + 1);
                const QString where = QStringLiteral(" at %1,%2").arg(x).arg(y);
                QVERIFY2(region.contains(QPoint(x, y)) == edge, qPrintable(where));
                // With white text on a black face the black border leaves no trace, so any
                // non-black pixel comes from the text and must lie on an inked mask pixel.
                if (image.pixel(x, y) != qRgb(0, 0, 0))
                    QVERIFY2(ink, qPrintable("tinted outside the mask" + where));
            }
        }
        // A blank mask would pass every check above, so a minimum of inked pixels is required.
        QVERIFY(inked > 100);
    }

    // The face shows the text as QPainter::drawText() draws it, at any size.
    void likeQtDraws_data() {
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<bool>("underline");
        QTest::newRow("12 pt") << 12 << true << false;
        QTest::newRow("12 pt upright") << 12 << false << false;
        QTest::newRow("72 pt") << 72 << true << false;
        QTest::newRow("200 pt") << 200 << true << false;
        QTest::newRow("underlined") << 20 << false << true;
    }
    void likeQtDraws() {
        QFETCH(int, pointSize);
        QFETCH(bool, italic);
        QFETCH(bool, underline);
        const QString text = QStringLiteral("10:47:09 Wednesday");
        ClockFace face;
        // Drawing at 12 pt first means anything left over from the old font would show as a
        // mismatch at the new size.
        Render(face, DefaultLook(), text); // nothing of the old font may stay behind
        FaceLook look = DefaultLook();
        look.font.setPointSize(pointSize);
        look.font.setItalic(italic);
        look.font.setUnderline(underline);
        Render(face, look, text);
        // The reference is QPainter's own text, white on black, with the baseline at the ascent so
        // the text cell starts at y = 0.
        QImage qt(face.faceSize(), QImage::Format_RGB32);
        qt.fill(Qt::black);
        QPainter painter(&qt);
        painter.setFont(look.font);
        painter.setPen(Qt::white);
        painter.drawText(0, QFontMetrics(look.font).ascent(), text);
        painter.end();
        qint64 total = 0;
        qint64 ink = 0;
        for (int y = 0; y < qt.height(); ++y) {
            for (int x = 0; x < qt.width(); ++x) {
                const int ours = qGray(face.faceImage().pixel(x, y));
                total += qAbs(ours - qGray(qt.pixel(x, y)));
                ink += ours;
            }
        }
        QVERIFY(ink > 0);
        // The summed grey difference may be at most 1% of the face's summed grey; for example ink
        // 50000 allows a total difference of 500.
        QVERIFY2(total * 100 <= ink, qPrintable(QString::number(double(total) / ink)));
    }

    // The text cell's top-left corner is at 0,0: the ink starts where the font puts it.
    void textPlacement() {
        ClockFace face;
        Render(face, DefaultLook(), Text);
        const QImage& mask = face.maskImage();
        int top = -1;
        int left = -1;
        // Finds the first row with any ink; the inner break leaves that row and top >= 0 ends the
        // outer loop. The next loop does the same for columns.
        for (int y = 0; y < mask.height() && top < 0; ++y)
            for (int x = 0; x < mask.width(); ++x)
                if (Inked(mask, x, y)) {
                    top = y;
                    break;
                }
        for (int x = 0; x < mask.width() && left < 0; ++x)
            for (int y = 0; y < mask.height(); ++y)
                if (Inked(mask, x, y)) {
                    left = x;
                    break;
                }
        const QFontMetrics metrics(DefaultLook().font);
        const QRect ink = metrics.tightBoundingRect(Text);
        // tightBoundingRect() is relative to the baseline, so the first inked row is the ascent
        // plus its negative top; ascent 15 and top -12 give row 3. One pixel of slack absorbs
        // rounding.
        QVERIFY2(qAbs(top - (metrics.ascent() + ink.top())) <= 1, qPrintable(QString::number(top)));
        // Ink that would start left of the origin is cut off at column 0, hence qMax(0, ...).
        QVERIFY2(qAbs(left - qMax(0, ink.left())) <= 1, qPrintable(QString::number(left)));
    }

    void shadowRegion() {
        FaceLook look = DefaultLook();
        look.style = FaceLook::Shadow;
        look.shadowX = 3;
        look.shadowY = -2;
        ClockFace face;
        const QRegion region = Render(face, look, Text);
        const QImage& mask = face.maskImage();
        // With the Shadow style the region is the glyphs plus the glyphs moved by 3,-2: pixel x, y
        // is shadow when the mask is inked at x - 3, y + 2. No outline edge is added.
        for (int y = 0; y < mask.height(); ++y)
            for (int x = 0; x < mask.width(); ++x)
                QCOMPARE(region.contains(QPoint(x, y)),
                         Inked(mask, x, y) || Inked(mask, x - 3, y + 2));

        look.style = FaceLook::Background;
        // The Background style makes the whole face rectangle the region.
        QCOMPARE(Render(face, look, Text), QRegion(QRect(QPoint(0, 0), face.faceSize())));
    }

    // At a scale the face is drawn anew: the same pixels as the face at 1 with the font, the
    // shadow and a tile that many times larger, not the face at 1 enlarged.
    void drawnAnewAtScale() {
        // A 3x2 tile with one magenta corner, so a tile drawn at the wrong scale or offset changes
        // pixels.
        QImage tile(3, 2, QImage::Format_RGB32);
        tile.fill(Green);
        tile.setPixel(0, 0, Magenta);
        QVERIFY(tile.save(path("tile.png")));
        FaceLook look = DefaultLook();
        look.style = FaceLook::Shadow;
        look.shadowX = 2;
        look.shadowY = -1;
        look.backgroundOn = true;
        look.backgroundFile = path("tile.png");
        ClockFace scaled;
        scaled.setScale(2);
        // Scale 2 with a 12 pt font, a 2,-1 shadow and the 3x2 tile; the face below doubles each
        // of these by hand.
        const QRegion region = Render(scaled, look, Text);

        look.font.setPointSize(24);
        look.shadowX = 4;
        look.shadowY = -2;
        // The tile enlarged smoothly to 6x4, which the scaled face must match pixel for pixel.
        look.backgroundFile = path("tile-at-2.png");
        QVERIFY(tile.scaled(6, 4, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .save(look.backgroundFile));
        ClockFace large;
        QCOMPARE(region, Render(large, look, Text));
        QCOMPARE(scaled.faceSize(), large.faceSize());
        QCOMPARE(scaled.faceImage(), large.faceImage());
        // font() reports the scaled font, 12 pt times 2.
        QCOMPARE(scaled.font().pointSize(), 24);

        // The outline grows with the scale too: two pixels each way at 2.
        look.style = FaceLook::Outline;
        look.font.setPointSize(12);
        const QRegion outline = Render(scaled, look, Text);
        const QRect inside(QPoint(0, 0), scaled.faceSize());
        // Each point two pixels away from an inked pixel must be in the region unless it falls
        // outside the face.
        for (int y = 0; y < inside.height(); ++y)
            for (int x = 0; x < inside.width(); ++x)
                if (Inked(scaled.maskImage(), x, y))
                    for (const QPoint step :
                         {QPoint(2, 0), QPoint(-2, 0), QPoint(0, 2), QPoint(0, -2)})
                        QVERIFY(!inside.contains(QPoint(x, y) + step) ||
                                outline.contains(QPoint(x, y) + step));
    }

    // A foreground picture shows exactly through the mask, over the background picture.
    void foregroundThroughMask() {
        FaceLook look = DefaultLook();
        look.foregroundOn = true;
        look.foregroundFile = path("magenta.png");
        look.backgroundOn = true;
        look.backgroundFile = path("green.bmp");
        ClockFace face;
        Render(face, look, Text);
        // Both pictures stay switched on although they are smaller than the face; the check below
        // still expects them to cover every pixel.
        QVERIFY(face.look().foregroundOn && face.look().backgroundOn);
        const QImage& mask = face.maskImage();
        const QImage& image = face.faceImage();
        // Every inked mask pixel, even a partly covered one, must be exact magenta and every other
        // pixel exact green, so neither the font nor the border colour shows.
        for (int y = 0; y < mask.height(); ++y)
            for (int x = 0; x < mask.width(); ++x)
                QCOMPARE(image.pixel(x, y), Inked(mask, x, y) ? Magenta : Green);
    }

    void loadPictures_data() {
        QTest::addColumn<bool>("foreground"); // else the background picture
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("switchedOff");
        QTest::addColumn<QRgb>("expected"); // in the glyphs or around them
        const QRgb font = qRgb(255, 255, 0);
        const QRgb border = qRgb(0, 0, 128);
        // A picture that decodes to no size switches itself off; missing and corrupt files leave
        // the switch on while the plain colour shows.
        QTest::newRow("background") << false << "green.bmp" << false << Green;
        QTest::newRow("background of no size") << false << "empty.svg" << true << border;
        QTest::newRow("background missing") << false << "none.png" << false << border;
        QTest::newRow("background corrupt") << false << "corrupt.png" << false << border;
        QTest::newRow("foreground") << true << "magenta.png" << false << Magenta;
        QTest::newRow("foreground of no size") << true << "empty.svg" << true << font;
        QTest::newRow("foreground missing") << true << "none.png" << false << font;
        QTest::newRow("foreground corrupt") << true << "corrupt.png" << false << font;
    }
    void loadPictures() {
        QFETCH(bool, foreground);
        QFETCH(QString, file);
        QFETCH(bool, switchedOff);
        QFETCH(QRgb, expected);
        if (file.endsWith(".svg") && !svgReadable())
            QSKIP("no SVG image plugin");

        FaceLook look = DefaultLook();
        // Distinct font and border colours tell apart which plain colour shows in place of each
        // picture.
        look.fontColor = qRgb(255, 255, 0);
        look.borderColor = qRgb(0, 0, 128);
        ClockFace face;
        face.setLook(look);
        // The face gets a size before the picture is set, so the picture is decided for a face
        // that already has pixels.
        face.resize(face.sizeFor(Text));
        (foreground ? look.foregroundOn : look.backgroundOn) = true;
        (foreground ? look.foregroundFile : look.backgroundFile) = path(file);
        face.setLook(look); // decides once whether the picture can be used
        QCOMPARE(foreground ? face.look().foregroundOn : face.look().backgroundOn, !switchedOff);
        face.resize(face.sizeFor(Text)); // repaints what was decided, without asking again
        QCOMPARE(foreground ? face.look().foregroundOn : face.look().backgroundOn, !switchedOff);

        face.BuildWindowRegion(Text);
        face.DrawFace(Text);
        const QImage& mask = face.maskImage();
        const QImage& image = face.faceImage();
        int checked = 0;
        for (int y = 0; y < mask.height(); ++y) {
            for (int x = 0; x < mask.width(); ++x) {
                // Fully covered glyph pixels for the foreground, the rows below the text cell
                // (the shadow's share of the size) for the background.
                const bool glyph = MaskAt(mask, x, y) == 0xFFFF;
                // QFontMetrics::height() is the text cell's height; DefaultLook's shadowX of 4
                // adds the rows below it.
                const bool below = y >= QFontMetrics(look.font).height();
                if (foreground ? glyph : below) {
                    // An almost covered pixel is an almost exact font colour.
                    QVERIFY2(Near(image.pixel(x, y), expected, glyph ? 8 : 0),
                             qPrintable(QStringLiteral("at %1,%2").arg(x).arg(y)));
                    ++checked;
                }
            }
        }
        // At least one pixel must have been checked, or the loop proves nothing.
        QVERIFY(checked > 0);
    }

    // A missing foreground file keeps whatever the foreground image holds.
    void missingForegroundKeepsPicture() {
        FaceLook look = DefaultLook();
        look.foregroundOn = true;
        look.foregroundFile = path("magenta.png");
        ClockFace face;
        Render(face, look, Text);
        // A file that no longer exists replaces the readable one in the look.
        look.foregroundFile = path("gone.png");
        face.setLook(look);
        // The missing file leaves foregroundOn set, and the magenta read earlier must keep
        // showing.
        QVERIFY(face.look().foregroundOn);
        face.BuildWindowRegion(Text);
        face.DrawFace(Text);
        const QImage& mask = face.maskImage();
        for (int y = 0; y < mask.height(); ++y)
            for (int x = 0; x < mask.width(); ++x)
                if (Inked(mask, x, y))
                    QCOMPARE(face.faceImage().pixel(x, y), Magenta);
    }

    // A picture is read when the look is set, not on every resize: a file that goes away
    // afterwards still shows at the new size.
    void pictureReadOnceForALook() {
        QVERIFY(QFile::copy(path("magenta.png"), path("once.png")));
        FaceLook look = DefaultLook();
        look.foregroundOn = true;
        look.foregroundFile = path("once.png");
        ClockFace face;
        face.setLook(look);
        // Removing the file after setLook() proves that the resize and drawing below use the
        // picture already read.
        QVERIFY(QFile::remove(path("once.png")));
        // The doubled text needs a larger face, so the picture is fitted to the new size without
        // its file.
        face.resize(face.sizeFor(Text + Text));
        face.BuildWindowRegion(Text + Text);
        face.DrawFace(Text + Text);
        const QImage& mask = face.maskImage();
        int magenta = 0;
        for (int y = 0; y < mask.height(); ++y)
            for (int x = 0; x < mask.width(); ++x)
                if (Inked(mask, x, y)) {
                    QCOMPARE(face.faceImage().pixel(x, y), Magenta);
                    ++magenta;
                }
        QVERIFY(magenta > 0);
    }

    // Whatever the font, text and shadow, the face comes out defined and never crashes.
    void extremes_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("shadowX");
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("inked");
        QTest::newRow("200 pt") << "Arial" << 200 << "10:00:00" << 4 << 0 << true;
        QTest::newRow("1 pt") << "Arial" << 1 << "10:00:00" << 4 << 0 << true;
        QTest::newRow("empty text") << "Arial" << 12 << "" << 4 << 0 << false;
        QTest::newRow("empty text, background") << "Arial" << 12 << "" << 4 << 1 << false;
        // A shadow never eats the face: it keeps one glyph's height.
        QTest::newRow("shadow at 1 pt") << "Arial" << 1 << "1" << -10 << 0 << true;
        QTest::newRow("shadow at 12 pt") << "Arial" << 12 << "10:00:00" << -10 << 2 << true;
        // A family that does not exist must still draw ink through Qt's font fallback.
        QTest::newRow("unknown family") << "No Such Family Zq" << 12 << "10:00" << 4 << 2 << true;
    }
    void extremes() {
        QFETCH(QString, family);
        QFETCH(int, pointSize);
        QFETCH(QString, text);
        QFETCH(int, shadowX);
        QFETCH(int, style);
        QFETCH(bool, inked);
        FaceLook look = DefaultLook();
        look.font = QFont(family, pointSize);
        look.shadowX = shadowX;
        look.style = style;
        ClockFace face;
        const QRegion region = Render(face, look, text);
        const QSize size = face.faceSize();
        // Sizes never go negative, and with text the face is at least one ascent high, the lower
        // bound from the sizes test.
        QVERIFY(size.width() >= 0 && size.height() >= 0);
        if (!text.isEmpty())
            QVERIFY(size.width() > 0 && size.height() >= QFontMetrics(look.font).ascent());
        QCOMPARE(face.faceImage().size(), size.isEmpty() ? QSize(0, 0) : size);
        // The region never reaches outside the face rectangle.
        QVERIFY(QRect(QPoint(0, 0), size).contains(region.boundingRect()) || region.isEmpty());
        if (style == FaceLook::Background)
            QCOMPARE(region, size.isEmpty() ? QRegion() : QRegion(QRect(QPoint(0, 0), size)));
        else
            QCOMPARE(!region.isEmpty(), inked);
    }

    // A new text redraws only the glyphs that changed, and comes out exactly as drawing the whole
    // text on a new face; DrawFace() returns a rectangle holding every face pixel that changed.
    void changedGlyphsOnly_data() {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("underline");
        QTest::addColumn<bool>("background");
        // Neighbouring seconds share most glyphs; the test only demands that DrawFace's rectangle
        // holds every pixel that changed.
        const QStringList seconds{"12:34:56 Tuesday", "12:34:57 Tuesday", "12:34:58 Tuesday"};
        QTest::newRow("seconds") << seconds << int(FaceLook::Outline) << false << false;
        QTest::newRow("a new minute") << QStringList{"12:34:59 Tuesday", "12:35:00 Tuesday"}
                                      << int(FaceLook::Outline) << false << false;
        QTest::newRow("a new day")
            << QStringList{"23:59:59 Tuesday", "00:00:00 Wednesday", "00:00:01 Wednesday"}
            << int(FaceLook::Outline) << false << false;
        QTest::newRow("shadow") << seconds << int(FaceLook::Shadow) << false << false;
        QTest::newRow("background style") << seconds << int(FaceLook::Background) << false << false;
        QTest::newRow("underlined") << seconds << int(FaceLook::Outline) << true << false;
        QTest::newRow("background picture") << seconds << int(FaceLook::Outline) << false << true;
        // For an identical text the second draw must report an empty rectangle.
        QTest::newRow("same text")
            << QStringList{"10:00", "10:00"} << int(FaceLook::Outline) << false << false;
        // Drawing empty text in between checks that the face comes back after drawing nothing.
        QTest::newRow("to nothing and back")
            << QStringList{"10:00", "", "10:01"} << int(FaceLook::Outline) << false << false;
    }
    void changedGlyphsOnly() {
        QFETCH(QStringList, texts);
        QFETCH(int, style);
        QFETCH(bool, underline);
        QFETCH(bool, background);
        FaceLook look = DefaultLook();
        look.style = style;
        look.shadowX = 3;
        look.shadowY = -2;
        look.font.setUnderline(underline);
        look.backgroundOn = background;
        look.backgroundFile = path("green.bmp");
        ClockFace face;
        face.setLook(look);
        // The face is sized once to the largest size any of the texts needs, so all of them draw
        // into the same image with no resize in between.
        QSize size;
        for (const QString& text : texts)
            size = size.expandedTo(face.sizeFor(text));
        face.resize(size);

        QRegion region;
        for (const QString& text : texts) {
            // copy() makes a deep copy, so the snapshot shares no data with the image DrawFace()
            // changes.
            const QImage before = face.faceImage().copy();
            region = face.BuildWindowRegion(text);
            const QRect changed = face.DrawFace(text);
            const QImage& after = face.faceImage();
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x)
                    if (!changed.contains(x, y) && after.pixel(x, y) != before.pixel(x, y))
                        QFAIL(qPrintable(QStringLiteral("'%1': %2,%3 changed outside %4,%5 %6x%7")
                                             .arg(text)
                                             .arg(x)
                                             .arg(y)
                                             .arg(changed.x())
                                             .arg(changed.y())
                                             .arg(changed.width())
                                             .arg(changed.height())));
        }
        // Drawing the same text again changes nothing, so its rectangle is empty.
        if (texts.size() == 2 && texts[0] == texts[1])
            QVERIFY(face.DrawFace(texts[1]).isEmpty());

        // A new face that draws only the last text is the reference; step-by-step drawing must
        // give the same mask, image and region.
        ClockFace whole;
        whole.setLook(look);
        whole.resize(size);
        const QRegion wholeRegion = whole.BuildWindowRegion(texts.last());
        whole.DrawFace(texts.last());
        QCOMPARE(face.maskImage(), whole.maskImage());
        QCOMPARE(face.faceImage(), whole.faceImage());
        // An empty XOR means both regions cover exactly the same pixels.
        QVERIFY(region.xored(wholeRegion).isEmpty());
    }

    // Before the first resize there is nothing to draw into.
    void beforeResize() {
        ClockFace face;
        face.setLook(DefaultLook());
        QCOMPARE(face.faceSize(), QSize(0, 0));
        // With a 0x0 face the region is empty and DrawFace() leaves the image null.
        QVERIFY(face.BuildWindowRegion(Text).isEmpty());
        face.DrawFace(Text);
        QVERIFY(face.faceImage().isNull());
    }

    void colonX() {
        ClockFace face;
        face.setLook(DefaultLook());
        const QFontMetrics metrics(DefaultLook().font);
        // colonX() is the advance of the text before the first colon, so a leading colon gives 0.
        QCOMPARE(face.colonX("12:34:56"), metrics.horizontalAdvance("12"));
        QCOMPARE(face.colonX(":30"), 0);
        // Text without a colon, including empty text, gives -1.
        QCOMPARE(face.colonX("12.34"), -1);
        QCOMPARE(face.colonX(""), -1);
    }
};

QTEST_MAIN(TestClockFace)
#include "tst_clockface.moc"
