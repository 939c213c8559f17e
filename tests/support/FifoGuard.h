#pragma once

#include <QFile>
#include <QString>
#include <QTest>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// A FIFO for a test, and a way to call code that must never open it: should the call still be
// running after the ceiling, the FIFO is opened for writing now and then, which lets a blocked
// reader go on, so that the test fails instead of hanging.
inline bool MakeFifo(const QString& path) {
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// Whether `work` came back within `ceilingMs`. Past the ceiling, `release` is called now and then
// (it undoes whatever keeps `work` waiting), so that the test fails instead of hanging.
inline bool ReturnsBeforeRelease(const std::function<void()>& work,
                                 const std::function<void()>& release, int ceilingMs = 20000) {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    bool released = false;
    std::thread watchdog([&] {
        std::unique_lock<std::mutex> lock(mutex);
        if (finished.wait_for(lock, std::chrono::milliseconds(ceilingMs), [&] { return done; }))
            return;
        released = true;
        while (!finished.wait_for(lock, std::chrono::milliseconds(50), [&] { return done; }))
            release();
    });
    work();
    {
        const std::lock_guard<std::mutex> lock(mutex);
        done = true;
    }
    finished.notify_all();
    watchdog.join();
    return !released;
}

// Whether `work` came back within `ceilingMs` without anybody writing to `fifo`.
inline bool ReturnsWithoutWriter(const QString& fifo, const std::function<void()>& work,
                                 int ceilingMs = 20000) {
    const QByteArray name = QFile::encodeName(fifo);
    return ReturnsBeforeRelease(
        work,
        [&] {
            const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        },
        ceilingMs);
}
