/*
 * Table-driven tests for FormatPieceList, a list of format pieces with a selected index in
 * current, where -1 means nothing is selected. edits_data gives each row a starting list and
 * selection, a script of edit words, and the entries and selection expected after the whole
 * script. edits builds the list from the first two columns, maps each word to one method call, and
 * then compares both public fields. joined checks how the pieces are concatenated into one format
 * string.
 */
#include "format/FormatPieceList.h"

#include <QTest>

// Each step is one edit: "insert ROW TEXT", "move ROW", "remove", "up", "down", "clear", "default".
class TestFormatPieceList : public QObject {
    Q_OBJECT

private slots:
    void edits_data();
    void edits();
    void joined();
};

// The row names say where the selection should end up. expectedCurrent is that index after every
// step of the script has run.
void TestFormatPieceList::edits_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("current");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("expectedCurrent");

    const QStringList abcd = {"a", "b", "c", "d"};
    // Inserting at -1 appends. The new entry at index 4 becomes current even though index 1 was
    // selected before.
    QTest::newRow("append selects the new entry")
        << abcd << 1 << QStringList{"insert -1 x"} << QStringList{"a", "b", "c", "d", "x"} << 4;
    // Inserting at 1 selects the new x at index 1. The old selection at 3 is neither kept nor
    // shifted to 4.
    QTest::newRow("drop before the entry under the pointer")
        << abcd << 3 << QStringList{"insert 1 x"} << QStringList{"a", "x", "b", "c", "d"} << 1;
    QTest::newRow("insert into an empty list")
        << QStringList{} << -1 << QStringList{"insert -1 x"} << QStringList{"x"} << 0;
    // Moving a from 0 to 2 takes it out and puts it back at index 2, giving b c a d. The selection
    // follows it to 2.
    QTest::newRow("move down to the entry under the pointer")
        << abcd << 0 << QStringList{"move 2"} << QStringList{"b", "c", "a", "d"} << 2;
    QTest::newRow("move up to the entry under the pointer")
        << abcd << 3 << QStringList{"move 0"} << QStringList{"d", "a", "b", "c"} << 0;
    // moveTo(-1) leaves both the order and the selection unchanged.
    QTest::newRow("move below the last stays") << abcd << 1 << QStringList{"move -1"} << abcd << 1;
    QTest::newRow("move without selection") << abcd << -1 << QStringList{"move 2"} << abcd << -1;
    // Removing b at index 1 lets c slide into index 1, and c stays selected. Removing index 3 of
    // four entries instead moves the selection back to the new last entry, 2.
    QTest::newRow("remove keeps the position")
        << abcd << 1 << QStringList{"remove"} << QStringList{"a", "c", "d"} << 1;
    QTest::newRow("remove the last selects the new last")
        << abcd << 3 << QStringList{"remove"} << QStringList{"a", "b", "c"} << 2;
    // Emptying the list by removal resets the selection to -1. With no selection, or in an empty
    // list, remove does nothing.
    QTest::newRow("remove the only entry")
        << QStringList{"a"} << 0 << QStringList{"remove"} << QStringList{} << -1;
    QTest::newRow("remove from an empty list")
        << QStringList{} << -1 << QStringList{"remove"} << QStringList{} << -1;
    QTest::newRow("remove without selection") << abcd << -1 << QStringList{"remove"} << abcd << -1;
    QTest::newRow("up swaps with the one above")
        << abcd << 2 << QStringList{"up"} << QStringList{"a", "c", "b", "d"} << 1;
    QTest::newRow("up on the first does nothing") << abcd << 0 << QStringList{"up"} << abcd << 0;
    QTest::newRow("down swaps with the one below")
        << abcd << 1 << QStringList{"down"} << QStringList{"a", "c", "b", "d"} << 2;
    QTest::newRow("down on the last does nothing") << abcd << 3 << QStringList{"down"} << abcd << 3;
    // Trace: down gives b a c d with a at 1, down again gives b c a d with a at 2, and up gives b
    // a c d with a at 1.
    QTest::newRow("down then up returns")
        << abcd << 0 << QStringList{"down", "down", "up"} << QStringList{"b", "a", "c", "d"} << 1;
    QTest::newRow("clear") << abcd << 2 << QStringList{"clear"} << QStringList{} << -1;
    // appendDefault adds the DefaultFormat string after the existing entry and selects it at index
    // 1.
    QTest::newRow("default appends after the existing entries")
        << QStringList{"t "} << 0 << QStringList{"default"}
        << QStringList{"t ", FormatPieceList::DefaultFormat()} << 1;
}

void TestFormatPieceList::edits() {
    QFETCH(QStringList, entries);
    QFETCH(int, current);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, expected);
    QFETCH(int, expectedCurrent);

    FormatPieceList list{entries, current};
    for (const QString& step : steps) {
        // Words are split on single spaces, so insert text cannot contain a space. words.at(1) is
        // the row and words.at(2) is the text.
        const QStringList words = step.split(QLatin1Char(' '));
        const QString& verb = words.first();
        if (verb == QLatin1String("insert"))
            list.insert(words.at(1).toInt(), words.at(2));
        else if (verb == QLatin1String("move"))
            list.moveTo(words.at(1).toInt());
        else if (verb == QLatin1String("remove"))
            list.remove();
        else if (verb == QLatin1String("up"))
            list.moveUp();
        else if (verb == QLatin1String("down"))
            list.moveDown();
        else if (verb == QLatin1String("clear"))
            list.clear();
        else if (verb == QLatin1String("default"))
            list.appendDefault();
        else
            QFAIL(qPrintable(step));
    }
    QCOMPARE(list.entries, expected);
    QCOMPARE(list.current, expectedCurrent);
}

void TestFormatPieceList::joined() {
    // Carriage returns and line feeds vanish and the empty piece adds nothing: hh, then :, then
    // mm, then the space and t give hh:mm t.
    const FormatPieceList list{{"hh", ":\r\n", "mm\n", "", " t"}, -1};
    QCOMPARE(list.joined(), QStringLiteral("hh:mm t"));
    QCOMPARE(FormatPieceList{}.joined(), QString());
}

QTEST_GUILESS_MAIN(TestFormatPieceList)
#include "tst_formatpiecelist.moc"
