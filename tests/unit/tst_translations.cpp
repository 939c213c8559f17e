/*
 * Installs the program's translations and Qt's for a given locale on the core application, then
 * checks the texts QCoreApplication::translate returns, one from the program's own context and one
 * from Qt's. After each test, cleanup removes and deletes every translator left on the
 * application, so that the next row starts from the untranslated source texts.
 */
#include "app/Translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <QtTest>

// Which translations the program loads for a user's language: its own from the translations
// folder of the build folder, Qt's own from the system's.
class TestTranslations : public QObject {
    Q_OBJECT

    static QString programFolder() { return qEnvironmentVariable("HORVEL_BUILD_DIR"); }

private slots:
    void cleanup() {
        // findChildren finds only the translators whose parent is the application object.
        const QList<QTranslator*> installed =
            QCoreApplication::instance()->findChildren<QTranslator*>();
        for (QTranslator* translator : installed) {
            QCoreApplication::removeTranslator(translator);
            // removeTranslator runs first, so the application never holds a pointer to a deleted
            // translator.
            delete translator;
        }
    }

    void followsTheLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("exit");
        QTest::addColumn<QString>("cancel");

        QTest::newRow("German") << "de_DE"
                                << "&Beenden"
                                << "Abbrechen";
        // de_AT has no translation of its own and must still pick up the German texts.
        QTest::newRow("German of Austria") << "de_AT"
                                           << "&Beenden"
                                           << "Abbrechen";
        QTest::newRow("English") << "en_US"
                                 << "E&xit"
                                 << "Cancel";
        // Under C, as under en_US, the source texts come back unchanged.
        QTest::newRow("C") << "C"
                           << "E&xit"
                           << "Cancel";
    }

    void followsTheLanguage() {
        QFETCH(QString, locale);
        QFETCH(QString, exit);
        QFETCH(QString, cancel);

        // programFolder() reads the build folder from an environment variable and is empty when
        // that variable is unset.
        InstallTranslations(*QCoreApplication::instance(), programFolder(), QLocale(locale));
        QCOMPARE(QCoreApplication::translate("CommandTable", "E&xit"), exit);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
    }

    // A language without a translation of its own keeps the English texts.
    void otherLanguagesStayEnglish() {
        InstallTranslations(*QCoreApplication::instance(), programFolder(),
                            QLocale(QStringLiteral("fr_FR")));
        QCOMPARE(QCoreApplication::translate("CommandTable", "E&xit"), QStringLiteral("E&xit"));
        // A second context is checked to show that no translation of the program's texts is active
        // at all.
        QCOMPARE(QCoreApplication::translate("TrayIcon", "Horvel (Double-click to call Options)"),
                 QStringLiteral("Horvel (Double-click to call Options)"));
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
