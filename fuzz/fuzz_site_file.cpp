// A site's page list and the known-sites list: any bytes read without a crash or a hang, and what
// is read writes back to the same pages.
#include "platform/text_codec.h"
#include "platform/text_file.h"
#include "sites/site_file.h"

#include <QSet>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void Check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "site file: %s\n", what);
        std::abort();
    }
}

QList<SitePage> Pages(const QString& text)
{
    platform::TextFileReader reader;
    reader.OpenText(text);
    return ReadSitePages(reader);
}

void CheckSitePages(const QString& text)
{
    const QList<SitePage> pages = Pages(text);
    QSet<QString> keys;
    for (const SitePage& page : pages) {
        Check(page.Text.size() <= kDescriptionWidth, "a description is longer than its column");
        Check(page.Key.isEmpty() || page.Text.size() == kDescriptionWidth,
              "a file name starts before column 31");
        if (!page.Key.isEmpty()) {
            Check(!keys.contains(SiteKeyIdentity(page.Key)), "a file name is listed twice");
            keys.insert(SiteKeyIdentity(page.Key));
        }
    }

    // Saved and read again, each page keeps its file name and its description, padded to the column.
    const QList<SitePage> again = Pages(SiteLines(pages).join(QStringLiteral("\r\n")));
    Check(again.size() == pages.size(), "a saved list read back with another number of pages");
    for (qsizetype i = 0; i < pages.size(); ++i) {
        Check(again[i].Key == pages[i].Key, "a file name changed on saving");
        Check(again[i].Text == pages[i].Text.leftJustified(kDescriptionWidth, QLatin1Char(' ')),
              "a description changed on saving");
    }
}

void CheckRecentSites(const QString& text)
{
    platform::TextFileReader reader;
    reader.OpenText(text);
    for (const QString& entry : ReadRecentSites(reader)) {
        const SiteBoxes boxes = SplitRecentEntry(entry);
        Check(!boxes.SiteName.contains(QLatin1Char(',')), "a site name box holds a comma");
        Check(boxes.SiteName + QLatin1Char(',') + boxes.RootFolder == entry,
              "a split lost part of the entry");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text =
        platform::DecodeBytes(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    CheckSitePages(text);
    CheckRecentSites(text);
    return 0;
}
