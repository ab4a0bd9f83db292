// The document wizard "Document Wizard": a starter page from a title, headings, paragraphs and images.
#pragma once

#include "documents/documents.h"
#include "platform/buttons.h"
#include "platform/common_dialog.h"
#include "platform/forms.h"
#include "platform/text_box.h"

#include <QFrame>
#include <QLabel>
#include <QString>
#include <QStringList>

// A picked file's name as the value of SRC: as it is, or in double quotes (a quote inside as
// &quot;) when it holds a blank, a double quote, "<" or ">", so that the tag stays one whole tag.
QString ImageSource(const QString& name);

// The starter page in the pieces it is written in, one addtext each, from the eight answers. The
// image answers follow SRC= as they are given.
QStringList DocumentPieces(const QString& title, const QString& heading1, const QString& text1,
                           const QString& image1, const QString& heading2, const QString& text2,
                           const QString& image2, const QString& summary);

class Form12 final : public platform::Form
{
    Q_OBJECT
public:
    explicit Form12(Documents& documents, QWidget* parent = nullptr);

    QFrame* const SSPanel3;                  // frames the picture
    QLabel* const Image1;                    // a decorative picture
    QLabel* const SSPanel1;                  // the instruction line
    QFrame* const SSPanel2;                  // holds the labels, boxes and Locate buttons
    QLabel* const Label1;                    // names the title box
    platform::TextBox* const Text1;          // the title box
    QLabel* const Label2;                    // names the first heading box
    platform::TextBox* const Text2;          // the first heading box
    QLabel* const Label3;                    // names the first paragraph box
    platform::MultiLineTextBox* const Text3; // the first paragraph box
    QLabel* const Label7;                    // names the first image box
    platform::TextBox* const Text7;          // the first image box
    platform::CommandButton* const Command3; // Locate: a picked file's name into the first image box
    QLabel* const Label4;                    // names the second heading box
    platform::TextBox* const Text4;          // the second heading box
    QLabel* const Label5;                    // names the second paragraph box
    platform::MultiLineTextBox* const Text5; // the second paragraph box
    QLabel* const Label8;                    // names the second image box
    platform::TextBox* const Text8;          // the second image box
    platform::CommandButton* const Command4; // Locate: a picked file's name into the second image box
    QLabel* const Label6;                    // names the summing-up box
    platform::MultiLineTextBox* const Text6; // the summing-up paragraph box
    platform::CommandButton* const Command1; // OK: writes the page into the active page and hides
    platform::CommandButton* const Command2; // Cancel: hides the wizard

    // The open dialog of both Locate buttons; its FileName is the path last chosen in it.
    platform::CommonDialog CommonDialog1;

    // Puts A in place of the active page's selection; nothing for an empty A or with no page open.
    void addtext(const QString& A);

private:
    void placeControls();
    // A one-line caption wider than its place in the dialog font widens its label, as far as the
    // panel's inside allows, so that it shows whole.
    void widenCaptions();
    void connectHandlers();
    void LocateImageLink1();
    void LocateImageLink2();
    // The bare name of a file picked in the open dialog into box and into picked; a cancel leaves
    // both as they are.
    void LocateImageLink(platform::TextBox* box, QString& picked);
    void GenerateDocument();
    void CancelDocumentWizard();
    // What follows SRC= for an image box: the quoted name while the box holds the name Locate put
    // into it, otherwise the box's text exactly as typed.
    QString imageLink(const platform::TextBox* box) const;

    Documents& m_documents;
    QString m_pickedImage1; // the bare name Locate last put into Text7
    QString m_pickedImage2; // the bare name Locate last put into Text8
};
