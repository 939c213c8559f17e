/*
 * Checks the menu of format templates and pieces attached to a line edit. InsertFormatText puts a
 * format and a trailing space at the cursor, replacing any selection, and leaves no selection.
 * formatActions lists every action that carries a format across the submenus. Choosing a quick
 * template emits quickTemplateChosen, and choosing a piece inserts into the edit without that
 * signal. The combo box tests show both paths on an editable box's line edit.
 */
#include "format/FormatTemplateMenu.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

class TestFormatTemplateMenu : public QObject {
    Q_OBJECT

private slots:
    void insertAtCursor_data();
    void insertAtCursor();
    void items();
    void layout_data();
    void layout();
    void quickTemplateReplacesTheBox();
    void pieceAddsToTheComboEditor();

private:
    static QAction* find(const FormatTemplateMenu& menu, const QString& caption);
};

// Returns the first format action with exactly that caption, or null. The tests dereference the
// result directly, so every caption they look up must exist.
QAction* TestFormatTemplateMenu::find(const FormatTemplateMenu& menu, const QString& caption) {
    for (QAction* action : menu.formatActions())
        if (action->text() == caption)
            return action;
    return nullptr;
}

void TestFormatTemplateMenu::insertAtCursor_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("selectionLength"); // from the cursor on
    QTest::addColumn<QString>("expected");

    // Each case adds "hh:mm " at the cursor, so the piece always carries one trailing space.
    QTest::newRow("into empty") << "" << 0 << 0 << "hh:mm ";
    QTest::newRow("at the end") << "dddd " << 5 << 0 << "dddd hh:mm ";
    QTest::newRow("at the start") << "dddd" << 0 << 0 << "hh:mm dddd";
    QTest::newRow("in the middle") << "ddd yyy" << 4 << 0 << "ddd hh:mm yyy";
    // The three characters "XX " from position 4 are replaced: "ddd " + "hh:mm " + "yyy".
    QTest::newRow("replacing the selection") << "ddd XX yyy" << 4 << 3 << "ddd hh:mm yyy";
}

void TestFormatTemplateMenu::insertAtCursor() {
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(int, selectionLength);
    QFETCH(QString, expected);

    QLineEdit edit(text);
    if (selectionLength > 0)
        edit.setSelection(cursor, selectionLength);
    else
        edit.setCursorPosition(cursor);
    InsertFormatText(&edit, QStringLiteral("hh:mm"));
    QCOMPARE(edit.text(), expected);
    QVERIFY(!edit.hasSelectedText());
    // The cursor is expected at the end of the whole text in every case, including "at the start".
    QCOMPARE(edit.cursorPosition(), int(expected.size()));
}

// Every item carries its format as data and as the hint shown for it.
void TestFormatTemplateMenu::items() {
    QLineEdit edit;
    FormatTemplateMenu menu(&edit);
    const QList<QAction*> actions = menu.formatActions();
    // 12 quick templates, 4 day, 4 month, 2 year and 4 time items, matching the groups in
    // layout_data.
    QCOMPARE(actions.size(), 12 + 4 + 4 + 2 + 4);
    for (QAction* action : actions)
        QCOMPARE(action->toolTip(), action->data().toString());

    const QStringList submenus = {QStringLiteral("Quick templates"), QStringLiteral("Date only"),
                                  QStringLiteral("Time only")};
    QStringList found;
    // Only top-level actions that open a submenu are collected, in menu order.
    for (QAction* action : menu.actions())
        if (action->menu())
            found << action->text();
    QCOMPARE(found, submenus);
    // Captions are sample renderings, and each must map to its format: "1999" maps to "yyy".
    QCOMPARE(find(menu, QStringLiteral("14:00:56  08/01/2000  Mon"))->data().toString(),
             QStringLiteral("hh:mm:ss  mm/dd/yyy  ddd"));
    QCOMPARE(find(menu, QStringLiteral("1999"))->data().toString(), QStringLiteral("yyy"));
}

// Each submenu in one column, a separator where a second column would start ("14:00", "Mon",
// "Aug") and before the 24-hour times.
void TestFormatTemplateMenu::layout_data() {
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QStringList>("items");

    QTest::newRow("quick templates") << QStringList{"Quick templates"}
                                     << QStringList{"02:00 PM  Aug 1, 2000  Mon",
                                                    "02:00 PM  August 1, Monday",
                                                    "02:00 PM  08/01/2000  Mon",
                                                    "02:00:56 PM  Aug 1, 2000  Mon",
                                                    "02:00:56 PM  August 1, Monday",
                                                    "02:00:56 PM  08/01/2000  Mon",
                                                    "-",
                                                    "14:00  Aug 1, 2000  Mon",
                                                    "14:00  August 1, Monday",
                                                    "14:00  08/01/2000  Mon",
                                                    "14:00:56  Aug 1, 2000  Mon",
                                                    "14:00:56  August 1, Monday",
                                                    "14:00:56  08/01/2000  Mon"};
    QTest::newRow("day") << QStringList{"Date only", "Day"}
                         << QStringList{"1", "01", "-", "Mon", "Monday"};
    QTest::newRow("month") << QStringList{"Date only", "Month"}
                           << QStringList{"8", "08", "-", "Aug", "August"};
    QTest::newRow("year") << QStringList{"Date only", "Year"} << QStringList{"99", "1999"};
    QTest::newRow("time") << QStringList{"Time only"}
                          << QStringList{"02:00 PM", "02:00:56 PM", "-", "14:00", "14:00:56"};
}

void TestFormatTemplateMenu::layout() {
    QFETCH(QStringList, path);
    QFETCH(QStringList, items);

    QLineEdit edit;
    FormatTemplateMenu top(&edit);
    QMenu* menu = &top;
    // Walks down the path by submenu caption, naming the missing caption if one is not found.
    for (const QString& caption : path) {
        QMenu* sub = nullptr;
        for (QAction* action : menu->actions())
            if (action->menu() && action->text() == caption)
                sub = action->menu();
        QVERIFY2(sub, qPrintable(caption));
        menu = sub;
    }
    QStringList found;
    for (QAction* action : menu->actions())
        found << (action->isSeparator() ? QStringLiteral("-") : action->text());
    QCOMPARE(found, items);
}

void TestFormatTemplateMenu::quickTemplateReplacesTheBox() {
    QComboBox box;
    box.setEditable(true);
    box.addItems({QStringLiteral("hh:mm"), QStringLiteral("dddd")});
    box.setEditText(QStringLiteral("built by hand d m"));
    FormatTemplateMenu menu(box.lineEdit());
    // Connecting clear stands for an owner that drops the box's list when a quick template is
    // chosen.
    connect(&menu, &FormatTemplateMenu::quickTemplateChosen, &box, &QComboBox::clear);
    QSignalSpy spy(&menu, &FormatTemplateMenu::quickTemplateChosen);

    find(menu, QStringLiteral("02:00 PM  August 1, Monday"))->trigger();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(box.count(), 0);
    // The hand-typed text is gone, and the edit holds only the template's format with its trailing
    // space.
    QCOMPARE(box.currentText(), QStringLiteral("t mmmm d, dddd "));
}

void TestFormatTemplateMenu::pieceAddsToTheComboEditor() {
    QComboBox box;
    box.setEditable(true);
    box.addItem(QStringLiteral("hh:mm"));
    box.setEditText(QStringLiteral("hh:mm "));
    FormatTemplateMenu menu(box.lineEdit());
    QSignalSpy spy(&menu, &FormatTemplateMenu::quickTemplateChosen);

    // Both pieces go in at the cursor after "hh:mm ": "Monday" adds "dddd " and "Aug" adds "mmm ".
    find(menu, QStringLiteral("Monday"))->trigger();
    find(menu, QStringLiteral("Aug"))->trigger();
    QCOMPARE(spy.count(), 0);
    // Pieces neither emit the template signal nor touch the box's item list.
    QCOMPARE(box.count(), 1);
    QCOMPARE(box.currentText(), QStringLiteral("hh:mm dddd mmm "));
}

QTEST_MAIN(TestFormatTemplateMenu)
#include "tst_formattemplatemenu.moc"
