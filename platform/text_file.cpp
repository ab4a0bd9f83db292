#include "platform/text_file.h"

#include "platform/paths.h"
#include "platform/text_codec.h"
#include "platform/values.h"

#include <QDateTime>
#include <QFile>
#include <QHashFunctions>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

bool IsLineEnd(QChar c)
{
    return c == '\r' || c == '\n';
}

bool IsBlank(QChar c)
{
    return c == ' ' || c == '\t';
}

// The content is hashed in blocks of this size, so that the hash does not depend on how the bytes
// were cut up when they came.
constexpr qsizetype kHashBlock = 1 << 16;
// Within this time of a file's modification a change may leave its time as it was (file systems
// keep times in ticks of up to two seconds).
constexpr qint64 kTimeTick = qint64(2'000'000'000);

qint64 ModifiedTime(const struct stat& status)
{
    return qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
}

FileStamp StampOf(const struct stat& status, qint64 size, quint64 hash)
{
    FileStamp stamp;
    stamp.exists = true;
    stamp.size = size;
    stamp.modified = ModifiedTime(status);
    stamp.hash = hash;
    const qint64 now = QDateTime::currentMSecsSinceEpoch() * 1'000'000;
    stamp.recent = now - stamp.modified < kTimeTick;
    return stamp;
}

} // namespace

void ContentHash::add(QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        if (m_block.isEmpty() && bytes.size() >= kHashBlock) {
            m_hash = qHashBits(bytes.data(), size_t(kHashBlock), size_t(m_hash));
            bytes = bytes.sliced(kHashBlock);
            continue;
        }
        const qsizetype take = qMin(kHashBlock - m_block.size(), bytes.size());
        m_block.append(bytes.first(take));
        bytes = bytes.sliced(take);
        if (m_block.size() == kHashBlock) {
            m_hash = qHashBits(m_block.constData(), size_t(kHashBlock), size_t(m_hash));
            m_block.clear();
        }
    }
}

quint64 ContentHash::result() const
{
    return qHashBits(m_block.constData(), size_t(m_block.size()), size_t(m_hash));
}

bool TextFileReader::Open(const QString& path, QString* error)
{
    return OpenResolved(ResolvePath(path), error);
}

bool TextFileReader::OpenResolved(const QString& resolved, QString* error)
{
    QByteArray bytes;
    if (!ReadResolvedFile(resolved, bytes, error))
        return false;
    // Line ends become '\n', which ends a line as any of them does.
    DecodedText decoded = DecodeDocument(bytes);
    OpenText(decoded.text);
    m_encoding = decoded.encoding;
    m_lineEnd = decoded.lineEnd;
    return true;
}

void TextFileReader::OpenText(const QString& text)
{
    m_text = text;
    m_pos = 0;
    m_encoding = Encoding::Windows1252;
    m_lineEnd = LineEnd::CrLf;
}

// Takes one line end at most: "\r\n" goes as a pair, while "\n\n" loses only its first half, so
// that the empty line between is still read. The '\r' matters for OpenText, which stores its text
// undecoded.
void TextFileReader::SkipLineEnd()
{
    if (m_pos < m_text.size() && m_text.at(m_pos) == '\r')
        ++m_pos;
    if (m_pos < m_text.size() && m_text.at(m_pos) == '\n')
        ++m_pos;
}

// A line break at the end of the text does not add an empty line: "a\nb\n" gives "a", "b" and then
// false, while "a\n\n" gives "a" and "".
bool TextFileReader::LineInput(QString& line)
{
    if (AtEnd())
        return false;
    qsizetype end = m_pos;
    while (end < m_text.size() && !IsLineEnd(m_text.at(end)))
        ++end;
    line = m_text.mid(m_pos, end - m_pos);
    m_pos = end;
    SkipLineEnd();
    return true;
}

bool TextFileReader::InputItem(QString& item)
{
    // A line end is not a blank, so an empty line gives one empty item. Blanks that run to the end
    // of the text give false instead.
    while (m_pos < m_text.size() && IsBlank(m_text.at(m_pos)))
        ++m_pos;
    if (AtEnd())
        return false;
    if (m_text.at(m_pos) == '"') {
        const qsizetype start = m_pos + 1;
        qsizetype end = start;
        // There is no escape for a quote: the next one closes the item, and a missing one lets it
        // run to the line end. Blanks inside the quotes are kept, unlike those around an unquoted
        // item.
        while (end < m_text.size() && m_text.at(end) != '"' && !IsLineEnd(m_text.at(end)))
            ++end;
        item = m_text.mid(start, end - start);
        m_pos = end < m_text.size() && m_text.at(end) == '"' ? end + 1 : end;
        // Whatever follows the closing quote up to the delimiter is not part of the item.
        while (m_pos < m_text.size() && m_text.at(m_pos) != ',' && !IsLineEnd(m_text.at(m_pos)))
            ++m_pos;
    } else {
        qsizetype end = m_pos;
        while (end < m_text.size() && m_text.at(end) != ',' && !IsLineEnd(m_text.at(end)))
            ++end;
        item = m_text.mid(m_pos, end - m_pos);
        while (!item.isEmpty() && IsBlank(item.back()))
            item.chop(1);
        m_pos = end;
    }
    // Exactly one delimiter is taken, so "a,,b" gives "a", "" and "b". A comma just before a line
    // end is followed by an empty item; a comma that ends the text is not.
    if (m_pos < m_text.size() && m_text.at(m_pos) == ',')
        ++m_pos;
    else
        SkipLineEnd();
    return true;
}

bool TextFileReader::InputInteger(qint16& value)
{
    QString item;
    // The item is used up even when it holds no number, so the next call goes on with the one
    // after it; value is then left unchanged.
    if (!InputItem(item))
        return false;
    return ParseWholeNumber(item, value);
}

bool ReadWholeFile(const QString& path, QByteArray& bytes, QString* error)
{
    return ReadResolvedFile(ResolvePath(path), bytes, error);
}

bool ReadResolvedFile(const QString& resolved, QByteArray& bytes, QString* error, FileStamp* stamp)
{
    auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    if (resolved.isEmpty())
        return fail(QStringLiteral("No such drive"));
    // Opened without waiting, so that a FIFO does not block until a writer comes; what is not a
    // regular file is then refused before anything is read.
    const int fd = ::open(QFile::encodeName(resolved).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    struct stat status = {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return fail(QStringLiteral("It is not a regular file, so it cannot be read"));
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail(file.errorString());
    }
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return fail(file.errorString());
    if (stamp) {
        ContentHash hash;
        hash.add(bytes);
        *stamp = StampOf(status, bytes.size(), hash.result());
    }
    return true;
}

bool ChangedSince(const QString& resolved, const FileStamp& stamp)
{
    struct stat status = {};
    if (resolved.isEmpty() || ::stat(QFile::encodeName(resolved).constData(), &status) != 0)
        return false;
    if (!stamp.exists || qint64(status.st_size) != stamp.size)
        return true;
    if (ModifiedTime(status) == stamp.modified && !stamp.recent)
        return false;
    QByteArray bytes;
    FileStamp now;
    // A file there that cannot be read cannot be told unchanged.
    if (!ReadResolvedFile(resolved, bytes, nullptr, &now))
        return true;
    return now.size != stamp.size || now.hash != stamp.hash;
}

bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* error)
{
    bool given = false;
    return WriteWholeFile(
        path,
        [&](QByteArray& piece) {
            // The second call ends the loop. An empty array still counts as one piece, whose write
            // of 0 bytes matches its size.
            if (given)
                return false;
            piece = bytes;
            given = true;
            return true;
        },
        error);
}

bool WriteWholeFile(const QString& path, const std::function<bool(QByteArray& piece)>& next, QString* error)
{
    return WriteResolvedFile(ResolvePath(path), next, error);
}

bool WriteResolvedFile(const QString& resolved, const std::function<bool(QByteArray& piece)>& next,
                       QString* error, FileStamp* stamp)
{
    if (resolved.isEmpty()) {
        if (error)
            *error = QStringLiteral("No such drive");
        return false;
    }
    QSaveFile file(resolved);
    // Only where the folder refuses the temporary file (and the file itself may be written).
    file.setDirectWriteFallback(true);
    bool ok = file.open(QIODevice::WriteOnly);
    // A short write (a full disk) must fail the save: commit alone would rename a truncated file.
    QByteArray piece;
    ContentHash hash;
    qint64 size = 0;
    while (ok && next(piece)) {
        ok = file.write(piece) == piece.size();
        if (stamp) {
            hash.add(piece);
            size += piece.size();
        }
    }
    if (!ok || !file.flush() || file.error() != QFileDevice::NoError || !file.commit()) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (stamp) {
        // The size and content are what was written; only the time comes from the file.
        struct stat status = {};
        const bool timed = ::stat(QFile::encodeName(resolved).constData(), &status) == 0;
        *stamp = StampOf(status, size, hash.result());
        // Without its time the content alone can tell whether the file changed.
        stamp->recent = stamp->recent || !timed;
    }
    return true;
}

bool WriteLines(const QString& path, const QStringList& lines, QString* error)
{
    return WriteLines(path, lines, Encoding::Windows1252, LineEnd::CrLf, error);
}

bool WriteLines(const QString& path, const QStringList& lines, Encoding encoding, LineEnd lineEnd,
                QString* error)
{
    QString text;
    // The last line gets its '\n' too, and an empty list gives empty text. A line that itself
    // holds '\n' would read back as two.
    for (const QString& line : lines)
        text += line + QLatin1Char('\n');
    return WriteWholeFile(path, EncodeDataFile(text, encoding, lineEnd), error);
}

} // namespace platform
