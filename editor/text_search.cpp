#include "editor/text_search.h"

#include <algorithm>
#include <array>

namespace {

// The upper case of every UTF-16 unit; a surrogate maps to itself here and is resolved with its
// partner by UpperAt.
const std::array<char16_t, 0x10000>& UpperUnits()
{
    static const std::array<char16_t, 0x10000> table = [] {
        std::array<char16_t, 0x10000> units{};
        for (char32_t unit = 0; unit < 0x10000; ++unit)
            units[unit] = QChar::isSurrogate(unit) ? char16_t(unit) : char16_t(QChar::toUpper(unit));
        return units;
    }();
    return table;
}

// The unit at i of text upper-cased as a whole. A pair is upper-cased as its code point, whose
// upper case stays in the same plane and so keeps both places; a lone surrogate stays as it is.
char16_t UpperAt(QStringView text, qsizetype i)
{
    const char16_t unit = text[i].unicode();
    if (!QChar::isSurrogate(unit))
        return UpperUnits()[unit];
    const bool high = QChar::isHighSurrogate(unit);
    const qsizetype partner = high ? i + 1 : i - 1;
    if (partner < 0 || partner >= text.size())
        return unit;
    const char16_t other = text[partner].unicode();
    if (high ? !QChar::isLowSurrogate(other) : !QChar::isHighSurrogate(other))
        return unit;
    const char32_t upper =
        QChar::toUpper(high ? QChar::surrogateToUcs4(unit, other) : QChar::surrogateToUcs4(other, unit));
    if (!QChar::requiresSurrogates(upper))
        return unit;
    return high ? QChar::highSurrogate(upper) : QChar::lowSurrogate(upper);
}

bool RestMatches(QStringView text, qsizetype at, QStringView folded)
{
    qsizetype k = 1;
    while (k < folded.size() && UpperAt(text, at + k) == folded[k].unicode())
        ++k;
    return k == folded.size();
}

// Every start tried one by one: for a first unit that is a surrogate, which needs its partner.
qsizetype ScanEveryStart(QStringView text, QStringView folded)
{
    const char16_t first = folded.front().unicode();
    for (qsizetype i = 0, end = text.size() - folded.size() + 1; i < end; ++i) {
        if (UpperAt(text, i) == first && RestMatches(text, i, folded))
            return i;
    }
    return -1;
}

// Only the N units in starts can begin a match; blocks without any of them are skipped with
// comparisons the compiler vectorises, which keeps a search near the cost of reading the text.
template <int N, class Matches>
qsizetype ScanCandidateStarts(QStringView text, qsizetype length, const std::array<char16_t, 4>& starts,
                              Matches restMatchesAt)
{
    constexpr qsizetype kBlock = 32;
    const char16_t* units = text.utf16();
    const auto isStart = [&starts](char16_t unit) {
        bool hit = false;
        for (int k = 0; k < N; ++k)
            hit |= unit == starts[k];
        return hit;
    };
    const qsizetype end = text.size() - length + 1;
    qsizetype i = 0;
    while (i < end) {
        if (end - i >= kBlock) {
            unsigned hits = 0;
            for (qsizetype j = 0; j < kBlock; ++j)
                for (int k = 0; k < N; ++k)
                    hits |= unsigned(units[i + j] == starts[k]);
            if (hits == 0) {
                i += kBlock;
                continue;
            }
        }
        for (const qsizetype blockEnd = std::min(i + kBlock, end); i < blockEnd; ++i) {
            if (isStart(units[i]) && restMatchesAt(i))
                return i;
        }
    }
    return -1;
}

// Searching upper-cased copies without making them: a page can be tens of megabytes.
qsizetype FindIgnoringCase(QStringView text, QStringView what)
{
    QString upperWhat(what.size(), Qt::Uninitialized);
    for (qsizetype k = 0; k < what.size(); ++k)
        upperWhat[k] = QChar(UpperAt(what, k));
    const QStringView folded = upperWhat;
    const char16_t first = folded.front().unicode();
    if (QChar::isSurrogate(first))
        return ScanEveryStart(text, folded);
    // At most four units share an upper case (those of THETA and TE); more would take the slow scan.
    std::array<char16_t, 4> starts{};
    int count = 0;
    const std::array<char16_t, 0x10000>& upper = UpperUnits();
    for (char32_t unit = 0; unit < 0x10000; ++unit) {
        if (upper[unit] != first || QChar::isSurrogate(unit))
            continue;
        if (count < int(starts.size()))
            starts[count] = char16_t(unit);
        ++count;
    }
    const auto rest = [&](qsizetype at) { return RestMatches(text, at, folded); };
    switch (count) {
    case 1:
        return ScanCandidateStarts<1>(text, folded.size(), starts, rest);
    case 2:
        return ScanCandidateStarts<2>(text, folded.size(), starts, rest);
    case 3:
        return ScanCandidateStarts<3>(text, folded.size(), starts, rest);
    case 4:
        return ScanCandidateStarts<4>(text, folded.size(), starts, rest);
    default:
        return ScanEveryStart(text, folded);
    }
}

qsizetype FindExactly(QStringView text, QStringView what)
{
    const QStringView rest = what.sliced(1);
    return ScanCandidateStarts<1>(text, what.size(), {what.front().unicode()},
                                  [&](qsizetype at) { return text.sliced(at + 1, rest.size()) == rest; });
}

} // namespace

qsizetype FindFirstOccurrence(QStringView text, QStringView what, bool matchCase)
{
    if (text.isEmpty() || what.size() > text.size())
        return -1;
    if (what.isEmpty())
        return 0;
    return matchCase ? FindExactly(text, what) : FindIgnoringCase(text, what);
}

BracketCounts CountBrackets(QStringView text)
{
    qsizetype open = 0;
    qsizetype close = 0;
    for (const QChar c : text) {
        open += c == u'<';
        close += c == u'>';
    }
    return {open, close};
}

QString BracketReport(BracketCounts counts, const QString& lineBreak)
{
    return QStringLiteral("Syntax Check Finished") + lineBreak + QStringLiteral("Open Tags: ") +
           QString::number(counts.open) + QStringLiteral("    Closing Tags: ") +
           QString::number(counts.close) + lineBreak +
           (counts.open != counts.close ? kUnequalBrackets : QString());
}
