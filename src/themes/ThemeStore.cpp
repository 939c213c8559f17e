#include "themes/ThemeStore.h"

#include "platform/CheckedSave.h"
#include "settings/SettingsFields.h"
#include "settings/SettingsValues.h"
#include "themes/ThemeNameOrder.h"
#include "util/RegularFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStringDecoder>
#include <algorithm>
#include <string>

// Only the narrow, case-insensitive class is used; its code comes from the library.
#define SI_NO_CONVERSION
#include <SimpleIni.h>

namespace {

Q_LOGGING_CATEGORY(lcThemes, "horvel.themes", QtWarningMsg)

enum class Loaded { Missing, Ok, NotUsable };

// SimpleIni keeps a comment with the section or key below it, and drops the comments that have
// nothing below them; those are kept here and put back at the end on a rewrite.
struct ThemesFile {
    CSimpleIniA ini;
    QByteArray trailingComments;
};

// The keys in the order a theme is written.
const char* const Keys[] = {
    "Color",
    "FName",
    "FColor",
    "FSize",
    "FCharset",
    "FontStyle",
    "TimerStyle",
    "ShadowX",
    "ShadowY",
    "BGBitMapChecked",
    "FGBitMapChecked",
    "BGBitMapFileName",
    "FGBitMapFileName",
    "BStretch",
    "FStretch",
};

bool isComment(const QString& line) {
    return line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#'));
}

// What SimpleIni carries over on a rewrite: comments, section headers and key=value lines (blank
// lines are laid out anew).
// Any other line would be dropped silently, so such a file is not ours to rewrite.
bool keepsEveryLine(const QString& text) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || isComment(line))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.contains(QLatin1Char(']')))
            continue;
        if (line.indexOf(QLatin1Char('=')) > 0)
            continue;
        return false;
    }
    return true;
}

// The comment lines after the last section or key, with the blank lines between them. In a file
// without any, SimpleIni keeps the comment lines that open it as the file's comment.
QByteArray trailingComments(const QString& text) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    const auto blank = [&](qsizetype i) { return lines[i].trimmed().isEmpty(); };
    const auto comment = [&](qsizetype i) { return isComment(lines[i].trimmed()); };
    qsizetype first = lines.size();
    while (first > 0 && (blank(first - 1) || comment(first - 1)))
        --first;
    if (first == 0) {
        while (first < lines.size() && comment(first))
            ++first;
    }
    while (first < lines.size() && blank(first))
        ++first;
    QByteArray tail;
    for (qsizetype i = first; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        tail += line.toUtf8() + '\n';
    }
    while (tail.endsWith("\n\n"))
        tail.chop(1);
    return tail.trimmed().isEmpty() ? QByteArray() : "\n" + tail;
}

// Reads themes.ini. Only a regular file is opened, so a pipe or device in its place cannot block
// the program.
Loaded load(const QString& path, ThemesFile& themes) {
    CSimpleIniA& ini = themes.ini;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return Loaded::Missing;
    if (!IsRegularFile(path))
        return Loaded::NotUsable;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Loaded::NotUsable;
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError || data.contains('\0'))
        return Loaded::NotUsable;
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(data);
    if (decoder.hasError())
        return Loaded::NotUsable;
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // SimpleIni ends a line at a lone CR too; a key after one is no part of a comment.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (!keepsEveryLine(text))
        return Loaded::NotUsable;
    themes.trailingComments = trailingComments(text);
    ini.SetUnicode(true);
    if (ini.LoadData(data.constData(), size_t(data.size())) < 0)
        return Loaded::NotUsable;
    return Loaded::Ok;
}

// The section's name as the file spells it, matched without regard to case (SimpleIni's own
// matching folds ASCII letters only).
QByteArray findSection(const CSimpleIniA& ini, const QString& name) {
    CSimpleIniA::TNamesDepend sections;
    ini.GetAllSections(sections);
    for (const auto& entry : sections) {
        const QString section = QString::fromUtf8(entry.pItem);
        if (section.compare(name, Qt::CaseInsensitive) == 0)
            return section.toUtf8();
    }
    return name.toUtf8();
}

// Replaces the file in one step, so that a failed write leaves the old file whole.
ThemeStore::Result save(const QString& path, const ThemesFile& themes) {
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return ThemeStore::Result::FileNotUsable;
    std::string text;
    if (themes.ini.Save(text) < 0)
        return ThemeStore::Result::WriteFailed;
    text += themes.trailingComments.toStdString();
    if (const CheckedSave::Failure failure =
            CheckedSave::ReplaceFile(path, QByteArrayView(text.data(), qsizetype(text.size())))) {
        qCWarning(lcThemes) << "The themes were not saved to" << path << "-" << *failure;
        return ThemeStore::Result::WriteFailed;
    }
    return ThemeStore::Result::Done;
}

// A number within the range the settings give the value of the same name; anything else is the
// fallback.
int integerValue(const CSimpleIniA& ini, const QByteArray& section, const char* key, int fallback) {
    const char* text = ini.GetValue(section.constData(), key);
    if (!text)
        return fallback;
    const std::optional<int> value = SettingsValues::ParseInteger(QString::fromUtf8(text));
    const SettingField* field = FindOptionField(QString::fromLatin1(key));
    Q_ASSERT(field);
    return value && field && TakesInteger(*field, *value) ? *value : fallback;
}

bool booleanValue(const CSimpleIniA& ini, const QByteArray& section, const char* key,
                  bool fallback) {
    const char* text = ini.GetValue(section.constData(), key);
    return text ? SettingsValues::ParseBoolean(QString::fromUtf8(text)).value_or(fallback)
                : fallback;
}

QString textValue(const CSimpleIniA& ini, const QByteArray& section, const char* key,
                  const QString& fallback) {
    const char* text = ini.GetValue(section.constData(), key);
    return text ? QString::fromUtf8(text) : fallback;
}

} // namespace

ThemeStore::ThemeStore(const ProgramFolder& folder) : m_folder(folder) {}

QStringList ThemeStore::names() const {
    ThemesFile themes;
    if (load(m_folder.shippedFile(QString::fromLatin1(FileName)), themes) != Loaded::Ok)
        return {};
    const CSimpleIniA& ini = themes.ini;
    CSimpleIniA::TNamesDepend sections;
    ini.GetAllSections(sections);
    QStringList result;
    for (const auto& entry : sections) {
        if (*entry.pItem) // keys before the first section belong to no theme
            result << QString::fromUtf8(entry.pItem);
    }
    std::sort(result.begin(), result.end(), ThemeNameBefore);
    return result;
}

LookSettings ThemeStore::read(const QString& name) const {
    LookSettings look = LookSettings::themeDefaults();
    ThemesFile themes;
    if (name.isEmpty() ||
        load(m_folder.shippedFile(QString::fromLatin1(FileName)), themes) != Loaded::Ok)
        return look;
    const CSimpleIniA& ini = themes.ini;
    const QByteArray s = findSection(ini, name);
    look.Color = integerValue(ini, s, "Color", look.Color);
    look.FName = textValue(ini, s, "FName", look.FName);
    look.FColor = integerValue(ini, s, "FColor", look.FColor);
    look.FSize = integerValue(ini, s, "FSize", look.FSize);
    look.FCharset = integerValue(ini, s, "FCharset", look.FCharset);
    look.FontStyle = integerValue(ini, s, "FontStyle", look.FontStyle);
    look.TimerStyle = integerValue(ini, s, "TimerStyle", look.TimerStyle);
    look.ShadowX = integerValue(ini, s, "ShadowX", look.ShadowX);
    look.ShadowY = integerValue(ini, s, "ShadowY", look.ShadowY);
    look.BGBitMapChecked = booleanValue(ini, s, "BGBitMapChecked", look.BGBitMapChecked);
    look.FGBitMapChecked = booleanValue(ini, s, "FGBitMapChecked", look.FGBitMapChecked);
    look.BGBitMapFileName = textValue(ini, s, "BGBitMapFileName", look.BGBitMapFileName);
    look.FGBitMapFileName = textValue(ini, s, "FGBitMapFileName", look.FGBitMapFileName);
    look.BStretch = booleanValue(ini, s, "BStretch", look.BStretch);
    look.FStretch = booleanValue(ini, s, "FStretch", look.FStretch);
    return look;
}

ThemeStore::Result ThemeStore::write(const QString& name, const LookSettings& look) {
    if (!isValidName(name))
        return Result::InvalidName;
    ThemesFile themes;
    if (load(m_folder.shippedFile(QString::fromLatin1(FileName)), themes) == Loaded::NotUsable)
        return Result::FileNotUsable;
    CSimpleIniA& ini = themes.ini;
    ini.SetSpaces(false);
    const QByteArray s = findSection(ini, name);
    using SettingsValues::BooleanText;
    using SettingsValues::IntegerText;
    const QString values[] = {
        IntegerText(look.Color),
        look.FName,
        IntegerText(look.FColor),
        IntegerText(look.FSize),
        IntegerText(look.FCharset),
        IntegerText(look.FontStyle),
        IntegerText(look.TimerStyle),
        IntegerText(look.ShadowX),
        IntegerText(look.ShadowY),
        BooleanText(look.BGBitMapChecked),
        BooleanText(look.FGBitMapChecked),
        look.BGBitMapFileName,
        look.FGBitMapFileName,
        BooleanText(look.BStretch),
        BooleanText(look.FStretch),
    };
    static_assert(std::size(values) == std::size(Keys));
    for (size_t i = 0; i < std::size(Keys); ++i) {
        if (ini.SetValue(s.constData(), Keys[i], values[i].toUtf8().constData()) < 0)
            return Result::WriteFailed;
    }
    return save(m_folder.writableFile(QString::fromLatin1(FileName)), themes);
}

ThemeStore::Result ThemeStore::remove(const QString& name) {
    ThemesFile themes;
    switch (load(m_folder.shippedFile(QString::fromLatin1(FileName)), themes)) {
    case Loaded::Missing:
        return Result::Done;
    case Loaded::NotUsable:
        return Result::FileNotUsable;
    case Loaded::Ok:
        break;
    }
    CSimpleIniA& ini = themes.ini;
    ini.SetSpaces(false);
    const QByteArray s = findSection(ini, name);
    if (!ini.SectionExists(s.constData()))
        return Result::Done;
    ini.Delete(s.constData(), nullptr);
    return save(m_folder.writableFile(QString::fromLatin1(FileName)), themes);
}

bool ThemeStore::isValidName(const QString& name) {
    if (name.isEmpty() || name.front().isSpace() || name.back().isSpace())
        return false;
    return std::none_of(name.begin(), name.end(), [](QChar c) {
        return c == QLatin1Char('[') || c == QLatin1Char(']') ||
               c.category() == QChar::Other_Control;
    });
}

QString ThemeStore::describe(Result result) {
    switch (result) {
    case Result::Done:
        break;
    case Result::InvalidName:
        return QCoreApplication::translate(
            "ThemeStore", "A theme name must not be empty, begin or end with a blank, or contain "
                          "brackets or line breaks.");
    case Result::FileNotUsable:
        return QCoreApplication::translate(
            "ThemeStore", "The file themes.ini cannot be read as a list of themes, so it was left "
                          "as it is.");
    case Result::WriteFailed:
        return QCoreApplication::translate("ThemeStore",
                                           "The file themes.ini could not be written.");
    }
    return QString();
}
