#pragma once

#include <QColor>
#include <QFont>
#include <QString>

// The appearance of the clock face: font, colours, style and the two pictures.
struct FaceLook {
    enum Style { Outline = 0, Background = 1, Shadow = 2 }; // any other value draws as Outline

    QFont font;
    QColor fontColor = Qt::white;
    QColor borderColor = Qt::black; // everything in the window region that is not a glyph
    int style = Outline;
    int shadowX = 4;
    int shadowY = 4;
    bool backgroundOn = false;
    QString backgroundFile;
    bool backgroundStretch = false;
    bool foregroundOn = false;
    QString foregroundFile;
    bool foregroundStretch = false;
};
