#pragma once

#include <QColor>
#include <QImage>
#include <QString>

// Draws `picture` into `target`, either stretched over the whole target or tiled from the top-left
// corner over a `fill` background (tiles past the right or bottom edge are cut). Returns false,
// drawing nothing, when the target or the picture is empty.
bool PaintPicture(QImage& target, const QImage& picture, bool stretch, const QColor& fill);

enum class PictureLoad {
    Missing,    // no such file
    Unreadable, // the file exists but cannot be opened or decoded
    Loaded,     // decoded; the picture may still be empty (e.g. an SVG of zero size)
};

// Reads a picture file in any format QImageReader knows (BMP, ICO, JPEG, GIF, PNG, ...). Unless
// Loaded, `picture` is left null.
PictureLoad LoadPicture(const QString& file, QImage& picture);
