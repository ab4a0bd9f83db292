#include "mainwindow/commands.h"

#include "documents/shared_state.h"
#include "editor/text_search.h"
#include "platform/prompts.h"
#include "platform/services.h"

namespace {

// The active page's text box for the clipboard commands, which do nothing at all, not even touch
// the clipboard, with no page open.
platform::MultiLineTextBox* SelectionTarget(const Documents& documents)
{
    Form2* page = documents.commandTarget();
    return page ? page->Text1 : nullptr;
}

} // namespace

void CutSelection(Documents& documents)
{
    platform::MultiLineTextBox* box = SelectionTarget(documents);
    if (!box)
        return;
    // A clipboard that cannot be written still lets the selection go.
    platform::SetClipboardText(box->SelText());
    box->SetSelText(QString());
}

void CopySelection(Documents& documents)
{
    if (platform::MultiLineTextBox* box = SelectionTarget(documents))
        platform::SetClipboardText(box->SelText());
}

void PasteText(Documents& documents)
{
    platform::MultiLineTextBox* box = SelectionTarget(documents);
    if (!box)
        return;
    // A clipboard without text gives the empty text, which removes the selection; one that cannot
    // be read leaves the page alone.
    if (const std::optional<QString> text = platform::ClipboardText())
        box->SetSelText(*text);
}

void DeleteSelection(Documents& documents)
{
    if (platform::MultiLineTextBox* box = SelectionTarget(documents))
        box->SetSelText(QString());
}

void InsertTag(Documents& documents, const QString& caption)
{
    documents.replaceSelection(caption);
}

void InsertFontColourTag(Documents& documents, platform::CommonDialog& colourDialog)
{
    // The dialog's Color outlives a cancel, so a cancelled choice repeats the last confirmed colour.
    colourDialog.ShowColor();
    documents.replaceSelection(QStringLiteral("<FONT COLOR=#") + HexTriplet(colourDialog.Color) +
                               QLatin1Char('>'));
}

void CheckBracketSyntax(Documents& documents)
{
    Form2* page = documents.commandTarget();
    if (!page)
        return;
    BracketCounts counts;
    {
        const platform::WaitCursor hourglass;
        counts = CountBrackets(page->Text1->Text());
    }
    if (counts.open != counts.close)
        platform::Beep();
    platform::MsgBox(BracketReport(counts, Shared().CrLf), platform::MsgButtons::Ok, platform::MsgIcon::None,
                     platform::kApplicationTitle);
}
