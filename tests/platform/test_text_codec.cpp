/*
 * Checks that bytes turn into the expected text, encoding and line-end style, and that writing the
 * text back with those two gives the same bytes. Most tests are tables of small cases run through
 * a loop: raw bytes are decoded, the result is compared field by field, then encoded again and
 * compared with the input. Document functions turn line ends into '\n' and restore one style on
 * writing, while data functions read line ends as they stand. Later tests hold the piecewise
 * encoder and decoder to the results of the whole-text calls. Byte and text literals pass through
 * helpers that carry an explicit length, so embedded NULs and lone surrogates survive.
 */
#include "platform/text_codec.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QStringDecoder>

namespace platform {

// GoogleTest finds this overload by argument-dependent lookup, so it sits in the namespace of
// Encoding and not in the unnamed one below. Failure messages and the traces built with
// testing::PrintToString both use it.
void PrintTo(Encoding e, std::ostream* os)
{
    // The enumerator's value is the index, so the names must stand in the order of the
    // enumerators; an added encoding without a name here would read past the array.
    const char* const names[] = {"Windows1252", "Utf8", "Utf8Bom", "Utf16Le", "Utf16Be"};
    *os << names[int(e)];
}

void PrintTo(LineEnd e, std::ostream* os)
{
    *os << (e == LineEnd::CrLf ? "CrLf" : e == LineEnd::Lf ? "Lf" : "Cr");
}

namespace {

// Takes the length from the view, since many cases contain NULs. The sv suffix on a literal
// matters for the same reason: a plain literal converted to a view ends at its first NUL.
QByteArray Bytes(std::string_view s)
{
    return QByteArray(s.data(), qsizetype(s.size()));
}

// Copies the UTF-16 units as they are, without validation, so a lone surrogate such as \xD800
// reaches the codec unchanged.
QString Text(std::u16string_view s)
{
    return QString(reinterpret_cast<const QChar*>(s.data()), qsizetype(s.size()));
}

// Gives back the same bytes only when the input has a single style of line end; mixed line ends
// come out in the most common one.
QByteArray RoundTrip(const QByteArray& bytes)
{
    const DecodedText decoded = DecodeDocument(bytes);
    return EncodeDocument(decoded.text, decoded.encoding, decoded.lineEnd);
}

// One file and what decoding it must yield. The views point at string literals, so the table owns
// no text.
struct FileCase
{
    const char* name;
    std::string_view bytes;
    std::u16string_view text;
    Encoding encoding;
    // A file without a line break is expected to report CrLf.
    LineEnd lineEnd;
};

using namespace std::string_view_literals;

// Each file has at most one line-end style, as the test below demands an exact round trip. Pure
// ASCII counts as Windows-1252 unless it declares UTF-8. A UTF-16 mark is not enough by itself: FF
// FE 29 20 would hold U+2029, so it reads as the four Windows-1252 characters "ÿþ) ", and an odd
// length is treated likewise. The odd-length row splits its literal because "\xFEa" would be read
// as one hex escape.
const FileCase kFiles[] = {
    {"empty", ""sv, u"", Encoding::Windows1252, LineEnd::CrLf},
    {"crlf", "a\r\nb\r\n"sv, u"a\nb\n", Encoding::Windows1252, LineEnd::CrLf},
    {"lf", "a\nb\n"sv, u"a\nb\n", Encoding::Windows1252, LineEnd::Lf},
    {"cr", "a\rb\r"sv, u"a\nb\n", Encoding::Windows1252, LineEnd::Cr},
    {"no final line break", "<p>\r\nend"sv, u"<p>\nend", Encoding::Windows1252, LineEnd::CrLf},
    {"only line breaks", "\r\n\r\n\r\n"sv, u"\n\n\n", Encoding::Windows1252, LineEnd::CrLf},
    {"nul bytes", "\0a\0\r\n\0"sv, u"\0a\0\n\0"sv, Encoding::Windows1252, LineEnd::CrLf},
    {"1252 high bytes", "caf\xE9 \x80\x81\xA0\xFF\x9F\r\n"sv, u"caf\u00E9 \u20AC\u0081\u00A0\u00FF\u0178\n",
     Encoding::Windows1252, LineEnd::CrLf},
    {"1252 unassigned bytes", "\x81\x8D\x8F\x90\x9D"sv, u"\u0081\u008D\u008F\u0090\u009D",
     Encoding::Windows1252, LineEnd::CrLf},
    {"1252 that starts like a BOM", "\xEF\xBB\xBF\xE9\n"sv, u"\u00EF\u00BB\u00BF\u00E9\n",
     Encoding::Windows1252, LineEnd::Lf},
    {"utf8", "caf\xC3\xA9 \xE2\x82\xAC\n"sv, u"caf\u00E9 \u20AC\n", Encoding::Utf8, LineEnd::Lf},
    {"utf8 astral", "\xF0\x9F\x98\x80\r"sv, u"\U0001F600\n", Encoding::Utf8, LineEnd::Cr},
    {"utf8 bom", "\xEF\xBB\xBFx\r\n"sv, u"x\n", Encoding::Utf8Bom, LineEnd::CrLf},
    {"bom only", "\xEF\xBB\xBF"sv, u"", Encoding::Utf8Bom, LineEnd::CrLf},
    {"bom twice", "\xEF\xBB\xBF\xEF\xBB\xBF"sv, u"\uFEFF", Encoding::Utf8Bom, LineEnd::CrLf},
    {"utf8 nul", "\xC3\xA9\0\n"sv, u"\u00E9\0\n"sv, Encoding::Utf8, LineEnd::Lf},
    {"ascii declaring utf-8", "<meta charset=\"utf-8\">\r\n"sv, u"<meta charset=\"utf-8\">\n", Encoding::Utf8,
     LineEnd::CrLf},
    {"utf16 le", "\xFF\xFE<\0p\0\r\0\n\0\xE9\0\r\0\n\0"sv, u"<p\n\u00E9\n", Encoding::Utf16Le, LineEnd::CrLf},
    {"utf16 be", "\xFE\xFF\0a\0\n\x20\xAC\0\n"sv, u"a\n\u20AC\n", Encoding::Utf16Be, LineEnd::Lf},
    {"utf16 astral and cr", "\xFF\xFE\x3D\xD8\x00\xDE\r\0"sv, u"\U0001F600\n", Encoding::Utf16Le,
     LineEnd::Cr},
    {"utf16 lone surrogate", "\xFE\xFF\xD8\x00\0x"sv, u"\xD800x", Encoding::Utf16Be, LineEnd::CrLf},
    {"utf16 bom only", "\xFF\xFE"sv, u"", Encoding::Utf16Le, LineEnd::CrLf},
    {"utf16 bom, odd length",
     "\xFF\xFE"
     "a\0b"sv,
     u"\u00FF\u00FEa\0b"sv, Encoding::Windows1252, LineEnd::CrLf},
    {"utf16 bom, U+2029", "\xFF\xFE\x29\x20"sv, u"\u00FF\u00FE) ", Encoding::Windows1252, LineEnd::CrLf},
};

TEST(TextCodecTest, SmallFilesDecodeAndRoundTrip)
{
    for (const FileCase& c : kFiles) {
        // Names the row in a failure message, as all rows share the same assertions.
        SCOPED_TRACE(c.name);
        const QByteArray bytes = Bytes(c.bytes);
        const DecodedText decoded = DecodeDocument(bytes);
        EXPECT_EQ(decoded.text, Text(c.text));
        EXPECT_EQ(decoded.encoding, c.encoding);
        EXPECT_EQ(decoded.lineEnd, c.lineEnd);
        // Encoding uses the detected values, not the expected ones, so this shows that the
        // decoder's own result is enough to restore the file.
        EXPECT_EQ(EncodeDocument(decoded.text, decoded.encoding, decoded.lineEnd), bytes);
    }
}

// An ASCII page that gains an "\u00E9" writes it in the page's one encoding: Windows-1252 unless the
// page's head declares UTF-8.
TEST(TextCodecTest, PlainAsciiIsWindows1252UnlessItsHeadDeclaresUtf8)
{
    struct Case
    {
        // An owning string, because the last rows are built by concatenation and a view of them
        // would dangle.
        std::string bytes;
        Encoding encoding;
    };
    // The tag up to "utf-8" has 19 characters, so 1005 spaces put its last one at byte 1024. The
    // row with two blanks after "meta" pushes it to byte 1025.
    const std::string cutOff(1024 - 19, ' '); // "<meta charset=utf-8" then ends at byte 1024
    // The declaration counts in any letter case, with or without quotes and with blanks around
    // '='. It must be inside a tag named exactly "meta", and the name must end after "utf-8" or
    // "utf8", which rules out "utf-80".
    const Case cases[] = {
        {"<p>plain</p>\r\n", Encoding::Windows1252},
        {"<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">", Encoding::Utf8},
        {"<meta charset='utf8'/>", Encoding::Utf8},
        {"<meta\ncharset = utf-8>", Encoding::Utf8},
        {"<meta charset=\"iso-8859-1\">", Encoding::Windows1252},
        {"<meta charset=\"utf-80\">", Encoding::Windows1252},
        {"<metadata charset=utf-8>", Encoding::Windows1252},
        {"<p>charset=utf-8</p>", Encoding::Windows1252},
        {"<meta name=x> charset=utf-8", Encoding::Windows1252},
        {cutOff + "<meta charset=utf-8>", Encoding::Utf8},         // the tag's end may lie beyond the head
        {cutOff + "<meta  charset=utf-8>", Encoding::Windows1252}, // "utf-8" crosses the head's end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        const QByteArray bytes = QByteArray::fromStdString(c.bytes);
        const DecodedText decoded = DecodeDocument(bytes);
        EXPECT_EQ(decoded.encoding, c.encoding);
        EXPECT_EQ(EncodeDocument(decoded.text, decoded.encoding, decoded.lineEnd), bytes);
        // The added character is the first one outside ASCII, so only now does the choice between
        // the two encodings show in the bytes.
        const QByteArray gained =
            EncodeDocument(decoded.text + QChar(0xE9), decoded.encoding, decoded.lineEnd);
        // U+00E9 takes two bytes in UTF-8 and one in Windows-1252.
        EXPECT_EQ(gained, bytes + (c.encoding == Encoding::Utf8 ? "\xC3\xA9" : "\xE9"));
    }
}

TEST(TextCodecTest, EveryByteRoundTrips)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b) {
        // A single byte from 0x80 up is never valid UTF-8, so these must be read as Windows-1252.
        const QByteArray one(1, char(b));
        EXPECT_EQ(RoundTrip(one), one) << "byte " << b;
        // CR and LF together would be a mix of line ends: one of each is a tie that LF wins, and
        // the CR would come back as LF. Alone, each has already round-tripped above.
        if (b != '\r' && b != '\n')
            all += char(b);
    }
    const DecodedText decoded = DecodeDocument(all);
    EXPECT_EQ(decoded.encoding, Encoding::Windows1252);
    // One character for each of the 254 bytes: none is dropped, merged or expanded, the five
    // unassigned ones included.
    EXPECT_EQ(decoded.text.size(), all.size());
    EXPECT_EQ(RoundTrip(all), all);
}

TEST(TextCodecTest, HighBytesMatchWindows1252)
{
    // Which legacy encodings Qt offers depends on how it was built, so the comparison is skipped
    // where this one is absent.
    QStringDecoder reference("windows-1252");
    if (!reference.isValid())
        GTEST_SKIP() << "Qt has no Windows-1252 decoder here";
    for (int b = 0x80; b < 0x100; ++b) {
        const QByteArray one(1, char(b));
        EXPECT_EQ(DecodeDocument(one).text, QString(reference(one))) << "byte " << b;
    }
}

// One bad sequence makes the whole file Windows-1252, even when the rest is good UTF-8. Nothing is
// replaced or lost, so the file can still be written back byte for byte.
TEST(TextCodecTest, InvalidOrUnkeepableUtf8FallsBackToWindows1252)
{
    const std::string_view cases[] = {
        "\xC0\x80"sv,         // overlong NUL
        "\xC1\xBF"sv,         // overlong U+007F
        "\xE0\x80\x80"sv,     // overlong three-byte
        "\xE0\x9F\xBF"sv,     // overlong U+07FF
        "\xF0\x8F\xBF\xBF"sv, // overlong U+FFFF
        "\xED\xA0\x80"sv,     // high surrogate
        "\xED\xBF\xBF"sv,     // low surrogate
        "\xF4\x90\x80\x80"sv, // U+110000
        "\xF5\x80\x80\x80"sv,
        "\xFF"sv,
        "\x80"sv,         // stray continuation
        "\xC3"sv,         // cut off at the end
        "\xE2\x82"sv,     // cut off at the end
        "\xC3\x0A"sv,     // a line break where a continuation belongs
        "\xE2\x80\xA9"sv, // U+2029
        "\xEF\xB7\x90"sv, // U+FDD0
        "\xEF\xB7\x91"sv, // U+FDD1
        "\xEF\xBB\xBF\xE2\x80\xA9"sv,
    };
    for (std::string_view c : cases) {
        // The valid "\xC3\xA9" in front would make the file UTF-8 if the case itself were
        // acceptable. It also moves the EF BB BF of the last case away from the start, where it is
        // no longer a mark.
        const QByteArray bytes = Bytes("ok \xC3\xA9 ") + Bytes(c) + " end";
        SCOPED_TRACE(bytes.toHex(' ').toStdString());
        const DecodedText decoded = DecodeDocument(bytes);
        EXPECT_EQ(decoded.encoding, Encoding::Windows1252);
        // Equal sizes show that the good C3 A9 also became two characters instead of one. No case
        // contains a CR LF pair, which would shorten the text.
        EXPECT_EQ(decoded.text.size(), bytes.size());
        EXPECT_EQ(RoundTrip(bytes), bytes);
    }
}

// Counterpart of the refused sequences above: these are the nearest accepted neighbours. U+D7FF
// and U+E000 enclose the surrogates, U+FDCF and U+FDD2 enclose the two refused characters, and
// U+2028 stands next to the refused U+2029.
TEST(TextCodecTest, Utf8AtTheEdgesOfTheValidRanges)
{
    const std::string_view cases[] = {
        "\xC2\x80"sv,         // U+0080
        "\xDF\xBF"sv,         // U+07FF
        "\xE0\xA0\x80"sv,     // U+0800
        "\xED\x9F\xBF"sv,     // U+D7FF
        "\xEE\x80\x80"sv,     // U+E000
        "\xE2\x80\xA8"sv,     // U+2028
        "\xEF\xB7\x8F"sv,     // U+FDCF
        "\xEF\xB7\x92"sv,     // U+FDD2
        "\xEF\xBF\xBF"sv,     // U+FFFF
        "\xF0\x90\x80\x80"sv, // U+10000
        "\xF4\x8F\xBF\xBF"sv, // U+10FFFF
    };
    for (std::string_view c : cases) {
        const QByteArray bytes = Bytes(c);
        SCOPED_TRACE(bytes.toHex(' ').toStdString());
        const DecodedText decoded = DecodeDocument(bytes);
        EXPECT_EQ(decoded.encoding, Encoding::Utf8);
        // Qt's own decoder serves as the reference, so the expected text need not be spelled out
        // for each row.
        EXPECT_EQ(decoded.text, QString::fromUtf8(bytes));
        EXPECT_EQ(RoundTrip(bytes), bytes);
    }
}

// A CR LF pair counts as one line end, not as a CR and an LF. In "\n\r\r\n\r" that gives one LF,
// two CRs and one CR LF, so Cr wins and four CRs are written.
TEST(TextCodecTest, MostCommonLineEndWins)
{
    struct Case
    {
        std::string_view bytes;
        std::u16string_view text;
        LineEnd lineEnd;
        // What encoding must produce. It differs from the input because the minority line ends are
        // rewritten in the winning style.
        std::string_view written;
    };
    const Case cases[] = {
        {"a\nb\r\nc\n"sv, u"a\nb\nc\n", LineEnd::Lf, "a\nb\nc\n"sv},
        {"a\rb\rc\r\n"sv, u"a\nb\nc\n", LineEnd::Cr, "a\rb\rc\r"sv},
        {"\r\n\n"sv, u"\n\n", LineEnd::CrLf, "\r\n\r\n"sv}, // tie: CR LF first
        {"\r\n\r"sv, u"\n\n", LineEnd::CrLf, "\r\n\r\n"sv},
        {"\n\r"sv, u"\n\n", LineEnd::Lf, "\n\n"sv}, // tie: LF before CR
        {"\r\r\n"sv, u"\n\n", LineEnd::CrLf, "\r\n\r\n"sv},
        {"\n\r\r\n\r"sv, u"\n\n\n\n", LineEnd::Cr, "\r\r\r\r"sv},
    };
    for (const Case& c : cases) {
        const QByteArray bytes = Bytes(c.bytes);
        SCOPED_TRACE(bytes.toHex(' ').toStdString());
        const DecodedText decoded = DecodeDocument(bytes);
        EXPECT_EQ(decoded.text, Text(c.text));
        EXPECT_EQ(decoded.lineEnd, c.lineEnd);
        EXPECT_EQ(EncodeDocument(decoded.text, decoded.encoding, decoded.lineEnd), Bytes(c.written));
    }
}

// The decoder and encoder take eight bytes or four characters at a time; a special byte at every
// position within such a group must come out the same.
TEST(TextCodecTest, SpecialCharactersAtEveryOffset)
{
    struct Piece
    {
        std::string_view bytes;
        std::u16string_view text;
    };
    // The pieces of several bytes matter most where they straddle two groups: at offset 7 the CR
    // is the last byte of the first eight and its LF the first byte of the next.
    const Piece pieces[] = {
        {"\r\n"sv, u"\n"},
        {"\r"sv, u"\n"},
        {"\n"sv, u"\n"},
        {"\r\r\n"sv, u"\n\n"},
        {"\xE9"sv, u"\u00E9"},
        {"\xC3\xA9"sv, u"\u00E9"},
        {"\xF0\x9F\x98\x80"sv, u"\U0001F600"},
    };
    for (const Piece& piece : pieces) {
        // Twenty offsets pass through each position of an eight-byte group at least twice.
        for (int offset = 0; offset < 20; ++offset) {
            const QByteArray prefix(offset, 'x');
            // Prefix and suffix always add up to 23 characters, so at least four plain ones follow
            // the piece and the decoder has to return to ordinary text after it.
            const QByteArray suffix(23 - offset, 'y');
            const QByteArray bytes = prefix + Bytes(piece.bytes) + suffix;
            SCOPED_TRACE(bytes.toHex(' ').toStdString());
            const DecodedText decoded = DecodeDocument(bytes);
            EXPECT_EQ(decoded.text,
                      QString::fromLatin1(prefix) + Text(piece.text) + QString::fromLatin1(suffix));
            // One CR and one CR LF are a tie that CR LF wins, so this piece would be written as
            // "\r\n\r\n", one byte longer than the input.
            if (piece.bytes != "\r\r\n"sv) {
                EXPECT_EQ(EncodeDocument(decoded.text, decoded.encoding, decoded.lineEnd), bytes);
            }
        }
    }
}

// A reference holds the decimal code point, not the UTF-16 units: the pair for U+1F600 becomes one
// "&#128512;", while a surrogate without a partner gets a reference of its own.
TEST(TextCodecTest, UnmappableCharactersBecomeReferencesInWindows1252)
{
    struct Case
    {
        std::u16string_view text;
        std::string_view bytes;
    };
    // U+0080 needs a reference because byte 0x80 would read back as the euro sign, but U+0081 can
    // be written as byte 0x81, which decodes to that same character. In the row with two high
    // surrogates only the second has a partner, so the first becomes 55296 and the pair 65536.
    const Case cases[] = {
        {u"\u20AC \u201C\u201D \u00E9\u00FF", "\x80 \x93\x94 \xE9\xFF"sv},
        {u"\u0100", "&#256;"sv},
        {u"\u0080\u009F\u0178", "&#128;&#159;\x9F"sv}, // 0x80 and 0x9F hold \u20AC and \u0178
        {u"\u0081", "\x81"sv},
        {u"x\u2029y", "x&#8233;y"sv},
        {u"\U0001F600", "&#128512;"sv},
        {u"\U0010FFFF", "&#1114111;"sv},
        {u"a\xD800", "a&#55296;"sv}, // lone high surrogate at the end
        {u"\xDC00z", "&#56320;z"sv}, // lone low surrogate
        {u"\xD800\xD800\xDC00", "&#55296;&#65536;"sv},
        {u"line\nnext", "line\r\nnext"sv},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Text(c.text).toStdString());
        EXPECT_EQ(EncodeDocument(Text(c.text), Encoding::Windows1252, LineEnd::CrLf), Bytes(c.bytes));
    }
}

TEST(TextCodecTest, Utf8WritesEveryCharacterButLoneSurrogates)
{
    const QString text = Text(u"\u00E9\u20AC\U0001F600\n\xD800|\xDFFF");
    // UTF-8 has no form for a surrogate by itself, so both are written as references, as in
    // Windows-1252.
    EXPECT_EQ(EncodeDocument(text, Encoding::Utf8, LineEnd::Lf),
              Bytes("\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\n&#55296;|&#57343;"));
    // The mark comes from the encoding and is not part of the text, so even an empty text gets
    // one, as the next check shows.
    EXPECT_EQ(EncodeDocument(Text(u"\u0100\n"), Encoding::Utf8Bom, LineEnd::Cr),
              Bytes("\xEF\xBB\xBF\xC4\x80\r"));
    EXPECT_EQ(EncodeDocument(QString(), Encoding::Utf8Bom, LineEnd::CrLf), Bytes("\xEF\xBB\xBF"));
    EXPECT_EQ(EncodeDocument(QString(), Encoding::Windows1252, LineEnd::CrLf), QByteArray());
}

// A page big enough to cross many groups and outgrow the first guess at the output size.
TEST(TextCodecTest, LargePagesRoundTrip)
{
    // The E9 followed by a blank is invalid UTF-8, which keeps this page in Windows-1252.
    const QByteArray line1252 = "<p class=\"x\">Caf\xE9 \x93quoted\x94 \x80 10 \x81</p>\r\n";
    const QByteArray lineUtf8 = "<td>\xC3\xA9\xE2\x80\x94\xF0\x9F\x98\x80 text</td>\n";
    for (const QByteArray& line : {line1252, lineUtf8, QByteArray("\r"), QByteArray("<br>\r")}) {
        // About 5 MiB for each line; the division rounds down, so the page always ends with a
        // complete line.
        const QByteArray page = line.repeated(5 * 1024 * 1024 / line.size());
        EXPECT_EQ(RoundTrip(page), page) << line.toStdString();
    }

    // Short lines in CR LF and references make the encoded file much longer than the text.
    const QString text = Text(u"\u0100\n").repeated(1 << 20);
    // Each two characters become the eight bytes "&#256;\r\n", so 2 Mi characters grow to 8 MiB.
    const QByteArray bytes = EncodeDocument(text, Encoding::Windows1252, LineEnd::CrLf);
    EXPECT_EQ(bytes, QByteArray("&#256;\r\n").repeated(1 << 20));

    // Blank lines fill the first guess; the plain run after them must still fit.
    const QString blanksThenRun = QString(1 << 16, '\n') + QString(1 << 20, 'x');
    // The 65536 line breaks double to 131072 bytes before the 1048576 plain characters begin.
    EXPECT_EQ(EncodeDocument(blanksThenRun, Encoding::Utf8, LineEnd::CrLf),
              QByteArray("\r\n").repeated(1 << 16) + QByteArray(1 << 20, 'x'));
}

// Every cut of a text into pieces, a surrogate pair cut in two included, writes the same bytes.
TEST(TextCodecTest, PiecesWriteWhatTheWholeTextWrites)
{
    // Ten UTF-16 units, with pairs at 0-1 and 6-7, so cuts 1 and 7 split a pair. The lone high
    // surrogate at the end stays undecided until Finish, since a further piece could have
    // completed it.
    const QString text = Text(u"\U0001F600a\n\u00E9\u20AC\U0001F601\n\xD800");
    for (Encoding encoding :
         {Encoding::Windows1252, Encoding::Utf8, Encoding::Utf8Bom, Encoding::Utf16Le, Encoding::Utf16Be}) {
        const QByteArray whole = EncodeDocument(text, encoding, LineEnd::CrLf);
        for (qsizetype cut = 0; cut <= text.size(); ++cut) {
            SCOPED_TRACE(testing::PrintToString(encoding) + " cut at " + std::to_string(cut));
            DocumentEncoder encoder(encoding, LineEnd::CrLf);
            QByteArray bytes = encoder.Encode(QStringView(text).left(cut));
            // An empty piece between the halves of a pair must not make the encoder give up the
            // half it is holding.
            bytes += encoder.Encode(QStringView());
            bytes += encoder.Encode(QStringView(text).mid(cut));
            // Must come last and be appended: it delivers whatever the encoder still holds, here
            // the unpaired surrogate.
            bytes += encoder.Finish();
            EXPECT_EQ(bytes, whole);
        }
        // Finish without any Encode call must still write the mark of the encodings that have one.
        DocumentEncoder nothing(encoding, LineEnd::CrLf);
        EXPECT_EQ(nothing.Finish(), EncodeDocument(QString(), encoding, LineEnd::CrLf));
    }
}

// A large data file decoded a piece at a time, each piece cut after a line end, in the encoding
// found for the whole: the pieces read as the whole does.
TEST(TextCodecTest, PiecesCutAtLineEndsReadAsTheWhole)
{
    // The Windows-1252 row shows why the encoding is found for the whole first: its first line, C3
    // A9, would be taken for UTF-8 if judged alone.
    const struct
    {
        const char* name;
        QByteArray bytes;
        Encoding encoding;
    } cases[] = {
        {"ASCII", Bytes("a\r\nb\rc\n"), Encoding::Windows1252},
        {"Windows-1252 with a UTF-8 line", Bytes("\xC3\xA9\r\n\xE9\x80\n"), Encoding::Windows1252},
        {"UTF-8", Bytes("\xC3\xA9\r\n\xE2\x82\xAC\n\xF0\x9F\x98\x80"), Encoding::Utf8},
        {"UTF-8 with its mark", Bytes("\xEF\xBB\xBF\xC3\xA9\r\nx\n"), Encoding::Utf8Bom},
        {"UTF-16", QByteArray("\xFF\xFE\xE9\x00\n\x00", 6), Encoding::Utf16Le},
    };
    for (const auto& c : cases) {
        // Stops the test here, because the comparisons below mean nothing if the encoding differs.
        ASSERT_EQ(DetectEncoding(c.bytes), c.encoding) << c.name;
        if (c.encoding == Encoding::Utf16Le)
            continue; // a UTF-16 file's line ends are not whole bytes
        // The pieces start after the three bytes of the mark, which the call on the whole file
        // drops by itself.
        const qsizetype mark = c.encoding == Encoding::Utf8Bom ? 3 : 0;
        QString pieces;
        for (qsizetype from = mark; from < c.bytes.size();) {
            qsizetype to = c.bytes.indexOf('\n', from);
            // The cut goes just after the LF, so CR LF stays together and a lone CR stays within
            // its piece. Without another LF the last piece runs to the end of the file.
            to = to < 0 ? c.bytes.size() : to + 1;
            pieces += DecodeBytes(QByteArrayView(c.bytes).sliced(from, to - from), c.encoding);
            from = to;
        }
        EXPECT_EQ(pieces, DecodeBytes(c.bytes)) << c.name;
    }
    // The explicit length of 6 keeps the NULs, and sliced(2) removes the mark, since the encoding
    // is passed in.
    EXPECT_EQ(
        DecodeBytes(QByteArrayView(QByteArray("\xFF\xFE\xE9\x00\n\x00", 6)).sliced(2), Encoding::Utf16Le),
        Text(u"\u00E9\n"));
    // A UTF-8 piece cut inside a character reads its bytes as Windows-1252, never past its end.
    EXPECT_EQ(DecodeBytes(QByteArrayView(Bytes("a\xE2\x82")), Encoding::Utf8), Text(u"a\u00E2\u201A"));
}

// Decoding piece by piece gives DecodeDocument's text, encoding and line-end style, its length known
// from the start, whatever the pieces asked for: each piece ends after a line end, so no
// character, surrogate pair or CR LF is cut.
TEST(TextCodecTest, PiecesDecodeWhatTheWholeFileDecodes)
{
    std::vector<std::pair<std::string, QByteArray>> files;
    for (const FileCase& c : kFiles)
        files.emplace_back(c.name, Bytes(c.bytes));
    // Joins all three line ends, blank lines and surrogate pairs with lines of very different
    // lengths.
    const QString lines = Text(u"caf\u00E9\r\n\U0001F600\u20AC\ra long line \U0001F601 without an end"
                               u"\n\r\n\r\rend\r\n");
    for (const Encoding encoding :
         {Encoding::Windows1252, Encoding::Utf8, Encoding::Utf8Bom, Encoding::Utf16Le, Encoding::Utf16Be}) {
        // EncodeDocument writes each '\n' as an LF and the text's own CRs as they are: the file
        // mixes every line end.
        files.emplace_back("lines in " + testing::PrintToString(encoding),
                           EncodeDocument(lines, encoding, LineEnd::Lf));
    }
    for (const auto& [name, bytes] : files) {
        const DecodedText whole = DecodeDocument(bytes);
        // The size is a request and not a limit: asked for 1, the decoder must still go on to the
        // next line end. 1000 is more than any file here holds.
        for (const qsizetype piece : {1, 2, 3, 5, 8, 1000}) {
            SCOPED_TRACE(name + " in pieces of " + std::to_string(piece));
            DocumentDecoder decoder(bytes);
            EXPECT_EQ(decoder.encoding(), whole.encoding);
            EXPECT_EQ(decoder.lineEnd(), whole.lineEnd);
            // Counted in UTF-16 units of the finished text, with CR LF as one: "a\r\nb\r\n" starts
            // at 4, not 6.
            EXPECT_EQ(decoder.remaining(), whole.text.size());
            // Judged by the raw bytes, so a byte order mark alone makes it false, and an empty
            // file is ASCII.
            EXPECT_EQ(decoder.isAscii(),
                      std::all_of(bytes.begin(), bytes.end(), [](char b) { return uchar(b) < 0x80; }));
            QString text;
            while (decoder.remaining() > 0) {
                const QString next = decoder.Next(piece);
                // An empty piece while text remains would keep this loop running forever, so the
                // test stops instead.
                ASSERT_FALSE(next.isEmpty());
                text += next;
                if (decoder.remaining() > 0) {
                    // Every line end has become '\n' in the text, whichever style the file used;
                    // only the last piece may end without one.
                    EXPECT_TRUE(next.endsWith(QLatin1Char('\n'))) << next.toStdString();
                }
                EXPECT_EQ(decoder.remaining(), whole.text.size() - text.size());
            }
            EXPECT_EQ(text, whole.text);
            // Asking again after the end is allowed and yields nothing.
            EXPECT_TRUE(decoder.Next(piece).isEmpty());
        }
    }
}

TEST(TextCodecTest, DataTextKeepsLineEndsAndDropsBom)
{
    EXPECT_EQ(DecodeBytes(Bytes("a\r\nb\rc\n")), QString("a\r\nb\rc\n"));
    EXPECT_EQ(DecodeBytes(Bytes("\xEF\xBB\xBF\xC3\xA9\r\n")), Text(u"\u00E9\r\n"));
    // E9 opens a three-byte sequence but only one continuation byte follows, so the data is read
    // as Windows-1252 and 0x80 becomes the euro sign.
    EXPECT_EQ(DecodeBytes(Bytes("\xE9\x80\r\n")), Text(u"\u00E9\u20AC\r\n"));
    EXPECT_EQ(DecodeBytes(QByteArray()), QString());
}

TEST(TextCodecTest, DataTextPrefersWindows1252AndReadsBack)
{
    struct Case
    {
        std::u16string_view text;
        std::string_view bytes;
    };
    // Unlike a page, data gets no references: U+0100 moves the whole text to UTF-8. So does a text
    // whose Windows-1252 bytes would be misread, such as EF BB BF, which would vanish as a mark. A
    // text that starts with U+FEFF gets a second one in front, because reading drops the first.
    const Case cases[] = {
        {u"plain\r\n", "plain\r\n"sv},
        {u"caf\u00E9 \u20AC\r\n", "caf\xE9 \x80\r\n"sv},
        {u"\u0100", "\xC4\x80"sv},
        {u"\u00C3\u00A9", "\xC3\x83\xC2\xA9"sv}, // its 1252 bytes C3 A9 would read back as UTF-8
        {u"\u00EF\u00BB\u00BF", "\xC3\xAF\xC2\xBB\xC2\xBF"sv},
        {u"\uFEFFx\u0100", "\xEF\xBB\xBF\xEF\xBB\xBFx\xC4\x80"sv},
        {u"", ""sv},
    };
    for (const Case& c : cases) {
        const QString text = Text(c.text);
        SCOPED_TRACE(text.toStdString());
        const QByteArray bytes = EncodeDataText(text);
        EXPECT_EQ(bytes, Bytes(c.bytes));
        // The property behind the choice of encoding: what was written must read back as the same
        // text, with its line ends unchanged.
        EXPECT_EQ(DecodeBytes(bytes), text);
    }
}

// A data file keeps the encoding and line ends it was read with; Windows-1252 gives way to UTF-8
// only where the text would not read back.
TEST(TextCodecTest, DataFilesKeepTheirEncodingAndLineEnds)
{
    struct Case
    {
        std::u16string_view text;
        Encoding encoding;
        LineEnd lineEnd;
        std::string_view bytes;
    };
    // When Windows-1252 gives way, the line-end style stays: U+0101 is written as C4 81 followed
    // by CR LF. In the last row plain UTF-8 gains a mark, so that the text's own U+FEFF is not
    // taken for one.
    const Case cases[] = {
        {u"caf\u00E9\n", Encoding::Windows1252, LineEnd::CrLf, "caf\xE9\r\n"sv},
        {u"caf\u00E9\n", Encoding::Utf8, LineEnd::Lf, "caf\xC3\xA9\n"sv},
        {u"caf\u00E9\n", Encoding::Utf8Bom, LineEnd::Cr,
         "\xEF\xBB\xBF"
         "caf\xC3\xA9\r"sv},
        {u"\u00E9\n", Encoding::Utf16Le, LineEnd::CrLf, "\xFF\xFE\xE9\0\r\0\n\0"sv},
        {u"\u00E9\n", Encoding::Utf16Be, LineEnd::Lf, "\xFE\xFF\0\xE9\0\n"sv},
        {u"\u0101\n", Encoding::Windows1252, LineEnd::CrLf, "\xC4\x81\r\n"sv},
        {u"\u00C3\u00A9", Encoding::Windows1252, LineEnd::CrLf, "\xC3\x83\xC2\xA9"sv},
        {u"\uFEFFx\u00E9", Encoding::Utf8, LineEnd::CrLf, "\xEF\xBB\xBF\xEF\xBB\xBFx\xC3\xA9"sv},
    };
    for (const Case& c : cases) {
        const QString text = Text(c.text);
        SCOPED_TRACE(text.toStdString());
        const QByteArray bytes = EncodeDataFile(text, c.encoding, c.lineEnd);
        EXPECT_EQ(bytes, Bytes(c.bytes));
        // Only the text is compared, since the detected encoding may differ from the one asked
        // for, as in the rows that move to UTF-8. The texts use '\n' alone, which is what
        // DecodeDocument returns for each style.
        EXPECT_EQ(DecodeDocument(bytes).text, text);
    }
}

} // namespace
} // namespace platform
