#pragma once

#include <QDir>
#include <QImage>
#include <QtTest>

// After a failed test function, keeps the last picture the test took in the build folder (the
// test's home is removed when the run ends), in `<program>-failures/<function>.png`.
inline void KeepFailureShot(const QImage& shot, const char* program, const char* what) {
    if (!QTest::currentTestFailed() || shot.isNull())
        return;
    const QString folder = qEnvironmentVariable("HORVEL_BUILD_DIR") + u'/' +
                           QString::fromLatin1(program) + QStringLiteral("-failures");
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/%1.png").arg(QTest::currentTestFunction());
    if (shot.save(path))
        qInfo("%s: %s", what, qPrintable(path));
}
