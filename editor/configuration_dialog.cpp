/*
 * Lets the user edit the home folder, name and editor font and stores them in the settings file.
 * The boxes are filled from the shared state when the dialog is built, and what is typed stays in
 * them alone until SaveSettings has written it to disk and copies it into that state. The font
 * takes another path: ChooseEditorFont changes the shared state directly, and the next successful
 * save puts it in the file.
 */
#include "editor/configuration_dialog.h"

#include "documents/settings_file.h"
#include "documents/shared_state.h"
#include "platform/file_errors.h"
#include "platform/look.h"
#include "platform/paths.h"
#include "platform/pictures.h"

Form13::Form13(Documents& documents, QWidget* parent)
    : platform::Form(QStringLiteral("Corvane32 Configuration"), {3660, 3165, 5145, 3045}, parent,
                     platform::Form::Border::Sizable),
      Label1(platform::RightAlignedLabel(QStringLiteral("Path to Corvane"), Qt::AlignTop, this)),
      Text1(new platform::TextBox(this)),
      Label3(platform::RightAlignedLabel(QStringLiteral("Your Name"), Qt::AlignTop, this)),
      Text3(new platform::TextBox(this)), Label2(new QLabel(QStringLiteral("Font Configuration"), this)),
      Command3(new platform::CommandButton(QStringLiteral("&Alter"), this)),
      Command1(new platform::CommandButton(QStringLiteral("&OK"), this)),
      Command2(new platform::CommandButton(QStringLiteral("&Cancel"), this)), m_documents(documents)
{
    setWindowIcon(Picture(QStringLiteral("configure")));
    placeControls();
    connectHandlers();
    FillConfigBoxes();
}

void Form13::placeControls()
{
    platform::PlaceControls({
        {Label1, 225, 180, 1290, 195},
        {Text1, 1620, 120, 3135, 285},
        {Label3, 240, 660, 1275, 375},
        {Text3, 1620, 660, 3135, 285},
        {Label2, 240, 1200, 1395, 255},
        {Command3, 1800, 1140, 795, 375},
        {Command1, 2880, 2160, 855, 435},
        {Command2, 3900, 2160, 855, 435},
    });
    // Each call puts its second control after its first, so the pairs run from front to back to
    // form one chain.
    setTabOrder(Text1, Text3);
    setTabOrder(Text3, Command3);
    setTabOrder(Command3, Command1);
    setTabOrder(Command1, Command2);
    setDefaultButton(Command1);
    setCancelButton(Command2);
}

void Form13::connectHandlers()
{
    connect(Command3, &QPushButton::clicked, this, &Form13::ChooseEditorFont);
    connect(Command1, &QPushButton::clicked, this, &Form13::SaveSettings);
    connect(Command2, &QPushButton::clicked, this, &Form13::CancelConfiguration);
}

void Form13::FillConfigBoxes()
{
    Text1->SetText(Shared().HomePath);
    Text3->SetText(Shared().OwnerName);
}

void Form13::ChooseEditorFont()
{
    FontSetting& font = Shared().EditorFont;
    // Each field read back below is preset first; one left out could carry a value from an earlier
    // opening into the editor font.
    CommonDialog1.FontName = font.FontName;
    CommonDialog1.FontSize = font.FontSize;
    CommonDialog1.FontBold = font.FontBold != 0;
    CommonDialog1.FontItalic = font.FontItalic != 0;
    CommonDialog1.FontUnderline = font.FontUnderline != 0;
    CommonDialog1.ShowFont();
    // A cancelled dialog hands back the preset values. Strikeout has no place in the editor font.
    font.FontName = CommonDialog1.FontName;
    font.FontSize = qint16(CommonDialog1.FontSize);
    font.FontBold = CommonDialog1.FontBold ? -1 : 0;
    font.FontItalic = CommonDialog1.FontItalic ? -1 : 0;
    font.FontUnderline = CommonDialog1.FontUnderline ? -1 : 0;
}

void Form13::SaveSettings()
{
    SharedState& state = Shared();
    // The values go in by position, in the order Settings declares them. A line's meaning in the
    // file is positional too, so a line break in a box must not survive: "Ann", a break and "Lee"
    // become the one line "Ann Lee".
    const Settings settings{SettingsLineFromText(Text1->Text()), kCompatLine,
                            SettingsLineFromText(Text3->Text()), state.EditorFont};
    QString error;
    if (!WriteSettingsFile(settings, &error)) {
        platform::ReportFileError(QStringLiteral("Could not save"), SettingsFilePath(), error);
        // The dialog stays open with the typed text, and the shared home folder and name are
        // unchanged, so OK can be tried again.
        return;
    }
    // The new values count only once they are on disk, so the file and the run never disagree.
    state.HomePath = settings.HomePath;
    state.CompatLine = settings.CompatLine;
    // EditorFont is not copied back, as the saved value came from this same state.
    state.OwnerName = settings.OwnerName;
    hide();
}

void Form13::CancelConfiguration()
{
    // Nothing goes back: a font chosen with Alter stays, and the boxes keep what was typed.
    hide();
}
