#include "sites/site_file.h"

#include "platform/text_file.h"

#include <QSet>

QString SiteFilePath(const QString& rootFolder, const QString& siteName, const QString& extension)
{
    return rootFolder + QLatin1Char('\\') + siteName + extension;
}

SitePage ParseSiteLine(const QString& line)
{
    return {line.left(kDescriptionWidth), line.mid(kDescriptionWidth)};
}

QString SiteLine(const SitePage& page)
{
    return page.Text.left(kDescriptionWidth).leftJustified(kDescriptionWidth, QLatin1Char(' ')) + page.Key;
}

QList<SitePage> ReadSitePages(platform::TextFileReader& reader)
{
    QList<SitePage> pages;
    QSet<QString> keys;
    QString line;
    while (reader.LineInput(line)) {
        SitePage page = ParseSiteLine(line);
        if (keys.contains(page.Key))
            continue;
        keys.insert(page.Key);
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
    while (reader.InputItem(name) && reader.InputItem(root))
        entries.append(name + QLatin1Char(',') + root);
    return entries;
}

SiteBoxes SplitRecentEntry(const QString& entry)
{
    const qsizetype comma = entry.indexOf(QLatin1Char(','));
    if (comma < 0)
        return {entry, QString()};
    return {entry.left(comma), entry.mid(comma + 1)};
}
