#include "platform/text_file.h"

#include "platform/paths.h"
#include "support/write_failure.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform;

namespace {

QStringList Lines(const QString& text)
{
    TextFileReader reader;
    reader.OpenText(text);
    QStringList lines;
    QString line;
    while (reader.LineInput(line))
        lines << line;
    return lines;
}

QStringList Items(const QString& text)
{
    TextFileReader reader;
    reader.OpenText(text);
    QStringList items;
    QString item;
    while (reader.InputItem(item))
        items << item;
    return items;
}

} // namespace

TEST(TextFile, WholeLinesEndAtAnyLineEnd)
{
    EXPECT_EQ(Lines("a\r\nb\nc\rd"), QStringList({"a", "b", "c", "d"}));
    EXPECT_EQ(Lines("a\r\n\r\nb\r\n"), QStringList({"a", "", "b"}));
    EXPECT_EQ(Lines("  blanks kept  \r\n"), QStringList({"  blanks kept  "}));
    EXPECT_EQ(Lines(""), QStringList());
    EXPECT_EQ(Lines("\n"), QStringList({""}));
}

TEST(TextFile, CommaSeparatedItems)
{
    EXPECT_EQ(Items("\"My Site, the best\",\"C:\\SITES\\MY\"\r\n"),
              QStringList({"My Site, the best", "C:\\SITES\\MY"}));
    EXPECT_EQ(Items("  one,  two  ,three\r\nfour"), QStringList({"one", "two", "three", "four"}));
    EXPECT_EQ(Items("\"quoted\" tail,next"), QStringList({"quoted", "next"}));
    EXPECT_EQ(Items("\"unterminated\r\nx"), QStringList({"unterminated", "x"}));
    EXPECT_EQ(Items("a,,b"), QStringList({"a", "", "b"}));
}

TEST(TextFile, AtomicWriteKeepsTheOldFileWhenItFails)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.path() + QStringLiteral("/kept.txt");
    ASSERT_TRUE(WriteWholeFile(path, "old"));
    QString error;
    {
        testing_support::WriteFailure full;
        EXPECT_FALSE(WriteWholeFile(path, "new and longer", &error));
    }
    EXPECT_FALSE(error.isEmpty());
    QByteArray bytes;
    ASSERT_TRUE(ReadWholeFile(path, bytes));
    EXPECT_EQ(bytes, "old");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"kept.txt"})) << "no temporary file left";
}

TEST(TextFile, WriteLinesEndsEveryLineWithCrLf)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/lines.txt");
    ASSERT_TRUE(WriteLines(path, {"one", "", QString::fromUtf8("caf\u00e9")}));
    QByteArray bytes;
    ASSERT_TRUE(ReadWholeFile(path, bytes));
    EXPECT_EQ(bytes, QByteArray("one\r\n\r\ncaf\xe9\r\n"));
    QString error;
    EXPECT_FALSE(ReadWholeFile(dir.path() + QStringLiteral("/missing"), bytes, &error));
    EXPECT_FALSE(error.isEmpty());
}
