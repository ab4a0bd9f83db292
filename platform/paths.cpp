#include "platform/paths.h"

#include "platform/desktop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// A folder held open while a path is walked, so that each part is looked up in its folder alone
// and the walk costs the same for every part, however deep.
class FolderHandle final
{
public:
    explicit FolderHandle(const QString& path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC))
    {
    }
    ~FolderHandle() { Close(); }
    FolderHandle(const FolderHandle&) = delete;
    FolderHandle& operator=(const FolderHandle&) = delete;

    bool IsOpen() const { return m_fd >= 0; }

    bool Exists(const QByteArray& name) const
    {
        struct stat status = {};
        return ::fstatat(m_fd, name.constData(), &status, 0) == 0;
    }

    // The entry whose name matches name without regard to case (the first in name order when
    // several do); name itself when none does.
    QString MatchEntry(const QString& name) const
    {
        const int listing = ::openat(m_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        DIR* dir = listing >= 0 ? ::fdopendir(listing) : nullptr;
        if (!dir) {
            if (listing >= 0)
                ::close(listing);
            return name;
        }
        QString match;
        while (const dirent* entry = ::readdir(dir)) {
            const QString entryName = QFile::decodeName(entry->d_name);
            if (entryName == QLatin1String(".") || entryName == QLatin1String(".."))
                continue;
            if (entryName.compare(name, Qt::CaseInsensitive) == 0 && (match.isNull() || entryName < match))
                match = entryName;
        }
        ::closedir(dir);
        return match.isNull() ? name : match;
    }

    // Moves into the folder name; closed when it is no folder.
    void Enter(const QByteArray& name)
    {
        const int next = ::openat(m_fd, name.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        Close();
        m_fd = next;
    }

    void Close()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd = -1;
};

} // namespace

QString DriveRoot()
{
    return CurrentDesktop().DriveRoot();
}

QString ResolvePath(const QString& path)
{
    if (path.isEmpty())
        return QString();
    QStringView rest = path;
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
    QString resolved = QDir::cleanPath(base);
    FolderHandle folder(resolved);
    qsizetype start = 0;
    while (start < rest.size()) {
        qsizetype end = start;
        while (end < rest.size() && rest.at(end) != '\\' && rest.at(end) != '/')
            ++end;
        if (end > start) {
            QString name = rest.mid(start, end - start).toString();
            // Once a part names nothing, nothing below it exists either: the rest is kept as written.
            // A name holding a NUL names nothing.
            if (name.contains(QChar(0)))
                folder.Close();
            if (folder.IsOpen()) {
                const bool dots = name == QLatin1String(".") || name == QLatin1String("..");
                if (!dots && !folder.Exists(QFile::encodeName(name)))
                    name = folder.MatchEntry(name);
                if (name != QLatin1String("."))
                    folder.Enter(QFile::encodeName(name));
            }
            if (!resolved.endsWith('/'))
                resolved += '/';
            resolved += name;
        }
        start = end + 1;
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
