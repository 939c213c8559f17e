#include "face/GlyphLine.h"

#include <QtTest>

// A text laid out around its change must come out exactly as the same text laid out whole, in
// fonts with kerning pairs and with changes at either end and next to kerned neighbours.
namespace {

// The clock's default text for `count` seconds from `start`.
QStringList SecondsFrom(QTime start, int count) {
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts << start.addSecs(i).toString(QStringLiteral("hh:mm:ss")) + " 12-17-2026 Thursday";
    return texts;
}

} // namespace

class TestGlyphLine : public QObject {
    Q_OBJECT

private slots:
    void changesMatchWholeLayouts_data() {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("wholeLayouts");

        const QFont clock(QStringLiteral("Arial"), 12, QFont::Bold, true);
        QTest::newRow("seconds across a minute and an hour")
            << clock << QStringList{"09:59:58 12-17-2026 Thursday", "09:59:59 12-17-2026 Thursday",
                                    "10:00:00 12-17-2026 Thursday", "10:00:01 12-17-2026 Thursday",
                                    "10:00:02 12-17-2026 Thursday", "09:59:58 12-17-2026 Thursday"}
            << 1;
        const QFont kerned(QStringLiteral("DejaVu Sans"), 40);
        QTest::newRow("kerned neighbours")
            << kerned
            << QStringList{"AVAV.To 11:11", "AWAV.To 11:11", "AVAW.To 11:11", "AVAV.Ty 11:11",
                           "AVAV.To 11:17", "VVAV.To 11:11", "AVAV.To 11:1A", "LTAV.To 71:11"}
            << 1;
        QTest::newRow("Latin-1, letters")
            << QFont(QStringLiteral("Liberation Serif"), 30, QFont::Normal, true)
            << QStringList{"März 10:00 Sunday", "März 10:01 Sunday", "Mäßz 10:01 Monday",
                           "März 10:01 Friday", "Juni 10:01 Friday"}
            << 1;
        QTest::newRow("text outside Latin-1 is laid out whole")
            << kerned << QStringList{"12→34", "12→35", "13→35"} << 3;
        QTest::newRow("one character") << kerned << QStringList{"1", "2", "3", "A", "V"} << 1;
        QTest::newRow("a minute, second by second")
            << clock << SecondsFrom(QTime(9, 59, 50), 72) << 1;
        QTest::newRow("a minute, second by second, kerned font")
            << kerned << SecondsFrom(QTime(23, 59, 30), 72) << 1;
        QTest::newRow("a minute, second by second, serif italic")
            << QFont(QStringLiteral("Liberation Serif"), 30, QFont::Normal, true)
            << SecondsFrom(QTime(19, 9, 55), 72) << 1;
        QTest::newRow("digits next to kerned punctuation")
            << kerned << QStringList{"A 17.7,1/7 4.4 V", "A 17.7,1/7 4.7 V", "A 17.1,1/7 4.7 V",
                                     "A 17.1,7/7 4.7 V", "A 74.1,7/7 4.7 V", "A 74.1,7/7 4.7 V",
                                     "A 74.1,7/1 1.7 V"}
            << 1;
    }

    void changesMatchWholeLayouts() {
        QFETCH(QFont, font);
        QFETCH(QStringList, texts);
        QFETCH(int, wholeLayouts);
        GlyphLine changing;
        changing.setFont(font);
        std::vector<GlyphLine::Glyph> before;
        for (const QString& text : texts) {
            const std::vector<GlyphLine::Glyph> changed = changing.layOut(text);
            // Outside the range it reports, every glyph is the one laid out before.
            for (size_t i = 0; i < changed.size(); ++i)
                if (i < changing.firstChanged() || i > changing.lastChanged()) {
                    QVERIFY(i < before.size());
                    QVERIFY(changed[i].index == before[i].index &&
                            changed[i].font == before[i].font &&
                            changed[i].position == before[i].position);
                }
            before = changed;
            GlyphLine whole;
            whole.setFont(font);
            const std::vector<GlyphLine::Glyph>& expected = whole.layOut(text);
            QCOMPARE(changed.size(), expected.size());
            for (size_t i = 0; i < expected.size(); ++i) {
                const QString where = QStringLiteral("%1, glyph %2").arg(text).arg(i);
                QVERIFY2(changed[i].index == expected[i].index, qPrintable(where));
                QVERIFY2(changing.rawFont(changed[i].font) == whole.rawFont(expected[i].font),
                         qPrintable(where));
                QVERIFY2(changed[i].position == expected[i].position,
                         qPrintable(QStringLiteral("%1: %2,%3 instead of %4,%5")
                                        .arg(where)
                                        .arg(changed[i].position.x())
                                        .arg(changed[i].position.y())
                                        .arg(expected[i].position.x())
                                        .arg(expected[i].position.y())));
            }
        }
        QCOMPARE(changing.wholeLayouts(), wholeLayouts);
    }

    // A minute of the default text's seconds is put together from the pairs of the digits and
    // separators, laid out once. Pieces with a letter are laid out, ten at a time where a digit
    // starts the change: with a letter after the seconds a minute takes one layout for each ten
    // seconds, one for the tens and one for the minute.
    void aMinuteOfSeconds_data() {
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("pieceLayouts");
        QTest::newRow("default text") << QStringLiteral(" 12-17-2026 Thursday") << 0;
        QTest::newRow("a letter after the seconds") << QStringLiteral("h 12-17-2026") << 6 + 1 + 1;
    }
    void aMinuteOfSeconds() {
        QFETCH(QString, after);
        QFETCH(int, pieceLayouts);
        GlyphLine line;
        line.setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold, true));
        for (int i = 0; i < 61; ++i)
            line.layOut(QTime(10, 0, 0).addSecs(i).toString(QStringLiteral("hh:mm:ss")) + after);
        QCOMPARE(line.wholeLayouts(), 1);
        QVERIFY(line.pairsLaidOut());
        QCOMPARE(line.pieceLayouts(), pieceLayouts);
    }

    // Kerning really moves glyphs in these fonts, so the table above can tell.
    void kerningMovesTheFollowingGlyphs() {
        GlyphLine line;
        line.setFont(QFont(QStringLiteral("DejaVu Sans"), 40));
        const qreal kernedV = line.layOut(QStringLiteral("AV")).at(1).position.x();
        const qreal plainV = line.layOut(QStringLiteral("BV")).at(1).position.x();
        const qreal widthA = line.layOut(QStringLiteral("AB")).at(1).position.x();
        const qreal widthB = line.layOut(QStringLiteral("BB")).at(1).position.x();
        QVERIFY(kernedV - widthA != plainV - widthB);
    }
};

QTEST_MAIN(TestGlyphLine)
#include "tst_glyphline.moc"
