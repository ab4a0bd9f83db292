// Text codec: the 8-bit bytes of a page file to the text box's text and back, losing nothing.
#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

enum class Encoding
{
    Windows1252, // also every byte string that is not valid UTF-8
    Utf8,
    Utf8Bom,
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

// Valid UTF-8 (with or without BOM) decodes as UTF-8, unless it holds a character the text box
// cannot keep as such (U+2029, U+FDD0, U+FDD1 turn into block breaks); anything else decodes as
// Windows-1252 with its five unassigned bytes as the matching C1 characters. Plain ASCII (and an
// empty file) is valid UTF-8 and so reports Utf8.
// CR LF, LF and lone CR all become '\n'.
DecodedText DecodeDocument(const QByteArray& bytes);

// The inverse: '\n' becomes the given line end, a character that the encoding cannot hold is
// written as a numeric character reference ("&#8364;"). No line break is added at the end.
QByteArray EncodeDocument(const QString& text, Encoding encoding, LineEnd lineEnd);

// For the program's own data files (settings, site lists, tags): the same detection as
// DecodeDocument, without touching line ends (a BOM is dropped).
QString DecodeBytes(const QByteArray& bytes);
// Windows-1252 when every character fits, else UTF-8, so that a value written reads back as it was;
// only lone surrogates and the three block-break characters above cannot.
QByteArray EncodeDataText(const QString& text);

} // namespace platform
