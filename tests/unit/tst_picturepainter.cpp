/*
 * Checks PaintPicture and LoadPicture against pictures built at run time. initTestCase fills a
 * temporary directory with a real picture in each of several formats, plus files that must not
 * load: a cut-off PNG, text, an empty file, an unreadable file, a folder, a FIFO, links and a
 * device. The painting tests mark each picture's top-left pixel so that the position of every
 * tile, or the side of a stretched picture, can be read back pixel by pixel. Each load runs inside
 * ReturnsWithoutWriter on the FIFO path, and the result is compared per row against the expected
 * PictureLoad.
 */
#include "FifoGuard.h"
#include "face/PicturePainter.h"

#include <QtTest>
#include <unistd.h>

namespace {

// The three colours differ from one another and from the target's own colour, so each checked
// pixel shows whether it came from the picture's body, its marked corner or the fill.
const QRgb Body = qRgb(10, 200, 30);
const QRgb Corner = qRgb(250, 20, 40);
const QRgb Fill = qRgb(5, 5, 150);

// A picture with a distinct top-left pixel, so every tile shows where it was drawn.
QImage Marked(int w, int h, QRgb body) {
    QImage picture(w, h, QImage::Format_ARGB32);
    picture.fill(body);
    picture.setPixel(0, 0, Corner);
    return picture;
}

// The odd background colour is used nowhere else, so any pixel left unpainted fails the checks in
// tiles().
QImage Target(int w, int h) {
    QImage target(w, h, QImage::Format_RGB32);
    target.fill(qRgb(1, 2, 3));
    return target;
}

// Fails on an open error or a short write; it writes raw bytes that an image encoder would not
// produce.
bool WriteFile(const QString& path, const QByteArray& data) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

} // namespace

Q_DECLARE_METATYPE(PictureLoad)

class TestPicturePainter : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path(const QString& name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        // Every format gets a different size, so the size that load() reads back shows which file
        // was decoded. The JPEG is first converted to RGB32, with no alpha, before it is saved.
        QVERIFY(Marked(6, 4, Body).save(path("picture.png")));
        QVERIFY(Marked(7, 3, Body).save(path("picture.bmp")));
        QVERIFY(Marked(5, 5, Body).convertToFormat(QImage::Format_RGB32).save(path("picture.jpg")));
        QVERIFY(Marked(8, 2, Body).save(path("picture.ico")));
        QByteArray png;
        {
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            QVERIFY(Marked(40, 40, Body).save(&buffer, "PNG"));
        }
        // Keeps the first 30 bytes of a valid PNG and then adds filler bytes, so the file starts
        // like a PNG but cannot be decoded.
        QVERIFY(WriteFile(path("corrupt.png"), png.left(30) + QByteArray(200, '\x7f')));
        QVERIFY(WriteFile(path("text.bmp"), "This is not a picture.\n"));
        QVERIFY(WriteFile(path("empty.png"), QByteArray()));
        QVERIFY(WriteFile(path("locked.png"), png));
        // Removes every permission bit; load() skips this row when it runs as root.
        QVERIFY(QFile::setPermissions(path("locked.png"), QFileDevice::Permissions()));
        QVERIFY(QDir(m_dir.path()).mkdir("folder.png"));
        QVERIFY(MakeFifo(path("fifo.png")));
        QVERIFY(QFile::link(path("fifo.png"), path("fifo link.png")));
        // A symlink to a character device, named like a picture.
        QVERIFY(QFile::link("/dev/zero", path("device.png")));
        QVERIFY(QFile::link(path("picture.png"), path("picture link.png")));
    }

    // Tiles start at every multiple of the picture size and the last ones are cut at the edges.
    void tiles_data() {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("target");
        QTest::addColumn<QRgb>("body");
        QTest::addColumn<QRgb>("expectedBody"); // what shows where the picture's body is drawn
        QTest::newRow("10x10 on 95x23") << QSize(10, 10) << QSize(95, 23) << Body << Body;
        QTest::newRow("exact fit") << QSize(5, 4) << QSize(20, 8) << Body << Body;
        QTest::newRow("larger than the target") << QSize(30, 30) << QSize(20, 10) << Body << Body;
        QTest::newRow("one pixel") << QSize(1, 1) << QSize(7, 3) << Body << Body;
        // The body is fully transparent while the corner stays opaque, so the fill colour must
        // show through wherever the body is drawn.
        QTest::newRow("transparent body over the fill")
            << QSize(10, 10) << QSize(95, 23) << qRgba(0, 0, 0, 0) << Fill;
    }
    void tiles() {
        QFETCH(QSize, picture);
        QFETCH(QSize, target);
        QFETCH(QRgb, body);
        QFETCH(QRgb, expectedBody);

        QImage image = Target(target.width(), target.height());
        QVERIFY(PaintPicture(image, Marked(picture.width(), picture.height(), body), false,
                             QColor::fromRgb(Fill)));
        int corners = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // A pixel is a corner when it lies on a multiple of the picture size on both axes.
                // Example: 10x10 on 95x23 gives corners at x = 0..90 and y = 0, 10, 20.
                const bool corner = x % picture.width() == 0 && y % picture.height() == 0;
                corners += corner;
                if (image.pixel(x, y) != (corner ? Corner : expectedBody))
                    QFAIL(qPrintable(QStringLiteral("wrong pixel at %1,%2").arg(x).arg(y)));
            }
        }
        // Ceiling division counts the tiles, including those cut at the edges: (95+9)/10 = 10
        // columns times (23+9)/10 = 3 rows gives 30. A picture larger than the target gives 1.
        QCOMPARE(corners, (target.width() + picture.width() - 1) / picture.width() *
                              ((target.height() + picture.height() - 1) / picture.height()));
    }

    void stretch() {
        // The left half is Body and the right half is Corner. After stretching to 95 columns,
        // columns 0 and 20 must be Body and columns 75 and 94 must be Corner, on every row. The
        // middle, where scaling may blend the two colours, is not checked.
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Body);
        for (int y = 0; y < 4; ++y)
            for (int x = 2; x < 4; ++x)
                picture.setPixel(x, y, Corner);
        QImage image = Target(95, 23);
        QVERIFY(PaintPicture(image, picture, true, QColor::fromRgb(Fill)));
        for (int y = 0; y < image.height(); ++y) {
            QCOMPARE(image.pixel(0, y), Body);
            QCOMPARE(image.pixel(20, y), Body);
            QCOMPARE(image.pixel(75, y), Corner);
            QCOMPARE(image.pixel(94, y), Corner);
        }
    }

    void nothingToDraw_data() {
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<QSize>("target");
        QTest::newRow("null picture") << QImage() << QSize(10, 10);
        QTest::newRow("zero-size picture") << QImage(0, 5, QImage::Format_RGB32) << QSize(10, 10);
        QTest::newRow("null target") << Marked(3, 3, Body) << QSize(0, 0);
    }
    void nothingToDraw() {
        QFETCH(QImage, picture);
        QFETCH(QSize, target);
        for (bool stretch : {false, true}) {
            // An empty target size gives a null image. Comparing against the copy taken before the
            // call shows that nothing was drawn, not even the red fill, in either mode.
            QImage image = target.isEmpty() ? QImage() : Target(target.width(), target.height());
            const QImage before = image;
            QVERIFY(!PaintPicture(image, picture, stretch, Qt::red));
            QCOMPARE(image, before);
        }
    }

    void load_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<PictureLoad>("expected");
        QTest::addColumn<QSize>("size");
        QTest::newRow("png") << "picture.png" << PictureLoad::Loaded << QSize(6, 4);
        QTest::newRow("bmp") << "picture.bmp" << PictureLoad::Loaded << QSize(7, 3);
        QTest::newRow("jpeg") << "picture.jpg" << PictureLoad::Loaded << QSize(5, 5);
        QTest::newRow("ico") << "picture.ico" << PictureLoad::Loaded << QSize(8, 2);
        QTest::newRow("missing") << "nothing.png" << PictureLoad::Missing << QSize();
        QTest::newRow("empty name") << "" << PictureLoad::Missing << QSize();
        QTest::newRow("corrupt") << "corrupt.png" << PictureLoad::Unreadable << QSize();
        QTest::newRow("text named .bmp") << "text.bmp" << PictureLoad::Unreadable << QSize();
        QTest::newRow("zero bytes") << "empty.png" << PictureLoad::Unreadable << QSize();
        QTest::newRow("folder") << "folder.png" << PictureLoad::Unreadable << QSize();
        QTest::newRow("no permission") << "locked.png" << PictureLoad::Unreadable << QSize();
        // Never opened: a FIFO would block the reader for good.
        QTest::newRow("fifo") << "fifo.png" << PictureLoad::Unreadable << QSize();
        QTest::newRow("link to a fifo") << "fifo link.png" << PictureLoad::Unreadable << QSize();
        QTest::newRow("device") << "device.png" << PictureLoad::Unreadable << QSize();
        QTest::newRow("link to a picture")
            << "picture link.png" << PictureLoad::Loaded << QSize(6, 4);
    }
    void load() {
        QFETCH(QString, file);
        QFETCH(PictureLoad, expected);
        QFETCH(QSize, size);
        if (file == "locked.png" && geteuid() == 0)
            QSKIP("root reads the file whatever its permissions");

        // Starts with a non-null image so that a failed load must visibly clear it, as the check
        // on picture.isNull() below requires.
        QImage picture = Marked(2, 2, Body); // whatever was there before
        PictureLoad load = PictureLoad::Missing;
        QVERIFY(ReturnsWithoutWriter(path("fifo.png"), [&] {
            // The empty name is passed unchanged rather than joined to the directory, so
            // LoadPicture sees an empty path.
            load = LoadPicture(file.isEmpty() ? file : path(file), picture);
        }));
        QCOMPARE(load, expected);
        if (expected == PictureLoad::Loaded) {
            QCOMPARE(picture.size(), size);
            // JPEG is lossy, so its corner pixel may not be exact; only its size is checked.
            if (!file.endsWith(".jpg")) // lossy
                QCOMPARE(picture.pixel(0, 0), Corner);
        } else {
            QVERIFY(picture.isNull());
        }
    }
};

QTEST_MAIN(TestPicturePainter)
#include "tst_picturepainter.moc"
