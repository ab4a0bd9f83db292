#include "platform/text_file.h"

#include "platform/paths.h"
#include "support/write_failure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace platform;

namespace {

// LineInput reports the end through its return value, so an empty line stays distinct from the end
// of the text: "\n" gives one empty line and "" gives none.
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

// Collects across line ends, as InputItem treats the end of a line as the end of an item, just
// like a comma.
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

// Quotes protect commas and are dropped. Blanks around an unquoted item are dropped too, and so is
// whatever stands between a closing quote and the next comma. A quote that is never closed ends
// with its line, so "x" is still read as an item of its own.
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
        // The braces matter: the object must be gone before the file is read back and the folder
        // listed.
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
    // The accented letter is written as the single byte E9, so text that fits Windows-1252 is
    // stored that way.
    ASSERT_TRUE(WriteLines(path, {"one", "", QString::fromUtf8("caf\u00e9")}));
    QByteArray bytes;
    ASSERT_TRUE(ReadWholeFile(path, bytes));
    EXPECT_EQ(bytes, QByteArray("one\r\n\r\ncaf\xe9\r\n"));
    QString error;
    EXPECT_FALSE(ReadWholeFile(dir.path() + QStringLiteral("/missing"), bytes, &error));
    EXPECT_FALSE(error.isEmpty());
}

// Only regular files are read: a FIFO with no writer, a device that never ends and a folder are
// refused at once with a reason, by the whole-file reader and the line reader alike.
TEST(TextFile, OnlyRegularFilesAreRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fifo = dir.filePath(QStringLiteral("fifo.htm"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Should the read wait for a writer, one comes after a few seconds, so that the test fails
    // instead of hanging.
    std::atomic<bool> done{false};
    // Waits 150 times 20 ms, three seconds in all, before it starts to act, so a reader that
    // refuses the FIFO at once never meets it.
    std::thread unblocker([&] {
        for (int i = 0; i < 150 && !done; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        while (!done) {
            // Without O_NONBLOCK this open would itself wait for a reader, and the thread would no
            // longer see done. With it, the open fails at once while nobody reads.
            const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    const QString zero = dir.filePath(QStringLiteral("zero.ini"));
    // A link to an endless device shows that the kind of the link's target decides, not the link
    // itself.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    for (const QString& path : {fifo, zero, dir.path()}) {
        SCOPED_TRACE(path.toStdString());
        QByteArray bytes;
        QString error;
        EXPECT_FALSE(ReadWholeFile(path, bytes, &error));
        EXPECT_EQ(error, "It is not a regular file, so it cannot be read");
        TextFileReader reader;
        EXPECT_FALSE(reader.Open(path));
    }
    // The thread's second loop ends on this flag, so it must be set before the join.
    done = true;
    unblocker.join();
}

// Where the folder lets no temporary file be made, a writable file is written in place, and a
// failure of that write is still reported.
TEST(TextFile, WritableFileInReadOnlyFolderIsWrittenInPlace)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("read-only"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/page.htm");
    ASSERT_TRUE(WriteWholeFile(path, "old"));
    // The three modes work together: others may write the file, nobody may create files beside it,
    // and another user can pass through the temporary folder, which Qt makes private to its owner.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0666), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    {
        // Root may write in any folder; as another user on this thread it may not.
        const uid_t oldFsUid = ::setfsuid(::geteuid() == 0 ? 65534 : ::geteuid());
        // Tries what the test depends on, since some systems let files be made regardless of the
        // mode. The answer is used further down, because a skip returns from the test and the user
        // and folder mode must be restored first.
        const bool folderRefuses = !QFile(folder + QStringLiteral("/probe")).open(QIODevice::WriteOnly);
        QString error;
        // Results are stored and checked later for the same reason: the checks run once the thread
        // has its old user again.
        const bool written = WriteWholeFile(path, "new and longer", &error);
        QByteArray bytes;
        ReadWholeFile(path, bytes);
        bool failed = true;
        {
            testing_support::WriteFailure full;
            failed = !WriteWholeFile(path, "newer and longer still", &error);
        }
        ::setfsuid(oldFsUid);
        ::chmod(QFile::encodeName(folder).constData(), 0755);
        if (!folderRefuses)
            GTEST_SKIP() << "the folder lets files be made";
        EXPECT_TRUE(written) << error.toStdString();
        EXPECT_EQ(bytes, "new and longer");
        EXPECT_TRUE(failed);
        EXPECT_FALSE(error.isEmpty());
    }
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList({"page.htm"}));
    // The write permission for others is still there, so the file was written in place and not
    // replaced by a new one with default permissions.
    EXPECT_TRUE(QFileInfo(path).permissions().testFlag(QFileDevice::WriteOther));
}

// A file's stamp from its write (the page's pieces) and from a later read (the whole file) must
// agree, so the content hash may not depend on where the bytes were cut.
TEST(TextFile, ContentHashIgnoresHowTheBytesAreCut)
{
    QByteArray bytes(3 * 65536 + 123, '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 131) ^ (i >> 9));
    platform::ContentHash whole;
    whole.add(bytes);
    for (const qsizetype cut :
         {qsizetype(1), qsizetype(7), qsizetype(65535), qsizetype(65536), qsizetype(65537)}) {
        platform::ContentHash pieces;
        for (qsizetype at = 0; at < bytes.size(); at += cut)
            pieces.add(QByteArrayView(bytes).sliced(at, qMin(cut, bytes.size() - at)));
        EXPECT_EQ(pieces.result(), whole.result()) << cut;
    }
    QByteArray other = bytes;
    other[70000] = char(other[70000] ^ 1);
    platform::ContentHash changed;
    changed.add(other);
    EXPECT_NE(changed.result(), whole.result());
}
