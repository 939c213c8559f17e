/*
 * Tests the theme editor dialog: values given with setLook must come back unchanged from look(),
 * and the controls must change the look. The sample label must show the chosen font on the border
 * colour. The apply button must emit fontApplied, each editable field must have a label naming it,
 * and Tab must reach every control. Each test builds its own editor on the temporary directory, so
 * no state is carried between tests.
 */
#include "themes/ThemeEditor.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

class TestThemeEditor : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void controlsEditTheLook();
    void sampleShowsFontOnBorderColour();
    void applySendsTheFont();
    void everyFieldHasItsLabel();
    void tabReachesEveryControl();
};

// Registers LookSettings as a metatype so it can be a QTest data column and be read back with
// QFETCH.
Q_DECLARE_METATYPE(LookSettings)

void TestThemeEditor::roundTrip_data() {
    QTest::addColumn<LookSettings>("look");
    QTest::newRow("defaults") << LookSettings::themeDefaults();
    // Each field changed here must survive the trip through the editor's controls and back into
    // look().
    LookSettings full = LookSettings::themeDefaults();
    full.Color = 0x102030;
    full.FName = QStringLiteral("Liberation Serif");
    full.FColor = 0x00FFAA;
    full.FSize = 18;
    full.FCharset = 238;
    full.FontStyle = 15;
    full.TimerStyle = 2;
    full.ShadowX = -10;
    full.ShadowY = 10;
    full.BGBitMapChecked = true;
    full.FGBitMapChecked = true;
    full.BGBitMapFileName = QStringLiteral("/tmp/back.png");
    full.FGBitMapFileName = QStringLiteral("/tmp/front.bmp");
    full.BStretch = true;
    full.FStretch = true;
    QTest::newRow("every value set") << full;
    // Only the background picture is checked and the foreground one is left as in the defaults, so
    // a checkbox state cannot come back from the wrong control.
    LookSettings background = LookSettings::themeDefaults();
    background.TimerStyle = 1;
    background.BGBitMapChecked = true;
    QTest::newRow("background style, one picture") << background;
}

void TestThemeEditor::roundTrip() {
    QFETCH(LookSettings, look);
    ThemeEditor editor(QDir::tempPath());
    editor.setLook(look);
    // The whole structure is compared at once, so any single field the controls drop or alter
    // fails this row.
    QVERIFY(editor.look() == look);
}

void TestThemeEditor::controlsEditTheLook() {
    ThemeEditor editor(QDir::tempPath());
    editor.setLook(LookSettings::themeDefaults());
    editor.findChild<QCheckBox*>(QStringLiteral("FGBitMapCheckBox"))->setChecked(true);
    editor.findChild<QLineEdit*>(QStringLiteral("FGBitMapEdit"))->setText(QStringLiteral("/a.png"));
    auto* shadowX = editor.findChild<QSpinBox*>(QStringLiteral("SDW1"));
    // Focus is given first so the key press acts on the spin box as typed input would; one step up
    // is expected to leave ShadowX at 5.
    shadowX->setFocus();
    QTest::keyClick(shadowX, Qt::Key_Up);
    const QList<QAbstractButton*> radios =
        editor.findChild<QWidget*>(QStringLiteral("StyleRadioGroup"))
            ->findChildren<QAbstractButton*>();
    // findChildren returns the radios in creation order; the third one is expected to give
    // TimerStyle 2.
    radios.at(2)->click();

    const LookSettings look = editor.look();
    QVERIFY(look.FGBitMapChecked);
    QCOMPARE(look.FGBitMapFileName, QStringLiteral("/a.png"));
    QCOMPARE(look.ShadowX, 5);
    QCOMPARE(look.TimerStyle, 2);
}

void TestThemeEditor::sampleShowsFontOnBorderColour() {
    LookSettings look = LookSettings::themeDefaults();
    look.FName = QStringLiteral("Liberation Sans");
    look.FSize = 16;
    // The colour value keeps red in its lowest byte, which is why 0x0000FF must come out as
    // Qt::red below.
    look.Color = 0x0000FF; // red
    ThemeEditor editor(QDir::tempPath());
    editor.setLook(look);
    auto* sample = editor.findChild<QLabel*>(QStringLiteral("Panel2"));
    QCOMPARE(sample->text(), QStringLiteral("Liberation Sans, 16"));
    QCOMPARE(sample->font().pointSize(), 16);
    // The label's Window role carries the border colour behind the font sample.
    QCOMPARE(sample->palette().color(QPalette::Window), QColor(Qt::red));
}

void TestThemeEditor::applySendsTheFont() {
    LookSettings look = LookSettings::themeDefaults();
    look.FName = QStringLiteral("Liberation Mono");
    look.FSize = 11;
    // With the font style set to 1, the emitted font is expected to be bold and not italic.
    look.FontStyle = 1;
    ThemeEditor editor(QDir::tempPath());
    editor.setLook(look);
    QSignalSpy applied(&editor, &ThemeEditor::fontApplied);
    editor.findChild<QAbstractButton*>(QStringLiteral("Button5"))->click();
    QCOMPARE(applied.count(), 1);
    const QFont font = applied.at(0).at(0).value<QFont>();
    QCOMPARE(font.family(), QStringLiteral("Liberation Mono"));
    QCOMPARE(font.pointSize(), 11);
    QVERIFY(font.bold() && !font.italic());
    // The signal's second argument is the font colour; with themeDefaults it must be white.
    QCOMPARE(applied.at(0).at(1).value<QColor>(), QColor(Qt::white));
}

// Each editable field is named by a label whose buddy it is.
void TestThemeEditor::everyFieldHasItsLabel() {
    ThemeEditor editor(QDir::tempPath());
    QSet<QWidget*> buddies;
    const QList<QLabel*> labels = editor.findChildren<QLabel*>();
    for (QLabel* label : labels) {
        if (label->buddy())
            buddies << label->buddy();
    }
    for (const char* name : {"SDW1", "SDW2", "BGBitMapEdit", "FGBitMapEdit"})
        QVERIFY2(buddies.contains(editor.findChild<QWidget*>(QString::fromLatin1(name))), name);
    // The background field also carries its own accessible name, apart from its label buddy.
    QCOMPARE(editor.findChild<QLineEdit*>(QStringLiteral("BGBitMapEdit"))->accessibleName(),
             QStringLiteral("Background picture file"));
}

void TestThemeEditor::tabReachesEveryControl() {
    ThemeEditor editor(QDir::tempPath());
    editor.show();
    // Waiting for the window to be active makes QApplication::focusWidget non-null before the
    // first Tab.
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    QSet<QString> reached;
    // Forty presses are more than the fifteen controls listed below, so the focus chain wraps
    // round at least once. The focus is recorded before each press, so the starting control counts
    // too.
    for (int i = 0; i < 40; ++i) {
        if (QWidget* focus = QApplication::focusWidget())
            reached << focus->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    for (const char* name :
         {"Button3", "Button4", "SDW1", "SDW2", "BGBitMapCheckBox", "BStretchCheckBox",
          "BGBitMapEdit", "SpeedButton1", "FGBitMapCheckBox", "FStretchCheckBox", "FGBitMapEdit",
          "SpeedButton2", "Button1", "Button2", "Button5"})
        QVERIFY2(reached.contains(QString::fromLatin1(name)), name);
}

QTEST_MAIN(TestThemeEditor)
#include "tst_themeeditor.moc"
