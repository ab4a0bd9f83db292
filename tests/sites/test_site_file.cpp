/*
 * Checks the two text formats behind the site manager. A site file line holds a description in its
 * first 30 columns and a file name after them: ParseSiteLine and SiteLine convert single lines,
 * and ReadSitePages reads a whole file through them or their rule. The recent sites come as pairs
 * of items that ReadRecentSites joins with a comma and SplitRecentEntry takes apart again.
 */
#include "sites/site_file.h"

#include "platform/text_file.h"

#include <gtest/gtest.h>

namespace {

QList<SitePage> Pages(const QString& text)
{
    platform::TextFileReader reader;
    reader.OpenText(text);
    return ReadSitePages(reader);
}

QStringList Recent(const QString& text)
{
    platform::TextFileReader reader;
    reader.OpenText(text);
    return ReadRecentSites(reader);
}

const QString kBlanks30 = QString(30, QLatin1Char(' '));

} // namespace

TEST(SiteFile, LinesSplitAtColumn31)
{
    // Guards the tables below, whose rows rest on this text filling the description columns
    // exactly.
    ASSERT_EQ(QStringLiteral("Exactly thirty characters long").size(), 30);
    const struct
    {
        QString line;
        QString text;
        // Padding stays part of the text, so a line that is read and written again does not
        // change. A line of 30 characters or fewer has an empty key, and blanks around a file name
        // are kept.
        QString key;
    } cases[] = {
        {"Exactly thirty characters longindex.htm", "Exactly thirty characters long", "index.htm"},
        {"Home page                     index.htm", "Home page                     ", "index.htm"},
        {"Short", "Short", ""},
        {"Exactly thirty characters long", "Exactly thirty characters long", ""},
        {"", "", ""},
        {kBlanks30 + " lead.htm ", kBlanks30, " lead.htm "},
    };
    for (const auto& c : cases) {
        const SitePage page = ParseSiteLine(c.line);
        EXPECT_EQ(page.Text, c.text) << c.line.toStdString();
        EXPECT_EQ(page.Key, c.key) << c.line.toStdString();
    }
}

TEST(SiteFile, FileNameAlwaysWrittenFromColumn31)
{
    // A short description is padded with blanks to 30 characters and a long one is cut there, so
    // "A description of more than thirty characters" ends at "thi" and the file name follows
    // directly. A description that already has its padding gets no more.
    const struct
    {
        SitePage page;
        QString line;
    } cases[] = {
        {{"Exactly thirty characters long", "a.htm"}, "Exactly thirty characters longa.htm"},
        {{"Home page", "index.htm"}, "Home page                     index.htm"},
        {{"A description of more than thirty characters", "b.htm"}, "A description of more than thib.htm"},
        {{"", ""}, kBlanks30},
        {{"Home page                     ", "sub\\x.htm"}, "Home page                     sub\\x.htm"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SiteLine(c.page), c.line) << c.page.Text.toStdString();
}

TEST(SiteFile, ReadsEveryLineOnceInFileOrder)
{
    EXPECT_TRUE(Pages("").isEmpty());

    // Five lines give four pages. The second has no file name and still counts, with an empty key.
    const QList<SitePage> pages = Pages("Zebra                         z.htm\r\n"
                                        "Short line\r\n"
                                        "Apple                         a.htm\r\n"
                                        "Again                         z.htm\r\n"
                                        "Last line without line end    last.htm");
    ASSERT_EQ(pages.size(), 4);
    EXPECT_EQ(pages[0].Key, "z.htm");
    EXPECT_EQ(pages[0].Text, "Zebra                         ");
    EXPECT_EQ(pages[1].Key, "");
    EXPECT_EQ(pages[1].Text, "Short line");
    EXPECT_EQ(pages[2].Key, "a.htm");
    // The repeated z.htm is skipped; the last line counts though it has no line end.
    EXPECT_EQ(pages[3].Key, "last.htm");
    EXPECT_EQ(pages[3].Text, "Last line without line end    ");
}

TEST(SiteFile, PathTakesTheBoxesAsTyped)
{
    // The parts are joined with one backslash and no check: an empty folder gives a path from the
    // drive root, and the extension keeps the letter case it was passed in.
    EXPECT_EQ(SiteFilePath("C:\\Sites\\Mine", "My Site", ".sit"), "C:\\Sites\\Mine\\My Site.sit");
    EXPECT_EQ(SiteFilePath("", "x", ".SIT"), "\\x.SIT");
}

TEST(RecentSites, RecordsOfTwoItemsOnOneLineOrTwo)
{
    EXPECT_EQ(Recent(""), QStringList());
    // Items are taken two by two, wherever the line ends fall. Quotes are gone once an item is
    // read, so a comma inside a name looks the same as the one that joins name and folder.
    EXPECT_EQ(Recent("Mine,C:\\MINE\r\n\"Yours, truly\",\"C:\\A,B\"\r\n  Split\r\n  D:\\SPLIT\r\n"),
              QStringList({"Mine,C:\\MINE", "Yours, truly,C:\\A,B", "Split,D:\\SPLIT"}));
    // A file that ends after a site name holds no record for it.
    EXPECT_EQ(Recent("Mine,C:\\MINE\r\nOrphan\r\n"), QStringList({"Mine,C:\\MINE"}));
}

TEST(RecentSites, EntrySplitsAtItsFirstComma)
{
    // Everything after the first comma goes to the folder, its leading blank included. A name that
    // contains a comma is therefore divided inside the name, as the second row fixes.
    const struct
    {
        QString entry;
        QString name;
        QString root;
    } cases[] = {
        {"Mine,C:\\MINE", "Mine", "C:\\MINE"},
        {"Yours, truly,C:\\YOURS", "Yours", " truly,C:\\YOURS"},
        {",C:\\NONAME", "", "C:\\NONAME"},
        {"Mine,", "Mine", ""},
    };
    for (const auto& c : cases) {
        const SiteBoxes boxes = SplitRecentEntry(c.entry);
        EXPECT_EQ(boxes.SiteName, c.name) << c.entry.toStdString();
        EXPECT_EQ(boxes.RootFolder, c.root) << c.entry.toStdString();
    }
}
