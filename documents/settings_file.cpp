#include "documents/settings_file.h"

#include "platform/file_errors.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "platform/values.h"

void ReadSettings(platform::TextFileReader& file, Settings& settings)
{
    QString homePath, compatLine, ownerName, fontName;
    if (!file.LineInput(homePath))
        return;
    settings.HomePath = homePath;
    if (!file.LineInput(compatLine))
        return;
    settings.CompatLine = compatLine;
    if (!file.LineInput(ownerName))
        return;
    settings.OwnerName = ownerName;
    if (!file.LineInput(fontName))
        return;
    settings.EditorFont.FontName = fontName;
    qint16* const numbers[] = {&settings.EditorFont.FontSize, &settings.EditorFont.FontBold,
                               &settings.EditorFont.FontItalic, &settings.EditorFont.FontUnderline};
    for (qint16* number : numbers) {
        // Each number is on its own line: a line holding more than the number is still one line.
        QString line;
        qint16 value = 0;
        if (!file.LineInput(line)) {
            return;
        }
        platform::TextFileReader item;
        item.OpenText(line);
        if (!item.InputInteger(value))
            return;
        *number = value;
    }
}

QStringList SettingsLines(const Settings& settings)
{
    const FontSetting& font = settings.EditorFont;
    return {settings.HomePath,
            kCompatLine,
            settings.OwnerName,
            font.FontName,
            platform::SettingsNumber(font.FontSize),
            platform::SettingsNumber(font.FontBold),
            platform::SettingsNumber(font.FontItalic),
            platform::SettingsNumber(font.FontUnderline)};
}

void ReadSettingsFile(SharedState& state)
{
    // A missing file is a first run; one that is there and cannot be read (a pipe, a device, no
    // permission) is said, as a page that cannot be opened is, naming the file where it lies.
    platform::TextFileReader file;
    if (!platform::OpenDataFile(file, SettingsFilePath(), platform::UnreadableFile::Report))
        return;
    Settings settings{state.HomePath, state.CompatLine, state.OwnerName, state.EditorFont};
    ReadSettings(file, settings);
    state.HomePath = settings.HomePath;
    state.CompatLine = settings.CompatLine;
    state.OwnerName = settings.OwnerName;
    state.EditorFont = settings.EditorFont;
}

QString SettingsLineFromText(const QString& text)
{
    QString line = text;
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    qsizetype start = 0;
    qsizetype end = line.size();
    while (start < end && blank(line.at(start)))
        ++start;
    while (end > start && blank(line.at(end - 1)))
        --end;
    return line.mid(start, end - start);
}

QString SettingsFilePath()
{
    return platform::ResolvePath(kSettingsFile);
}

bool WriteSettingsFile(const Settings& settings, QString* error)
{
    // The file is written back in the encoding and line ends it has, as every data file is.
    const QString path = SettingsFilePath();
    platform::TextFileReader old;
    if (old.OpenResolved(path))
        return platform::WriteLines(path, SettingsLines(settings), old.FileEncoding(), old.FileLineEnd(),
                                    error);
    return platform::WriteLines(path, SettingsLines(settings), error);
}
