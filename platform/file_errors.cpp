/*
 * Opening and reporting share one path: the file is resolved once, and a failed open becomes a
 * message box only if the policy allows it.
 */
#include "platform/file_errors.h"

#include "platform/paths.h"
#include "platform/prompts.h"
#include "platform/text_file.h"

#include <QFileInfo>

namespace platform {

void ReportFileError(const QString& action, const QString& path, const QString& reason)
{
    MsgBox(action + QLatin1Char(' ') + path + QStringLiteral("\r\n") + reason, MsgButtons::Ok,
           MsgIcon::Exclamation);
}

bool OpenDataFile(TextFileReader& reader, const QString& path, UnreadableFile policy)
{
    const QString resolved = ResolvePath(path);
    QString error;
    if (reader.OpenResolved(resolved, &error))
        return true;
    // A path that ResolvePath empties, such as "D:\x", does not exist here and stays silent too.
    if (policy == UnreadableFile::Report && QFileInfo::exists(resolved))
        ReportFileError(QStringLiteral("Could not open"), path, error);
    return false;
}

} // namespace platform
