#include "platform/common_dialog.h"

#include "platform/prompts.h"

namespace platform {

void CommonDialog::ShowOpen()
{
    const QString chosen = Prompts().OpenFileName(DialogTitle, Filter);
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

} // namespace platform
