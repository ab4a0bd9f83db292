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
// not be written back as it was read.
bool IsKeepableUtf8(const uchar* p, const uchar* end)
{
    while (p < end) {
        if (end - p >= 8 && (Load8(p) & kHighBits8) == 0) {
            p += 8;
            continue;
        }
        const uchar b = *p;
        if (b < 0x80) {
            ++p;
        } else if (b < 0xC2) {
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

template <bool Normalise> QString Decode(const QByteArray& bytes, Encoding& encoding, LineEndCounts& counts)
{
    const uchar* p = reinterpret_cast<const uchar*>(bytes.constData());
    const uchar* const end = p + bytes.size();
    const bool utf8 = IsKeepableUtf8(p, end);
    encoding = Encoding::Windows1252;
    if (utf8) {
        encoding = Encoding::Utf8;
        if (end - p >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF) {
            encoding = Encoding::Utf8Bom;
            p += 3;
        }
    }
    if (p == end)
        return QString();

    QString text(end - p, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    const qsizetype length = utf8 ? DecodeInto<true, Normalise>(p, end, out, counts)
                                  : DecodeInto<false, Normalise>(p, end, out, counts);
    // Shrinking keeps the buffer; give it back only when much of it would lie idle.
    const bool wasteful = length < text.size() / 2;
    text.resize(length);
    if (wasteful)
        text.squeeze();
    return text;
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
template <bool Utf8> QByteArray Encode(const QString& text, bool bom, LineEnd lineEnd, bool keepNewlines)
{
    const char16_t* p = reinterpret_cast<const char16_t*>(text.constData());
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

bool FitsCp1252(const QString& text)
{
    for (const QChar c : text) {
        if (Cp1252Byte(c.unicode()) < 0)
            return false;
    }
    return true;
}

} // namespace

DecodedText DecodeDocument(const QByteArray& bytes)
{
    DecodedText decoded;
    LineEndCounts counts;
    decoded.text = Decode<true>(bytes, decoded.encoding, counts);
    decoded.lineEnd = MostCommon(counts);
    return decoded;
}

QByteArray EncodeDocument(const QString& text, Encoding encoding, LineEnd lineEnd)
{
    if (encoding == Encoding::Windows1252)
        return Encode<false>(text, false, lineEnd, false);
    return Encode<true>(text, encoding == Encoding::Utf8Bom, lineEnd, false);
}

QString DecodeBytes(const QByteArray& bytes)
{
    Encoding encoding;
    LineEndCounts counts;
    return Decode<false>(bytes, encoding, counts);
}

QByteArray EncodeDataText(const QString& text)
{
    if (FitsCp1252(text)) {
        QByteArray bytes = Encode<false>(text, false, LineEnd::Lf, true);
        // Windows-1252 bytes that happen to form UTF-8 ("Ã©") would read back as UTF-8.
        const uchar* p = reinterpret_cast<const uchar*>(bytes.constData());
        const bool ascii = std::all_of(p, p + bytes.size(), [](uchar b) { return b < 0x80; });
        if (ascii || !IsKeepableUtf8(p, p + bytes.size()))
            return bytes;
    }
    // A leading U+FEFF would be taken for a BOM and dropped, unless a real BOM goes before it.
    const bool bom = !text.isEmpty() && text.front() == QChar(0xFEFF);
    return Encode<true>(text, bom, LineEnd::Lf, true);
}

} // namespace platform
