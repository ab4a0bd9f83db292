// Page bytes and data text must survive a read and a write unchanged.
#include "platform/text_codec.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using namespace platform;

void Check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "text codec: %s\n", what);
        std::abort();
    }
}

// Only such files can come back byte for byte; mixed ones are written in their most common style.
bool HasOneLineEndStyle(const std::uint8_t* data, std::size_t size)
{
    bool crLf = false, lf = false, cr = false;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '\r') {
            if (i + 1 < size && data[i + 1] == '\n') {
                crLf = true;
                ++i;
            } else {
                cr = true;
            }
        } else if (data[i] == '\n') {
            lf = true;
        }
    }
    return int(crLf) + int(lf) + int(cr) <= 1;
}

// Text that UTF-8 can carry and that reads back as UTF-8: no lone surrogates, none of the
// characters that send a file to Windows-1252, and (for pages) no CR, which reads back as '\n'.
bool IsKeepable(const QString& text, bool page)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == 0x2029 || c == 0xFDD0 || c == 0xFDD1 || (page && c == '\r'))
            return false;
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (QChar::isSurrogate(c))
            return false;
    }
    return true;
}

void CheckPageBytes(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const DecodedText decoded = DecodeDocument(bytes);
    const QByteArray written = EncodeDocument(decoded.text, decoded.encoding, decoded.lineEnd);
    if (HasOneLineEndStyle(data, size))
        Check(written == bytes, "a file with one line-end style did not come back byte for byte");

    // Written in two pieces, cut where the input's first byte says, the page is the same bytes.
    if (size > 0) {
        const qsizetype cut = decoded.text.isEmpty() ? 0 : data[0] % (decoded.text.size() + 1);
        DocumentEncoder encoder(decoded.encoding, decoded.lineEnd);
        QByteArray pieces = encoder.Encode(QStringView(decoded.text).left(cut));
        pieces += encoder.Encode(QStringView(decoded.text).mid(cut));
        pieces += encoder.Finish();
        Check(pieces == written, "a page written in pieces differs from the page written whole");
    }

    // Decoded in pieces of the size the input's last byte says, the page is the same text.
    if (size > 0) {
        DocumentDecoder decoder(bytes);
        Check(decoder.encoding() == decoded.encoding && decoder.lineEnd() == decoded.lineEnd,
              "a page decoded in pieces has another encoding or line end");
        Check(decoder.remaining() == decoded.text.size(), "a page decoded in pieces has another length");
        QString text;
        while (decoder.remaining() > 0) {
            const QString piece = decoder.Next(1 + data[size - 1] % 64);
            Check(!piece.isEmpty(), "a page decoded in pieces gave an empty piece before its end");
            text += piece;
        }
        Check(text == decoded.text, "a page decoded in pieces differs from the page decoded whole");
    }

    // Windows-1252 text that starts with "\u00FE\u00FF" or "\u00FF\u00FE" writes the bytes of a UTF-16 byte
    // order mark, and reads back as UTF-16 once a line end of another length makes the file even.
    const bool utf16Mark = written.startsWith("\xFE\xFF") || written.startsWith("\xFF\xFE");
    if (decoded.encoding == Encoding::Windows1252 && utf16Mark)
        return;
    const DecodedText again = DecodeDocument(written);
    Check(again.text == decoded.text, "reading the written file gave other text");
    Check(again.encoding == decoded.encoding, "reading the written file gave another encoding");
    Check(again.lineEnd == decoded.lineEnd, "reading the written file gave another line end");
}

void CheckDataBytes(const QByteArray& bytes)
{
    // A UTF-16 file may hold lone surrogates, which data text written in 8 bits cannot.
    const QString text = DecodeBytes(bytes);
    if (IsKeepable(text, false))
        Check(DecodeBytes(EncodeDataText(text)) == text, "data text read from a file did not read back");
}

// The input taken as UTF-16, to reach characters and surrogates that decoding never produces.
void CheckArbitraryText(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return;
    const LineEnd lineEnd = data[0] % 3 == 0 ? LineEnd::CrLf : data[0] % 3 == 1 ? LineEnd::Lf : LineEnd::Cr;
    QString text(qsizetype((size - 1) / 2), Qt::Uninitialized);
    std::memcpy(text.data(), data + 1, std::size_t(text.size()) * 2);

    if (IsKeepable(text, false))
        Check(DecodeBytes(EncodeDataText(text)) == text, "data text did not read back");
    if (IsKeepable(text, true)) {
        const QByteArray utf8 = EncodeDocument(text, Encoding::Utf8Bom, lineEnd);
        Check(DecodeDocument(utf8).text == text, "a page written as UTF-8 did not read back");
    }
    // UTF-16 carries every unit, lone surrogates too.
    if (!text.contains(QChar(0x2029)) && !text.contains(QChar(0xFDD0)) && !text.contains(QChar(0xFDD1)) &&
        !text.contains(QLatin1Char('\r'))) {
        for (const Encoding utf16 : {Encoding::Utf16Le, Encoding::Utf16Be}) {
            const DecodedText decoded = DecodeDocument(EncodeDocument(text, utf16, lineEnd));
            Check(decoded.text == text && decoded.encoding == utf16,
                  "a page written as UTF-16 did not read back");
        }
    }
    for (const Encoding encoding : {Encoding::Windows1252, Encoding::Utf8, Encoding::Utf16Le}) {
        if (IsKeepable(text, true)) {
            const QByteArray bytes = EncodeDataFile(text, encoding, lineEnd);
            Check(DecodeDocument(bytes).text == text, "a data file did not read back");
        }
    }
    // Whatever Windows-1252 cannot hold is written as a reference, so the result is plain bytes
    // that must behave like any other file.
    const QByteArray cp1252 = EncodeDocument(text, Encoding::Windows1252, lineEnd);
    CheckPageBytes(reinterpret_cast<const std::uint8_t*>(cp1252.constData()), std::size_t(cp1252.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CheckPageBytes(data, size);
    CheckDataBytes(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    CheckArbitraryText(data, size);
    return 0;
}
