// The find dialog "Find Text".
#pragma once

#include "documents/documents.h"
#include "platform/buttons.h"
#include "platform/forms.h"
#include "platform/text_box.h"

#include <QCheckBox>
#include <QLabel>

inline const QString kTextNotFound = QStringLiteral("Text Not Found");
inline const QString kFindTitle = QStringLiteral("Corvane32");

class Form14 final : public platform::Form
{
    Q_OBJECT
public:
    explicit Form14(Documents& documents, QWidget* parent = nullptr);

    QLabel* const Label1;                    // "Text to search for:", naming Text1
    platform::TextBox* const Text1;          // the search text
    QCheckBox* const Check1;                 // Match Case: checked, letter case must match
    platform::CommandButton* const Command1; // Find: selects the first match
    platform::CommandButton* const Command2; // Close: hides the dialog

    // Selects the first occurrence of Text1's text in the active page, or says there is none;
    // the dialog hides in any case.
    void FindInDocument();

private:
    void placeControls();
    void connectHandlers();

    Documents& m_documents;
};
