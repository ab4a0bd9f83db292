/*
 * Runs each dialog through Prompts() and writes the answer back to the object's public fields only
 * when the user confirmed. No method returns a result, so a caller sets the fields first and reads
 * them afterwards; the open and save dialogs share the title, filter and file name.
 */
#include "platform/common_dialog.h"

#include "platform/prompts.h"
#include "platform/values.h"

namespace platform {

void CommonDialog::ShowOpen()
{
    const QString chosen = Prompts().OpenFileName(DialogTitle, Filter, FileName);
    if (!chosen.isEmpty())
        FileName = chosen;
}

void CommonDialog::ShowSave()
{
    const QString chosen = Prompts().SaveFileName(DialogTitle, Filter);
    if (!chosen.isEmpty())
        FileName = chosen;
}

void CommonDialog::ShowColor()
{
    if (const std::optional<int> chosen = Prompts().ChooseColour(Color))
        Color = *chosen;
}

void CommonDialog::ShowFont()
{
    QFont initial(FontName);
    // FontSize starts at 0, and setPointSize needs a positive value, so until then the font's
    // default size stands.
    if (FontSize > 0)
        initial.setPointSize(FontSize);
    initial.setBold(FontBold);
    initial.setItalic(FontItalic);
    initial.setUnderline(FontUnderline);
    const std::optional<QFont> chosen = Prompts().ChooseFont(initial);
    if (!chosen)
        return;
    FontName = chosen->family();
    // A size such as 10.5 points keeps whole points, rounded half to even.
    FontSize = int(RoundHalfEven(chosen->pointSizeF()));
    FontBold = chosen->bold();
    FontItalic = chosen->italic();
    FontUnderline = chosen->underline();
}

} // namespace platform
