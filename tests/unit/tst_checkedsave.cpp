#include "FileSizeLimit.h"
#include "alarms/AlarmList.h"
#include "alarms/AlarmStore.h"
#include "platform/CheckedSave.h"
#include "platform/linux/XdgAutostart.h"
#include "settings/SettingsStore.h"
#include "themes/ThemeStore.h"
#include "timers/TimersFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

enum class SavedFile { Settings, Timers, Themes, Autostart };
Q_DECLARE_METATYPE(SavedFile)

// Every file the program writes, saved when the new content does not fit (a file-size limit
// stands in for a full disk): the old file stays byte for byte, no temporary file is left, and
// the failure is logged and reported. The test runner gives the process its own HOME and XDG
// folders, so the settings file and the autostart entry are in temporary folders too.
class TestCheckedSave : public QObject {
    Q_OBJECT

    using File = SavedFile;

    QTemporaryDir m_dir;

    QString timersPath() const { return m_dir.filePath(QStringLiteral("timers.ini")); }
    ProgramFolder programFolder() const {
        return ProgramFolder(m_dir.filePath(QStringLiteral("horvel")), m_dir.path(), m_dir.path(),
                             {});
    }

    static QByteArray contents(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
    }

    static QStringList folderListing(const QString& path) {
        return QDir(QFileInfo(path).absolutePath())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    static TimerList timers(int count) {
        TimerList list(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i)
            list[size_t(i)].Caption = QStringLiteral("Timer number %1").arg(i);
        return list;
    }

    static bool saveAlarms(int count) {
        std::vector<AlarmRec> records(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i)
            records[size_t(i)].setMessage(QStringLiteral("Alarm number %1").arg(i));
        AlarmList list;
        list.assign(records);
        const auto key = SettingsStore::OpenKey();
        AlarmStore::SaveAlarmList(*key, list);
        return key->status() == QSettings::NoError;
    }

    static QString autostartPath() { return XdgAutostart::entryPath(QStringLiteral("Horvel")); }

    // The file's path after a first, ordinary save of a small content.
    QString saveSmall(File file) {
        switch (file) {
        case File::Settings:
            return saveAlarms(10) ? SettingsStore::OpenKey()->fileName() : QString();
        case File::Timers:
            return TimersFile::SaveTimers(timersPath(), timers(5), QLocale::c()) ? timersPath()
                                                                                 : QString();
        case File::Themes:
            return ThemeStore(programFolder())
                               .write(QStringLiteral("Small"), LookSettings::themeDefaults()) ==
                           ThemeStore::Result::Done
                       ? programFolder().writableFile(ThemeStore::FileName)
                       : QString();
        case File::Autostart:
            XdgAutostart().write(QStringLiteral("Horvel"), QStringLiteral("/usr/bin/horvel"));
            return autostartPath();
        }
        return {};
    }

    // The save of a larger content; whether it reports success.
    bool saveLarge(File file) {
        switch (file) {
        case File::Settings:
            return saveAlarms(100);
        case File::Timers:
            return TimersFile::SaveTimers(timersPath(), timers(2000), QLocale::c());
        case File::Themes:
            return ThemeStore(programFolder())
                       .write(QStringLiteral("A second theme"), LookSettings::themeDefaults()) ==
                   ThemeStore::Result::Done;
        case File::Autostart:
            XdgAutostart().write(QStringLiteral("Horvel"), u'/' + QString(500, u'x'));
            return contents(autostartPath()).contains("xxxxx");
        }
        return false;
    }

private slots:
    void fullDiskKeepsTheOldFile_data() {
        QTest::addColumn<File>("file");
        QTest::addColumn<QString>("logged");
        QTest::addColumn<int>("attempts");
        // QSettings keeps what it could not save and tries again when the key goes.
        QTest::newRow("settings with 100 alarms")
            << File::Settings << "The settings were not saved" << 2;
        QTest::newRow("timers.ini") << File::Timers << "The timers were not saved" << 1;
        QTest::newRow("themes.ini") << File::Themes << "The themes were not saved" << 1;
        QTest::newRow("autostart entry") << File::Autostart << "The autostart entry" << 1;
    }
    void fullDiskKeepsTheOldFile() {
        QFETCH(File, file);
        QFETCH(QString, logged);
        QFETCH(int, attempts);
        const QString path = saveSmall(file);
        QVERIFY(!path.isEmpty());
        const QByteArray old = contents(path);
        const QStringList listing = folderListing(path);

        for (int i = 0; i < attempts; ++i)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u'^' + logged));
        bool saved = true;
        {
            // Room for the old size and the lock companion, not for the new content.
            const FileSizeLimit limit(rlim_t(old.size()) + 64);
            QVERIFY(limit.applied());
            saved = saveLarge(file);
        }
        QVERIFY(!saved);
        QCOMPARE(contents(path), old);
        QCOMPARE(folderListing(path), listing);
        // Without the limit the same save goes through.
        QVERIFY(saveLarge(file));
        QVERIFY(contents(path).size() > old.size() + 64);
    }

    void savedBytesAreTheGivenOnes() {
        const QString path = m_dir.filePath(QStringLiteral("plain"));
        const QByteArray bytes = QByteArray("first\0line\r\n", 12).repeated(5000);
        QCOMPARE(CheckedSave::ReplaceFile(path, bytes), std::nullopt);
        QCOMPARE(contents(path), bytes);
        QCOMPARE(CheckedSave::ReplaceFile(path, "shorter"), std::nullopt);
        QCOMPARE(contents(path), QByteArray("shorter"));
        QCOMPARE(CheckedSave::ReplaceFile(path, {}), std::nullopt);
        QCOMPARE(contents(path), QByteArray());
        QCOMPARE(folderListing(path).filter(QStringLiteral("plain")), QStringList{"plain"});
    }

    void missingFolderIsReported() {
        const QString path = m_dir.filePath(QStringLiteral("no such folder/file"));
        const CheckedSave::Failure failure = CheckedSave::ReplaceFile(path, "bytes");
        QVERIFY(failure);
        QVERIFY(!failure->isEmpty());
        QVERIFY(!QFileInfo::exists(path));
    }
};

QTEST_MAIN(TestCheckedSave)
#include "tst_checkedsave.moc"
