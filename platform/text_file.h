// Text files: sequential reading by whole lines or comma-separated items, whole-file reading,
// and whole-file writing that never leaves a half-written file behind.
#pragma once

#include "platform/text_codec.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace platform {

// Reads a text file of our own format line by line or item by item. The whole file is read when
// it is opened, so every data file is open only for the moment of one command.
class TextFileReader final
{
public:
    // path is resolved through ResolvePath; false (with the reason, when asked) when the file
    // cannot be read.
    bool Open(const QString& path, QString* error = nullptr);
    // The same for a path ResolvePath has already given.
    bool OpenResolved(const QString& resolved, QString* error = nullptr);
    // Opens text already in memory (for the fuzzers and tests), as a new Windows-1252 CR LF file.
    void OpenText(const QString& text);

    // The encoding and line-end style of the file opened, for writing it back as it was.
    Encoding FileEncoding() const { return m_encoding; }
    LineEnd FileLineEnd() const { return m_lineEnd; }

    // Every character up to the line end (CR LF, LF or a lone CR); false at the end of the file.
    bool LineInput(QString& line);
    // One comma-separated item: blanks before it skipped, a quoted item may hold commas, an item
    // ends at a comma or the line end. False at the end of the file.
    bool InputItem(QString& item);
    // An item read as a whole number in the 16-bit range; false when the item holds none.
    bool InputInteger(qint16& value);

    bool AtEnd() const { return m_pos >= m_text.size(); }

private:
    void SkipLineEnd();

    QString m_text;
    qsizetype m_pos = 0;
    Encoding m_encoding = Encoding::Windows1252;
    LineEnd m_lineEnd = LineEnd::CrLf;
};

// What a file was when it was last read or written, to tell later whether another program has
// changed it since.
struct FileStamp
{
    bool exists = false;
    qint64 size = 0;
    qint64 modified = 0; // nanoseconds since the epoch
    quint64 hash = 0;    // of the content, see ContentHash
    // Stamped so soon after its modification that a change within the same clock tick would leave
    // size and time as they are: only the content tells then.
    bool recent = false;

    bool operator==(const FileStamp&) const = default;
};

// A cheap hash of a file's content, the same however the bytes are handed to it.
class ContentHash final
{
public:
    void add(QByteArrayView bytes);
    quint64 result() const;

private:
    QByteArray m_block; // bytes short of a whole block
    quint64 m_hash = 0;
};

// Whether the file at resolved now differs from what stamp says it was. A file that is gone has
// not changed in this sense (there is nothing to lose); a file that is there where none was has.
// The content is read only when size and time cannot tell.
bool ChangedSince(const QString& resolved, const FileStamp& stamp);

// The file's whole content; false with a reason when it cannot be read. Only a regular file is
// read: a FIFO, a device or a folder cannot be, so reading never blocks or runs without end.
bool ReadWholeFile(const QString& path, QByteArray& bytes, QString* error = nullptr);
// The same for a path ResolvePath has already given (empty: no such drive), so that an operation
// that looks at the file before reading it resolves its path once.
// stamp, when given, receives what the file was as it was read.
bool ReadResolvedFile(const QString& resolved, QByteArray& bytes, QString* error = nullptr,
                      FileStamp* stamp = nullptr);
// Replaces the file's whole content atomically (temporary file renamed over it), keeping its
// permissions; the old file stays intact when anything fails. Where the folder does not let the
// temporary file be made, an existing writable file is written in place instead; a failure of
// that write is still reported.
bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);
// The same, the content given piece by piece: next fills piece with the next bytes and returns
// true, or returns false when there are no more.
bool WriteWholeFile(const QString& path, const std::function<bool(QByteArray& piece)>& next,
                    QString* error = nullptr);
// The same for a path ResolvePath has already given (empty: no such drive); stamp, when given,
// receives what the file is once written.
bool WriteResolvedFile(const QString& resolved, const std::function<bool(QByteArray& piece)>& next,
                       QString* error = nullptr, FileStamp* stamp = nullptr);
// Each line followed by CR LF, in the data-file encoding.
bool WriteLines(const QString& path, const QStringList& lines, QString* error = nullptr);
// Each line followed by lineEnd, in encoding (see EncodeDataFile): a data file written back as it
// was read.
bool WriteLines(const QString& path, const QStringList& lines, Encoding encoding, LineEnd lineEnd,
                QString* error = nullptr);

} // namespace platform
