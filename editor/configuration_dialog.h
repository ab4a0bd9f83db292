// The configuration dialog "Corvane32 Configuration": home folder, user name, editor font.
#pragma once

#include "documents/documents.h"
#include "platform/buttons.h"
#include "platform/common_dialog.h"
#include "platform/forms.h"
#include "platform/text_box.h"

#include <QLabel>

class Form13 final : public platform::Form
{
    Q_OBJECT
public:
    explicit Form13(Documents& documents, QWidget* parent = nullptr);

    QLabel* const Label1;                    // "Path to Corvane", naming Text1
    platform::TextBox* const Text1;          // the home folder
    QLabel* const Label3;                    // "Your Name", naming Text3
    platform::TextBox* const Text3;          // the user's name
    QLabel* const Label2;                    // "Font Configuration", naming Alter
    platform::CommandButton* const Command3; // Alter: the font dialog for the editor font
    platform::CommandButton* const Command1; // OK: saves the settings and hides
    platform::CommandButton* const Command2; // Cancel: hides, nothing reverted
    platform::CommonDialog CommonDialog1;    // its font part

    // The boxes from the home folder and the user's name as they stand.
    void FillConfigBoxes();
    // The font dialog, preset from the editor font; the choice is the editor font at once.
    void ChooseEditorFont();
    // Writes the settings file from the boxes and the editor font, then takes the new values and
    // hides. A failed write says why and changes nothing.
    void SaveSettings();
    void CancelConfiguration();

private:
    void placeControls();
    void connectHandlers();

    Documents& m_documents;
};
