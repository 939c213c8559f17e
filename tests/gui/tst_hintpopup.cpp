#include "TForm15.h"

#include <QFrame>
#include <QLabel>
#include <QtTest>

class TestHintPopup : public QObject {
    Q_OBJECT

private slots:
    void opensUnderTheClockWithItsPanels() {
        TForm15 popup;
        const QRect clock(300, 40, 200, 25);
        popup.ShowUnder(clock, "Shift+Ctrl+F12\r(none)\r", "(none)\r", false);
        QCOMPARE(popup.pos(), QPoint(300, 40 + 25 + 10));
        QVERIFY(popup.isVisible());
        QVERIFY(popup.Panel1->isVisible());
        QVERIFY(!popup.Panel2->isVisible());
        QCOMPARE(popup.height(), 85);
        QVERIFY(!popup.Timer1->isActive()); // no quick-reminder panel unless asked
        QVERIFY(popup.Timer3->isActive());
        const QList<QLabel*> labels = popup.Panel1->findChildren<QLabel*>();
        QVERIFY(std::any_of(labels.begin(), labels.end(),
                            [](QLabel* l) { return l->text() == "Shift+Ctrl+F12\n(none)\n"; }));
    }

    void quickPanelComesAndGoes() {
        TForm15 popup;
        QSignalSpy expired(&popup, &TForm15::expired);
        popup.ShowUnder(QRect(0, 0, 100, 20), "", "", true);
        QVERIFY(popup.Timer1->isActive());
        popup.Timer1->setInterval(0);
        popup.Timer1->start();
        QTRY_VERIFY(popup.Panel2->isVisible());
        QCOMPARE(popup.height(), 85 + 102);
        QVERIFY(popup.Timer2->isActive());
        popup.Timer3->setInterval(0);
        popup.Timer3->start();
        QTRY_COMPARE(expired.count(), 1);
        QVERIFY(!popup.isVisible());
        QVERIFY(!popup.Timer1->isActive() && !popup.Timer2->isActive());
    }
};

QTEST_MAIN(TestHintPopup)
#include "tst_hintpopup.moc"
