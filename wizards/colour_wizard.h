// The colour wizard "Color Wizard": the five colours of a page body as a BODY tag.
#pragma once

#include "documents/documents.h"
#include "platform/buttons.h"
#include "platform/common_dialog.h"
#include "platform/forms.h"

#include <QFrame>
#include <QLabel>
#include <QTabBar>

class Form6 final : public platform::Form
{
    Q_OBJECT
public:
    explicit Form6(Documents& documents, QWidget* parent = nullptr);

    // The tabs, counted from 0 here; the colour slots count from 1.
    QTabBar* const TabStrip1;                // one tab a colour: background, text, VLINK, ALINK, LINK
    QFrame* const SSPanel1;                  // holds the value label and Change
    QLabel* const Label5;                    // names the value label
    QLabel* const Label6;                    // the value label: the selected tab's colour, in decimal
    platform::CommandButton* const Command3; // Change: the colour dialog for the selected tab
    QFrame* const SSPanel2;                  // frames the preview
    QFrame* const Picture1;                  // the preview, in the background colour
    QLabel* const Label1;                    // the preview's text, in the text colour
    QLabel* const Label2;                    // the preview's visited link, in the VLINK colour
    QLabel* const Label4;                    // the preview's active link, in the ALINK colour
    QLabel* const Label3;                    // the preview's unvisited link, in the LINK colour
    platform::CommandButton* const Command1; // Create Body Statement: the BODY tag into the page
    platform::CommandButton* const Command2; // Close: hides the wizard

    // The wizard's own colour dialog; the main window's keeps the font colour command's colour.
    platform::CommonDialog CommonDialog1;

private:
    void placeControls();
    void placeTabStrip();
    void connectHandlers();
    void ResetColours();
    void ShowTabColour();
    // Sets the value label's caption, which stores its colour for the selected tab.
    void SetValueLabel(const QString& caption);
    void StoreColour();
    void PickColour();
    void GenerateBodyTag();
    void CloseColourWizard();

    // The selected tab as a colour slot, 1 to 5.
    int SelectedSlot() const;

    // The area of the tab strip below its tabs, on which the panels lie.
    QFrame* const m_tabPage;
    Documents& m_documents;
};
