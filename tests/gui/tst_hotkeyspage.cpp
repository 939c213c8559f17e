/*
 * Drives HotkeysPage and its HotkeyEdit capture boxes with simulated key presses, checking the
 * stored 16-bit word, the text shown and the refusals. Boxes are found by object name, so index n
 * maps to "HotKey<n+1>". Capture rows pair each press with its expected word and text; in them the
 * high byte changes with the modifiers, for example 0x40 for Ctrl, 0x80 for Alt and 0x60 for
 * Shift+Ctrl, and the low byte with the key. Each test loads the page from a Settings value first,
 * and a later load resets every box and the enable check box.
 */
#include "app/HotkeyEdit.h"
#include "app/HotkeyKeys.h"
#include "app/HotkeysPage.h"
#include "settings/Settings.h"
#include "settings/ShortcutWords.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using Refusal = HotkeyKeys::Refusal;
// Registers the enum as a meta-type so QTest data columns and QFETCH can carry it.
Q_DECLARE_METATYPE(Refusal)

class TestHotkeysPage : public QObject {
    Q_OBJECT

private slots:
    void capture_data();
    void capture();
    void refusals_data();
    void refusals();
    void clearAndModifierKeys();
    void loadAndGiveBack();
    void labels();
    void keyboard();

private:
    static HotkeyEdit* edit(HotkeysPage& page, int index);
    static QString shownText(HotkeyEdit* edit);
};

HotkeyEdit* TestHotkeysPage::edit(HotkeysPage& page, int index) {
    // The assertion stops a debug build at once if a box with that name is missing.
    auto* e = page.findChild<HotkeyEdit*>(QStringLiteral("HotKey%1").arg(index + 1));
    Q_ASSERT(e);
    return e;
}

QString TestHotkeysPage::shownText(HotkeyEdit* edit) {
    // The shown text is read from the QLineEdit inside the capture box.
    return edit->findChild<QLineEdit*>()->text();
}

void TestHotkeysPage::capture_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("word");
    QTest::addColumn<QString>("text");

    const Qt::KeyboardModifiers shiftCtrl = Qt::ShiftModifier | Qt::ControlModifier;
    const Qt::KeyboardModifiers ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    // The keypad modifier gives number-pad keys their own words and "Num" texts, distinct from the
    // main row: Num 7 stores 0x67, while main-row 5 stores 0x35.
    const Qt::KeyboardModifiers pad = Qt::KeypadModifier;
    QTest::newRow("Shift+Ctrl+F12")
        << 0 << int(Qt::Key_F12) << shiftCtrl << 0x607B << "Shift+Ctrl+F12";
    QTest::newRow("Ctrl+Alt+C") << 0 << int(Qt::Key_C) << ctrlAlt << 0xC043 << "Ctrl+Alt+C";
    QTest::newRow("all three") << 0 << int(Qt::Key_Z) << (shiftCtrl | Qt::AltModifier) << 0xE05A
                               << "Shift+Ctrl+Alt+Z";
    QTest::newRow("Ctrl alone is enough for the others")
        << 3 << int(Qt::Key_5) << ctrl << 0x4035 << "Ctrl+5";
    QTest::newRow("Alt alone too")
        << 13 << int(Qt::Key_F4) << Qt::KeyboardModifiers(Qt::AltModifier) << 0x8073 << "Alt+F4";
    // Shift+1 arrives as Key_Exclam, yet the stored word and the text name the unshifted key, 1.
    QTest::newRow("shifted digit is its key")
        << 1 << int(Qt::Key_Exclam) << shiftCtrl << 0x6031 << "Shift+Ctrl+1";
    QTest::newRow("shifted punctuation is its key")
        << 1 << int(Qt::Key_Colon) << shiftCtrl << 0x60BA << "Shift+Ctrl+;";
    QTest::newRow("punctuation") << 2 << int(Qt::Key_BracketRight) << ctrl << 0x40DD << "Ctrl+]";
    QTest::newRow("number pad digit")
        << 2 << int(Qt::Key_7) << (ctrl | pad) << 0x4067 << "Ctrl+Num 7";
    QTest::newRow("number pad star")
        << 2 << int(Qt::Key_Asterisk) << (ctrl | pad) << 0x406A << "Ctrl+Num *";
    QTest::newRow("Page Down") << 4 << int(Qt::Key_PageDown) << shiftCtrl << 0x6022
                               << "Shift+Ctrl+PgDn";
    QTest::newRow("Delete with modifiers")
        << 5 << int(Qt::Key_Delete) << ctrlAlt << 0xC02E << "Ctrl+Alt+Del";
    QTest::newRow("Tab with Ctrl") << 6 << int(Qt::Key_Tab) << ctrl << 0x4009 << "Ctrl+Tab";
    QTest::newRow("Enter with Ctrl") << 7 << int(Qt::Key_Return) << ctrl << 0x400D << "Ctrl+Enter";
    QTest::newRow("Escape with Alt")
        << 8 << int(Qt::Key_Escape) << ctrlAlt << 0xC01B << "Ctrl+Alt+Esc";
    QTest::newRow("Space") << 9 << int(Qt::Key_Space) << ctrl << 0x4020 << "Ctrl+Space";
    QTest::newRow("Print Screen") << 10 << int(Qt::Key_Print) << ctrlAlt << 0xC02C
                                  << "Ctrl+Alt+Print Screen";
    QTest::newRow("F24") << 11 << int(Qt::Key_F24) << ctrl << 0x4087 << "Ctrl+F24";
    QTest::newRow("menu key") << 12 << int(Qt::Key_Menu) << ctrl << 0x405D << "Ctrl+Apps";
    QTest::newRow("media key") << 12 << int(Qt::Key_VolumeUp) << ctrl << 0x40AF << "Ctrl+Volume Up";
}

void TestHotkeysPage::capture() {
    QFETCH(int, index);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, word);
    QFETCH(QString, text);

    HotkeysPage page;
    page.load(Settings());
    HotkeyEdit* box = edit(page, index);
    QSignalSpy changed(box, &HotkeyEdit::wordChanged);
    QTest::keyClick(box, Qt::Key(key), modifiers);
    // One accepted press replaces the word, emits wordChanged once and updates the shown text and
    // the page's array alike.
    QCOMPARE(int(box->word()), word);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(shownText(box), text);
    QCOMPARE(ShortcutText(quint16(word)), text);
    QCOMPARE(page.hotkeyWords()[size_t(index)], word);

    // And back: the stored word shows the same text and gives the same key to register.
    HotkeyEdit loaded(false);
    // A fresh box given the same word must show the same text, so loading from settings and
    // capturing agree.
    loaded.setWord(quint16(word));
    QCOMPARE(shownText(&loaded), text);
    // VirtualKey gets the full modifiers so the keypad flag can pick the key code, but only Shift,
    // Ctrl and Alt remain in the word's modifiers.
    QCOMPARE(ShortcutWord::Key(loaded.word()), HotkeyKeys::VirtualKey(Qt::Key(key), modifiers));
    QCOMPARE(ShortcutWord::Modifiers(loaded.word()),
             modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
}

void TestHotkeysPage::refusals_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<Refusal>("refusal");

    const Qt::KeyboardModifiers none;
    QTest::newRow("Options: bare key") << 0 << int(Qt::Key_F5) << none << Refusal::NoModifier;
    QTest::newRow("Options: Shift alone")
        << 0 << int(Qt::Key_F5) << Qt::KeyboardModifiers(Qt::ShiftModifier) << Refusal::ShiftAlone;
    QTest::newRow("Options: Ctrl alone")
        << 0 << int(Qt::Key_F5) << Qt::KeyboardModifiers(Qt::ControlModifier)
        << Refusal::SingleModifier;
    QTest::newRow("Options: Alt alone")
        << 0 << int(Qt::Key_F5) << Qt::KeyboardModifiers(Qt::AltModifier)
        << Refusal::SingleModifier;
    QTest::newRow("others: bare key") << 4 << int(Qt::Key_A) << none << Refusal::NoModifier;
    QTest::newRow("others: Shift alone")
        << 13 << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::ShiftModifier) << Refusal::ShiftAlone;
    QTest::newRow("Windows key") << 2 << int(Qt::Key_A) << (Qt::MetaModifier | Qt::ControlModifier)
                                 << Refusal::WindowsKey;
    QTest::newRow("key without a code")
        << 2 << int(Qt::Key_Eacute) << Qt::KeyboardModifiers(Qt::ControlModifier)
        << Refusal::UnknownKey;
}

void TestHotkeysPage::refusals() {
    QFETCH(int, index);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(Refusal, refusal);

    // The second argument marks the first box, which is stricter: Ctrl or Alt alone is refused
    // there, while the capture rows accept Ctrl+5 and Alt+F4 for other boxes.
    QCOMPARE(HotkeyKeys::Check(QKeyCombination(modifiers, Qt::Key(key)), index == 0), refusal);
    HotkeysPage page;
    Settings settings;
    // A prior hotkey is stored so the test can show that a refused press leaves it untouched.
    settings.hotkeys.HotKeyTable[size_t(index)] = 0x607B;
    page.load(settings);
    HotkeyEdit* box = edit(page, index);
    QSignalSpy changed(box, &HotkeyEdit::wordChanged);
    QTest::keyClick(box, Qt::Key(key), modifiers);

    QCOMPARE(changed.count(), 0);
    QCOMPARE(int(box->word()), 0x607B); // the previous hotkey stays
    QCOMPARE(shownText(box), QStringLiteral("Shift+Ctrl+F12"));
    auto* told = page.findChild<QLabel*>(QStringLiteral("refusalLabel"));
    QVERIFY(!HotkeyKeys::RefusalText(refusal).isEmpty());
    // The label may carry text before the reason, so only its ending is compared; the same reason
    // goes to the box's accessible description.
    QVERIFY2(told->text().endsWith(HotkeyKeys::RefusalText(refusal)), qPrintable(told->text()));
    QCOMPARE(box->accessibleDescription(), HotkeyKeys::RefusalText(refusal));

    // An accepted combination takes the refusal away.
    QTest::keyClick(box, Qt::Key_F9, Qt::ShiftModifier | Qt::ControlModifier);
    // Shift+Ctrl+F9 passes every rule for any box, so the refusal clears whatever the row.
    QVERIFY(told->text().isEmpty());
    QVERIFY(box->accessibleDescription().isEmpty());
}

void TestHotkeysPage::clearAndModifierKeys() {
    HotkeysPage page;
    Settings settings;
    settings.hotkeys.HotKeyTable[3] = 0xC043;
    settings.hotkeys.HotKeyTable[4] = 0xC044;
    page.load(settings);

    HotkeyEdit* box = edit(page, 3);
    // Modifier keys pressed alone neither store nor refuse anything; the box keeps waiting for a
    // main key.
    QTest::keyClick(box, Qt::Key_Control, Qt::ControlModifier); // a modifier alone waits
    QTest::keyClick(box, Qt::Key_Shift, Qt::ShiftModifier | Qt::ControlModifier);
    QCOMPARE(int(box->word()), 0xC043);
    // Bare Backspace and Delete clear a box to word 0 and empty text instead of being refused as
    // keys without a modifier.
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(int(box->word()), 0);
    QCOMPARE(shownText(box), QString());
    QTest::keyClick(edit(page, 4), Qt::Key_Delete);
    QCOMPARE(page.hotkeyWords()[4], 0);
}

void TestHotkeysPage::loadAndGiveBack() {
    Settings settings;
    settings.hotkeys.HotKeys = false;
    // Every third slot, starting at 0, stays empty; the others get 0x6070 + n, so slot 1 holds
    // 0x6071, shown as "Shift+Ctrl+F2".
    for (int n = 0; n < HotkeyCount; ++n)
        settings.hotkeys.HotKeyTable[size_t(n)] = n % 3 ? 0x6070 + n : 0;
    HotkeysPage page;
    page.load(settings);
    QCOMPARE(page.hotkeysEnabled(), false);
    QCOMPARE(page.hotkeyWords(), settings.hotkeys.HotKeyTable);
    QCOMPARE(shownText(edit(page, 1)), QStringLiteral("Shift+Ctrl+F2"));

    page.findChild<QCheckBox*>(QStringLiteral("cbEnableHotkeys"))->click();
    QCOMPARE(page.hotkeysEnabled(), true);
    QTest::keyClick(edit(page, 0), Qt::Key_O, Qt::ControlModifier | Qt::AltModifier);
    // Ctrl+Alt+O gives 0xC04F, with 0xC0 the Ctrl+Alt byte seen in the capture rows.
    QCOMPARE(page.hotkeyWords()[0], 0xC04F);

    // Loading again throws away the check box click and the new capture, restoring what the
    // settings hold.
    page.load(settings); // every activation reloads
    QCOMPARE(page.hotkeysEnabled(), false);
    QCOMPARE(page.hotkeyWords(), settings.hotkeys.HotKeyTable);
}

void TestHotkeysPage::labels() {
    const QStringList captions = {
        "Options:",          "New Alarm:", "New Timer:", "Calendar:", "Synchronization:",
        "Adjust Date/Time:", "Exit:",      "5 min:",     "10 min:",   "15 min:",
        "20 min:",           "30 min:",    "45 min:",    "1 hour:"};
    HotkeysPage page;
    // Starts with one empty string per box, so a box without a buddy label leaves a gap that fails
    // the comparison.
    QStringList found(HotkeyCount);
    const QList<QLabel*> labels = page.findChildren<QLabel*>();
    for (QLabel* label : labels) {
        // mid(6) drops the "HotKey" prefix, so "HotKey14" gives 14 and slot 13.
        if (auto* box = qobject_cast<HotkeyEdit*>(label->buddy()))
            found[box->objectName().mid(6).toInt() - 1] = label->text();
    }
    QCOMPARE(found, captions);
}

// Tab leaves a capture box instead of being captured, so every box is reached in turn, and Esc
// still closes the dialog.
void TestHotkeysPage::keyboard() {
    QDialog dialog;
    auto* page = new HotkeysPage(&dialog);
    (new QVBoxLayout(&dialog))->addWidget(page);
    page->load(Settings());
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto* enable = page->findChild<QCheckBox*>(QStringLiteral("cbEnableHotkeys"));
    enable->setFocus();
    // Focus can arrive some time after the dialog becomes active, so the wait allows up to 20
    // seconds.
    QTRY_VERIFY_WITH_TIMEOUT(enable->hasFocus(), 20000);
    for (int n = 0; n < HotkeyCount; ++n) {
        // Each Tab must move focus from the check box, or the previous box, into the next box in
        // index order.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), edit(*page, n));
    }
    // Shift+Tab from the last box goes back exactly one box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), edit(*page, HotkeyCount - 2));
    // None of the Tab or Shift+Tab presses was stored as a hotkey.
    QCOMPARE(page->hotkeyWords(), HotkeyWords{});

    QSignalSpy rejected(&dialog, &QDialog::rejected);
    // Esc without modifiers passes through the focused box to the dialog, which rejects exactly
    // once.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(rejected.count(), 1);
}

QTEST_MAIN(TestHotkeysPage)
#include "tst_hotkeyspage.moc"
