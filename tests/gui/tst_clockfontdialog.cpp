/*
 * Tests ClockFontDialog by building a fresh dialog in each slot, finding its child widgets by
 * object name and driving them through setters, direct widget calls, typed keys and mouse clicks.
 * Results are read back through currentFont, currentColor, the widgets' own state and the applied
 * signal's arguments. Two helpers share the widget lookups: typeSize replaces the text in the size
 * box, optionally committing it with Return, and button fetches a push button by name. roundTrip
 * needs a second font family that resolves to itself and skips otherwise.
 */
#include "widgets/ClockFontDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// No member state is kept, so no slot depends on what an earlier slot did to a dialog.
class TestClockFontDialog : public QObject {
    Q_OBJECT

private slots:
    void roundTrip();
    void styles_data();
    void styles();
    void typedSizes_data();
    void typedSizes();
    void largeFontShownAsMax();
    void applyKeepsDialogOpen();
    void okAcceptsCancelRejects();
    void customColorKept();

private:
    static void typeSize(ClockFontDialog& dialog, const QString& text, bool pressReturn);
    static QPushButton* button(ClockFontDialog& dialog, const char* name);
};

// A family the font database resolves to itself and that is not the default one, so that the
// round trip shows the dialog really carried it.
static QString otherFamily() {
    // QFontInfo reports the family the default font actually resolves to, which may differ from
    // the one requested.
    const QString standard = QFontInfo(QFont()).family();
    const QStringList families = QFontDatabase::families();
    for (const QString& family : families) {
        // A family the database swaps for another could resolve to the same name on both sides of
        // roundTrip's comparison, so only exact self-matches are taken.
        if (family != standard && QFontInfo(QFont(family)).family() == family)
            return family;
    }
    // An empty result makes roundTrip skip rather than fail.
    return QString();
}

void TestClockFontDialog::typeSize(ClockFontDialog& dialog, const QString& text, bool pressReturn) {
    // The size box is an editable combo, and its line edit is what receives the keystrokes.
    QLineEdit* edit = dialog.findChild<QComboBox*>(QStringLiteral("sizeBox"))->lineEdit();
    // Clearing first makes the typed text replace the current size instead of being appended to
    // it.
    edit->clear();
    QTest::keyClicks(edit, text);
    // Without Return the text stays uncommitted, which the Apply and OK tests rely on to show that
    // the buttons pick up a size still being typed.
    if (pressReturn)
        QTest::keyClick(edit, Qt::Key_Return);
}

QPushButton* TestClockFontDialog::button(ClockFontDialog& dialog, const char* name) {
    auto* b = dialog.findChild<QPushButton*>(QString::fromLatin1(name));
    // Q_ASSERT is active only in debug builds.
    Q_ASSERT(b);
    return b;
}

void TestClockFontDialog::roundTrip() {
    const QString family = otherFamily();
    if (family.isEmpty())
        QSKIP("needs a second installed font family");

    QFont in(family);
    in.setBold(true);
    in.setItalic(true);
    in.setUnderline(true);
    in.setPointSize(12);

    ClockFontDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Font"));
    dialog.setCurrentFont(in);
    dialog.setCurrentColor(Qt::red);

    const QFont out = dialog.currentFont();
    QCOMPARE(QFontInfo(out).family(), QFontInfo(in).family());
    QVERIFY(out.bold());
    QVERIFY(out.italic());
    QVERIFY(out.underline());
    // Strike-out was never set on the input, so it must come back off.
    QVERIFY(!out.strikeOut());
    QCOMPARE(out.pointSize(), 12);
    QCOMPARE(dialog.currentColor(), QColor(Qt::red));

    auto* colorBox = dialog.findChild<QComboBox*>(QStringLiteral("colorBox"));
    // Sixteen entries is the list while the colour is one of the listed ones; customColorKept
    // shows a seventeenth appearing for other colours.
    QCOMPARE(colorBox->count(), 16);
    QCOMPARE(colorBox->currentText(), QStringLiteral("Red"));
    // Row 3 is Bold Italic in styles_data, matching the bold and italic input.
    QCOMPARE(dialog.findChild<QListWidget*>(QStringLiteral("styleList"))->currentRow(), 3);
    QVERIFY(dialog.findChild<QCheckBox*>(QStringLiteral("underlineBox"))->isChecked());

    auto* sample = dialog.findChild<QLabel*>(QStringLiteral("sampleLabel"));
    QCOMPARE(sample->text(), QStringLiteral("AaBbYyZz"));
    QCOMPARE(sample->font(), out);
    QCOMPARE(sample->palette().color(QPalette::WindowText), QColor(Qt::red));

    // Ticking the box directly, without a setter, must still update both the current font and the
    // sample.
    dialog.findChild<QCheckBox*>(QStringLiteral("strikeOutBox"))->setChecked(true);
    QVERIFY(dialog.currentFont().strikeOut());
    QVERIFY(sample->font().strikeOut());
}

void TestClockFontDialog::styles_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::newRow("Regular") << 0 << false << false;
    QTest::newRow("Italic") << 1 << false << true;
    QTest::newRow("Bold") << 2 << true << false;
    QTest::newRow("Bold Italic") << 3 << true << true;
}

void TestClockFontDialog::styles() {
    QFETCH(int, row);
    QFETCH(bool, bold);
    QFETCH(bool, italic);

    ClockFontDialog dialog;
    auto* list = dialog.findChild<QListWidget*>(QStringLiteral("styleList"));
    QCOMPARE(list->count(), 4);
    // The data tags double as the expected captions, so row 2 must read "Bold".
    QCOMPARE(list->item(row)->text(), QString::fromLatin1(QTest::currentDataTag()));
    list->setCurrentRow(row);
    QCOMPARE(dialog.currentFont().bold(), bold);
    QCOMPARE(dialog.currentFont().italic(), italic);
}

// Typed sizes: whole numbers from 1 count, larger ones become 24, and anything else (zero and
// negatives included) keeps the size that was in effect, here 10.
void TestClockFontDialog::typedSizes_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("expected");
    // 30 is above the largest size, so it is brought down to 24 rather than rejected.
    QTest::newRow("too large") << "30" << 24;
    QTest::newRow("smallest") << "1" << 1;
    QTest::newRow("largest") << "24" << 24;
    QTest::newRow("listed") << "16" << 16;
    QTest::newRow("unlisted") << "13" << 13;
    // Surrounding blanks are trimmed, so " 14 " counts as 14.
    QTest::newRow("spaces") << " 14 " << 14;
    QTest::newRow("not a number") << "abc" << 10;
    QTest::newRow("zero") << "0" << 10;
    QTest::newRow("negative") << "-5" << 10;
    QTest::newRow("fraction") << "12.5" << 10;
    QTest::newRow("empty") << "" << 10;
    // A number beyond int range is still treated as too large and gives 24, not the kept 10.
    QTest::newRow("huge") << "123456789012345678901234567890" << 24;
}

void TestClockFontDialog::typedSizes() {
    QFETCH(QString, typed);
    QFETCH(int, expected);

    ClockFontDialog dialog;
    QFont start;
    start.setPointSize(10);
    dialog.setCurrentFont(start);

    typeSize(dialog, typed, true);
    QCOMPARE(dialog.currentFont().pointSize(), expected);
    // The box shows the size in effect, not what was typed.
    QCOMPARE(dialog.findChild<QComboBox*>(QStringLiteral("sizeBox"))->currentText(),
             QString::number(expected));
}

void TestClockFontDialog::largeFontShownAsMax() {
    ClockFontDialog dialog;
    QFont big;
    big.setPointSize(72);
    dialog.setCurrentFont(big);
    // 72 points is clamped on the way in, and the box shows the clamped value.
    QCOMPARE(dialog.currentFont().pointSize(), ClockFontDialog::MaxPointSize);
    QCOMPARE(dialog.findChild<QComboBox*>(QStringLiteral("sizeBox"))->currentText(),
             QStringLiteral("24"));
}

void TestClockFontDialog::applyKeepsDialogOpen() {
    ClockFontDialog dialog;
    QFont font;
    font.setPointSize(14);
    font.setBold(true);
    dialog.setCurrentFont(font);
    dialog.setCurrentColor(QColor(0x000080));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QSignalSpy spy(&dialog, &ClockFontDialog::applied);
    typeSize(dialog, QStringLiteral("18"), false); // Apply takes a size still being typed
    QTest::mouseClick(button(dialog, "applyButton"), Qt::LeftButton);

    // The signal carries the font first and the colour second.
    QCOMPARE(spy.count(), 1);
    const QFont applied = spy.at(0).at(0).value<QFont>();
    QCOMPARE(applied.pointSize(), 18);
    QVERIFY(applied.bold());
    QCOMPARE(spy.at(0).at(1).value<QColor>(), QColor(0x000080));
    QVERIFY(dialog.isVisible());
    // Apply never closes the dialog, so its result stays at Rejected.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestClockFontDialog::okAcceptsCancelRejects() {
    ClockFontDialog dialog;
    QSignalSpy spy(&dialog, &ClockFontDialog::applied);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // No Return is pressed, so OK itself must commit the 20 typed here.
    typeSize(dialog, QStringLiteral("20"), false);
    QTest::mouseClick(button(dialog, "okButton"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.currentFont().pointSize(), 20);
    // OK closes the dialog without emitting applied.
    QCOMPARE(spy.count(), 0);

    // The same dialog is shown again to check that Cancel also hides it.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(button(dialog, "cancelButton"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
}

void TestClockFontDialog::customColorKept() {
    ClockFontDialog dialog;
    auto* colorBox = dialog.findChild<QComboBox*>(QStringLiteral("colorBox"));
    const QColor custom(0x12, 0x34, 0x56);

    dialog.setCurrentColor(custom);
    QCOMPARE(dialog.currentColor(), custom);
    // Seventeen is the sixteen listed colours plus the added Custom entry.
    QCOMPARE(colorBox->count(), 17);
    QCOMPARE(colorBox->currentText(), QStringLiteral("Custom"));

    // Back to a classic colour, the custom entry goes; it comes back for the next custom one.
    dialog.setCurrentColor(Qt::blue);
    QCOMPARE(dialog.currentColor(), QColor(Qt::blue));
    QCOMPARE(colorBox->count(), 16);
    const QColor other(0xFE, 0xDC, 0xBA);
    dialog.setCurrentColor(other);
    QCOMPARE(dialog.currentColor(), other);
    QCOMPARE(colorBox->count(), 17);
}

// QTEST_MAIN supplies main, creates the application object and runs the private slots in
// declaration order.
QTEST_MAIN(TestClockFontDialog)
#include "tst_clockfontdialog.moc"
