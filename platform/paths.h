// Paths: the Windows paths that the editor builds ("\corvane.ini", "C:\SITE\INDEX.HTM", the home
// path followed by "\DEFAULT.TEM") resolved on the Linux file system.
#pragma once

#include <QString>

namespace platform {

// The root folder of the current drive: the desktop's (the user's home folder on the real one).
QString DriveRoot();

// "C:" (any case) names the drive, other letters name no drive (an empty result, which opens nothing).
// A leading "\" starts at the drive root, a leading "/" at the file system's root; "\" and "/" both
// separate. A component that does not exist as written matches an existing entry without regard
// to letter case, so reading "\default.tem" finds "DEFAULT.TEM" and writing "x.sit" replaces "X.SIT".
// Each part is looked up in its own folder alone, so the cost grows with the number of parts and
// no more; below a part that names nothing, the rest is kept as written.
QString ResolvePath(const QString& path);

// Makes the folder the process's current folder; false (and no change) when it is no folder.
bool SetCurrentFolder(const QString& path);

} // namespace platform
