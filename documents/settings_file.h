// The settings file "\corvane.ini": eight lines whose meaning is their position.
#pragma once

#include "documents/shared_state.h"

#include <QStringList>

namespace platform {
class TextFileReader;
}

inline const QString kSettingsFile = QStringLiteral("\\corvane.ini");
inline const QString kCompatLine = QStringLiteral("This line left in for compatability with Corvane16");

struct Settings
{
    QString HomePath;
    QString CompatLine;
    QString OwnerName;
    FontSetting EditorFont;

    bool operator==(const Settings&) const = default;
};

// Reads the values in file order; the first read that fails ends the reading and leaves that
// value and every later one as they were in settings.
void ReadSettings(platform::TextFileReader& file, Settings& settings);

// The eight lines the configuration dialog writes; line 2 is always the compatibility line.
QStringList SettingsLines(const Settings& settings);

// A typed text as the one line it is stored in: each line break (CR LF, LF or a lone CR) becomes
// a blank, then the spaces and tabs at both ends go.
QString SettingsLineFromText(const QString& text);

// Where "\corvane.ini" lies on disk: the path its messages name.
QString SettingsFilePath();

// Fills the shared state's settings fields from "\corvane.ini" as far as the file goes; a missing
// file changes nothing, one that is there but cannot be read is reported.
void ReadSettingsFile(SharedState& state);
// Writes the given values to "\corvane.ini", atomically and in the file's own encoding and line
// ends: a failed write leaves the old file as it was and gives the reason in error.
bool WriteSettingsFile(const Settings& settings, QString* error = nullptr);
