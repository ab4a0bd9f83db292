#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>

namespace platform {
namespace {

QString& DriveRootSetting()
{
    static QString root;
    return root;
}

// The entry of folder whose name matches name without regard to case; name itself when none does.
QString MatchEntry(const QString& folder, const QString& name)
{
    if (name == QLatin1String(".") || name == QLatin1String("..") || QFileInfo::exists(folder + '/' + name))
        return name;
    const QDir dir(folder);
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return name;
}

} // namespace

QString DriveRoot()
{
    const QString& root = DriveRootSetting();
    return root.isEmpty() ? QDir::homePath() : root;
}

void SetDriveRoot(const QString& folder)
{
    DriveRootSetting() = folder;
}

QString ResolvePath(const QString& path)
{
    if (path.isEmpty())
        return QString();
    QString rest = path;
    QString base;
    if (rest.size() >= 2 && rest.at(1) == ':' && rest.at(0).isLetter()) {
        if (rest.at(0).toUpper() != 'C')
            return QString();
        rest = rest.mid(2);
        const bool fromRoot = rest.startsWith('\\') || rest.startsWith('/');
        base = fromRoot ? DriveRoot() : QDir::currentPath();
    } else if (rest.startsWith('\\')) {
        base = DriveRoot();
    } else if (rest.startsWith('/')) {
        base = QStringLiteral("/");
    } else {
        base = QDir::currentPath();
    }
    rest.replace('\\', '/');
    QString resolved = QDir::cleanPath(base);
    const QStringList parts = rest.split('/', Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        const QString name = MatchEntry(resolved, part);
        resolved = resolved == QLatin1String("/") ? resolved + name : resolved + '/' + name;
    }
    return resolved;
}

bool SetCurrentFolder(const QString& path)
{
    const QString resolved = ResolvePath(path);
    if (resolved.isEmpty() || !QFileInfo(resolved).isDir())
        return false;
    return QDir::setCurrent(resolved);
}

} // namespace platform
