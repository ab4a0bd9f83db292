/*
 * Builds a starter HTML page from typed answers and writes it into the active page. The
 * constructor creates the controls with sample answers, then places them, widens the captions and
 * connects the buttons. A Locate button goes through LocateImageLink, which remembers the bare
 * file name it put into its box. OK reads the boxes, lets imageLink choose how each image answer
 * is written, has DocumentPieces assemble the text and sends it on piece by piece through addtext.
 * OK and Cancel just hide the form and clear neither the boxes nor the remembered names.
 */
#include "wizards/document_wizard.h"

#include "documents/shared_state.h"
#include "platform/look.h"
#include "platform/pictures.h"
#include "platform/prompts.h"

#include <algorithm>
#include <type_traits>

namespace {

constexpr QSize kPictureSize(100, 300); // the picture's design size, stretched to its control

// The pixmap is made once at the design size and the label scales it, so placing the control later
// needs no new picture.
QLabel* MakePicture(QWidget* parent)
{
    auto* picture = new QLabel(parent);
    picture->setScaledContents(true);
    picture->setPixmap(Picture(QStringLiteral("document-wizard")).pixmap(kPictureSize));
    return picture;
}

// A label with its caption at the top left, or at the top right wrapping within its width (the
// image labels are two lines high).
QLabel* MakeLabel(const char* caption, QWidget* parent, Qt::Alignment side = Qt::AlignLeft)
{
    auto* label = new QLabel(QString::fromLatin1(caption), parent);
    label->setAlignment(side | Qt::AlignTop);
    // A left-aligned caption stays on one line, so widenCaptions can read its full width from the
    // size hint.
    label->setWordWrap(side == Qt::AlignRight);
    return label;
}

// An answer box with its starting text. Tab and Shift+Tab go on to the next answer from a
// paragraph box too; a paragraph takes no tab.
template <class Box> Box* MakeBox(const char* text, QWidget* parent)
{
    auto* box = new Box(parent);
    box->SetText(QString::fromLatin1(text));
    // The test runs at compile time, so a box type without setTabChangesFocus still compiles here.
    if constexpr (std::is_same_v<Box, platform::MultiLineTextBox>)
        box->setTabChangesFocus(true);
    return box;
}

} // namespace

QString ImageSource(const QString& name)
{
    // A blank ends an unquoted attribute value and ">" ends the tag. A name like logo.gif holds
    // none of these characters and comes back unchanged, as does an empty one.
    const bool breaksTheTag = std::any_of(name.begin(), name.end(), [](QChar c) {
        return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f' || c == u'"' || c == u'<' ||
               c == u'>';
    });
    if (!breaksTheTag)
        return name;
    QString quoted = name;
    // The double quote alone could end the quoted value early, so nothing else is replaced:
    // a"b.gif becomes "a&quot;b.gif" with its outer quotes.
    quoted.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QStringList DocumentPieces(const QString& title, const QString& heading1, const QString& text1,
                           const QString& image1, const QString& heading2, const QString& text2,
                           const QString& image2, const QString& summary)
{
    // The title serves twice, in the head and as the centred H1. The answers are joined in as they
    // are, so a tag typed into a paragraph works as a tag, and an image answer must arrive already
    // quoted if it needs quotes. The fixed text makes every piece non-empty even for an empty
    // answer, so addtext skips none.
    return {
        QStringLiteral("<html>"),
        QStringLiteral("<head><title>") + title + QStringLiteral("</title></head>"),
        QStringLiteral("<body>"),
        QStringLiteral("<CENTER><H1>") + title + QStringLiteral("</H1></CENTER>"),
        QStringLiteral("<BR><HR><BR>"),
        QStringLiteral("<H2>") + heading1 + QStringLiteral("</H2><BR>"),
        QStringLiteral("<UL><BR>") + text1 + QStringLiteral("<BR><BR><IMG SRC=") + image1 +
            QStringLiteral("><BR></UL>"),
        QStringLiteral("<HR><BR>"),
        QStringLiteral("<H2>") + heading2 + QStringLiteral("</H2><BR>"),
        QStringLiteral("<UL><BR>") + text2 + QStringLiteral("<BR><BR><IMG SRC=") + image2 +
            QStringLiteral("><BR></UL>"),
        QStringLiteral("<HR>"),
        QStringLiteral("<BR>") + summary,
        QStringLiteral("</body></html>"),
    };
}

// Members are created in the order the class declares them, so a panel must be declared before the
// controls that take it as their parent.
Form12::Form12(Documents& documents, QWidget* parent)
    : platform::Form(QStringLiteral("Document Wizard"), {3870, 3360, 9450, 6705}, parent,
                     platform::Form::Border::FixedToolWindow),
      SSPanel3(platform::RaisedPanel(this)), Image1(MakePicture(SSPanel3)),
      SSPanel1(platform::RaisedPanel(QStringLiteral(" Please answer the following questions and a suitable "
                                                    "HTML document will be created for you."),
                                     this)),
      SSPanel2(platform::RaisedPanel(this)), Label1(MakeLabel("Title", SSPanel2)),
      Text1(MakeBox<platform::TextBox>("The Document Title goes here", SSPanel2)),
      Label2(MakeLabel("Heading 1", SSPanel2)),
      Text2(MakeBox<platform::TextBox>("The First heading on your page", SSPanel2)),
      Label3(MakeLabel("Text 1", SSPanel2)),
      Text3(MakeBox<platform::MultiLineTextBox>("The first paragraph of text", SSPanel2)),
      Label7(MakeLabel("Image Link 1", SSPanel2, Qt::AlignRight)),
      Text7(MakeBox<platform::TextBox>("", SSPanel2)),
      Command3(new platform::CommandButton(QStringLiteral("Locate"), SSPanel2)),
      Label4(MakeLabel("Heading 2", SSPanel2)),
      Text4(MakeBox<platform::TextBox>("The second heading on your page", SSPanel2)),
      Label5(MakeLabel("Text 2", SSPanel2)),
      Text5(MakeBox<platform::MultiLineTextBox>("The second paragraph of text on your page", SSPanel2)),
      Label8(MakeLabel("Image Link 2", SSPanel2, Qt::AlignRight)),
      Text8(MakeBox<platform::TextBox>("", SSPanel2)),
      Command4(new platform::CommandButton(QStringLiteral("Locate"), SSPanel2)),
      Label6(MakeLabel("A Final Summing-Up Paragraph", SSPanel2)),
      Text6(MakeBox<platform::MultiLineTextBox>("A final paragraph to sum up goes here", SSPanel2)),
      Command1(new platform::CommandButton(QStringLiteral("&OK"), this)),
      Command2(new platform::CommandButton(QStringLiteral("&Cancel"), this)), m_documents(documents)
{
    platform::SetFaceColour(this, platform::DialogGrey());
    placeControls();
    // Must follow placeControls, because it compares each caption with the position and width set
    // there.
    widenCaptions();
    connectHandlers();
}

void Form12::placeControls()
{
    // A control inside a panel is placed within that panel.
    platform::PlaceControls({
        {SSPanel3, 60, 60, 1395, 5835},
        // within SSPanel3
        {Image1, 60, 60, 1260, 5715},
        // on the form
        {SSPanel1, 1500, 60, 7935, 435},
        {SSPanel2, 1500, 540, 7935, 5355},
        // within SSPanel2
        {Label1, 120, 180, 435, 315},
        {Text1, 660, 120, 4635, 375},
        {Label2, 120, 720, 915, 255},
        {Text2, 1140, 660, 4155, 375},
        {Label3, 120, 1320, 975, 315},
        {Text3, 1140, 1200, 4155, 975},
        {Label7, 120, 2340, 735, 435},
        {Text7, 1140, 2340, 3255, 375},
        {Command3, 4440, 2340, 855, 375},
        {Label4, 120, 2940, 915, 315},
        {Text4, 1140, 2940, 4155, 315},
        {Label5, 120, 3420, 915, 255},
        {Text5, 1140, 3420, 4155, 1215},
        {Label8, 180, 4740, 735, 435},
        {Text8, 1140, 4740, 3255, 375},
        {Command4, 4440, 4740, 855, 375},
        {Label6, 5460, 120, 2295, 255},
        {Text6, 5460, 420, 2235, 1635},
        // on the form
        {Command1, 7500, 6060, 675, 435},
        {Command2, 8280, 6060, 1155, 435},
    });
}

void Form12::widenCaptions()
{
    // Label7 and Label8 are left out, as their captions wrap over two lines instead of widening.
    for (QLabel* label : {Label1, Label2, Label3, Label4, Label5, Label6}) {
        // right() is the last pixel inside the panel, hence the + 1: with right() at 520 and the
        // label at 364, 157 pixels are free.
        const int room = SSPanel2->contentsRect().right() + 1 - label->x();
        const int needed = label->sizeHint().width();
        // The label grows to the needed width or to the room, whichever is less, but never
        // shrinks. At width 150 with 170 needed, a room of 157 gives 157, while a room of 140
        // leaves it at 150.
        if (needed > label->width())
            label->resize(std::min(needed, std::max(room, label->width())), label->height());
    }
}

void Form12::connectHandlers()
{
    connect(Command3, &QPushButton::clicked, this, &Form12::LocateImageLink1);
    connect(Command4, &QPushButton::clicked, this, &Form12::LocateImageLink2);
    connect(Command1, &QPushButton::clicked, this, &Form12::GenerateDocument);
    connect(Command2, &QPushButton::clicked, this, &Form12::CancelDocumentWizard);
}

void Form12::addtext(const QString& A)
{
    // Without this return, an empty text would replace the selection with nothing and so delete
    // it.
    if (A.isEmpty())
        return;
    m_documents.replaceSelection(A);
}

void Form12::LocateImageLink1()
{
    LocateImageLink(Text7, m_pickedImage1);
}

void Form12::LocateImageLink2()
{
    LocateImageLink(Text8, m_pickedImage2);
}

void Form12::LocateImageLink(platform::TextBox* box, QString& picked)
{
    // Asked through the prompter with the common dialog's settings, because ShowOpen keeps its
    // FileName on a cancel and so cannot tell a cancel from the same file picked again.
    const QString chosen = platform::Prompts().OpenFileName(CommonDialog1.DialogTitle, CommonDialog1.Filter,
                                                            CommonDialog1.FileName);
    if (chosen.isEmpty())
        return; // cancelled or failed: the box keeps what it holds
    // Both buttons share this path, so the next Locate passes on the file last chosen by either of
    // them.
    CommonDialog1.FileName = chosen;
    // The box and picked get the same text; imageLink relies on their being equal until the user
    // edits the box.
    picked = FileNameFromPath(chosen);
    box->SetText(picked);
}

// The texts are compared, not how they came about: after Locate puts in cat.gif, changing it to
// pics/cat.gif makes it count as typed, and changing it back makes it count as picked again.
// Before the first Locate picked is empty, and an empty box gives an empty link either way.
QString Form12::imageLink(const platform::TextBox* box) const
{
    const QString& picked = box == Text7 ? m_pickedImage1 : m_pickedImage2;
    return box->Text() == picked ? ImageSource(picked) : box->Text();
}

void Form12::GenerateDocument()
{
    const QStringList pieces = DocumentPieces(Text1->Text(), Text2->Text(), Text3->Text(), imageLink(Text7),
                                              Text4->Text(), Text5->Text(), imageLink(Text8), Text6->Text());
    // The first piece takes the place of the page's selection. The later ones rely on the caret
    // standing behind the text just inserted, so the order of the list is the order in the page.
    for (const QString& piece : pieces)
        addtext(piece);
    hide();
}

void Form12::CancelDocumentWizard()
{
    hide();
}
