#pragma once

#include "platform/WindowSurface.h"

// For systems without a surface of their own, and for tests of the toolkit's painting: every
// window paints and shapes itself through the toolkit.
class NoWindowSurface final : public WindowSurface {
public:
    bool attach(quintptr, QSize) override { return false; }
    void setShape(const QImage&, const QRect&) override {}
    void putPicture(const QImage&, const QRect&, QPoint) override {}
    void flush() override {}
};
