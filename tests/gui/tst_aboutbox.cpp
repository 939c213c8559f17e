/*
 * Qt Test suite for the About box. Each test builds its own RecordingShell and AboutBox, so links
 * opened through the shell are recorded in shell.opened instead of reaching a desktop. The first
 * tests look up labels by object name and check their texts, their top-to-bottom order, their
 * tooltips and what screen readers read from them. Later tests open the links by keyboard and
 * mouse and close the box by key or click. The last test checks which addresses OpenLink passes to
 * the shell.
 */
#include "HorvelVersion.h"
#include "WhenModal.h"
#include "info/AboutBox.h"
#include "info/LinkOpener.h"
#include "platform/null/RecordingShell.h"

#include <QAccessible>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QtTest>

// The About box: what it says, its two links, and its keys.
class TestAboutBox : public QObject {
    Q_OBJECT

    static QLabel* label(const AboutBox& about, const char* name) {
        // The tests find each part of the box only by its object name, so renaming an object in
        // AboutBox breaks them.
        return about.findChild<QLabel*>(name);
    }

private slots:
    void texts() {
        RecordingShell shell;
        const AboutBox about("horvel@example.org", "https://horvel.example.org/", shell);
        QCOMPARE(about.windowTitle(), QString("About"));
        QCOMPARE(label(about, "ProductName")->text(), QString("Horvel"));
        const QString version = label(about, "Version")->text();
        QCOMPARE(version, QString("Version: ") + HORVEL_VERSION_FULL);
        QVERIFY2(
            QRegularExpression("^Version: \\d+\\.\\d+\\.\\d+\\.\\d+$").match(version).hasMatch(),
            qPrintable(version));
        QCOMPARE(label(about, "MailLeadIn")->text(),
                 QString("For comments and bug reports, please write to:"));
        QCOMPARE(label(about, "SiteLeadIn")->text(), QString("Download the latest version here:"));
        QVERIFY(label(about, "Copyright")->text().contains("GNU GPL, version 3 or later"));
        QCOMPARE(label(about, "ProgramIcon")->pixmap().size(), QSize(96, 220));
        QVERIFY(label(about, "MailLink")->text().contains(">horvel@example.org</a>"));
        QVERIFY(label(about, "SiteLink")->text().contains(">https://horvel.example.org/</a>"));
        // Every label, including the icon, must give screen readers a non-empty name; a failure
        // prints that label's object name.
        for (QLabel* each : about.findChildren<QLabel*>()) {
            QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(each);
            QVERIFY(reader);
            QVERIFY2(!reader->text(QAccessible::Name).isEmpty(), qPrintable(each->objectName()));
        }
    }

    // Each lead-in stands above its address; the legal notice comes last.
    void order() {
        RecordingShell shell;
        AboutBox about("horvel@example.org", "https://horvel.example.org/", shell);
        // activate() lays out the children without showing the box, so geometry() holds real
        // positions before the tops are compared.
        about.layout()->activate();
        // Starting at -1 lets the first top, 0 or more, pass; each later top must be strictly
        // greater, so two labels on one row fail.
        int above = -1;
        for (const char* name :
             {"Version", "MailLeadIn", "MailLink", "SiteLeadIn", "SiteLink", "Copyright"}) {
            const int top = label(about, name)->geometry().top();
            QVERIFY2(top > above, name);
            above = top;
        }
    }

    void hints_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("hint");
        QTest::newRow("version") << "Version"
                                 << "Horvel version";
        QTest::newRow("mail") << "MailLink"
                              << "Click to mail to...";
        QTest::newRow("site") << "SiteLink"
                              << "Click to open web-site...";
    }
    void hints() {
        QFETCH(QString, name);
        QFETCH(QString, hint);
        RecordingShell shell;
        const AboutBox about("horvel@example.org", "https://horvel.example.org/", shell);
        QLabel* shown = about.findChild<QLabel*>(name);
        QVERIFY(shown);
        QCOMPARE(shown->toolTip(), hint);
    }

    // Screen readers read what the box says, not a name put over it; the picture has a name.
    void textsReadAsThemselves_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("product") << "ProductName";
        QTest::newRow("version") << "Version";
        QTest::newRow("legal notice") << "Copyright";
        QTest::newRow("mail lead-in") << "MailLeadIn";
        QTest::newRow("site lead-in") << "SiteLeadIn";
    }
    void textsReadAsThemselves() {
        QFETCH(QString, name);
        RecordingShell shell;
        const AboutBox about("horvel@example.org", "https://horvel.example.org/", shell);
        QLabel* text = about.findChild<QLabel*>(name);
        QVERIFY(text);
        // An accessible name set on a label would replace its text for screen readers; left empty,
        // the interface reports the label's own text.
        QVERIFY(text->accessibleName().isEmpty());
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(text);
        QVERIFY(reader);
        QCOMPARE(reader->text(QAccessible::Name), text->text());
    }

    // From the keyboard: Tab reaches each link, Return or Space opens it through the desktop.
    void linksOpenFromTheKeyboard() {
        RecordingShell shell;
        AboutBox about("horvel@example.org", "https://horvel.example.org/", shell);
        about.show();
        // Key clicks move focus only in an active window, so the test waits for activation first.
        QVERIFY(QTest::qWaitForWindowActive(&about));
        QLabel* mail = label(about, "MailLink");
        QLabel* site = label(about, "SiteLink");
        // Focus may arrive late after activation, so up to 20 seconds are allowed.
        QTRY_VERIFY_WITH_TIMEOUT(about.focusWidget() != nullptr, 20000);
        // At most five Tabs are tried, so a focus chain that never reaches the mail link fails at
        // the comparison instead of looping.
        for (int tabs = 0; tabs < 5 && about.focusWidget() != mail; ++tabs)
            QTest::keyClick(about.focusWidget(), Qt::Key_Tab);
        QCOMPARE(about.focusWidget(), mail);
        QTest::keyClick(mail, Qt::Key_Return);
        QTest::keyClick(mail, Qt::Key_Tab);
        QCOMPARE(about.focusWidget(), site);
        QTest::keyClick(site, Qt::Key_Space);
        // Return on the mail link and Space on the site link each open one address, in that order,
        // with the mail address given as a mailto URL.
        QCOMPARE(shell.opened, (QList<QUrl>{QUrl("mailto:horvel@example.org"),
                                            QUrl("https://horvel.example.org/")}));
        // A click opens it too.
        const QPoint onText = site->contentsRect().topLeft() + QPoint(10, site->height() / 2);
        QTest::mouseClick(site, Qt::LeftButton, {}, onText);
        // The click adds a third opening to the two from the keyboard.
        QCOMPARE(shell.opened.size(), 3);
    }

    void closes_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");
        QTest::newRow("Esc") << int(Qt::Key_Escape) << int(QDialog::Rejected);
        QTest::newRow("Return on OK") << int(Qt::Key_Return) << int(QDialog::Accepted);
        // A key of 0 in a row stands for a mouse click on OK instead of a key press.
        QTest::newRow("click on OK") << 0 << int(QDialog::Accepted);
    }
    void closes() {
        QFETCH(int, key);
        QFETCH(int, result);
        RecordingShell shell;
        AboutBox about("horvel@example.org", "https://horvel.example.org/", shell);
        // exec() below blocks until the box closes, so WhenModal runs the lambda once the box is
        // shown modally.
        WhenModal<AboutBox>(this, [key](AboutBox& shown) {
            auto* ok = shown.findChild<QPushButton*>();
            QVERIFY(ok);
            if (key == 0)
                QTest::mouseClick(ok, Qt::LeftButton);
            else
                QTest::keyClick(&shown, Qt::Key(key));
        });
        QCOMPARE(about.exec(), result);
        // Closing the box, by any of the three rows, must open no link.
        QVERIFY(shell.opened.isEmpty());
    }

    // Only web pages and a plain new mail reach the desktop, whatever the settings hold.
    void onlyWebAndMailOpen_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opened");
        QTest::newRow("http") << "http://example.org/" << true;
        QTest::newRow("https") << "https://example.org/a?b=c" << true;
        QTest::newRow("mailto") << "mailto:me@example.org" << true;
        // The attach parameter makes this mailto address fail, so only a plain new mail passes.
        QTest::newRow("mailto with an attachment")
            << "mailto:me@example.org?attach=/etc/passwd" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("ftp") << "ftp://example.org/" << false;
        QTest::newRow("no scheme") << "example.org" << false;
        QTest::newRow("empty") << "" << false;
    }
    void onlyWebAndMailOpen() {
        QFETCH(QString, address);
        QFETCH(bool, opened);
        RecordingShell shell;
        // StrictMode makes QUrl reject malformed input instead of repairing it, so each row's text
        // reaches OpenLink as written.
        QCOMPARE(OpenLink(shell, QUrl(address, QUrl::StrictMode)), opened);
        // OpenLink's answer and the shell's record must agree: one opening for an accepted
        // address, none otherwise.
        QCOMPARE(shell.opened.size(), opened ? 1 : 0);
    }
};

// QTEST_MAIN creates the application and runs each private slot, each _data slot supplying the
// rows for its test.
QTEST_MAIN(TestAboutBox)
#include "tst_aboutbox.moc"
