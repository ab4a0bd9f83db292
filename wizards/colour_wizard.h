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
    QTabBar* const TabStrip1;
    QFrame* const SSPanel1;
    QLabel* const Label5;
    QLabel* const Label6; // the value label: the selected tab's colour, in decimal
    platform::CommandButton* const Command3;
    QFrame* const SSPanel2;
    QFrame* const Picture1; // the preview
    QLabel* const Label1;
    QLabel* const Label2;
    QLabel* const Label4;
    QLabel* const Label3;
    platform::CommandButton* const Command1;
    platform::CommandButton* const Command2;

    // The wizard's own colour dialog; the main window's keeps the font colour command's colour.
    platform::CommonDialog CommonDialog1;

private:
    void placeControls();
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
