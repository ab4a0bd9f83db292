/*
 * Checks how a file name is cut from a path and how the settings file is parsed, written and found
 * again. The parsing tests run on text in memory, so any byte sequence can be tried without a
 * disk. The SettingsRoundTrip tests put a real corvane.ini into the fixture's root folder and send
 * it through WriteSettingsFile and ReadSettingsFile. The expected texts fix the line order: home,
 * compatibility line, owner, font name, size, bold, italic, underline.
 */
#include "documents/settings_file.h"
#include "documents/shared_state.h"
#include "platform/text_file.h"
#include "support/scripted_prompter.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

// Both kinds of slash separate, and the last one of either kind decides: "C:\a/b\c.gif" gives
// "c.gif". A path that ends in a slash has an empty name. A drive colon is no separator, so
// "C:logo.gif" comes back whole.
TEST(FileNameFromPath, TakesWhatFollowsTheLastSlash)
{
    const char* const cases[][2] = {
        {"C:\\PICS\\LOGO.GIF", "LOGO.GIF"},
        {"images/logo.gif", "logo.gif"},
        {"logo.gif", "logo.gif"},
        {"", ""},
        {"C:\\PICS\\", ""},
        {"images/", ""},
        {"C:\\a/b\\c.gif", "c.gif"},
        {"C:/a\\b/c.gif", "c.gif"},
        {"C:logo.gif", "C:logo.gif"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileNameFromPath(QString::fromLatin1(c[0])), QString::fromLatin1(c[1])) << c[0];
}

namespace {

// Fills the settings with the defaults before reading, so a field that ReadSettings never reaches
// shows its default in the result.
Settings Read(const QString& text)
{
    Settings settings{"", "", "", FontSetting{"MS Sans Serif", 10, 0, 0, 0}};
    platform::TextFileReader file;
    file.OpenText(text);
    ReadSettings(file, settings);
    return settings;
}

} // namespace

// Fields read before the failure stay and those after it keep their defaults. " 70000 " does not
// fit a qint16, so the size stays 10 and the -1 below it is not taken for the bold flag. An empty
// number line ends the reading in the same way. LF alone also ends a line, and blanks around the
// home path are kept.
TEST(SettingsFile, ShortAndFaultyFilesKeepTheDefaultsAfterTheFirstFailure)
{
    const struct
    {
        const char* text;
        const char* home;
        const char* owner;
        const char* font;
        qint16 size, bold, italic, underline;
    } cases[] = {
        {"", "", "", "MS Sans Serif", 10, 0, 0, 0},
        {"C:\\HOME\r\ncompat\r\nAnn\r\n", "C:\\HOME", "Ann", "MS Sans Serif", 10, 0, 0, 0},
        {"C:\\HOME\r\ncompat\r\nAnn\r\nArial\r\n", "C:\\HOME", "Ann", "Arial", 10, 0, 0, 0},
        {"h\r\nc\r\no\r\nArial\r\n 12 \r\n-1 \r\n-1 \r\n-1 \r\n", "h", "o", "Arial", 12, -1, -1, -1},
        {"h\r\nc\r\no\r\nArial\r\n 12 \r\nbold\r\n-1 \r\n-1 \r\n", "h", "o", "Arial", 12, 0, 0, 0},
        {"h\r\nc\r\no\r\nArial\r\n 70000 \r\n-1 \r\n", "h", "o", "Arial", 10, 0, 0, 0},
        {"h\r\nc\r\no\r\nArial\r\n\r\n-1 \r\n", "h", "o", "Arial", 10, 0, 0, 0},
        {"h\r\nc\r\no\r\nArial\r\n 14,3\r\n-1", "h", "o", "Arial", 14, -1, 0, 0},
        {"h\nc\no\nArial\n 9 \n 0 \n-1 \n 0 ", "h", "o", "Arial", 9, 0, -1, 0},
        {"  spaced home  \r\n", "  spaced home  ", "", "MS Sans Serif", 10, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const Settings s = Read(QString::fromLatin1(c.text));
        EXPECT_EQ(s.HomePath, QString::fromLatin1(c.home)) << c.text;
        EXPECT_EQ(s.OwnerName, QString::fromLatin1(c.owner)) << c.text;
        EXPECT_EQ(s.EditorFont.FontName, QString::fromLatin1(c.font)) << c.text;
        EXPECT_EQ(s.EditorFont.FontSize, c.size) << c.text;
        EXPECT_EQ(s.EditorFont.FontBold, c.bold) << c.text;
        EXPECT_EQ(s.EditorFont.FontItalic, c.italic) << c.text;
        EXPECT_EQ(s.EditorFont.FontUnderline, c.underline) << c.text;
    }
}

class SettingsRoundTrip : public testing_support::ScriptedTest
{
};

TEST_F(SettingsRoundTrip, WhatIsWrittenReadsBackLineForLine)
{
    SharedState& s = Shared();
    s.HomePath = "C:\\CORVANE";
    s.OwnerName = QString::fromUtf8("Zo\u00eb, \"the\" author");
    s.EditorFont = FontSetting{"Courier New", 12, -1, 0, -1};
    ASSERT_TRUE(WriteSettingsFile(Settings{s.HomePath, kCompatLine, s.OwnerName, s.EditorFont}));
    // Numbers have a sign place in front and a blank behind: 12 becomes " 12 " and -1 becomes "-1
    // ".
    EXPECT_EQ(ReadFile("corvane.ini"), "C:\\CORVANE\r\n"
                                       "This line left in for compatability with Corvane16\r\n"
                                       "Zo\xeb, \"the\" author\r\n"
                                       "Courier New\r\n"
                                       " 12 \r\n-1 \r\n 0 \r\n-1 \r\n");
    // A fresh state, so that the values compared below can only have come from the file and not
    // from Shared().
    SharedState read;
    ReadSettingsFile(read);
    EXPECT_EQ(read.HomePath, s.HomePath);
    EXPECT_EQ(read.CompatLine, "This line left in for compatability with Corvane16");
    EXPECT_EQ(read.OwnerName, s.OwnerName);
    EXPECT_EQ(read.EditorFont.FontName, "Courier New");
    EXPECT_EQ(read.EditorFont.FontSize, 12);
    EXPECT_EQ(read.EditorFont.FontBold, -1);
    EXPECT_EQ(read.EditorFont.FontItalic, 0);
    EXPECT_EQ(read.EditorFont.FontUnderline, -1);
}

TEST_F(SettingsRoundTrip, FileFoundWhateverItsLetterCase)
{
    WriteFile("CORVANE.INI", "C:\\UPPER\r\n");
    SharedState read;
    ReadSettingsFile(read);
    EXPECT_EQ(read.HomePath, "C:\\UPPER");
}

TEST_F(SettingsRoundTrip, RewrittenFileKeepsItsEncodingAndLineEnds)
{
    const Settings settings{QString::fromUtf8("\\Zo\u00eb"), kCompatLine, QStringLiteral("Ann"),
                            FontSetting{"Courier New", 10, 0, 0, 0}};
    const struct
    {
        const char* name;
        QByteArray old;
        QByteArray written;
    } cases[] = {
        {"UTF-8 with LF", "\\Home\xc3\xa9\n",
         "\\Zo\xc3\xab\nThis line left in for compatability with Corvane16\n"},
        {"Windows-1252 with CR LF", "\\Home\xe9\r\n",
         "\\Zo\xeb\r\nThis line left in for compatability with Corvane16\r\n"},
        {"none yet", QByteArray(), "\\Zo\xeb\r\nThis line left in for compatability with Corvane16\r\n"},
    };
    for (const auto& c : cases) {
        // The file of the previous case would otherwise decide the encoding of this one.
        QFile::remove(RootPath("corvane.ini"));
        // A null array, unlike an empty one, stands for no file at all.
        if (!c.old.isNull())
            WriteFile("corvane.ini", c.old);
        ASSERT_TRUE(WriteSettingsFile(settings)) << c.name;
        EXPECT_TRUE(ReadFile("corvane.ini").startsWith(c.written)) << c.name;
        SharedState read;
        ReadSettingsFile(read);
        EXPECT_EQ(read.HomePath, settings.HomePath) << c.name;
    }
}

TEST_F(SettingsRoundTrip, SettingsThatCannotBeReadAreReportedAndKeepTheDefaults)
{
    // Opening a pipe without a writer normally blocks the reader, so a read that waited would hang
    // the test here.
    ASSERT_EQ(mkfifo(RootPath("corvane.ini").toLocal8Bit().constData(), 0600), 0);
    prompts->ExpectMessage(platform::MsgResult::Ok);
    SharedState read;
    read.HomePath = QStringLiteral("kept");
    ReadSettingsFile(read); // returns at once: a pipe is never waited on
    EXPECT_EQ(read.HomePath, "kept");
    ASSERT_EQ(prompts->asked.size(), 1);
    EXPECT_TRUE(prompts->asked[0].text.startsWith("Could not open " + RootPath("corvane.ini")))
        << prompts->asked[0].text.toStdString();
}
