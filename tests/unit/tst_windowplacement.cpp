/*
 * Stores a widget's position and size in a settings section through WindowPlacement and restores
 * them into another widget. It also writes Left, Top, Width and Height by hand to check which
 * stored values Restore accepts. When Restore turns the values down, the test expects the window
 * to keep its size and sit centred on the primary screen's available area. init clears the key
 * before each test, so no values from a previous row remain.
 */
#include "settings/SettingsStore.h"
#include "settings/WindowPlacement.h"

#include <QScreen>
#include <QWidget>
#include <QtTest>

// A window's placement through the settings key in the test's own home.
class TestWindowPlacement : public QObject {
    Q_OBJECT

    const QString m_section = QStringLiteral("Window");

private slots:
    void init() { SettingsStore::OpenKey()->clear(); }

    void roundTrip() {
        QWidget stored;
        stored.resize(300, 200);
        stored.move(30, 40);
        WindowPlacement::Store(*SettingsStore::OpenKey(), m_section, stored);
        // Width is stored as the text "300" under Window/Width.
        QCOMPARE(SettingsStore::OpenKey()->value("Window/Width").toString(), QString("300"));

        QWidget restored;
        WindowPlacement::Restore(*SettingsStore::OpenKey(), m_section, restored);
        QCOMPARE(restored.pos(), QPoint(30, 40));
        QCOMPARE(restored.size(), QSize(300, 200));
    }

    // Values as a hand-edited or foreign file may hold them.
    void storedValues_data() {
        QTest::addColumn<QStringList>("values"); // Left, Top, Width, Height; empty: not stored
        QTest::addColumn<bool>("taken");
        QTest::newRow("nothing stored") << QStringList() << false;
        // The test expects a window that still overlaps a screen, even from negative coordinates,
        // to be taken as stored.
        QTest::newRow("partly on screen") << QStringList({"-100", "-50", "300", "200"}) << true;
        QTest::newRow("off every screen") << QStringList({"5000", "5000", "300", "200"}) << false;
        // At -400, a window 300 wide ends at x = -100, left of every screen, so the values are
        // turned down.
        QTest::newRow("left of every screen") << QStringList({"-400", "10", "300", "200"}) << false;
        // "1O" holds the letter O, not a zero.
        QTest::newRow("not a number") << QStringList({"10", "1O", "300", "200"}) << false;
        // 99999999999 does not fit a 32-bit int.
        QTest::newRow("too large") << QStringList({"10", "10", "99999999999", "200"}) << false;
        QTest::newRow("no height") << QStringList({"10", "10", "300", "0"}) << false;
        QTest::newRow("negative width") << QStringList({"10", "10", "-300", "200"}) << false;
    }
    void storedValues() {
        QFETCH(QStringList, values);
        QFETCH(bool, taken);
        const auto key = SettingsStore::OpenKey();
        const char* const names[] = {"Left", "Top", "Width", "Height"};
        // Only as many keys as there are values are written, so the empty row writes none.
        for (int i = 0; i < values.size(); ++i)
            key->setValue(m_section + '/' + names[i], values[i]);

        QWidget window;
        window.resize(240, 120);
        WindowPlacement::Restore(*key, m_section, window);
        if (taken) {
            QCOMPARE(window.pos(), QPoint(values[0].toInt(), values[1].toInt()));
            QCOMPARE(window.size(), QSize(values[2].toInt(), values[3].toInt()));
            return;
        }
        // Centred on the screen at the size it had.
        QCOMPARE(window.size(), QSize(240, 120));
        const QPoint offset = window.geometry().center() -
                              QGuiApplication::primaryScreen()->availableGeometry().center();
        // A difference of up to two pixels in all allows for rounding when sizes are halved.
        QVERIFY2(offset.manhattanLength() <= 2,
                 qPrintable(QString("off centre by %1, %2").arg(offset.x()).arg(offset.y())));
    }
};

// QTEST_MAIN starts a full application, which QWidget needs, where the other files start only a
// core one.
QTEST_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
