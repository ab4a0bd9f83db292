// Path resolution on any text: no crash and no hang, the base the path names, one part in the
// result for each part written, and each part either as written or an existing entry of the same
// name in another letter case.
#include "platform/paths.h"
#include "support/test_desktop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Aborting makes the fuzzer stop and keep the input; the message on stderr names the broken rule.
void Check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "paths: %s\n", what);
        std::abort();
    }
}

bool IsSeparator(QChar c)
{
    return c == '\\' || c == '/';
}

} // namespace

// Runs once, before the first input. The folder and the desktop are static because every later
// input resolves against them, and QTemporaryDir deletes its folder when destroyed.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // A drive root that is also the current folder, with folders and files to match.
    static QTemporaryDir root;
    QDir(root.path()).mkpath(QStringLiteral("Sites/MySite"));
    // Where file names are case-sensitive, these are two folders whose names differ only in case,
    // and only the first gets a file.
    QDir(root.path()).mkpath(QStringLiteral("dup"));
    QDir(root.path()).mkpath(QStringLiteral("DUP"));
    for (const char* name : {"DEFAULT.TEM", "Sites/MySite/X.SIT", "dup/In.htm"}) {
        QFile file(root.filePath(QString::fromLatin1(name)));
        // Opening for writing is enough to create the empty file; the destructor closes it.
        file.open(QIODevice::WriteOnly);
    }
    static testing_support::TestDesktop desktop(root.path());
    QDir::setCurrent(root.path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString resolved = platform::ResolvePath(path);

    QStringView rest = path;
    QString base;
    // The drive is taken off first, since what follows it decides the base: "C:\a" starts at the
    // drive root, "C:a" and a bare "C:" at the current folder.
    if (rest.size() >= 2 && rest.at(1) == ':' && rest.at(0).isLetter()) {
        if (rest.at(0).toUpper() != 'C') {
            Check(resolved.isEmpty(), "a path on another drive resolved");
            return 0;
        }
        rest = rest.mid(2);
        base = !rest.isEmpty() && IsSeparator(rest.front()) ? platform::DriveRoot() : QDir::currentPath();
    } else if (rest.startsWith('\\')) {
        base = platform::DriveRoot();
    } else if (rest.startsWith('/')) {
        // Without a drive, a leading slash means the system's root, whereas "C:/a" starts at the
        // drive root.
        base = QStringLiteral("/");
    } else {
        base = QDir::currentPath();
    }
    if (path.isEmpty()) {
        Check(resolved.isEmpty(), "the empty path resolved");
        return 0;
    }
    // Drops a trailing slash, so that the tail can be cut off by the base's length.
    base = QDir::cleanPath(base);
    Check(resolved.startsWith(base), "the result does not start at the path's base");

    // Both separators split and empty pieces are dropped, so "a\/b" counts as two parts. A ".."
    // counts as a part too and must still stand in the result.
    QList<QStringView> written;
    for (QStringView part : rest.tokenize(u'\\'))
        for (QStringView piece : part.tokenize(u'/'))
            if (!piece.isEmpty())
                written.append(piece);
    QStringView tail = QStringView(resolved).mid(base.size());
    // A base of "/" already includes the separator, any other base leaves it at the front of the
    // tail.
    if (tail.startsWith('/'))
        tail = tail.mid(1);
    // Splitting an empty tail would give one empty part instead of none. Empty parts are otherwise
    // kept, so a doubled slash in the result fails the count.
    const QList<QStringView> parts =
        tail.isEmpty() ? QList<QStringView>() : tail.split(u'/', Qt::KeepEmptyParts);
    Check(parts.size() == written.size(), "the result has another number of parts than the path");
    QString folder = base;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        Check(parts[i].compare(written[i], Qt::CaseInsensitive) == 0, "a part changed more than its case");
        const QString part = parts[i].toString();
        if (part != written[i])
            Check(QFileInfo::exists(folder + '/' + part), "a part took the case of no entry");
        // Grows with the spelling from the result, so the next part is looked up in the folder
        // really chosen.
        folder += '/' + part;
    }
    return 0;
}
