/*
 * Tests InternetPage, the time-server settings page, against the stored server history and the
 * Settings it loads and stores. The history is one value in the settings store, joined into lines
 * by TextLines; storeServers and readServers write and read it directly, and init removes it so
 * each test starts from the built-in list. A page is built from Settings, the test changes its
 * widgets, found by object name, and store() writes the chosen server, its list index and the
 * other fields back, saving the list only when it changed.
 */
#include "nettime/BuiltInTimeServers.h"
#include "nettime/InternetPage.h"
#include "nettime/TimeServerList.h"
#include "settings/Settings.h"
#include "settings/SettingsStore.h"
#include "settings/TextLines.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimeEdit>

class TestInternetPage : public QObject {
    Q_OBJECT

private slots:
    void init();
    void historyRules_data();
    void historyRules();
    void listWrittenOnlyWhenChanged();
    void storedServers_data();
    void storedServers();
    void serverIdSelectsEntry_data();
    void serverIdSelectsEntry();
    void enablingRule();
    void storesControls();
    void synchronizeNow();
    void labelsAndKeyboard();

private:
    static void storeServers(const QVariant& value);
    static QVariant readServers();
    template <typename T> static T* child(InternetPage& page, const char* name);
};

// Gives count names "ntp0.example", "ntp1.example" and so on.
static QStringList numbered(int count) {
    QStringList servers;
    for (int i = 0; i < count; ++i)
        servers << QStringLiteral("ntp%1.example").arg(i);
    return servers;
}

void TestInternetPage::storeServers(const QVariant& value) {
    const std::unique_ptr<QSettings> key = SettingsStore::OpenKey();
    // The old value is removed first so an invalid QVariant leaves the key absent rather than
    // empty.
    key->remove(TimeServerList::ValueName);
    if (value.isValid())
        key->setValue(TimeServerList::ValueName, value);
    key->sync();
}

QVariant TestInternetPage::readServers() {
    return SettingsStore::OpenKey()->value(TimeServerList::ValueName);
}

template <typename T> T* TestInternetPage::child(InternetPage& page, const char* name) {
    T* widget = page.findChild<T*>(QString::fromLatin1(name));
    Q_ASSERT(widget);
    return widget;
}

void TestInternetPage::init() {
    storeServers(QVariant());
}

void TestInternetPage::historyRules_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<int>("selected"); // the entry picked in the box, -1 to type `typed`
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("serverId");
    QTest::addColumn<QString>("server");

    const QStringList three = numbered(3);
    const QStringList twenty = numbered(20);
    // A new name goes first and server_id becomes -1, meaning no list entry is chosen.
    QTest::newRow("new name goes to the top")
        << three << -1 << "my.example" << QStringList{"my.example"} + three << -1 << "my.example";
    // Names are compared without regard to case, but the server keeps the typed spelling.
    QTest::newRow("listed name in another case is not added")
        << three << -1 << "NTP1.EXAMPLE" << three << -1 << "NTP1.EXAMPLE";
    QTest::newRow("picked entry stays where it is")
        << three << 2 << "" << three << 2 << "ntp2.example";
    // At twenty entries a store always drops the last one, so a new name keeps the count at
    // twenty.
    QTest::newRow("twenty entries: the last goes for a new name")
        << twenty << -1 << "my.example" << QStringList{"my.example"} + twenty.mid(0, 19) << -1
        << "my.example";
    QTest::newRow("twenty entries: the last goes even for a listed one")
        << twenty << 3 << "" << twenty.mid(0, 19) << 3 << "ntp3.example";
    // Empty edit text with nothing selected leaves settings.internet.server as it was.
    QTest::newRow("empty text keeps the server") << three << -1 << "" << three << -1 << "keep.me";
}

void TestInternetPage::historyRules() {
    QFETCH(QStringList, before);
    QFETCH(int, selected);
    QFETCH(QString, typed);
    QFETCH(QStringList, after);
    QFETCH(int, serverId);
    QFETCH(QString, server);

    storeServers(TextLines::Join(before));
    Settings settings;
    settings.internet.server = QStringLiteral("keep.me");
    settings.internet.server_id = 99; // beyond the list: nothing selected
    InternetPage page(settings);
    auto* box = child<QComboBox>(page, "ComboBox1");
    if (selected >= 0)
        box->setCurrentIndex(selected);
    else
        box->setEditText(typed);

    page.store(settings);
    QCOMPARE(page.serverList(), after);
    QCOMPARE(settings.internet.server_id, serverId);
    QCOMPARE(settings.internet.server, server);
    QCOMPARE(TextLines::Split(readServers().toByteArray()), after);
    // With nothing selected or typed, the box stays empty even though the kept server is stored.
    QCOMPARE(box->currentText(), server == QLatin1String("keep.me") ? QString() : server);

    // Storing again changes nothing: no duplicate, and the entry is now selected.
    page.store(settings);
    // A list still at twenty after the first store loses its last entry on the second.
    QCOMPARE(page.serverList(), after.size() == 20 ? after.mid(0, 19) : after);
    QCOMPARE(settings.internet.server, server);
}

void TestInternetPage::listWrittenOnlyWhenChanged() {
    Settings settings;
    InternetPage page(settings);
    QCOMPARE(page.serverList(), BuiltInTimeServers());
    QVERIFY(BuiltInTimeServers().size() <= TimeServerList::MaxEntries);

    // The built-in list shrinks by one each store until fewer than twenty remain.
    for (qsizetype size = BuiltInTimeServers().size(); size >= TimeServerList::HistoryLimit;
         --size) {
        // size is the count before this store; each pass checks that exactly one entry went and
        // that the stored value matches the list.
        page.store(settings);
        QCOMPARE(page.serverList().size(), size - 1);
        QCOMPARE(TextLines::Split(readServers().toByteArray()), page.serverList());
    }
    // With the stored value removed and the list unchanged, store() writes nothing, so the key
    // stays absent.
    storeServers(QVariant());
    page.store(settings);
    QCOMPARE(page.serverList().size(), TimeServerList::HistoryLimit - 1);
    QVERIFY(!readServers().isValid());

    page.SaveServerList(); // at program end it is written whatever happened
    QCOMPARE(TextLines::Split(readServers().toByteArray()), page.serverList());
}

void TestInternetPage::storedServers_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QStringList>("expected");

    const QStringList builtIn = BuiltInTimeServers();
    QTest::newRow("missing") << QVariant() << builtIn;
    QTest::newRow("empty") << QVariant(QByteArray()) << builtIn;
    // Each value here that cannot be read as a non-empty UTF-8 line list falls back to the whole
    // built-in list, never to a partial one.
    QTest::newRow("blank lines only") << QVariant(QByteArray("\r\n  \r\n\t\r\n")) << builtIn;
    // One byte over MaxStoredBytes is enough to reject the whole value.
    QTest::newRow("too large") << QVariant(QByteArray(TimeServerList::MaxStoredBytes + 1, 'a'))
                               << builtIn;
    QTest::newRow("not UTF-8") << QVariant(QByteArray("a.example\r\n\xff\xfe\r\n")) << builtIn;
    // The explicit length 13 keeps the embedded NUL byte, where the constructor would otherwise
    // stop.
    QTest::newRow("binary") << QVariant(QByteArray("a.example\0b\r\n", 13)) << builtIn;
    // A string list is not a byte value, so it is refused even though its entries look like names.
    QTest::newRow("not a line list") << QVariant(QStringList{"a", "b"}) << builtIn;
    // Both "\r\n" and "\n" end a line; spaces around names are trimmed and empty lines dropped.
    QTest::newRow("lines trimmed, blanks dropped")
        << QVariant(QByteArray(" a.example \r\n\r\nb.example\nc.example"))
        << QStringList{"a.example", "b.example", "c.example"};
    QTest::newRow("too many lines: the first hundred")
        << QVariant(TextLines::Join(numbered(150))) << numbered(TimeServerList::MaxEntries);
}

void TestInternetPage::storedServers() {
    QFETCH(QVariant, stored);
    QFETCH(QStringList, expected);
    storeServers(stored);
    Settings settings;
    InternetPage page(settings);
    QCOMPARE(page.serverList(), expected);
}

void TestInternetPage::serverIdSelectsEntry_data() {
    QTest::addColumn<int>("serverId");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("shown");

    // A valid server_id wins: entry 1 is shown and stored even though the stored name is
    // "mine.example".
    QTest::newRow("entry wins over the stored name") << 1 << 1 << "ntp1.example";
    QTest::newRow("first entry") << 0 << 0 << "ntp0.example";
    // Index 3 is past the three entries, so nothing is selected and the stored server name is
    // shown.
    QTest::newRow("beyond the list keeps the server in use") << 3 << -1 << "mine.example";
}

void TestInternetPage::serverIdSelectsEntry() {
    QFETCH(int, serverId);
    QFETCH(int, selected);
    QFETCH(QString, shown);

    storeServers(TextLines::Join(numbered(3)));
    Settings settings;
    settings.internet.server = QStringLiteral("mine.example");
    settings.internet.server_id = serverId;
    InternetPage page(settings);
    auto* box = child<QComboBox>(page, "ComboBox1");
    QCOMPARE(box->currentIndex(), selected);
    QCOMPARE(box->currentText(), shown);
    page.store(settings);
    QCOMPARE(settings.internet.server, shown);
}

void TestInternetPage::enablingRule() {
    Settings settings;
    InternetPage page(settings);
    auto* schedule = child<QCheckBox>(page, "CheckBox5");
    // The time picker's parent widget is checked too, so its container is disabled along with it.
    QWidget* scheduleControls[] = {child<QGroupBox>(page, "RadioGroup1"),
                                   child<QTimeEdit>(page, "DateTimePicker1"),
                                   child<QTimeEdit>(page, "DateTimePicker1")->parentWidget()};
    const auto check = [&](bool on) {
        for (QWidget* w : scheduleControls)
            QCOMPARE(w->isEnabled(), on);
        // The schedule check box and the startup option stay enabled in both states.
        QVERIFY(schedule->isEnabled());
        QVERIFY(child<QCheckBox>(page, "cbOnStartup")->isEnabled());
    };

    check(false);
    schedule->click();
    check(true);
    schedule->click();
    check(false);
    // Clicks change only the widgets; settings change on store().
    QCOMPARE(settings.internet.inet_enabled, false); // nothing stored until asked

    settings.internet.inet_enabled = true;
    InternetPage enabledPage(settings);
    QVERIFY(child<QGroupBox>(enabledPage, "RadioGroup1")->isEnabled());
}

void TestInternetPage::storesControls() {
    Settings settings;
    // An inet_when out of range selects the first radio button.
    settings.internet.inet_when = 9; // out of range: the first choice
    InternetPage page(settings);
    QCOMPARE(child<QLineEdit>(page, "Edit5")->text(), QStringLiteral("37"));
    // Default Settings give the port edit 37, but the edit is hidden.
    QVERIFY(child<QLineEdit>(page, "Edit5")->isHidden());

    child<QLineEdit>(page, "Edit5")->setText(QStringLiteral("1037"));
    child<QSpinBox>(page, "edTimeOut")->setValue(2500);
    child<QCheckBox>(page, "cbUseSNTP")->setChecked(false);
    child<QCheckBox>(page, "CheckBox5")->setChecked(true);
    // The fourth radio button in findChildren order stores inet_when 3.
    page.findChildren<QRadioButton*>().at(3)->setChecked(true);
    child<QTimeEdit>(page, "DateTimePicker1")->setTime(QTime(6, 45));
    child<QCheckBox>(page, "cbOnStartup")->setChecked(true);
    page.store(settings);

    QCOMPARE(settings.internet.port, 1037);
    QCOMPARE(settings.internet.inet_timeout, 2500);
    QCOMPARE(settings.internet.use_SNTP, false);
    QCOMPARE(settings.internet.inet_enabled, true);
    QCOMPARE(settings.internet.inet_when, 3);
    QCOMPARE(settings.internet.inet_time, QTime(6, 45));
    QCOMPARE(settings.internet.inet_onstart, true);
}

void TestInternetPage::synchronizeNow() {
    Settings settings;
    InternetPage page(settings);
    auto* button = child<QPushButton>(page, "Button2");
    // The button stays disabled until setSynchronizeEnabled(true) is called.
    QVERIFY(!button->isEnabled());

    page.setSynchronizeEnabled(true);
    QSignalSpy requested(&page, &InternetPage::synchronizeRequested);
    button->click();
    QCOMPARE(requested.count(), 1);
}

void TestInternetPage::labelsAndKeyboard() {
    Settings settings;
    InternetPage page(settings);
    const QList<QLabel*> labels = page.findChildren<QLabel*>();
    // Every caption ending in a colon needs a buddy so its mnemonic moves focus to the control.
    for (QLabel* label : labels) {
        if (label->text().endsWith(u':'))
            QVERIFY2(label->buddy(), qPrintable(label->text()));
    }
    const char* const controls[] = {"ComboBox1", "edTimeOut",       "Button2",    "cbUseSNTP",
                                    "CheckBox5", "DateTimePicker1", "cbOnStartup"};
    // Each named control and every radio button must accept Tab focus, so the whole page works
    // from the keyboard.
    for (const char* name : controls)
        QVERIFY2(child<QWidget>(page, name)->focusPolicy() & Qt::TabFocus, name);
    for (QRadioButton* choice : page.findChildren<QRadioButton*>())
        QVERIFY(choice->focusPolicy() & Qt::TabFocus);
}

QTEST_MAIN(TestInternetPage)
#include "tst_internetpage.moc"
