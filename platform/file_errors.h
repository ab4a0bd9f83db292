// File errors: the one message of a file that could not be read or written, and the one way a
// window opens a data file, saying in its call whether a file it cannot read is reported.
#pragma once

#include <QString>

namespace platform {

class TextFileReader;

// The message of a file that could not be read or written: what failed, the path as the user
// knows it, CR LF, the reason.
void ReportFileError(const QString& action, const QString& path, const QString& reason);

// What a window does when a data file is there but cannot be read. A missing file is never a
// fault (a first run, a new site, no known sites) and is never reported.
enum class UnreadableFile
{
    Report,
    StaySilent,
};

// Opens the data file at path (resolved once) for reading; false when it is missing or cannot be
// read, which the policy reports as "Could not open PATH" or keeps silent.
bool OpenDataFile(TextFileReader& reader, const QString& path, UnreadableFile policy);

} // namespace platform
