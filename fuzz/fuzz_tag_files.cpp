// The tag browser's two files on any bytes: no crash, no hang, the list in any slices what the
// platform's reader reads by lines and items, and every entry one line, indented with blanks
// only, inserting a trimmed tag and one blank, its row the start of it.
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

// The list of bytes as both files, read in slices of budget bytes.
QStringList ListOf(const QByteArray& bytes, qsizetype budget)
{
    TagList tags(bytes, bytes);
    while (!tags.ReadSome(budget)) {
    }
    QStringList entries;
    for (qsizetype i = 0; i < tags.Count(); ++i) {
        entries << tags.Entry(i);
        const QString shown = tags.ShownEntry(i);
        Check(shown.size() <= kShownEntryLength && entries.last().startsWith(shown),
              "a row that is not the start of its entry");
    }
    return entries;
}

// The same text read by the platform's reader, by lines and then by items.
QStringList ReadByTheReader(const QString& text)
{
    platform::TextFileReader lines;
    lines.OpenText(text);
    QStringList entries;
    if (lines.AtEnd())
        return entries;
    for (QString line; lines.LineInput(line);) {
        if (!line.startsWith(u'#'))
            entries << TagListEntry(line);
    }
    platform::TextFileReader items;
    items.OpenText(text);
    entries << kOtherTagsHeading;
    QString name, tag, note;
    while (items.InputItem(name) && items.InputItem(tag) && items.InputItem(note))
        entries << QStringLiteral("     ") + tag;
    return entries;
}

void CheckList(const QByteArray& bytes, const QString& text)
{
    const QStringList entries = ListOf(bytes, 1 << 20);
    // A UTF-16 file is listed through UTF-8, where a lone surrogate becomes U+FFFD.
    if (text.isValidUtf16())
        Check(entries == ReadByTheReader(text), "the list is not what the reader reads");
    Check(entries == ListOf(bytes, 7), "slices give another list");
    // Other tags are indented, so the last heading of that text is the list's own.
    const qsizetype heading = entries.lastIndexOf(kOtherTagsHeading);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QString& entry = entries.at(i);
        Check(i >= heading || !entry.startsWith(u'#'), "a comment listed");
        Check(i <= heading || entry.startsWith(QStringLiteral("     ")), "a tag without its indent");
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = platform::DecodeBytes(bytes);
    CheckEntries(text);
    CheckList(bytes, text);
    return 0;
}
