/*
 * Searches the active page for the typed text and selects the first match. Each search starts at
 * the top of the page, so pressing Find again with nothing changed selects the same place. With no
 * page to search, the dialog just hides without a message.
 */
#include "editor/find_dialog.h"

#include "editor/text_search.h"
#include "platform/look.h"
#include "platform/prompts.h"

namespace {

// The selection only shows in the window that has the focus.
void FocusPage(Form2* page)
{
    if (QMdiArea* area = page->mdiArea())
        area->setActiveSubWindow(page);
    page->Text1->setFocus(Qt::OtherFocusReason);
    // The dialog is a window of its own, so the page's top-level window has to become active again
    // for the focus to show.
    page->window()->activateWindow();
}

} // namespace

Form14::Form14(Documents& documents, QWidget* parent)
    : platform::Form(QStringLiteral("Find Text"), {3300, 3180, 5055, 1770}, parent),
      Label1(platform::RightAlignedLabel(QStringLiteral("Text to search for:"), this)),
      Text1(new platform::TextBox(this)), Check1(new QCheckBox(QStringLiteral("Match Case"), this)),
      Command1(new platform::CommandButton(QStringLiteral("&Find"), this)),
      Command2(new platform::CommandButton(QStringLiteral("&Close"), this)), m_documents(documents)
{
    placeControls();
    connectHandlers();
}

void Form14::placeControls()
{
    platform::PlaceControls({
        {Label1, 120, 180, 1575, 315},
        {Text1, 1800, 120, 3075, 375},
        {Check1, 1800, 600, 1755, 315},
        {Command1, 2700, 1260, 1035, 375},
        {Command2, 3840, 1260, 1035, 375},
    });
    // The label names the box, for screen readers too.
    Label1->setBuddy(Text1);
}

void Form14::connectHandlers()
{
    connect(Command1, &QPushButton::clicked, this, &Form14::FindInDocument);
    // Only hidden, so the search text and Match Case are there for the next search.
    connect(Command2, &QPushButton::clicked, this, &QWidget::hide);
}

void Form14::FindInDocument()
{
    if (Form2* page = m_documents.commandTarget()) {
        const QString what = Text1->Text();
        // The result is an offset from 0, or -1. An empty search text gives 0 on a page with text,
        // which selects nothing at its start, and -1 on an empty page, which brings up the
        // message.
        const qsizetype at = FindFirstOccurrence(page->Text1->Text(), what, Check1->isChecked());
        if (at >= 0) {
            page->Text1->SetSelStart(int(at));
            // A match has as many UTF-16 units as the search text even when case is ignored:
            // "body" in "<BODY>" gives start 1 and length 4.
            page->Text1->SetSelLength(int(what.size()));
            FocusPage(page);
        } else {
            platform::MsgBox(kTextNotFound, platform::MsgButtons::Ok, platform::MsgIcon::Exclamation,
                             kFindTitle);
        }
    }
    hide();
}
