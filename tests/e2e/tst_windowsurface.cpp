#include "PrivateDisplayMain.h"
#include "XDisplay.h"
#include "app/ClockWindow.h"
#include "platform/null/FakeClock.h"
#include "platform/null/NoWindowSurface.h"
#include "platform/x11/X11WindowPlace.h"
#include "platform/x11/X11WindowSurface.h"

#include <QApplication>
#include <QProcess>
#include <QScreen>
#include <QTemporaryFile>
#include <QtTest>
#include <cmath>
#include <optional>

// The clock window on a real X server, shown once through the X11 surface (its picture and shape
// sent straight to the server) and once through Qt's own mask and repaint, side by side: both
// must show the same pixels, and the same desktop around them, at every step a clock goes
// through. At a scale other than 1 the face is drawn anew in device pixels; Qt can cut a window
// in logical pixels only, so there its window may show up to one logical pixel more around the
// shape, where the surface's window, cut to the device pixel, shows the desktop.
class TestWindowSurface : public QObject {
    Q_OBJECT

    // Inside the 320x240 logical pixels the screen has at scale 2, and whole device pixels at 1.5.
    static constexpr QPoint DirectAt{10, 10};
    static constexpr QPoint PaintedAt{10, 120};
    static constexpr const char* CopyMarker = "HORVEL_TEST_SCALED_COPY";
    // With per-monitor factors the screen is split into two monitors of this width.
    static constexpr int MonitorWidth = 320;

    const XDisplay& m_display;
    FakeClock m_clock{QDateTime(QDate(2026, 12, 17), QTime(9, 59, 58))};
    X11WindowPlace m_place; // where the server has each window, as the program asks it
    X11WindowSurface m_x11;
    NoWindowSurface m_none;
    std::unique_ptr<ClockWindow> m_direct;
    std::unique_ptr<ClockWindow> m_painted;

    void forBoth(const std::function<void(ClockWindow&)>& step) {
        step(*m_direct);
        step(*m_painted);
    }

    // The whole screen in device pixels; split into monitors, as the server has it.
    QImage grabScreen() const {
        if (QGuiApplication::screens().size() > 1)
            return m_display.screenshot();
        return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
            QImage::Format_RGB32);
    }

    // Where a window's corner is in device pixels: Qt keeps a screen's corner where the device
    // pixels have it and scales the rest of the screen from there.
    static QPoint DeviceCorner(const QWidget& window) {
        const QScreen* screen = window.screen();
        const QPoint origin = screen->geometry().topLeft();
        return origin + (window.pos() - origin) * screen->devicePixelRatio();
    }

    static bool inShape(const QImage& shape, QPoint at) {
        return shape.rect().contains(at) && shape.pixelColor(at) != QColor(Qt::black);
    }

    // Whether `at` lies within `reach` device pixels of both sides of the shape's edge.
    static bool nearEdge(const QImage& shape, QPoint at, int reach) {
        bool in = false;
        bool out = false;
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx)
                (inShape(shape, at + QPoint(dx, dy)) ? in : out) = true;
        return in && out;
    }

    // The two windows' surroundings included, so that the shapes are compared too.
    QString difference() const {
        if (m_painted->size() != m_direct->size())
            return QStringLiteral("sizes differ");
        const ClockFace& face = m_direct->face();
        const qreal scale = face.scale();
        const int margin = 4;
        const QSize size = face.faceSize() + QSize(2 * margin, 2 * margin);
        const QImage screen = grabScreen();
        const QRgb desktop = screen.pixel(0, 0);
        const QPoint direct = DeviceCorner(*m_direct) - QPoint(margin, margin);
        const QPoint painted = DeviceCorner(*m_painted) - QPoint(margin, margin);
        const QImage& shape = face.shapeImage();
        const int fringe = scale == 1 ? 0 : int(std::ceil(scale));
        int glyphPixels = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const QRgb d = screen.pixel(direct + QPoint(x, y));
                const QRgb p = screen.pixel(painted + QPoint(x, y));
                const QPoint at(x - margin, y - margin);
                // Where Qt's logical pixels cut across the device pixels of the shape's edge,
                // its window shows a little more or less; the surface's is cut exactly.
                const bool qtsFringe = fringe > 0 && nearEdge(shape, at, fringe) &&
                                       (inShape(shape, at) ? p == desktop : d == desktop);
                if (d != p && !qtsFringe)
                    return QStringLiteral("pixel %1,%2: %3 instead of %4")
                        .arg(x)
                        .arg(y)
                        .arg(QColor(d).name(), QColor(p).name());
                glyphPixels += d == QColor(Qt::white).rgb();
            }
        return glyphPixels > 20 ? QString() : QStringLiteral("no face shows");
    }

    // Runs this row in a copy of the test started with `environment`, where Qt starts at its
    // scale.
    static void runAtScale(const QString& environment) {
        QProcess copy;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(environment.section(u'=', 0, 0), environment.section(u'=', 1));
        env.insert(QString::fromLatin1(CopyMarker), QStringLiteral("1"));
        copy.setProcessEnvironment(env);
        copy.setProcessChannelMode(QProcess::MergedChannels);
        copy.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("%1:%2").arg(QString::fromLatin1(QTest::currentTestFunction()),
                                                QString::fromLatin1(QTest::currentDataTag()))});
        QVERIFY(copy.waitForFinished(120000));
        const QByteArray output = copy.readAll();
        QVERIFY2(copy.exitStatus() == QProcess::NormalExit && copy.exitCode() == 0,
                 output.constData());
        QVERIFY2(output.contains("Totals: 3 passed"), output.constData());
    }

    // Whether this is the copy of the test on two monitors, LEFT at 1 and RIGHT at 2; if not, the
    // row has just run in such a copy, and its outcome is this row's.
    static bool onMonitorsOfTwoScales() {
        if (QGuiApplication::screens().size() == 2)
            return true;
        [] {
            QVERIFY2(!qEnvironmentVariableIsSet(CopyMarker), "the copy has no two monitors");
            runAtScale(QStringLiteral("QT_SCREEN_SCALE_FACTORS=LEFT=1;RIGHT=2"));
        }();
        return false;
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

public:
    explicit TestWindowSurface(const XDisplay& display) : m_display(display) {}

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
        QTest::addColumn<QString>("environment"); // how the copy of the test starts Qt
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("shadowX");
        QTest::addColumn<int>("shadowY");
        const struct {
            const char* name;
            int style;
            int shadowX;
            int shadowY;
        } looks[] = {{"outline", FaceLook::Outline, 0, 0},
                     {"shadow", FaceLook::Shadow, 3, 2},
                     {"shadow up and left", FaceLook::Shadow, -4, -3},
                     {"background", FaceLook::Background, 0, 0}};
        for (const qreal scale : {1.0, 1.5, 2.0})
            for (const auto& look : looks) {
                const QString name =
                    scale == 1 ? QString::fromLatin1(look.name)
                               : QStringLiteral("%1 at %2")
                                     .arg(QString::fromLatin1(look.name), QString::number(scale));
                QTest::newRow(qPrintable(name))
                    << QStringLiteral("QT_SCALE_FACTOR=%1").arg(scale) << scale << look.style
                    << look.shadowX << look.shadowY;
            }
        QTest::newRow("shadow at 1.25")
            << QStringLiteral("QT_SCALE_FACTOR=1.25") << 1.25 << int(FaceLook::Shadow) << 3 << 2;
        QTest::newRow("outline with Xft.dpi 192")
            << QStringLiteral("HORVEL_TEST_XFT_DPI=192") << 2.0 << int(FaceLook::Outline) << 0 << 0;
    }

    void sameFaceAsQtPaints() {
        QFETCH(QString, environment);
        QFETCH(qreal, scale);
        QFETCH(int, style);
        QFETCH(int, shadowX);
        QFETCH(int, shadowY);
        if (m_direct->devicePixelRatioF() != scale) {
            // A copy that did not start at the row's scale would start another.
            QVERIFY2(!qEnvironmentVariableIsSet(CopyMarker), "the copy started at another scale");
            runAtScale(environment);
            return;
        }
        const FaceLook look = Look(style, shadowX, shadowY);
        forBoth([&](ClockWindow& clock) {
            clock.setFormat(QStringLiteral("h:mm:ss dddd"));
            clock.setLook(look);
            clock.refresh();
        });
        expectSamePixels();
        // Drawn anew at the scale, not enlarged: the font's pixels grow with it, and so does the
        // face against one drawn at 1.
        QCOMPARE(m_direct->face().scale(), scale);
        QVERIFY(qAbs(QFontInfo(m_direct->face().font()).pixelSize() -
                     QFontInfo(look.font).pixelSize() * scale) <= 1);
        ClockFace atOne;
        atOne.setLook(look);
        const QSize faceSize = m_direct->face().faceSize();
        const QSize expected = atOne.sizeFor(m_direct->clockText()) * scale;
        // Hinted glyphs advance a little differently at another size.
        QVERIFY2(qAbs(faceSize.width() - expected.width()) <= expected.width() / 25 + 2 &&
                     qAbs(faceSize.height() - expected.height()) <= expected.height() / 25 + 2,
                 qPrintable(QStringLiteral("%1x%2, not about %3x%4")
                                .arg(faceSize.width())
                                .arg(faceSize.height())
                                .arg(expected.width())
                                .arg(expected.height())));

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

    // Two monitors of different scales, LEFT at 1 and RIGHT at 2 (Qt's per-monitor factors): the
    // face is exact on each, for windows made on the monitor they show on.
    void sameFaceOnMonitorsOfTwoScales() {
        if (!onMonitorsOfTwoScales())
            return;
        // RIGHT starts at 320 logical pixels and is 160 wide and 240 high.
        const QPoint onRight(MonitorWidth, 0);
        for (const QPoint offset : {QPoint(0, 0), onRight}) {
            init();
            m_direct->placeAt(DirectAt + offset);
            m_painted->placeAt(PaintedAt / 2 + offset);
            forBoth([](ClockWindow& clock) {
                clock.setFormat(QStringLiteral("h:mm:ss"));
                clock.setLook(Look(FaceLook::Shadow, 3, 2));
                clock.refresh();
            });
            expectSamePixels();
            const qreal scale = offset.isNull() ? 1.0 : 2.0;
            QCOMPARE(m_direct->face().scale(), scale);
            QCOMPARE(m_painted->face().scale(), scale);
            m_clock.advance(60 * 60 * 1000); // a longer text: a new size
            forBoth([](ClockWindow& clock) { clock.refresh(); });
            expectSamePixels();
        }
    }

    // A window the program sends from the monitor at 1 onto the one at 2 lands where it was sent,
    // in logical pixels as in device ones, and takes the new scale. Qt 6.4 alone takes the new
    // place for one at the old scale (360,20 here); the place the server reports sets it right.
    void movedOntoMonitorOfAnotherScale() {
        if (!onMonitorsOfTwoScales())
            return;
        forBoth([](ClockWindow& clock) {
            clock.setFormat(QStringLiteral("h:mm:ss"));
            clock.setLook(Look(FaceLook::Outline));
            clock.refresh();
        });
        expectSamePixels();
        const QPoint target(MonitorWidth + 20, 10);
        const QPoint device(MonitorWidth + 40, 20);
        m_direct->placeAt(target);
        std::optional<XDisplay::Window> shown;
        const bool landed = XDisplay::waitFor(
            [&] {
                QCoreApplication::processEvents();
                shown = m_display.window(quint32(m_direct->winId()));
                return shown && shown->geometry.topLeft() == device && m_direct->pos() == target &&
                       m_direct->face().scale() == 2;
            },
            20000);
        const QPoint at = shown ? shown->geometry.topLeft() : QPoint();
        QVERIFY2(landed, qPrintable(QStringLiteral("device %1,%2, logical %3,%4, scale %5")
                                        .arg(at.x())
                                        .arg(at.y())
                                        .arg(m_direct->pos().x())
                                        .arg(m_direct->pos().y())
                                        .arg(m_direct->face().scale())));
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

namespace {

bool SplitIntoMonitors(const XDisplay& display) {
    for (const QStringList& monitor :
         {QStringList{QStringLiteral("LEFT"), QStringLiteral("320/85x480/127+0+0"),
                      QStringLiteral("screen")},
          QStringList{QStringLiteral("RIGHT"), QStringLiteral("320/85x480/127+320+0"),
                      QStringLiteral("none")}})
        if (!display
                 .run(QStringLiteral("xrandr"),
                      QStringList{QStringLiteral("--setmonitor")} + monitor)
                 .ok())
            return false;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    return RunOnPrivateDisplay<QApplication>(
        argc, argv,
        [](const XDisplay& display) { return std::make_unique<TestWindowSurface>(display); },
        [](const XDisplay& display) {
            // Per-monitor factors name two monitors, side by side.
            if (qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS") && !SplitIntoMonitors(display))
                return false;
            // The desktop's font resolution, which Qt takes for its scale.
            const QByteArray dpi = qgetenv("HORVEL_TEST_XFT_DPI");
            if (dpi.isEmpty())
                return true;
            QTemporaryFile resources;
            if (!resources.open() || resources.write("Xft.dpi: " + dpi + "\n") < 0 ||
                !resources.flush())
                return false;
            return display
                .run(QStringLiteral("xrdb"), {QStringLiteral("-merge"), resources.fileName()})
                .ok();
        });
}

#include "tst_windowsurface.moc"
