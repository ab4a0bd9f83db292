#include "wizards/colour_wizard.h"

#include "documents/shared_state.h"
#include "platform/look.h"
#include "platform/values.h"

#include <array>

namespace {

// The texts of one tab. The order of the table's rows is binding: row 0 becomes tab 0 and so slot
// 1, which GenerateBodyTag writes as BGCOLOR. Moving a row would pair a caption with another
// attribute.
struct Tab
{
    const char* caption;
    const char* key;
    const char* toolTip;
};

// By slot: 1 the background, 2 the text, 3 visited links, 4 active links, 5 links.
constexpr std::array<Tab, 5> kTabs = {{
    {"Background Color", "BGCOLOR", "Selects the background colour"},
    {"Text", "TEXT", "Selects the text color"},
    {"VLINK", "VLINK", "Visited Link Colour"},
    {"ALINK", "ALINK", "Active Link"},
    {"LINK", "LINK", "Normal Link Colour"},
}};

// Changes one role in a copy of the widget's palette and sets it back, so the widget's other
// colours stay as they were.
void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

// A label with its caption at the top left.
QLabel* MakeLabel(const char* caption, QWidget* parent)
{
    auto* label = new QLabel(QString::fromLatin1(caption), parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// A sunken white box: the value label and the preview.
template <class Box> Box* SunkenWhite(Box* box)
{
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    platform::SetFaceColour(box, Qt::white);
    return box;
}

// The tab strip's row of tabs, one a colour slot, the first selected.
QTabBar* MakeTabStrip(QWidget* parent)
{
    auto* strip = new QTabBar(parent);
    for (const Tab& tab : kTabs) {
        const int index = strip->addTab(QString::fromLatin1(tab.caption));
        strip->setTabData(index, QString::fromLatin1(tab.key));
        strip->setTabToolTip(index, QString::fromLatin1(tab.toolTip));
    }
    strip->setCurrentIndex(0);
    strip->setDrawBase(false);
    strip->setUsesScrollButtons(false);
    return strip;
}

// The tab strip's page, below its tabs and beneath the panels that lie on it.
QFrame* MakeTabPage(QWidget* parent)
{
    auto* page = new QFrame(parent);
    page->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    page->lower();
    return page;
}

} // namespace

Form6::Form6(Documents& documents, QWidget* parent)
    : platform::Form(QStringLiteral("Color Wizard"), {3000, 3000, 6240, 4755}, parent,
                     platform::Form::Border::Fixed),
      TabStrip1(MakeTabStrip(this)), SSPanel1(platform::RaisedPanel(this)),
      Label5(MakeLabel("Hex Triplet RGB Code:", SSPanel1)), Label6(SunkenWhite(MakeLabel("0", SSPanel1))),
      Command3(new platform::CommandButton(QStringLiteral("&Change"), SSPanel1)),
      SSPanel2(platform::RaisedPanel(this)), Picture1(SunkenWhite(new QFrame(SSPanel2))),
      Label1(MakeLabel("Foreground Text", Picture1)), Label2(MakeLabel("Visited Links", Picture1)),
      Label4(MakeLabel("Active Links", Picture1)), Label3(MakeLabel("Unvisited Links", Picture1)),
      Command1(new platform::CommandButton(QStringLiteral("C&reate Body Statement"), this)),
      Command2(new platform::CommandButton(QStringLiteral("&Close"), this)), m_tabPage(MakeTabPage(this)),
      m_documents(documents)
{
    platform::SetFaceColour(this, platform::DialogGrey());
    placeControls();
    ResetColours();
    connectHandlers();
}

void Form6::placeControls()
{
    placeTabStrip();
    // A control inside a panel or the preview is placed within it.
    platform::PlaceControls({
        {SSPanel1, 300, 720, 2535, 3015},
        // within SSPanel1
        {Label5, 120, 120, 2235, 255},
        {Label6, 120, 420, 1575, 315},
        {Command3, 1380, 840, 975, 315},
        // on the form
        {SSPanel2, 2940, 720, 3015, 3015},
        // within SSPanel2
        {Picture1, 180, 180, 2655, 2655},
        // within Picture1
        {Label1, 60, 60, 2415, 315},
        {Label2, 60, 300, 2475, 375},
        {Label4, 60, 540, 2475, 315},
        {Label3, 60, 780, 2475, 435},
        // on the form
        {Command1, 3000, 4260, 2055, 315},
        {Command2, 5160, 4260, 915, 315},
    });
}

void Form6::placeTabStrip()
{
    using platform::Twips;
    // The strip, 60, 120, 6015 x 3915 twips, is its row of tabs at their own height and, below
    // them, the page on which the panels lie.
    const int tabsHeight = TabStrip1->sizeHint().height();
    TabStrip1->setGeometry(Twips(60), Twips(120), Twips(6015), tabsHeight);
    m_tabPage->setGeometry(Twips(60), Twips(120) + tabsHeight, Twips(6015),
                           Twips(120 + 3915) - Twips(120) - tabsHeight);
}

void Form6::connectHandlers()
{
    // A click reaches the strip before it selects the tab clicked; a click on a tab not selected
    // selects it, which shows its colour, and one on the selected tab shows its colour again.
    connect(TabStrip1, &QTabBar::tabBarClicked, this, [this](int index) {
        // The index is -1 for a click beside the tabs. A click on another tab is left to
        // currentChanged, so its colour is not shown twice.
        if (index >= 0 && index == TabStrip1->currentIndex())
            ShowTabColour();
    });
    connect(TabStrip1, &QTabBar::currentChanged, this, &Form6::ShowTabColour);
    connect(Command3, &QPushButton::clicked, this, &Form6::PickColour);
    connect(Command1, &QPushButton::clicked, this, &Form6::GenerateBodyTag);
    connect(Command2, &QPushButton::clicked, this, &Form6::CloseColourWizard);
}

// Gives 1 to 5 for the five tabs, or 0 if no tab is current.
int Form6::SelectedSlot() const
{
    return TabStrip1->currentIndex() + 1;
}

// Clears the stored values without repainting the preview. The new Label6 already reads "0", which
// agrees with them.
void Form6::ResetColours()
{
    for (int slot = 1; slot <= 5; ++slot)
        Shared().BodyColours[std::size_t(slot)] = 0;
}

// Displaying a value also stores it back in the same slot and repaints that slot's preview.
void Form6::ShowTabColour()
{
    SetValueLabel(QString::number(Shared().BodyColours[std::size_t(SelectedSlot())]));
}

// The caption must be set first, since StoreColour reads the value from it.
void Form6::SetValueLabel(const QString& caption)
{
    Label6->setText(caption);
    StoreColour();
}

// Takes the number from the caption: with the second tab current, "255" goes to slot 2 and colours
// the text of Label1.
void Form6::StoreColour()
{
    const int slot = SelectedSlot();
    const auto colour = qint32(platform::RoundHalfEven(platform::Val(Label6->text())));
    Shared().BodyColours[std::size_t(slot)] = colour;
    switch (slot) {
    case 1:
        SetColour(Picture1, QPalette::Window, platform::FromColourValue(colour));
        break;
    case 2:
        SetColour(Label1, QPalette::WindowText, platform::FromColourValue(colour));
        break;
    case 3:
        SetColour(Label2, QPalette::WindowText, platform::FromColourValue(colour));
        break;
    // Slots 4 and 5 belong to Label4 and Label3, so the label numbers do not follow the slots
    // here.
    case 4:
        SetColour(Label4, QPalette::WindowText, platform::FromColourValue(colour));
        break;
    case 5:
        SetColour(Label3, QPalette::WindowText, platform::FromColourValue(colour));
        break;
    default:
        break;
    }
}

// Starts the colour dialog from the value shown and stores whatever Color holds afterwards; if it
// is unchanged, the same value is written back.
void Form6::PickColour()
{
    CommonDialog1.Color = int(platform::RoundHalfEven(platform::Val(Label6->text())));
    CommonDialog1.ShowColor();
    SetValueLabel(platform::Str(CommonDialog1.Color));
}

void Form6::GenerateBodyTag()
{
    // Slots 1 to 5 go out in the order of the tabs, and slot 0 is not used.
    const auto& colours = Shared().BodyColours;
    m_documents.replaceSelection(QStringLiteral("<BODY BGCOLOR=#") + HexTriplet(colours[1]) +
                                 QStringLiteral(" TEXT=#") + HexTriplet(colours[2]) +
                                 QStringLiteral(" VLINK=#") + HexTriplet(colours[3]) +
                                 QStringLiteral(" ALINK=#") + HexTriplet(colours[4]) +
                                 QStringLiteral(" LINK=#") + HexTriplet(colours[5]) + QStringLiteral(">"));
}

// Hides the window without destroying it, so the chosen colours and the current tab are still
// there when it is shown again.
void Form6::CloseColourWizard()
{
    hide();
}
