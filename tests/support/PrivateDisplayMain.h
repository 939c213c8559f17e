#pragma once

#include "XDisplay.h"

#include <QtTest>
#include <cstdio>
#include <functional>
#include <memory>

// The main() of a test that runs in-process Qt on a private 640x480 X server: the server first,
// then `prepare` on it (the server's settings the application reads as it starts), then the
// application of type App joined to it, then the test `makeTest` makes from the display. The
// server stops only after the application has let go of it.
template <typename App, typename MakeTest>
int RunOnPrivateDisplay(
    int argc, char** argv, MakeTest makeTest,
    const std::function<bool(const XDisplay&)>& prepare = [](const XDisplay&) { return true; }) {
    XDisplay::Options options;
    options.screen = QSize(640, 480);
    XDisplay display(options);
    if (!display.isReady()) {
        std::fprintf(stderr, "no private display: %s\n", qPrintable(display.error()));
        return 1;
    }
    if (!prepare(display)) {
        std::fprintf(stderr, "the private display could not be prepared\n");
        return 1;
    }
    display.joinWithQt();
    App app(argc, argv);
    const std::unique_ptr<QObject> test = makeTest(display);
    return QTest::qExec(test.get(), argc, argv);
}
