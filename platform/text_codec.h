// Text codec: the bytes of a page file to the text box's text and back, losing nothing.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace platform {

enum class Encoding
{
    Windows1252, // plain ASCII without a UTF-8 declaration, and every byte string not otherwise read
    Utf8,
    Utf8Bom,
    Utf16Le, // UTF-16 files always start with their byte order mark
    Utf16Be,
};

enum class LineEnd
{
    CrLf,
    Lf,
    Cr,
};

// A page as the text box holds it: every line break is one '\n', whatever the file used.
struct DecodedText
{
    QString text;
    Encoding encoding = Encoding::Windows1252;
    LineEnd lineEnd = LineEnd::CrLf; // the most common style of the file; CR LF when it has none
};

// The encoding, in this order of precedence:
// - a UTF-16 byte order mark (either order) followed by whole 16-bit units: UTF-16;
// - valid UTF-8 with a BOM, or with bytes above 127: UTF-8;
// - plain ASCII whose first 1024 bytes declare a UTF-8 charset in a META tag: UTF-8;
// - anything else, plain ASCII and the empty file included: Windows-1252, its five unassigned
//   bytes read as the matching C1 characters.
// A file holding a character that the text box cannot keep as such (U+2029, U+FDD0, U+FDD1 turn
// into block breaks) is not read as UTF-8 or UTF-16, so that every file writes back as it was.
// CR LF, LF and lone CR all become '\n'.
DecodedText DecodeDocument(const QByteArray& bytes);

// Whether the first 1024 characters of a page's text declare a UTF-8 charset in a META tag, by the
// rule DecodeDocument reads a plain ASCII file with.
bool DeclaresUtf8Charset(QStringView text);

// DecodeDocument a piece at a time, so that a large page need not be held whole as text beside
// its bytes: the pieces put together are DecodeDocument's text, with its encoding and line-end
// style known from the start. Each piece but the last ends just after a line end, so no
// character and no CR LF is ever cut in two.
class DocumentDecoder final
{
public:
    DocumentDecoder() = default; // the empty file
    explicit DocumentDecoder(QByteArray bytes);

    Encoding encoding() const { return m_encoding; }
    LineEnd lineEnd() const { return m_lineEnd; }
    // The characters of text not yet given.
    qsizetype remaining() const { return m_remaining; }
    // Whether every byte of the file is below 128.
    bool isAscii() const { return m_ascii; }
    // About the given number of characters: up to the last line end within them, or when there
    // is none, up to the next one (the rest of the text when there is none at all).
    QString Next(qsizetype characters);

private:
    QByteArray m_bytes;
    qsizetype m_at = 0; // the next byte to decode
    qsizetype m_remaining = 0;
    bool m_ascii = true;
    Encoding m_encoding = Encoding::Windows1252;
    LineEnd m_lineEnd = LineEnd::CrLf;
};

// The inverse: '\n' becomes the given line end, a character that the encoding cannot hold is
// written as a numeric character reference ("&#8364;"). No line break is added at the end.
QByteArray EncodeDocument(QStringView text, Encoding encoding, LineEnd lineEnd);

// EncodeDocument piece by piece, so that a large page is never held whole a second time as bytes:
// the pieces' bytes put together are EncodeDocument of the pieces put together, wherever the text
// is cut (a surrogate pair cut in two is written whole with the next piece).
class DocumentEncoder final
{
public:
    DocumentEncoder(Encoding encoding, LineEnd lineEnd) : m_encoding(encoding), m_lineEnd(lineEnd) {}

    // The bytes of the next piece; the first call also gives the byte order mark.
    QByteArray Encode(QStringView piece);
    // The bytes still held back after the last piece (a lone high surrogate, or a byte order mark
    // when nothing was encoded).
    QByteArray Finish();

private:
    QByteArray EncodeWhole(QStringView text);

    Encoding m_encoding;
    LineEnd m_lineEnd;
    bool m_started = false;
    char16_t m_heldHigh = 0;
};

// For the program's own data files (settings, site lists, tags): the same detection as
// DecodeDocument, without touching line ends (a BOM is dropped).
QString DecodeBytes(const QByteArray& bytes);
// The encoding DecodeDocument and DecodeBytes find for the bytes, found the same way, nothing
// decoded: for a large data file read a piece at a time.
Encoding DetectEncoding(const QByteArray& bytes);
// Bytes of a file whose encoding DetectEncoding gave, line ends kept, no byte order mark looked
// for: the pieces of a Windows-1252 or UTF-8 file, each cut between two characters, read as
// DecodeBytes of the whole. A UTF-8 piece that is not whole characters reads as Windows-1252.
QString DecodeBytes(QByteArrayView bytes, Encoding encoding);
// Windows-1252 when every character fits, else UTF-8, so that a value written reads back as it was;
// only lone surrogates and the three block-break characters above cannot.
QByteArray EncodeDataText(const QString& text);
// A data file written back in the encoding and line-end style it was read with ('\n' in text
// becomes lineEnd). Where Windows-1252 cannot hold the text, or its bytes would read back as
// UTF-8, the file is written as UTF-8 instead, so that every value still reads back as it was.
QByteArray EncodeDataFile(const QString& text, Encoding encoding, LineEnd lineEnd);

} // namespace platform
