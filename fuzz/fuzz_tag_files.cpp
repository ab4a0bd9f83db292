// The tag browser's two files on any bytes: no crash, no hang, and every entry as the list shows
// it: one line, indented with blanks only, inserting a trimmed tag and one blank.
#include "platform/text_codec.h"
#include "platform/text_file.h"
#include "wizards/tag_browser.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

// Stops at the first broken rule, so later checks can rely on the earlier ones.
void Check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "tag files: %s\n", what);
        std::abort();
    }
}

bool IsLineBreak(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// An entry that starts with ":" is a heading and must give no tag; any other entry must give one.
void CheckInserted(const QString& entry)
{
    const std::optional<QString> tag = InsertedTag(entry);
    Check(tag.has_value() != entry.startsWith(u':'), "a heading inserted, or a tag did not");
    if (tag) {
        Check(tag->endsWith(u' '), "an inserted tag without its blank");
        // An entry of blanks alone trims to nothing, which leaves just the added blank.
        Check(!tag->startsWith(u' ') || *tag == QStringLiteral(" "), "an inserted tag kept its indent");
        // The last character is the added blank, so it is cut off before the search.
        Check(entry.contains(tag->chopped(1)), "an inserted tag is not the entry's");
    }
}

void CheckTagList(const QString& text)
{
    platform::TextFileReader reader;
    reader.OpenText(text);
    const QStringList entries = ReadTagList(reader);
    // An upper bound, not the exact count: "a\r\nb" has two lines but allows four entries, as CR
    // and LF are counted apart.
    Check(entries.size() <= text.count(u'\n') + text.count(u'\r') + 1, "more entries than lines");
    for (const QString& entry : entries) {
        Check(!entry.startsWith(u'#'), "a comment listed");
        Check(std::none_of(entry.begin(), entry.end(), IsLineBreak), "an entry of two lines");
        CheckInserted(entry);
    }
}

void CheckEntries(const QString& text)
{
    // Each line on its own: only its leading dashes widen, to five blanks each.
    for (const QString& line : text.split(u'\n')) {
        const QString entry = TagListEntry(line);
        qsizetype lead = 0;
        while (lead < line.size() && (line.at(lead) == u'-' || line.at(lead) == u' '))
            ++lead;
        // A dash turns from one character into five, so it adds four. For "- -b" lead is 3 and
        // dashes is 2: the entry has 4 + 8 = 12 characters, 11 of them blanks.
        const qsizetype dashes = QStringView(line).left(lead).count(u'-');
        Check(entry.size() == line.size() + 4 * dashes, "an entry of the wrong length");
        Check(QStringView(entry).right(line.size() - lead) == QStringView(line).mid(lead),
              "an entry changed after its indent");
        // The length check above keeps this count from going below zero.
        Check(entry.first(entry.size() - (line.size() - lead)).count(u' ') == lead + 4 * dashes,
              "an indent of other characters than blanks");
    }
}

void CheckOtherTags(const QString& text)
{
    platform::TextFileReader reader;
    reader.OpenText(text);
    const QStringList tags = ReadOtherTags(reader);
    // A record takes three items, and items end at commas or line ends. "a,b,c" has two
    // separators, so three items and at most one tag.
    Check(tags.size() <= (text.count(u',') + text.count(u'\n') + text.count(u'\r') + 1) / 3,
          "more tags than records");
    for (const QString& tag : tags) {
        // The five blanks also mean that the tag is no heading, so CheckInserted expects it to
        // insert.
        Check(tag.startsWith(QStringLiteral("     ")), "a tag without its indent");
        Check(std::none_of(tag.begin(), tag.end(), IsLineBreak), "a tag of two lines");
        CheckInserted(tag);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text =
        platform::DecodeBytes(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    CheckEntries(text);
    CheckTagList(text);
    CheckOtherTags(text);
    return 0;
}
