// The templates dialog "Templates": a new page from a template of the templates file, its fill-in
// fields asked in input boxes.
#pragma once

#include "documents/documents.h"
#include "platform/buttons.h"
#include "platform/forms.h"
#include "platform/text_file.h"

#include <QLabel>
#include <QList>
#include <QListWidget>

#include <array>
#include <functional>

inline constexpr int kMaxTemplates = 500;
// The most characters of a template's name that its row shows, and of its description that the
// label shows (more than the label has room for): what the dialog keeps of them when it reads them.
inline constexpr qsizetype kShownNameLength = 300;
inline constexpr qsizetype kShownDescriptionLength = 1000;
inline const QString kTemplateEntryPrompt = QStringLiteral("Template Information Entry:");
inline const QString kTemplateEntryTitle = QStringLiteral("User Data Entry");

// One template of the templates file.
struct TemplateEntry
{
    QString Name;         // the name line after its leading "\", not trimmed
    QString Description;  // the line after the name line
    qint32 StartLine = 0; // the lines before the body: the name line's number (from 1) plus 2
};

// The templates of a templates file in file order: each name line (a line starting with "\") with
// the line after it as its description. Reading ends with the 500th template's description.
QList<TemplateEntry> ReadTemplateList(platform::TextFileReader& file);

// The answers to entry fields by field number, kept for the whole run.
using TemplateAnswers = std::array<QString, 100>;

// A body line with its first entry field "[?] nn prompt[\]" and then its first recall field
// "[v] nn" filled in. An entry field ends at the first "[\]" after the start of its prompt; without
// one it stays as written and nothing is asked. ask gets the prompt and gives the answer, which
// takes the field's place and is stored under the field number when that is 0 to 99. A recall
// field takes the answer stored under its number, nothing for a number outside 0 to 99. A field
// number is its two characters read as a number, blanks ignored, rounded half to even.
QString FillTemplateLine(const QString& line, TemplateAnswers& answers,
                         const std::function<QString(const QString& prompt)>& ask);

class Form11 final : public platform::Form
{
    Q_OBJECT
public:
    explicit Form11(Documents& documents, QWidget* parent = nullptr);

    QLabel* const SSPanel1;                  // heading across the top
    QListWidget* const List1;                // the template names in file order
    QLabel* const SSPanel2;                  // heading of the description
    QLabel* const Label1;                    // the selected template's description
    platform::CommandButton* const Command1; // OK: appends the selected template's body
    platform::CommandButton* const Command2; // Cancel: hides the dialog

    // The loading step: fills the list and the templates' descriptions and places from the
    // templates file, each name and description cut to what the dialog shows of it.
    void LoadTemplateList();
    void ShowTemplateDescription();
    // Appends the selected template's body, its fields filled in, to the active page line by line
    // (from the file's first line when the user selected none), then hides the dialog.
    void ApplyTemplate();
    void CancelTemplates();

private:
    void placeControls();
    void connectHandlers();
    // The template the user selected, counted from 1, or 0 for none.
    int SelectedTemplate() const;

    Documents& m_documents;
};
