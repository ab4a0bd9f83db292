/*
 * Turns site files and the recent list into records and back, and pulls the images out of icon
 * bytes. A site line is a fixed-width Text column with the Key after it, so parsing and writing
 * must cut at the same width. The reading functions start where the given reader stands and go on
 * until it has no more to give.
 */
#include "sites/site_file.h"

#include "platform/text_file.h"

#include <QBuffer>
#include <QImageReader>
#include <QSet>

QString SiteFilePath(const QString& rootFolder, const QString& siteName, const QString& extension)
{
    return rootFolder + QLatin1Char('\\') + siteName + extension;
}

SitePage ParseSiteLine(const QString& line)
{
    // A line no longer than the column gives an empty Key. Text keeps its padding blanks.
    return {line.left(kDescriptionWidth), line.mid(kDescriptionWidth)};
}

QString SiteLine(const SitePage& page)
{
    // Text is cut before it is padded, so Key starts at the same column however long Text is.
    return page.Text.left(kDescriptionWidth).leftJustified(kDescriptionWidth, QLatin1Char(' ')) + page.Key;
}

QString SiteKeyIdentity(const QString& key)
{
    return key.toCaseFolded();
}

QList<SitePage> ReadSitePages(platform::TextFileReader& reader)
{
    QList<SitePage> pages;
    QSet<QString> keys;
    QString line;
    while (reader.LineInput(line)) {
        SitePage page = ParseSiteLine(line);
        if (!page.Key.isEmpty()) {
            const QString identity = SiteKeyIdentity(page.Key);
            // The first page with a key wins, and keys differing only in case count as the same.
            // Pages without a key are all kept.
            if (keys.contains(identity))
                continue;
            keys.insert(identity);
        }
        pages.append(std::move(page));
    }
    return pages;
}

QStringList SiteLines(const QList<SitePage>& pages)
{
    QStringList lines;
    lines.reserve(pages.size());
    for (const SitePage& page : pages)
        lines.append(SiteLine(page));
    return lines;
}

QStringList ReadRecentSites(platform::TextFileReader& reader)
{
    QStringList entries;
    QString name;
    QString root;
    // The name must be read before the root; a last name with no root after it is dropped.
    while (reader.InputItem(name) && reader.InputItem(root))
        entries.append(name + QLatin1Char(',') + root);
    return entries;
}

SiteBoxes SplitRecentEntry(const QString& entry)
{
    // Only the first comma splits, so the root may hold commas: "a,b,c" gives "a" and "b,c".
    const qsizetype comma = entry.indexOf(QLatin1Char(','));
    if (comma < 0)
        return {entry, QString()};
    return {entry.left(comma), entry.mid(comma + 1)};
}

QList<QImage> ReadPageIconImages(const QByteArray& bytes)
{
    // More sizes than any icon holds; a reader that keeps offering images stops there.
    constexpr int kMostImages = 256;
    QList<QImage> images;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    for (int i = 0; i < kMostImages; ++i) {
        const QImage image = reader.read();
        // An image that cannot be read is passed over without ending the loop, so later ones are
        // still collected.
        if (!image.isNull())
            images.append(image);
        if (!reader.jumpToNextImage())
            break;
    }
    return images;
}
