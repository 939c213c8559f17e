#include "PrivateDisplayMain.h"
#include "XDisplay.h"
#include "app/ClockWindow.h"
#include "platform/null/FakeClock.h"
#include "platform/null/NoWindowPlace.h"
#include "platform/null/NoWindowSurface.h"
#include "platform/x11/X11WindowSurface.h"

#include <QApplication>
#include <QScreen>
#include <QtTest>

// The clock window on a real X server, shown once through the X11 surface (its picture and shape
// sent straight to the server) and once through Qt's own mask and repaint, side by side: both
// must show the same pixels, and the same desktop around them, at every step a clock goes
// through.
class TestWindowSurface : public QObject {
    Q_OBJECT

    static constexpr QPoint DirectAt{20, 20};
    static constexpr QPoint PaintedAt{20, 240};

    FakeClock m_clock{QDateTime(QDate(2026, 12, 17), QTime(9, 59, 58))};
    NoWindowPlace m_place;
    X11WindowSurface m_x11;
    NoWindowSurface m_none;
    std::unique_ptr<ClockWindow> m_direct;
    std::unique_ptr<ClockWindow> m_painted;

    void forBoth(const std::function<void(ClockWindow&)>& step) {
        step(*m_direct);
        step(*m_painted);
    }

    static QImage grab(QPoint at, QSize size) {
        return QGuiApplication::primaryScreen()
            ->grabWindow(0, at.x(), at.y(), size.width(), size.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // The two windows' surroundings included, so that the shapes are compared too.
    QString difference() const {
        const QSize size = m_direct->size() + QSize(8, 8);
        if (m_painted->size() != m_direct->size())
            return QStringLiteral("sizes differ");
        const QImage direct = grab(DirectAt - QPoint(4, 4), size);
        const QImage painted = grab(PaintedAt - QPoint(4, 4), size);
        int glyphPixels = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                if (direct.pixel(x, y) != painted.pixel(x, y))
                    return QStringLiteral("pixel %1,%2: %3 instead of %4")
                        .arg(x)
                        .arg(y)
                        .arg(QColor(direct.pixel(x, y)).name(), QColor(painted.pixel(x, y)).name());
                glyphPixels += direct.pixel(x, y) == QColor(Qt::white).rgb();
            }
        return glyphPixels > 20 ? QString() : QStringLiteral("no face shows");
    }

    void expectSamePixels() {
        QString last;
        const bool same = XDisplay::waitFor(
            [&] {
                QCoreApplication::processEvents();
                last = difference();
                return last.isEmpty();
            },
            20000);
        QVERIFY2(same, qPrintable(last));
    }

    static FaceLook Look(int style, int shadowX = 0, int shadowY = 0) {
        FaceLook look;
        look.font = QFont(QStringLiteral("Liberation Sans"), 20, QFont::Bold, true);
        look.fontColor = Qt::white;
        look.borderColor = QColor(0x20, 0x20, 0x20);
        look.style = style;
        look.shadowX = shadowX;
        look.shadowY = shadowY;
        return look;
    }

private slots:
    void init() {
        m_clock.set(QDateTime(QDate(2026, 12, 17), QTime(9, 59, 58)));
        m_direct = std::make_unique<ClockWindow>(m_clock, m_place, m_x11);
        m_painted = std::make_unique<ClockWindow>(m_clock, m_place, m_none);
        m_direct->placeAt(DirectAt);
        m_painted->placeAt(PaintedAt);
    }

    void cleanup() {
        m_direct.reset();
        m_painted.reset();
    }

    void sameFaceAsQtPaints_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("shadowX");
        QTest::addColumn<int>("shadowY");
        QTest::newRow("outline") << int(FaceLook::Outline) << 0 << 0;
        QTest::newRow("shadow") << int(FaceLook::Shadow) << 3 << 2;
        QTest::newRow("shadow up and left") << int(FaceLook::Shadow) << -4 << -3;
        QTest::newRow("background") << int(FaceLook::Background) << 0 << 0;
    }

    void sameFaceAsQtPaints() {
        QFETCH(int, style);
        QFETCH(int, shadowX);
        QFETCH(int, shadowY);
        const FaceLook look = Look(style, shadowX, shadowY);
        forBoth([&](ClockWindow& clock) {
            clock.setFormat(QStringLiteral("h:mm:ss dddd"));
            clock.setLook(look);
            clock.refresh();
        });
        expectSamePixels();

        // The seconds, then every digit at once with a longer text (a new size), a blinking
        // colon across a new second, and the colon back.
        for (const qint64 step : {1000, 1000, 60 * 60 * 1000}) {
            m_clock.advance(step);
            forBoth([](ClockWindow& clock) { clock.refresh(); });
            expectSamePixels();
        }
        forBoth([](ClockWindow& clock) {
            clock.setBlinkColon(true);
            clock.blinkColon();
        });
        expectSamePixels();
        m_clock.advance(1000);
        forBoth([](ClockWindow& clock) { clock.refresh(); });
        expectSamePixels();
        forBoth([](ClockWindow& clock) { clock.setBlinkColon(false); });
        expectSamePixels();
    }

    // A window over the clock, gone again: the server paints what it uncovers by itself.
    void uncoveredPartsShowTheFace() {
        forBoth([](ClockWindow& clock) {
            clock.setFormat(QStringLiteral("hh:mm:ss"));
            clock.setLook(Look(FaceLook::Outline));
            clock.refresh();
        });
        expectSamePixels();
        QWidget cover(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        cover.setGeometry(QRect(QPoint(0, 0), QSize(400, 480)));
        cover.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cover, 20000));
        cover.hide();
        expectSamePixels();
    }
};

int main(int argc, char** argv) {
    return RunOnPrivateDisplay<QApplication>(
        argc, argv, [](const XDisplay&) { return std::make_unique<TestWindowSurface>(); });
}

#include "tst_windowsurface.moc"
