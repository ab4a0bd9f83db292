#include "platform/text_codec.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace platform {
namespace {

// Pages run to tens of megabytes, so both directions work on raw buffers: the common case (ASCII
// with no line break) goes eight bytes or four characters at a time.

constexpr std::uint64_t kHighBits8 = 0x8080808080808080ull;
constexpr std::uint64_t kLow7Bits8 = 0x7F7F7F7F7F7F7F7Full;
constexpr std::uint64_t kEachByte = 0x0101010101010101ull;
constexpr std::uint64_t kNonAscii16 = 0xFF80FF80FF80FF80ull;
constexpr std::uint64_t kBit7Of16 = 0x0080008000800080ull;
constexpr std::uint64_t kLow7BitsOf16 = 0x007F007F007F007Full;
constexpr std::uint64_t kEachUnit = 0x0001000100010001ull;

// Bytes 0x80..0x9F; the five that Windows-1252 leaves unassigned stand for the C1 control with
// the same value, so that every byte has a character and comes back as itself.
constexpr char16_t kCp1252C1[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr std::array<char16_t, 256> MakeCp1252Table()
{
    std::array<char16_t, 256> table{};
    for (int b = 0; b < 256; ++b)
        table[b] = b >= 0x80 && b < 0xA0 ? kCp1252C1[b - 0x80] : char16_t(b);
    return table;
}

constexpr std::array<char16_t, 256> kCp1252 = MakeCp1252Table();

struct Cp1252Entry
{
    char16_t c;
    uchar byte;
};

// The characters behind bytes 0x80..0x9F that lie above U+00FF, sorted for a binary search.
constexpr std::array<Cp1252Entry, 27> MakeCp1252Reverse()
{
    std::array<Cp1252Entry, 27> entries{};
    std::size_t n = 0;
    for (int i = 0; i < 32; ++i) {
        if (kCp1252C1[i] > 0xFF)
            entries[n++] = {kCp1252C1[i], uchar(0x80 + i)};
    }
    std::sort(entries.begin(), entries.end(), [](Cp1252Entry a, Cp1252Entry b) { return a.c < b.c; });
    return entries;
}

constexpr std::array<Cp1252Entry, 27> kCp1252Reverse = MakeCp1252Reverse();

// The byte for a character, or -1 when Windows-1252 has none.
int Cp1252Byte(char16_t c)
{
    if (c <= 0xFF)
        return c < 0x80 || c >= 0xA0 || kCp1252[c] == c ? int(c) : -1;
    const auto it = std::lower_bound(kCp1252Reverse.begin(), kCp1252Reverse.end(), c,
                                     [](Cp1252Entry e, char16_t key) { return e.c < key; });
    return it != kCp1252Reverse.end() && it->c == c ? int(it->byte) : -1;
}

std::uint64_t Load8(const uchar* p)
{
    std::uint64_t x;
    std::memcpy(&x, p, sizeof x);
    return x;
}

std::uint64_t Load4Units(const char16_t* p)
{
    std::uint64_t x;
    std::memcpy(&x, p, sizeof x);
    return x;
}

// High bit set in each byte of x equal to b; exact only when every byte of x is ASCII.
std::uint64_t AsciiBytesEqual(std::uint64_t x, uchar b)
{
    const std::uint64_t y = x ^ (kEachByte * b);
    return ~((y + kLow7Bits8) | y) & kHighBits8;
}

// Bit 7 set in each 16-bit unit of x equal to c; exact only when every unit of x is ASCII.
std::uint64_t AsciiUnitsEqual(std::uint64_t x, char16_t c)
{
    const std::uint64_t y = x ^ (kEachUnit * c);
    return ~((y + kLow7BitsOf16) | y) & kBit7Of16;
}

// The number of bytes marked by AsciiBytesEqual; a multiply sums them into the top byte, where
// std::popcount would be a library call on baseline x86-64.
int CountMarks(std::uint64_t marks)
{
    return int(((marks >> 7) * kEachByte) >> 56);
}

bool IsContinuation(uchar b)
{
    return (b & 0xC0) == 0x80;
}

// Strict UTF-8 (no overlong forms, surrogates or values past U+10FFFF) that also holds none of
// U+2029, U+FDD0 and U+FDD1: QTextDocument turns those into block breaks, so such a page could
// not be written back as it was read. high tells whether any byte lies above 127.
bool IsKeepableUtf8(const uchar* p, const uchar* end, bool& high)
{
    high = false;
    while (p < end) {
        if (end - p >= 8 && (Load8(p) & kHighBits8) == 0) {
            p += 8;
            continue;
        }
        const uchar b = *p;
        if (b < 0x80) {
            ++p;
            continue;
        }
        high = true;
        if (b < 0xC2) {
            return false;
        } else if (b < 0xE0) {
            if (end - p < 2 || !IsContinuation(p[1]))
                return false;
            p += 2;
        } else if (b < 0xF0) {
            if (end - p < 3)
                return false;
            const uchar lo = b == 0xE0 ? 0xA0 : 0x80;
            const uchar hi = b == 0xED ? 0x9F : 0xBF;
            if (p[1] < lo || p[1] > hi || !IsContinuation(p[2]))
                return false;
            if (b == 0xE2 && p[1] == 0x80 && p[2] == 0xA9)
                return false;
            if (b == 0xEF && p[1] == 0xB7 && (p[2] == 0x90 || p[2] == 0x91))
                return false;
            p += 3;
        } else if (b < 0xF5) {
            if (end - p < 4)
                return false;
            const uchar lo = b == 0xF0 ? 0x90 : 0x80;
            const uchar hi = b == 0xF4 ? 0x8F : 0xBF;
            if (p[1] < lo || p[1] > hi || !IsContinuation(p[2]) || !IsContinuation(p[3]))
                return false;
            p += 4;
        } else {
            return false;
        }
    }
    return true;
}

struct LineEndCounts
{
    qsizetype crLf = 0;
    qsizetype lf = 0;
    qsizetype cr = 0;
};

// Decodes [p, end) into out, which has room for one unit per byte (neither encoding needs more).
// Utf8 trusts that IsKeepableUtf8 has passed. With Normalise, every line end becomes '\n' and is
// counted. Returns the number of units written.
template <bool Utf8, bool Normalise>
qsizetype DecodeInto(const uchar* p, const uchar* end, char16_t* out, LineEndCounts& counts)
{
    char16_t* const start = out;
    while (p < end) {
        if (end - p >= 8) {
            const std::uint64_t x = Load8(p);
            if ((x & kHighBits8) == 0) {
                const std::uint64_t crs = Normalise ? AsciiBytesEqual(x, '\r') : 0;
                if (crs == 0) {
                    for (int k = 0; k < 8; ++k)
                        out[k] = p[k];
                    if (Normalise)
                        counts.lf += CountMarks(AsciiBytesEqual(x, '\n'));
                    p += 8;
                    out += 8;
                    continue;
                }
                // Copy up to the first CR; the byte loop below deals with it.
                int run = 0;
                while (p[run] != '\r')
                    ++run;
                for (int k = 0; k < run; ++k) {
                    out[k] = p[k];
                    if (p[k] == '\n')
                        ++counts.lf;
                }
                p += run;
                out += run;
            }
        }
        const uchar b = *p;
        if (b < 0x80) {
            ++p;
            if (Normalise && b == '\r') {
                if (p < end && *p == '\n') {
                    ++p;
                    ++counts.crLf;
                } else {
                    ++counts.cr;
                }
                *out++ = '\n';
                continue;
            }
            if (Normalise && b == '\n')
                ++counts.lf;
            *out++ = b;
        } else if (!Utf8) {
            *out++ = kCp1252[b];
            ++p;
        } else if (b < 0xE0) {
            *out++ = char16_t(((b & 0x1F) << 6) | (p[1] & 0x3F));
            p += 2;
        } else if (b < 0xF0) {
            *out++ = char16_t(((b & 0x0F) << 12) | ((p[1] & 0x3F) << 6) | (p[2] & 0x3F));
            p += 3;
        } else {
            const char32_t cp =
                ((b & 0x07) << 18) | ((p[1] & 0x3F) << 12) | ((p[2] & 0x3F) << 6) | (p[3] & 0x3F);
            *out++ = char16_t(0xD800 + ((cp - 0x10000) >> 10));
            *out++ = char16_t(0xDC00 + ((cp - 0x10000) & 0x3FF));
            p += 4;
        }
    }
    return out - start;
}

// A UTF-16 file: its byte order mark, then whole units, none of them a character the text box
// turns into a block break.
bool IsKeepableUtf16(const uchar* p, const uchar* end, bool& bigEndian)
{
    if (end - p < 2 || (end - p) % 2 != 0)
        return false;
    if (p[0] == 0xFF && p[1] == 0xFE)
        bigEndian = false;
    else if (p[0] == 0xFE && p[1] == 0xFF)
        bigEndian = true;
    else
        return false;
    const int high = bigEndian ? 0 : 1;
    for (p += 2; p < end; p += 2) {
        const char16_t u = char16_t((p[high] << 8) | p[1 - high]);
        if (u == 0x2029 || u == 0xFDD0 || u == 0xFDD1)
            return false;
    }
    return true;
}

bool IsHtmlBlank(uchar b)
{
    return b == ' ' || b == '\t' || b == '\n' || b == '\r' || b == '\f';
}

bool IsAsciiAlnum(uchar b)
{
    return (b >= '0' && b <= '9') || (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z');
}

// Whether the bytes at p (before end) spell word, which is lower case, in any case.
bool StartsWithWord(const uchar* p, const uchar* end, const char* word)
{
    for (; *word; ++word, ++p) {
        if (p >= end || (*p >= 'A' && *p <= 'Z' ? *p + ('a' - 'A') : *p) != uchar(*word))
            return false;
    }
    return true;
}

// The bytes that may declare a page's charset.
constexpr qsizetype kHeadBytes = 1024;

// A META tag in the head (<meta charset="utf-8">, or content="text/html; charset=UTF-8") whose
// charset is UTF-8; the declaration must lie within the head, the tag's end may lie beyond it.
bool DeclaresUtf8(const uchar* p, const uchar* end)
{
    const uchar* const head = end - p > kHeadBytes ? p + kHeadBytes : end;
    for (const uchar* tag = p; tag < head; ++tag) {
        if (*tag != '<' || !StartsWithWord(tag + 1, head, "meta") || tag + 5 >= head ||
            !(IsHtmlBlank(tag[5]) || tag[5] == '/'))
            continue;
        const uchar* tagEnd = std::find(tag + 5, head, uchar('>'));
        for (const uchar* at = tag + 5; at < tagEnd; ++at) {
            if (!StartsWithWord(at, tagEnd, "charset"))
                continue;
            const uchar* value = at + 7;
            while (value < tagEnd && IsHtmlBlank(*value))
                ++value;
            if (value >= tagEnd || *value != '=')
                continue;
            ++value;
            while (value < tagEnd && IsHtmlBlank(*value))
                ++value;
            if (value < tagEnd && (*value == '"' || *value == '\''))
                ++value;
            const uchar* after = StartsWithWord(value, tagEnd, "utf-8")  ? value + 5
                                 : StartsWithWord(value, tagEnd, "utf8") ? value + 4
                                                                         : nullptr;
            if (after && (after == tagEnd || !(IsAsciiAlnum(*after) || *after == '-')))
                return true;
        }
        tag = tagEnd;
    }
    return false;
}

Encoding Detect(const uchar* p, const uchar* end)
{
    bool bigEndian = false;
    if (IsKeepableUtf16(p, end, bigEndian))
        return bigEndian ? Encoding::Utf16Be : Encoding::Utf16Le;
    bool high = false;
    if (!IsKeepableUtf8(p, end, high))
        return Encoding::Windows1252;
    if (end - p >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF)
        return Encoding::Utf8Bom;
    return high || DeclaresUtf8(p, end) ? Encoding::Utf8 : Encoding::Windows1252;
}

// Decodes the units of [p, end), an even number of bytes, into out, which has room for one unit
// per two bytes. With Normalise, every line end becomes '\n' and is counted.
template <bool Normalise>
qsizetype DecodeUtf16Into(const uchar* p, const uchar* end, bool bigEndian, char16_t* out,
                          LineEndCounts& counts)
{
    char16_t* const start = out;
    const int high = bigEndian ? 0 : 1;
    auto unitAt = [high](const uchar* q) { return char16_t((q[high] << 8) | q[1 - high]); };
    while (p < end) {
        const char16_t u = unitAt(p);
        p += 2;
        if (Normalise && u == '\r') {
            if (p < end && unitAt(p) == '\n') {
                p += 2;
                ++counts.crLf;
            } else {
                ++counts.cr;
            }
            *out++ = '\n';
            continue;
        }
        if (Normalise && u == '\n')
            ++counts.lf;
        *out++ = u;
    }
    return out - start;
}

template <bool Normalise> QString Decode(const QByteArray& bytes, Encoding& encoding, LineEndCounts& counts)
{
    const uchar* p = reinterpret_cast<const uchar*>(bytes.constData());
    const uchar* const end = p + bytes.size();
    encoding = Detect(p, end);
    const bool utf16 = encoding == Encoding::Utf16Le || encoding == Encoding::Utf16Be;
    if (encoding == Encoding::Utf8Bom)
        p += 3;
    else if (utf16)
        p += 2;
    if (p == end)
        return QString();

    QString text(utf16 ? (end - p) / 2 : end - p, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    qsizetype length = 0;
    if (utf16)
        length = DecodeUtf16Into<Normalise>(p, end, encoding == Encoding::Utf16Be, out, counts);
    else if (encoding == Encoding::Windows1252)
        length = DecodeInto<false, Normalise>(p, end, out, counts);
    else
        length = DecodeInto<true, Normalise>(p, end, out, counts);
    // Shrinking keeps the buffer; give it back only when much of it would lie idle.
    const bool wasteful = length < text.size() / 2;
    text.resize(length);
    if (wasteful)
        text.squeeze();
    return text;
}

// The line ends of a file's bytes after its byte order mark, and the number of characters (UTF-16
// units) its text has once each line end is one '\n', without decoding it.
qsizetype MeasureBytes(const uchar* p, const uchar* end, bool utf8, LineEndCounts& counts, bool& high)
{
    qsizetype units = 0;
    while (p < end) {
        if (end - p >= 8) {
            const std::uint64_t x = Load8(p);
            if ((x & kHighBits8) == 0 && AsciiBytesEqual(x, '\r') == 0) {
                counts.lf += CountMarks(AsciiBytesEqual(x, '\n'));
                units += 8;
                p += 8;
                continue;
            }
        }
        const uchar b = *p++;
        high = high || b >= 0x80;
        if (b == '\r') {
            if (p < end && *p == '\n') {
                ++p;
                ++counts.crLf;
            } else {
                ++counts.cr;
            }
        } else if (b == '\n') {
            ++counts.lf;
        } else if (utf8 && IsContinuation(b)) {
            continue; // counted with its lead byte
        } else if (utf8 && b >= 0xF0) {
            ++units; // a surrogate pair
        }
        ++units;
    }
    return units;
}

qsizetype MeasureUtf16(const uchar* p, const uchar* end, bool bigEndian, LineEndCounts& counts)
{
    const int high = bigEndian ? 0 : 1;
    auto unitAt = [high](const uchar* q) { return char16_t((q[high] << 8) | q[1 - high]); };
    qsizetype units = 0;
    while (p < end) {
        const char16_t u = unitAt(p);
        p += 2;
        ++units;
        if (u == '\r') {
            if (p < end && unitAt(p) == '\n') {
                p += 2;
                ++counts.crLf;
            } else {
                ++counts.cr;
            }
        } else if (u == '\n') {
            ++counts.lf;
        }
    }
    return units;
}

LineEnd MostCommon(const LineEndCounts& counts)
{
    LineEnd style = LineEnd::CrLf;
    qsizetype best = counts.crLf;
    if (counts.lf > best) {
        style = LineEnd::Lf;
        best = counts.lf;
    }
    if (counts.cr > best)
        style = LineEnd::Cr;
    return style;
}

// An output buffer written through a raw pointer; Room() keeps enough slack for one character's
// worst case, so the loops check the size once per step, not once per byte.
class ByteWriter
{
public:
    static constexpr qsizetype kSlack = 16; // "&#1114111;" or a line end, with margin

    explicit ByteWriter(qsizetype estimate)
    {
        m_bytes.resize(estimate + kSlack);
        m_out = m_bytes.data();
        m_end = m_out + m_bytes.size();
    }

    void Room()
    {
        if (m_end - m_out < kSlack)
            Grow();
    }

    char*& Out() { return m_out; }
    char* End() const { return m_end; }

    void Put(char b) { *m_out++ = b; }

    void Reference(char32_t cp)
    {
        char digits[8];
        int n = 0;
        do {
            digits[n++] = char('0' + cp % 10);
            cp /= 10;
        } while (cp != 0);
        *m_out++ = '&';
        *m_out++ = '#';
        while (n > 0)
            *m_out++ = digits[--n];
        *m_out++ = ';';
    }

    QByteArray Take()
    {
        m_bytes.resize(m_out - m_bytes.data());
        return std::move(m_bytes);
    }

private:
    void Grow()
    {
        const qsizetype used = m_out - m_bytes.data();
        m_bytes.resize(m_bytes.size() + m_bytes.size() / 2 + kSlack);
        m_out = m_bytes.data() + used;
        m_end = m_bytes.data() + m_bytes.size();
    }

    QByteArray m_bytes;
    char* m_out = nullptr;
    char* m_end = nullptr;
};

bool IsHighSurrogate(char16_t c)
{
    return c >= 0xD800 && c < 0xDC00;
}

bool IsLowSurrogate(char16_t c)
{
    return c >= 0xDC00 && c < 0xE000;
}

// Writes text; each '\n' becomes lineEnd unless keepNewlines (data files keep their text as is).
template <bool Utf8> QByteArray Encode(QStringView text, bool bom, LineEnd lineEnd, bool keepNewlines)
{
    const char16_t* p = reinterpret_cast<const char16_t*>(text.data());
    const char16_t* const end = p + text.size();
    const bool plainNewlines = keepNewlines || lineEnd == LineEnd::Lf;
    const char eol = lineEnd == LineEnd::Cr ? '\r' : '\n';

    // Room for a CR LF file of ordinary lines; anything longer grows the buffer.
    ByteWriter writer(text.size() + text.size() / 32 + (bom ? 3 : 0));
    if (bom) {
        writer.Put(char(0xEF));
        writer.Put(char(0xBB));
        writer.Put(char(0xBF));
    }
    char*& out = writer.Out();
    while (p < end) {
        writer.Room();
        if (end - p >= 4) {
            // As many plain ASCII groups as the buffer has room for, without a check each time.
            const char16_t* const stop = p + std::min<qsizetype>((end - p) / 4, (writer.End() - out) / 4) * 4;
            while (p < stop) {
                const std::uint64_t x = Load4Units(p);
                if ((x & kNonAscii16) != 0 || (!plainNewlines && AsciiUnitsEqual(x, '\n') != 0))
                    break;
                for (int k = 0; k < 4; ++k)
                    out[k] = char(p[k]);
                p += 4;
                out += 4;
            }
            writer.Room();
            if (p == end)
                break;
        }
        const char16_t c = *p++;
        if (c == '\n' && !keepNewlines) {
            if (lineEnd == LineEnd::CrLf)
                *out++ = '\r';
            *out++ = eol;
        } else if (c < 0x80) {
            *out++ = char(c);
        } else if (IsHighSurrogate(c) && p < end && IsLowSurrogate(*p)) {
            const char32_t cp = 0x10000 + ((char32_t(c) - 0xD800) << 10) + (*p++ - 0xDC00);
            if (Utf8) {
                *out++ = char(0xF0 | (cp >> 18));
                *out++ = char(0x80 | ((cp >> 12) & 0x3F));
                *out++ = char(0x80 | ((cp >> 6) & 0x3F));
                *out++ = char(0x80 | (cp & 0x3F));
            } else {
                writer.Reference(cp);
            }
        } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
            writer.Reference(c);
        } else if (Utf8) {
            if (c < 0x800) {
                *out++ = char(0xC0 | (c >> 6));
                *out++ = char(0x80 | (c & 0x3F));
            } else {
                *out++ = char(0xE0 | (c >> 12));
                *out++ = char(0x80 | ((c >> 6) & 0x3F));
                *out++ = char(0x80 | (c & 0x3F));
            }
        } else if (const int b = Cp1252Byte(c); b >= 0) {
            *out++ = char(b);
        } else {
            writer.Reference(c);
        }
    }
    return writer.Take();
}

// Each unit as it is, in the file's byte order; each '\n' becomes lineEnd unless keepNewlines.
QByteArray EncodeUtf16(QStringView text, bool bigEndian, bool bom, LineEnd lineEnd, bool keepNewlines)
{
    const bool twoUnits = !keepNewlines && lineEnd == LineEnd::CrLf;
    const qsizetype units = text.size() + (twoUnits ? text.count(u'\n') : 0) + (bom ? 1 : 0);
    QByteArray bytes(2 * units, Qt::Uninitialized);
    char* out = bytes.data();
    const int high = bigEndian ? 0 : 1;
    auto put = [&out, high](char16_t u) {
        out[high] = char(u >> 8);
        out[1 - high] = char(u & 0xFF);
        out += 2;
    };
    if (bom)
        put(0xFEFF);
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\n' && !keepNewlines) {
            if (twoUnits)
                put('\r');
            put(lineEnd == LineEnd::Cr ? u'\r' : u'\n');
        } else {
            put(u);
        }
    }
    return bytes;
}

// text in encoding, with or without its byte order mark.
QByteArray EncodeAs(QStringView text, Encoding encoding, bool bom, LineEnd lineEnd, bool keepNewlines)
{
    switch (encoding) {
    case Encoding::Windows1252:
        return Encode<false>(text, false, lineEnd, keepNewlines);
    case Encoding::Utf8:
    case Encoding::Utf8Bom:
        return Encode<true>(text, bom && encoding == Encoding::Utf8Bom, lineEnd, keepNewlines);
    case Encoding::Utf16Le:
    case Encoding::Utf16Be:
        return EncodeUtf16(text, encoding == Encoding::Utf16Be, bom, lineEnd, keepNewlines);
    }
    return QByteArray();
}

bool FitsCp1252(QStringView text)
{
    for (const QChar c : text) {
        if (Cp1252Byte(c.unicode()) < 0)
            return false;
    }
    return true;
}

// Windows-1252 bytes of a data file that would read back as other text: they form UTF-8 with
// bytes above 127 ("\u00C3\u00A9"), or start like a UTF-16 file ("\u00FE\u00FF").
bool ReadsAsOtherText(const QByteArray& bytes)
{
    const uchar* p = reinterpret_cast<const uchar*>(bytes.constData());
    bool bigEndian = false;
    if (IsKeepableUtf16(p, p + bytes.size(), bigEndian))
        return true;
    bool high = false;
    return IsKeepableUtf8(p, p + bytes.size(), high) && high;
}

// A data file's text in UTF-8; a leading U+FEFF would be taken for a BOM and dropped, unless a real
// BOM goes before it.
QByteArray DataTextAsUtf8(const QString& text, bool bom, LineEnd lineEnd, bool keepNewlines)
{
    bom = bom || (!text.isEmpty() && text.front() == QChar(0xFEFF));
    return Encode<true>(text, bom, lineEnd, keepNewlines);
}

} // namespace

bool DeclaresUtf8Charset(QStringView text)
{
    // Only ASCII can spell the declaration; any other character stands as a byte that matches none.
    uchar head[kHeadBytes];
    const qsizetype length = qMin(text.size(), kHeadBytes);
    for (qsizetype i = 0; i < length; ++i)
        head[i] = text[i].unicode() < 0x80 ? uchar(text[i].unicode()) : uchar(0x80);
    return DeclaresUtf8(head, head + length);
}

DecodedText DecodeDocument(const QByteArray& bytes)
{
    DecodedText decoded;
    LineEndCounts counts;
    decoded.text = Decode<true>(bytes, decoded.encoding, counts);
    decoded.lineEnd = MostCommon(counts);
    return decoded;
}

DocumentDecoder::DocumentDecoder(QByteArray bytes) : m_bytes(std::move(bytes))
{
    const uchar* const p = reinterpret_cast<const uchar*>(m_bytes.constData());
    const uchar* const end = p + m_bytes.size();
    m_encoding = Detect(p, end);
    const bool utf16 = m_encoding == Encoding::Utf16Le || m_encoding == Encoding::Utf16Be;
    m_at = m_encoding == Encoding::Utf8Bom ? 3 : utf16 ? 2 : 0;
    LineEndCounts counts;
    bool high = m_at > 0; // a byte order mark
    m_remaining = utf16 ? MeasureUtf16(p + m_at, end, m_encoding == Encoding::Utf16Be, counts)
                        : MeasureBytes(p + m_at, end, m_encoding != Encoding::Windows1252, counts, high);
    m_ascii = !utf16 && !high;
    m_lineEnd = MostCommon(counts);
}

QString DocumentDecoder::Next(qsizetype characters)
{
    const uchar* const p = reinterpret_cast<const uchar*>(m_bytes.constData());
    const qsizetype size = m_bytes.size();
    if (m_at >= size)
        return QString();
    const bool utf16 = m_encoding == Encoding::Utf16Le || m_encoding == Encoding::Utf16Be;
    const int unit = utf16 ? 2 : 1;
    const int high = m_encoding == Encoding::Utf16Be ? 0 : 1;
    auto valueAt = [&](qsizetype at) {
        return utf16 ? char16_t((p[at + high] << 8) | p[at + 1 - high]) : p[at];
    };
    // Whether the unit at at ends a line: an LF, or a CR with no LF after it.
    auto endsLine = [&](qsizetype at) {
        const char16_t u = valueAt(at);
        return u == '\n' || (u == '\r' && (at + unit >= size || valueAt(at + unit) != '\n'));
    };
    qsizetype cut = size;
    const qsizetype limit = m_at + std::max<qsizetype>(characters, 1) * unit;
    if (limit < size) {
        cut = -1;
        for (qsizetype at = limit - unit; at >= m_at && cut < 0; at -= unit) {
            if (endsLine(at))
                cut = at + unit;
        }
        for (qsizetype at = limit; at < size && cut < 0; at += unit) {
            if (endsLine(at))
                cut = at + unit;
        }
        if (cut < 0)
            cut = size;
    }
    QString text(utf16 ? (cut - m_at) / 2 : cut - m_at, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    LineEndCounts counts;
    qsizetype length = 0;
    if (utf16)
        length = DecodeUtf16Into<true>(p + m_at, p + cut, m_encoding == Encoding::Utf16Be, out, counts);
    else if (m_encoding == Encoding::Windows1252)
        length = DecodeInto<false, true>(p + m_at, p + cut, out, counts);
    else
        length = DecodeInto<true, true>(p + m_at, p + cut, out, counts);
    text.resize(length);
    m_at = cut;
    m_remaining -= length;
    if (m_at >= size)
        m_bytes = QByteArray(); // the page's bytes go as soon as the whole text is out
    return text;
}

QByteArray EncodeDocument(QStringView text, Encoding encoding, LineEnd lineEnd)
{
    return EncodeAs(text, encoding, true, lineEnd, false);
}

QByteArray DocumentEncoder::EncodeWhole(QStringView text)
{
    const bool bom = !m_started;
    m_started = true;
    return EncodeAs(text, m_encoding, bom, m_lineEnd, false);
}

QByteArray DocumentEncoder::Encode(QStringView piece)
{
    if (piece.isEmpty())
        return m_started ? QByteArray() : EncodeWhole(piece);
    QByteArray bytes;
    if (m_heldHigh != 0) {
        const char16_t pair[2] = {m_heldHigh, piece.front().unicode()};
        const bool whole = IsLowSurrogate(pair[1]);
        bytes = EncodeWhole(QStringView(pair, whole ? 2 : 1));
        if (whole)
            piece = piece.mid(1);
        m_heldHigh = 0;
    }
    if (!piece.isEmpty() && IsHighSurrogate(piece.back().unicode())) {
        m_heldHigh = piece.back().unicode();
        piece.chop(1);
    }
    if (bytes.isEmpty())
        return EncodeWhole(piece);
    bytes += EncodeWhole(piece);
    return bytes;
}

QByteArray DocumentEncoder::Finish()
{
    if (m_heldHigh == 0)
        return m_started ? QByteArray() : EncodeWhole(QStringView());
    const char16_t held = m_heldHigh;
    m_heldHigh = 0;
    return EncodeWhole(QStringView(&held, 1));
}

QString DecodeBytes(const QByteArray& bytes)
{
    Encoding encoding;
    LineEndCounts counts;
    return Decode<false>(bytes, encoding, counts);
}

Encoding DetectEncoding(const QByteArray& bytes)
{
    const uchar* p = reinterpret_cast<const uchar*>(bytes.constData());
    return Detect(p, p + bytes.size());
}

QString DecodeBytes(QByteArrayView bytes, Encoding encoding)
{
    const uchar* p = reinterpret_cast<const uchar*>(bytes.data());
    const uchar* const end = p + bytes.size();
    if (encoding == Encoding::Utf16Le || encoding == Encoding::Utf16Be) {
        QString text((end - p) / 2, Qt::Uninitialized);
        LineEndCounts counts;
        text.resize(DecodeUtf16Into<false>(p, p + text.size() * 2, encoding == Encoding::Utf16Be,
                                           reinterpret_cast<char16_t*>(text.data()), counts));
        return text;
    }
    // The UTF-8 decoder trusts its input, so a piece cut inside a character never reaches it.
    bool high = false;
    const bool utf8 = encoding != Encoding::Windows1252 && IsKeepableUtf8(p, end, high);
    QString text(end - p, Qt::Uninitialized);
    LineEndCounts counts;
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    text.resize(utf8 ? DecodeInto<true, false>(p, end, out, counts)
                     : DecodeInto<false, false>(p, end, out, counts));
    return text;
}

QByteArray EncodeDataText(const QString& text)
{
    if (FitsCp1252(text)) {
        QByteArray bytes = Encode<false>(text, false, LineEnd::Lf, true);
        if (!ReadsAsOtherText(bytes))
            return bytes;
    }
    return DataTextAsUtf8(text, false, LineEnd::Lf, true);
}

QByteArray EncodeDataFile(const QString& text, Encoding encoding, LineEnd lineEnd)
{
    if (encoding == Encoding::Windows1252) {
        if (FitsCp1252(text)) {
            QByteArray bytes = Encode<false>(text, false, lineEnd, false);
            if (!ReadsAsOtherText(bytes))
                return bytes;
        }
        return DataTextAsUtf8(text, false, lineEnd, false);
    }
    if (encoding == Encoding::Utf8 || encoding == Encoding::Utf8Bom)
        return DataTextAsUtf8(text, encoding == Encoding::Utf8Bom, lineEnd, false);
    return EncodeDocument(text, encoding, lineEnd);
}

} // namespace platform
