// Text search without a window: the first occurrence of a text in a page, with or without regard
// to letter case, and the bracket count of the bracket check.
#pragma once

#include <QString>
#include <QStringView>

inline const QString kUnequalBrackets =
    QStringLiteral("Error: Unequal number of opening and closing tags. Check HTML syntax.");

// Where the first occurrence of what starts in text, counted from 0; -1 when there is none, and
// always in an empty text. Without matchCase both are compared upper-cased unit by unit (a
// surrogate pair as its code point), so every position stays that of text itself.
qsizetype FindFirstOccurrence(QStringView text, QStringView what, bool matchCase);

struct BracketCounts
{
    qsizetype open = 0;  // "<"
    qsizetype close = 0; // ">"
};

BracketCounts CountBrackets(QStringView text);
// The bracket check's report, its lines broken with lineBreak.
QString BracketReport(BracketCounts counts, const QString& lineBreak);
