/*
 * Loads the program's German translation and Qt's own German texts, then opens each window, the
 * pages of the Options dialog and the clock's menus in turn and checks that none of them cuts off
 * a text. Every window is built from a fresh Rig by the row's factory, and its German caption is
 * compared first, so a missing translation fails before any size is measured. CutTexts walks the
 * shown widgets and describes each label, button or menu whose size hint exceeds its actual size.
 * The fit check is retried for up to ten seconds, because layouts keep resizing after a window is
 * first exposed.
 */
#include "WindowRig.h"
#include "alarms/AlarmEditor.h"
#include "app/ClockMenu.h"
#include "calendar/CalendarWindow.h"
#include "format/FormatDesigner.h"
#include "info/AboutBox.h"
#include "nettime/SyncWindow.h"
#include "options/OptionsDialog.h"
#include "themes/ThemeEditor.h"
#include "timers/TimerEditor.h"
#include "timers/TimersWindow.h"
#include "widgets/ClockFontDialog.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

namespace {

using namespace WindowRig;

// Builds one line of the failure report from the class name, the text, the size it needs and the
// size it has, e.g. QLabel "Schriftart": needs 80x16, has 64x16.
QString Describe(const QWidget* w, const QString& text, QSize need) {
    return QStringLiteral("%1 \"%2\": needs %3x%4, has %5x%6")
        .arg(QString::fromLatin1(w->metaObject()->className()), text)
        .arg(need.width())
        .arg(need.height())
        .arg(w->width())
        .arg(w->height());
}

// The labels and buttons shown in `window` whose text does not fit the place they were given. A
// translation makes a text longer, not taller: the width is checked, and the height of a label
// that wraps its text onto more lines.
QStringList CutTexts(QWidget* window) {
    QStringList cut;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    // findChildren returns only descendants, so the window itself is added. Without it a menu
    // passed in directly, as clockMenuFits does, would never be measured.
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        // Widgets on hidden pages or in hidden panes have no settled geometry to judge.
        if (!w->isVisible())
            continue;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->text().isEmpty())
                continue;
            // A wrapping label keeps its width and grows in height. A label 200 pixels wide whose
            // text wraps to three lines is reported if it was given the height of only two.
            const QSize need = label->wordWrap()
                                   ? QSize(label->width(), label->heightForWidth(label->width()))
                                   : label->sizeHint();
            if (need.width() > label->width() || need.height() > label->height())
                cut << Describe(label, label->text(), need);
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            // A tool button that shows only its picture keeps its text for the tooltip.
            const auto* tool = qobject_cast<QToolButton*>(button);
            // An icon-only style hides the text only when there is an icon, so a tool button
            // without one is still measured.
            if (button->text().isEmpty() ||
                (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly &&
                 !tool->icon().isNull()))
                continue;
            const QSize need = button->sizeHint();
            if (need.width() > button->width())
                cut << Describe(button, button->text(), need);
        } else if (auto* menu = qobject_cast<QMenu*>(w)) {
            const QSize need = menu->sizeHint();
            // A menu's size hint covers its widest action text; its title only names it in the
            // report.
            if (need.width() > menu->width())
                cut << Describe(menu, menu->title(), need);
        }
    }
    return cut;
}

} // namespace

// Under the German translation every window shows German texts, and each label and button has
// room for its whole text once the layouts have settled.
class TestTranslationFit : public QObject {
    Q_OBJECT

    QTranslator m_program;
    // Both translators are members because QCoreApplication keeps pointers to installed
    // translators, which must stay alive for the whole test run.
    QTranslator m_qt;

private slots:
    void initTestCase() {
        // If the variable is unset the folder becomes "/translations"; the failure message shows
        // the folder that was tried.
        const QString folder = qEnvironmentVariable("HORVEL_BUILD_DIR") + "/translations";
        QVERIFY2(m_program.load(QStringLiteral("horvel_de"), folder), qPrintable(folder));
        QVERIFY(m_qt.load(QStringLiteral("qtbase_de"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        QCoreApplication::installTranslator(&m_qt);
        // Translators installed later are searched first, so the program's own German texts win
        // over Qt's wherever both translate the same source text.
        QCoreApplication::installTranslator(&m_program);
    }

    void windowsFit_data() {
        QTest::addColumn<MakeWindow>("make");
        QTest::addColumn<QString>("caption");

        QTest::newRow("alarm message")
            << MakeWindow([](Rig& r) { return r.alarmMessage(); }) << "Information";
        QTest::newRow("timer box") << MakeWindow([](Rig& r) { return r.timerBox(); }) << "Timer";
        QTest::newRow("timer editor")
            << MakeWindow([](Rig& r) { return r.keep(new TimerEditor); }) << "Timer";
        QTest::newRow("timers") << MakeWindow([](Rig& r) {
            return r.keep(new TimersWindow(r.timers, r.settings.timers, {}));
        }) << "Timer";
        QTest::newRow("calendar") << MakeWindow([](Rig& r) {
            return r.keep(new CalendarWindow(r.settings.calendar, *r.fakes.clock));
        }) << "Kalender";
        QTest::newRow("alarm editor") << MakeWindow([](Rig& r) {
            return r.keep(new AlarmEditor(r.edited, r.launcher, r.folder.path()));
        }) << "Wecker";
        QTest::newRow("theme editor")
            << MakeWindow([](Rig& r) { return r.keep(new ThemeEditor(r.folder.path())); })
            << "Design";
        QTest::newRow("about") << MakeWindow([](Rig& r) {
            return r.keep(
                new AboutBox("horvel@example.org", "https://horvel.example.org/", r.shell));
        }) << "Über Horvel";
        QTest::newRow("synchronisation") << MakeWindow([](Rig& r) {
            return r.keep(
                new SyncWindow(r.settings.internet, *r.fakes.clock, r.setter, r.resolver));
        }) << "Uhrzeit aus dem Internet holen";
        QTest::newRow("format designer") << MakeWindow([](Rig& r) {
            return r.keep(new FormatDesigner({}, *r.fakes.clock, FormatLocale::english()));
        }) << "Datums- und Zeitformat-Designer";
        QTest::newRow("font") << MakeWindow([](Rig& r) { return r.keep(new ClockFontDialog); })
                              << "Schriftart";
        // The hint popup has no caption, so the empty string is expected rather than a translated
        // title.
        QTest::newRow("hint popup") << MakeWindow([](Rig& r) { return r.hintPopup(); }) << "";
    }

    void windowsFit() {
        QFETCH(MakeWindow, make);
        QFETCH(QString, caption);

        // A fresh Rig per row keeps one window's state from leaking into the next row.
        Rig rig;
        QWidget* window = make(rig);
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), caption);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The list is computed again for the message, so the report shows the cut texts as they
        // were when the timeout expired.
        QTRY_VERIFY2_WITH_TIMEOUT(CutTexts(window).isEmpty(),
                                  qPrintable(CutTexts(window).join("; ")), 10000);
        window->hide();
    }

    // Every page of the Options dialog, each in turn.
    void optionsPagesFit() {
        Rig rig;
        OptionsDialog& options = rig.session.options();
        QCOMPARE(options.windowTitle(), QStringLiteral("Optionen"));
        options.show();
        QVERIFY(QTest::qWaitForWindowExposed(&options));
        // Only the shown page is measured, since CutTexts skips invisible widgets; switching pages
        // triggers a new layout, so each page gets its own retry.
        for (int page = 0; page < options.pageCount(); ++page) {
            options.showPage(page);
            QTRY_VERIFY2_WITH_TIMEOUT(CutTexts(&options).isEmpty(),
                                      qPrintable(CutTexts(&options).join("; ")), 10000);
        }
        options.hide();
    }

    // The clock's menu and each of its submenus.
    void clockMenuFits() {
        Rig rig;
        ClockMenu& menu = rig.session.menu();
        // The German first action proves the menu was built under the translation; the ampersand
        // marks the keyboard shortcut.
        QCOMPARE(menu.actions().constFirst()->text(), QStringLiteral("&Über …"));
        menu.popup(QPoint(50, 50));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QTRY_VERIFY2_WITH_TIMEOUT(CutTexts(&menu).isEmpty(), qPrintable(CutTexts(&menu).join("; ")),
                                  10000);
        for (QAction* action : menu.actions()) {
            QMenu* submenu = action->menu();
            if (!submenu)
                continue;
            // Each submenu is popped up on its own and hidden before the next, so only one submenu
            // is measured at a time.
            submenu->popup(QPoint(80, 80));
            QVERIFY(QTest::qWaitForWindowExposed(submenu));
            QTRY_VERIFY2_WITH_TIMEOUT(CutTexts(submenu).isEmpty(),
                                      qPrintable(CutTexts(submenu).join("; ")), 10000);
            submenu->hide();
        }
        menu.hide();
    }
};

QTEST_MAIN(TestTranslationFit)
#include "tst_translationfit.moc"
