// The find dialog "Find Text", and the bracket check.
#pragma once

#include "platform/buttons.h"
#include "platform/text_box.h"

#include <QCheckBox>
#include <QLabel>
#include <QStringView>
#include <QWidget>

inline const QString kTextNotFound = QStringLiteral("Text Not Found");
inline const QString kFindTitle = QStringLiteral("Corvane32");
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

class Form14 final : public QWidget
{
    Q_OBJECT
public:
    explicit Form14(QWidget* parent = nullptr);

    QLabel* const Label1;
    platform::TextBox* const Text1;
    QCheckBox* const Check1;
    platform::CommandButton* const Command1;
    platform::CommandButton* const Command2;

    // Selects the first occurrence of Text1's text in the active page, or says there is none;
    // the dialog hides in any case.
    void FindInDocument();
};

// Counts the active page's "<" and ">" and reports both.
void CheckBracketSyntax();
