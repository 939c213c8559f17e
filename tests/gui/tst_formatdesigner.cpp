/*
 * Drives the format designer dialog through its named child widgets: a tree of item rows built
 * from Rows, a list of format entries, the insert, move, remove, clear and default buttons, and a
 * sample label. Every test starts from a fresh designer made in init from Rows, the fake clock and
 * the English locale, and deleted in cleanup, so nothing carries over between tests. child looks a
 * widget up by object name, and selectRow and drop act on the tree and the list the way a user
 * would. The sample texts expected below are the joined format rendered at the fake clock's time.
 */
#include "format/FormatDesigner.h"
#include "platform/null/FakeClock.h"

#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Each row is preview, description and format. Row 0 ("hh:mm") and row 2 ("ddd") are what the drop
// cases expect to see inserted. The last row has an empty format, so inserting it adds an empty
// entry.
const QList<FormatItemRow> Rows = {
    {"14:00", "hours:minutes", "hh:mm"},
    {" ", "blank", " "},
    {"Tue", "day name", "ddd"},
    {"Mon", "two fields only", ""},
};

// Gives the list's texts in row order, so a whole list can be compared with a QStringList.
QStringList Entries(const QListWidget* list) {
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->item(i)->text();
    return entries;
}

} // namespace

class TestFormatDesigner : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void layout();
    void insertByButtonEnterAndDoubleClick();
    void shortcutsAndButtons();
    void drops_data();
    void drops();
    void focusSelectsFirstEntry();
    void clearAndDefault();

private:
    // A wrong object name stops the test at the Q_ASSERT in debug builds. Q_ASSERT is compiled out
    // in release builds, so there the caller would get null.
    template <typename T> T* child(const char* name) {
        auto* widget = m_designer->findChild<T*>(QString::fromLatin1(name));
        Q_ASSERT(widget);
        return widget;
    }
    void selectRow(int row);
    void drop(const QString& mimeType, const QByteArray& data, int row);

    FakeClock m_clock;
    // Created in init and deleted in cleanup, once for each test function.
    FormatDesigner* m_designer = nullptr;
};

void TestFormatDesigner::init() {
    m_designer = new FormatDesigner(Rows, m_clock, FormatLocale::english());
}

void TestFormatDesigner::cleanup() {
    delete m_designer;
}

// The current tree item is the one that the insert button, Return and a double-click act on.
void TestFormatDesigner::selectRow(int row) {
    auto* items = child<QTreeWidget>("itemList");
    items->setCurrentItem(items->topLevelItem(row));
}

// Drops onto the entry at `row`, or below the last entry when `row` is -1.
void TestFormatDesigner::drop(const QString& mimeType, const QByteArray& data, int row) {
    auto* list = child<QListWidget>("formatList");
    // With row -1 the point is 5 pixels in and 2 above the viewport's bottom edge. That lies below
    // the last entry only while the three or four entries used here are shorter than the viewport.
    const QPoint pos = row >= 0 ? list->visualItemRect(list->item(row)).center()
                                : QPoint(5, list->viewport()->height() - 2);
    QMimeData mime;
    mime.setData(mimeType, data);
    QDragEnterEvent enter(pos, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton,
                          Qt::NoModifier);
    QCoreApplication::sendEvent(list->viewport(), &enter);
    // The list must accept the drag's entry before the drop is sent, as it would have to in a real
    // drag.
    QVERIFY(enter.isAccepted());
    QDropEvent dropEvent(QPointF(pos), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton,
                         Qt::NoModifier);
    QCoreApplication::sendEvent(list->viewport(), &dropEvent);
    // Copy and move are both offered, and the list must pick copy, including when an entry is
    // moved within the list.
    QCOMPARE(dropEvent.dropAction(), Qt::CopyAction);
}

void TestFormatDesigner::layout() {
    QCOMPARE(m_designer->windowTitle(), QStringLiteral("Date&Time format designer"));
    QVERIFY(m_designer->hasItems());
    // A designer built with no rows reports no items.
    QVERIFY(!FormatDesigner({}, m_clock, FormatLocale::english()).hasItems());

    auto* items = child<QTreeWidget>("itemList");
    QCOMPARE(items->topLevelItemCount(), Rows.size());
    QCOMPARE(items->headerItem()->text(2), QStringLiteral("Format"));
    QCOMPARE(items->topLevelItem(0)->text(1), QStringLiteral("hours:minutes"));

    // Every field has a label that reaches it by its mnemonic.
    QSet<QWidget*> buddies;
    // Collects the buddy of every label, so each field can be checked for one.
    for (QLabel* label : m_designer->findChildren<QLabel*>())
        if (label->buddy())
            buddies << label->buddy();
    QVERIFY(buddies.contains(child<QListWidget>("formatList")));
    QVERIFY(buddies.contains(items));
    QVERIFY(buddies.contains(child<QLabel>("samplePanel")));
}

void TestFormatDesigner::insertByButtonEnterAndDoubleClick() {
    m_designer->setFormatItems({QStringLiteral("dddd")});
    m_designer->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_designer));
    auto* list = child<QListWidget>("formatList");
    auto* insert = child<QPushButton>("insertButton");

    // No tree row is current yet, so the click must leave the list as it was.
    insert->click(); // nothing selected: nothing inserted
    QCOMPARE(Entries(list), QStringList{"dddd"});

    selectRow(0);
    insert->click();
    // The inserted "hh:mm" lands after "dddd" and becomes the current entry (row 1).
    QCOMPARE(Entries(list), (QStringList{"dddd", "hh:mm"}));
    QCOMPARE(list->currentRow(), 1);

    // With the item list focused, Enter inserts rather than closing the dialog.
    auto* items = child<QTreeWidget>("itemList");
    items->setFocus();
    // Focus can arrive late from a real window system, so QTRY polls for it for up to 20 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(items->hasFocus(), 20000);
    // While the tree has focus the insert button is the default, so Return in the tree clicks it.
    QVERIFY(insert->isDefault());
    selectRow(1);
    QTest::keyClick(items, Qt::Key_Return);
    QCOMPARE(Entries(list), (QStringList{"dddd", "hh:mm", " "}));
    QVERIFY(m_designer->isVisible());

    selectRow(3); // a row without a format adds an empty entry
    // The signal is emitted directly rather than clicking twice on the tree.
    emit items->itemDoubleClicked(items->currentItem(), 0);
    QCOMPARE(Entries(list), (QStringList{"dddd", "hh:mm", " ", ""}));
    // Entries are joined with nothing between them: "dddd" + "hh:mm" + " " + "" gives "ddddhh:mm
    // ".
    QCOMPARE(m_designer->joinedFormat(), QStringLiteral("ddddhh:mm "));
    QCOMPARE(child<QLabel>("samplePanel")->text(), QStringLiteral("Tuesday14:00 "));

    list->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(list->hasFocus(), 20000);
    // Once the list has focus, the insert button is no longer the default.
    QVERIFY(!insert->isDefault());
    QTest::keyClick(list, Qt::Key_Return); // OK is the default again
    QCOMPARE(m_designer->result(), int(QDialog::Accepted));
    QCOMPARE(m_designer->formatItems(), (QStringList{"dddd", "hh:mm", " ", ""}));
}

void TestFormatDesigner::shortcutsAndButtons() {
    m_designer->setFormatItems({"a", "b", "c", "d"});
    m_designer->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_designer));
    auto* list = child<QListWidget>("formatList");
    list->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(list->hasFocus(), 20000);
    list->setCurrentRow(1);

    // Ctrl+Down swaps the current entry with the next one, and the selection follows it.
    QTest::keyClick(list, Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(Entries(list), (QStringList{"a", "c", "b", "d"}));
    QCOMPARE(list->currentRow(), 2);
    QTest::keyClick(list, Qt::Key_Up, Qt::ControlModifier);
    QTest::keyClick(list, Qt::Key_Up, Qt::ControlModifier);
    // The trace is {a,c,b,d} at row 2, then {a,b,c,d} at row 1, then {b,a,c,d} at row 0. The third
    // press changes nothing.
    QTest::keyClick(list, Qt::Key_Up, Qt::ControlModifier); // already first
    QCOMPARE(Entries(list), (QStringList{"b", "a", "c", "d"}));
    QCOMPARE(list->currentRow(), 0);

    child<QPushButton>("downButton")->click();
    // The down button moves "b" from row 0 back below "a".
    QCOMPARE(Entries(list), (QStringList{"a", "b", "c", "d"}));
    list->setCurrentRow(3);
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(Entries(list), (QStringList{"a", "b", "c"}));
    // Deleting the last row leaves the new last row (2) current.
    QCOMPARE(list->currentRow(), 2);
    child<QPushButton>("removeButton")->click();
    child<QPushButton>("removeButton")->click();
    // The two clicks remove "c" and then "b", leaving only "a".
    QCOMPARE(Entries(list), QStringList{"a"});
    QVERIFY(child<QPushButton>("removeButton")->isEnabled());
    QVERIFY(!child<QPushButton>("upButton")->isEnabled());
    // With one entry left, remove stays enabled and both move buttons are disabled.
    QVERIFY(!child<QPushButton>("downButton")->isEnabled());
    QTest::keyClick(list, Qt::Key_Delete);
    QVERIFY(Entries(list).isEmpty());
    QVERIFY(!child<QPushButton>("removeButton")->isEnabled());
    // An empty list gives an empty sample.
    QCOMPARE(child<QLabel>("samplePanel")->text(), QString());
}

void TestFormatDesigner::drops_data() {
    QTest::addColumn<bool>("fromItems");
    QTest::addColumn<int>("dragged"); // item row, or format list entry
    QTest::addColumn<int>("target");  // -1: below the last entry
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("selected");

    // Tree row 2 ("ddd") dropped on entry 1 ("b") goes in before it and is selected at row 1.
    QTest::newRow("item onto an entry goes before it")
        << true << 2 << 1 << QStringList{"a", "ddd", "b", "c"} << 1;
    QTest::newRow("item below the last is appended")
        << true << 0 << -1 << QStringList{"a", "b", "c", "hh:mm"} << 3;
    QTest::newRow("entry moved down") << false << 0 << 2 << QStringList{"b", "c", "a"} << 2;
    QTest::newRow("entry moved up") << false << 2 << 0 << QStringList{"c", "a", "b"} << 0;
    // An entry dropped below the last one is not moved, and its row stays current.
    QTest::newRow("entry dropped below the last stays")
        << false << 1 << -1 << QStringList{"a", "b", "c"} << 1;
}

void TestFormatDesigner::drops() {
    QFETCH(bool, fromItems);
    QFETCH(int, dragged);
    QFETCH(int, target);
    QFETCH(QStringList, expected);
    QFETCH(int, selected);

    m_designer->setFormatItems({"a", "b", "c"});
    m_designer->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_designer));
    auto* list = child<QListWidget>("formatList");
    if (fromItems) {
        drop(FormatDesigner::PieceMimeType, Rows.at(dragged).format.toUtf8(), target);
    } else {
        list->setCurrentRow(dragged);
        // An entry drag carries the dragged row number as text.
        drop(FormatDesigner::EntryMimeType, QByteArray::number(dragged), target);
    }
    QCOMPARE(Entries(list), expected);
    QCOMPARE(list->currentRow(), selected);

    // drop() asserts that the drag is accepted with copy, yet the list does not change.
    drop(QStringLiteral("text/plain"), "anything", -1); // accepted, and ignored
    QCOMPARE(Entries(list), expected);
}

void TestFormatDesigner::focusSelectsFirstEntry() {
    m_designer->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_designer));
    auto* items = child<QTreeWidget>("itemList");
    items->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(items->hasFocus(), 20000);
    m_designer->setFormatItems({"hh", ":", "mm"});
    auto* list = child<QListWidget>("formatList");
    // Setting entries while the tree has focus leaves no current entry.
    QCOMPARE(list->currentRow(), -1);
    list->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(list->hasFocus(), 20000);
    // Focusing the list then makes its first entry current.
    QCOMPARE(list->currentRow(), 0);
}

void TestFormatDesigner::clearAndDefault() {
    m_designer->setFormatItems({"t "});
    auto* list = child<QListWidget>("formatList");
    child<QToolButton>("defaultButton")->click();
    // The default button's format is checked in full, together with its sample at the fake clock's
    // time.
    QCOMPARE(m_designer->joinedFormat(), QStringLiteral("t hh:mm:ss  mm/dd/yyy  ddd"));
    QCOMPARE(child<QLabel>("samplePanel")->text(),
             QStringLiteral("2:00 PM 14:00:56  08/01/2000  Tue"));
    child<QToolButton>("clearButton")->click();
    QVERIFY(Entries(list).isEmpty());
    QCOMPARE(m_designer->joinedFormat(), QString());

    // Escape cancels.
    m_designer->setFormatItems({"hh"});
    m_designer->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_designer));
    // Escape rejects the shown dialog.
    QTest::keyClick(m_designer, Qt::Key_Escape);
    QCOMPARE(m_designer->result(), int(QDialog::Rejected));
}

QTEST_MAIN(TestFormatDesigner)
#include "tst_formatdesigner.moc"
