/*
 * Checks the settings file from both sides: how its eight lines become settings, and how settings
 * become bytes on disk. The first test feeds text straight to ReadSettings; the others go through
 * files in the drive root with ReadSettingsFile, most of them after WriteSettingsFile. FromState
 * gathers what was read into a Settings, so that one comparison covers all the fields.
 */
#include "documents/settings_file.h"
#include "platform/text_file.h"
#include "support/scripted_prompter.h"

#include <QFile>

#include <gtest/gtest.h>

#include <ostream>
#include <sys/stat.h>

// Shown when two settings differ.
void PrintTo(const Settings& s, std::ostream* out)
{
    // googletest finds this function through the type of its argument, so it must stay in the
    // namespace of Settings and out of the unnamed one below.
    const FontSetting& f = s.EditorFont;
    *out << '{' << s.HomePath.toStdString() << " | " << s.CompatLine.toStdString() << " | "
         << s.OwnerName.toStdString() << " | " << f.FontName.toStdString() << ' ' << f.FontSize << ' '
         << f.FontBold << ' ' << f.FontItalic << ' ' << f.FontUnderline << '}';
}

namespace {

const FontSetting kDefaultFont{"MS Sans Serif", 10, 0, 0, 0};

Settings Read(const QString& text)
{
    // Empty texts and a known font go in first, so a field the reader does not reach shows up
    // unchanged.
    Settings settings{"", "", "", kDefaultFont};
    platform::TextFileReader file;
    file.OpenText(text);
    ReadSettings(file, settings);
    return settings;
}

Settings FromState(const SharedState& s)
{
    return Settings{s.HomePath, s.CompatLine, s.OwnerName, s.EditorFont};
}

} // namespace

TEST(SettingsFile, ShortAndFaultyFilesKeepTheDefaultsAfterTheFirstFailure)
{
    // Reading stops at the first value that fails, and good lines after it are ignored: with
    // "bold" as the sixth line, size 12 stays and the three flags remain 0 although two lines of
    // -1 follow. A size of 70000 is refused and leaves 10. " 14,3" gives 14, the rest of that line
    // is dropped, and the -1 on the next line is still the bold flag.
    const struct
    {
        const char* text;
        Settings read;
    } cases[] = {
        {"", {"", "", "", kDefaultFont}},
        {"C:\\HOME\r\ncompat\r\nAnn\r\n", {"C:\\HOME", "compat", "Ann", kDefaultFont}},
        {"C:\\HOME\r\ncompat\r\nAnn\r\nArial\r\n", {"C:\\HOME", "compat", "Ann", {"Arial", 10, 0, 0, 0}}},
        {"h\r\nc\r\no\r\nArial\r\n 12 \r\n-1 \r\n-1 \r\n-1 \r\n", {"h", "c", "o", {"Arial", 12, -1, -1, -1}}},
        {"h\r\nc\r\no\r\nArial\r\n 12 \r\nbold\r\n-1 \r\n-1 \r\n", {"h", "c", "o", {"Arial", 12, 0, 0, 0}}},
        {"h\r\nc\r\no\r\nArial\r\n 70000 \r\n-1 \r\n", {"h", "c", "o", {"Arial", 10, 0, 0, 0}}},
        {"h\r\nc\r\no\r\nArial\r\n\r\n-1 \r\n", {"h", "c", "o", {"Arial", 10, 0, 0, 0}}},
        {"h\r\nc\r\no\r\nArial\r\n 14,3\r\n-1", {"h", "c", "o", {"Arial", 14, -1, 0, 0}}},
        {"h\nc\no\nArial\n 9 \n 0 \n-1 \n 0 ", {"h", "c", "o", {"Arial", 9, 0, -1, 0}}},
        {"  spaced home  \r\n", {"  spaced home  ", "", "", kDefaultFont}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Read(QString::fromLatin1(c.text)), c.read) << c.text;
}

class SettingsRoundTrip : public testing_support::ScriptedTest
{
};

TEST_F(SettingsRoundTrip, WhatIsWrittenReadsBackLineForLine)
{
    const Settings written{"C:\\CORVANE", kCompatLine, QString::fromUtf8("Zo\u00eb, \"the\" author"),
                           FontSetting{"Courier New", 12, -1, 0, -1}};
    ASSERT_TRUE(WriteSettingsFile(written));
    // Numbers have a leading space where a minus sign would stand, and a trailing space: 12 is "
    // 12 " and -1 is "-1 ". Text goes out without added quotes, its own quotes and comma
    // untouched.
    EXPECT_EQ(ReadFile("corvane.ini"), "C:\\CORVANE\r\n"
                                       "This line left in for compatability with Corvane16\r\n"
                                       "Zo\xeb, \"the\" author\r\n"
                                       "Courier New\r\n"
                                       " 12 \r\n-1 \r\n 0 \r\n-1 \r\n");
    SharedState read;
    ReadSettingsFile(read);
    EXPECT_EQ(FromState(read), written);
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
        // The old bytes decide the encoding: c3 a9 is valid UTF-8, while a lone e9 is not and is
        // taken as Windows-1252.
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
        // Without this the last case would find the file of the case before and take over its
        // encoding.
        QFile::remove(RootPath("corvane.ini"));
        if (!c.old.isNull())
            WriteFile("corvane.ini", c.old);
        ASSERT_TRUE(WriteSettingsFile(settings)) << c.name;
        EXPECT_TRUE(ReadFile("corvane.ini").startsWith(c.written)) << c.name;
        SharedState read;
        ReadSettingsFile(read);
        EXPECT_EQ(FromState(read), settings) << c.name;
    }
}

TEST_F(SettingsRoundTrip, SettingsThatCannotBeReadAreReportedAndKeepTheDefaults)
{
    // Opening a pipe that has no writer normally blocks the reader, so this test would hang if the
    // read simply opened the file.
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
