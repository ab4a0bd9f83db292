#include "editor/editing_commands.h"

#include "editor/document_window.h"
#include "editor/shared_state.h"
#include "platform/common_dialog.h"
#include "platform/services.h"

namespace {

// The active page's text box at the moment of the command, or nullptr when there is none.
platform::MultiLineTextBox* ActiveTextBox()
{
    Form2* page = ActiveDocument();
    return page ? page->Text1 : nullptr;
}

// The clipboard commands do nothing at all, not even touch the clipboard, with no page open.
platform::MultiLineTextBox* SelectionTarget()
{
    return Shared().DocCount == 0 ? nullptr : ActiveTextBox();
}

} // namespace

void CutSelection()
{
    platform::MultiLineTextBox* box = SelectionTarget();
    if (!box)
        return;
    // A clipboard that cannot be written still lets the selection go.
    platform::SetClipboardText(box->SelText());
    box->SetSelText(QString());
}

void CopySelection()
{
    if (platform::MultiLineTextBox* box = SelectionTarget())
        platform::SetClipboardText(box->SelText());
}

void PasteText()
{
    platform::MultiLineTextBox* box = SelectionTarget();
    if (!box)
        return;
    // A clipboard without text gives the empty text, which removes the selection; one that cannot
    // be read leaves the page alone.
    if (const std::optional<QString> text = platform::ClipboardText())
        box->SetSelText(*text);
}

void DeleteSelection()
{
    if (platform::MultiLineTextBox* box = SelectionTarget())
        box->SetSelText(QString());
}

void InsertTag(const QString& caption)
{
    if (platform::MultiLineTextBox* box = ActiveTextBox())
        box->SetSelText(caption);
}

void InsertFontColourTag()
{
    // The dialog's Color outlives a cancel, so a cancelled choice repeats the last confirmed colour.
    qint32 colour = 0;
    if (platform::CommonDialog* dialog = Shared().CommonDialog1) {
        dialog->ShowColor();
        colour = dialog->Color;
    }
    if (platform::MultiLineTextBox* box = ActiveTextBox())
        box->SetSelText(QStringLiteral("<FONT COLOR=#") + HexTriplet(colour) + QLatin1Char('>'));
}
