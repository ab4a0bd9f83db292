#include "documents/page_file.h"

#include "platform/text_file.h"

#include <algorithm>

QString DocumentHeader(const QDate& date, const QString& ownerName)
{
    const QString crLf = QStringLiteral("\r\n");
    const QString year = date.toString(QStringLiteral("MM-dd-yyyy")).right(4);
    return QStringLiteral("<!-- Copyright (c) ") + year + QLatin1Char(' ') + ownerName +
           QStringLiteral(". All rights reserved. -->") + crLf +
           QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W30//DTD W3 HTML 3.2//EN//\">") + crLf +
           QStringLiteral("<META NAME=\"GENERATOR\" CONTENT=\"Corvane32/1.6 (Win95; I) [Orrinvale]\">");
}

bool IsAssumedEncoding(QStringView text, platform::Encoding encoding)
{
    return encoding == platform::Encoding::Windows1252 &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

bool IsAssumedEncoding(const platform::DocumentDecoder& page)
{
    // Windows-1252 gives every byte from 128 up a character from 128 up.
    return page.encoding() == platform::Encoding::Windows1252 && page.isAscii();
}

platform::Encoding EncodingToSave(QStringView text, platform::Encoding encoding, bool assumed)
{
    if (assumed && encoding == platform::Encoding::Windows1252 && platform::DeclaresUtf8Charset(text))
        return platform::Encoding::Utf8;
    return encoding;
}

namespace {

// Characters encoded at a time when a page is written: small beside a large page, large enough
// that the writes stay few.
constexpr qsizetype kPieceLength = 1 << 16;

// The bytes of a saved page, piece by piece as they are asked for, so that the page is never held
// whole as bytes.
class PagePieces final
{
public:
    PagePieces(const QString& text, platform::Encoding encoding, platform::LineEnd lineEnd)
        : m_text(text), m_encoder(encoding, lineEnd)
    {
    }

    bool Next(QByteArray& piece)
    {
        if (m_at < m_text.size()) {
            piece = m_encoder.Encode(m_text.mid(m_at, kPieceLength));
            m_at += kPieceLength;
            return true;
        }
        if (m_finished)
            return false;
        m_finished = true;
        piece = m_text.endsWith(QLatin1Char('\n')) ? QByteArray() : m_encoder.Encode(u"\n");
        piece += m_encoder.Finish();
        return true;
    }

private:
    QStringView m_text;
    platform::DocumentEncoder m_encoder;
    qsizetype m_at = 0;
    bool m_finished = false;
};

} // namespace

bool ReadPage(const QString& resolved, platform::DocumentDecoder& page, QString* error,
              platform::FileStamp* stamp)
{
    QByteArray bytes;
    if (!platform::ReadResolvedFile(resolved, bytes, error, stamp))
        return false;
    page = platform::DocumentDecoder(std::move(bytes));
    return true;
}

bool WritePage(const QString& resolved, const QString& text, platform::Encoding encoding,
               platform::LineEnd lineEnd, QString* error, platform::FileStamp* stamp)
{
    PagePieces pieces(text, encoding, lineEnd);
    return platform::WriteResolvedFile(
        resolved, [&pieces](QByteArray& piece) { return pieces.Next(piece); }, error, stamp);
}
