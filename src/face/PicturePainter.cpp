/*
 * Loads picture files and paints a picture into an image, either stretched or tiled over a fill
 * colour. LoadPicture() resets its output and sorts failures into missing or unreadable, logging
 * only the unreadable ones; PaintPicture() takes any QImage.
 */
#include "face/PicturePainter.h"

#include "util/RegularFile.h"

#include <QFileInfo>
#include <QImageReader>
#include <QLoggingCategory>
#include <QPainter>
#include <algorithm>

// Pictures the face passes over silently, for bug reports.
Q_LOGGING_CATEGORY(lcFace, "horvel.face", QtWarningMsg)

bool PaintPicture(QImage& target, const QImage& picture, bool stretch, const QColor& fill) {
    if (target.isNull() || picture.isNull() || picture.width() <= 0 || picture.height() <= 0)
        return false;
    const int bw = target.width();
    const int bh = target.height();
    const int gw = picture.width();
    const int gh = picture.height();
    {
        QPainter painter(&target);
        // Source mode makes the fill replace the target's pixels, alpha included, instead of
        // blending over the old contents; the picture is then blended over it with SourceOver.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(target.rect(), fill);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        if (stretch) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(target.rect(), picture);
            // Returning here ends the painter together with its scope.
            return true;
        }
        painter.drawImage(0, 0, picture);
    }
    // The first tile is copied across the top row, then that row down the target: a handful of
    // copies even for a one-pixel picture, and a picture with transparency is blended only once.
    QPainter painter(&target);
    // Source mode copies each tile as it is, so the already blended first tile is not blended
    // again. For a 100x50 target and a 30x20 picture, tiles go to x 30, 60 and 90 (the last one
    // cut at 100), and the strip goes to y 20 and 40.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QImage tile = target.copy(0, 0, std::min(gw, bw), std::min(gh, bh));
    for (int i = 1; i <= bw / gw; ++i)
        painter.drawImage(i * gw, 0, tile);
    // The painter is ended before copying, so the strip holds the tiles just drawn.
    painter.end();
    const QImage strip = target.copy(0, 0, bw, std::min(gh, bh));
    painter.begin(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (int i = 1; i <= bh / gh; ++i)
        painter.drawImage(0, i * gh, strip);
    return true;
}

PictureLoad LoadPicture(const QString& file, QImage& picture) {
    picture = QImage();
    if (file.isEmpty() || !QFileInfo::exists(file))
        return PictureLoad::Missing;
    // Whatever IsRegularFile() refuses counts as unreadable, not missing.
    if (!IsRegularFile(file)) {
        // qCInfo is below the category's default QtWarningMsg threshold, so these lines show only
        // when logging rules enable info for horvel.face.
        qCInfo(lcFace) << "picture" << file << "is not a regular file";
        return PictureLoad::Unreadable;
    }
    QImageReader reader(file);
    QImage image;
    if (!reader.read(&image)) {
        qCInfo(lcFace) << "picture" << file << "cannot be decoded:" << reader.errorString();
        return PictureLoad::Unreadable;
    }
    // A null image after a successful read is still Loaded and is only logged.
    if (image.isNull())
        qCInfo(lcFace) << "picture" << file << "decodes to nothing";
    picture = image;
    return PictureLoad::Loaded;
}
