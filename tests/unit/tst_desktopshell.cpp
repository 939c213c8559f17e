/*
 * Checks three DesktopShell functions: home-folder expansion, lookup of bare program names on
 * PATH, and the test whether a path is a program. A temporary folder is put at the front of PATH.
 * It holds an executable script, a file without the execute bit, and a subfolder.
 */
#include "platform/linux/DesktopShell.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The Linux rules for naming programs and files. Starting and opening are tried through the
// command launcher's tests.
class TestDesktopShell : public QObject {
    Q_OBJECT

    QTemporaryDir m_bin; // put on PATH
    QString m_tool = QStringLiteral("horvel-test-tool");
    QString m_notes = QStringLiteral("horvel-test-notes");

    // The extra permissions are added to the file's current ones; with none given the file stays
    // non-executable.
    static void writeFile(const QString& path, QFile::Permissions extra = {}) {
        QFile f(path);
        QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
        f.write("#!/bin/sh\nexit 0\n");
        f.close();
        QVERIFY(QFile::setPermissions(path, QFile::permissions(path) | extra));
    }

private slots:
    void initTestCase() {
        QVERIFY(m_bin.isValid());
        writeFile(m_bin.filePath(m_tool), QFile::ExeOwner | QFile::ExeGroup);
        writeFile(m_bin.filePath(m_notes));
        QVERIFY(QDir(m_bin.path()).mkdir(QStringLiteral("folder")));
        // The test folder goes first on PATH, so its tool is found before any other program of
        // that name; PATH stays changed for the rest of the run.
        qputenv("PATH", (m_bin.path() + u':' + qEnvironmentVariable("PATH")).toLocal8Bit());
    }

    // Only "~" alone or a leading "~/" expands; another user's form, a tilde inside and an empty
    // path stay as they are.
    void expandHome_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expanded");
        const QString home = QDir::homePath();
        QTest::newRow("home alone") << "~" << home;
        QTest::newRow("in the home folder") << "~/a b/c" << home + "/a b/c";
        QTest::newRow("another user's home") << "~user/x"
                                             << "~user/x";
        QTest::newRow("tilde inside") << "a/~/b"
                                      << "a/~/b";
        QTest::newRow("absolute") << "/tmp/x"
                                  << "/tmp/x";
        QTest::newRow("empty") << ""
                               << "";
    }
    void expandHome() {
        QFETCH(QString, path);
        QFETCH(QString, expanded);
        QCOMPARE(DesktopShell().expandHome(path), expanded);
    }

    // Lookup works on bare names only: a name with a slash, relative or absolute, gives an empty
    // result, and so do non-executable files, folders, missing and empty names.
    void findProgram_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("program");
        QTest::newRow("bare name on PATH") << m_tool << m_bin.filePath(m_tool);
        QTest::newRow("relative path") << "./" + m_tool << "";
        QTest::newRow("absolute path") << m_bin.filePath(m_tool) << "";
        QTest::newRow("not executable") << m_notes << "";
        QTest::newRow("folder") << "folder"
                                << "";
        QTest::newRow("missing") << "horvel-no-such-program"
                                 << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void findProgram() {
        QFETCH(QString, name);
        QFETCH(QString, program);
        QCOMPARE(DesktopShell().findProgram(name), program);
    }

    // Only an existing executable file counts; a folder is refused even though folders carry
    // execute bits.
    void isProgram_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("isProgram");
        QTest::newRow("executable file") << m_bin.filePath(m_tool) << true;
        QTest::newRow("document") << m_bin.filePath(m_notes) << false;
        QTest::newRow("folder") << m_bin.filePath(QStringLiteral("folder")) << false;
        QTest::newRow("missing") << m_bin.filePath(QStringLiteral("gone")) << false;
    }
    void isProgram() {
        QFETCH(QString, path);
        QFETCH(bool, isProgram);
        QCOMPARE(DesktopShell().isProgram(path), isProgram);
    }
};

QTEST_GUILESS_MAIN(TestDesktopShell)
#include "tst_desktopshell.moc"
