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

    const DecodedText again = DecodeDocument(written);
    Check(again.text == decoded.text, "reading the written file gave other text");
    Check(again.encoding == decoded.encoding, "reading the written file gave another encoding");
    Check(again.lineEnd == decoded.lineEnd, "reading the written file gave another line end");
}

void CheckDataBytes(const QByteArray& bytes)
{
    const QString text = DecodeBytes(bytes);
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
