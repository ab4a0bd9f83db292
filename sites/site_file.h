// The site manager's files without a window: a site's page list (one page a line, the description
// in columns 1 to 30, the file name from column 31), the known-sites list and the page icon.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

namespace platform {
class TextFileReader;
}

// The width of the description column; the file name starts right after it.
inline constexpr qsizetype kDescriptionWidth = 30;

struct SitePage
{
    QString Text; // the description
    QString Key;  // the file name, relative to the root folder
};

// The path of a site's page list: the root folder, "\", the site name and the extension, as typed.
QString SiteFilePath(const QString& rootFolder, const QString& siteName, const QString& extension);

// A line of a site file: the first 30 characters (padding kept) and the rest of the line.
SitePage ParseSiteLine(const QString& line);
// A page's line without its line end. A longer description is cut to 30 characters, so that the
// file name always starts in column 31.
QString SiteLine(const SitePage& page);

// What makes two file names the same page: names match without regard to letter case, as paths do.
QString SiteKeyIdentity(const QString& key);

// Every line of the reader as a page, in file order. A line naming a file already listed, in any
// letter case, is skipped: the list is keyed by file name. Lines without a file name (headings,
// empty lines) are all kept.
QList<SitePage> ReadSitePages(platform::TextFileReader& reader);
QStringList SiteLines(const QList<SitePage>& pages);

// The known sites as "name,root" entries in file order; an incomplete last record is dropped.
QStringList ReadRecentSites(platform::TextFileReader& reader);

struct SiteBoxes
{
    QString SiteName;
    QString RootFolder;
};

// An entry split at its first comma; a name that held a comma gives its rest to the root folder.
SiteBoxes SplitRecentEntry(const QString& entry);

// Every image of a page icon file's bytes (an icon holds one for each size), in file order; none
// when the bytes hold no image Qt reads.
QList<QImage> ReadPageIconImages(const QByteArray& bytes);
