// The document wizard "Document Wizard": a starter page from a title, headings, paragraphs and images.
#pragma once

#include "documents/documents.h"
#include "platform/buttons.h"
#include "platform/common_dialog.h"
#include "platform/forms.h"
#include "platform/text_box.h"

#include <QFrame>
#include <QLabel>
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

    QFrame* const SSPanel3;
    QLabel* const Image1;
    QLabel* const SSPanel1; // the instruction line
    QFrame* const SSPanel2;
    QLabel* const Label1;
    platform::TextBox* const Text1; // title
    QLabel* const Label2;
    platform::TextBox* const Text2; // first heading
    QLabel* const Label3;
    platform::MultiLineTextBox* const Text3; // first paragraph
    QLabel* const Label7;
    platform::TextBox* const Text7; // first image
    platform::CommandButton* const Command3;
    QLabel* const Label4;
    platform::TextBox* const Text4; // second heading
    QLabel* const Label5;
    platform::MultiLineTextBox* const Text5; // second paragraph
    QLabel* const Label8;
    platform::TextBox* const Text8; // second image
    platform::CommandButton* const Command4;
    QLabel* const Label6;
    platform::MultiLineTextBox* const Text6; // summing-up paragraph
    platform::CommandButton* const Command1;
    platform::CommandButton* const Command2;

    // The open dialog of both Locate buttons; its FileName is the path last chosen in it.
    platform::CommonDialog CommonDialog1;

    // Puts A in place of the active page's selection; nothing for an empty A or with no page open.
    void addtext(const QString& A);

private:
    void placeControls();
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
