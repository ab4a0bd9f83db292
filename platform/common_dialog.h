// The common dialog control: one object for the file-open, file-save and colour dialogs.
#pragma once

#include <QString>

namespace platform {

class CommonDialog final
{
public:
    QString DialogTitle;
    QString Filter;   // "Desc|*.a;*.b|..."
    QString FileName; // the chosen full path; left as it was when the user cancels
    int Color = 0;    // the last colour confirmed; a cancel keeps it

    void ShowOpen();
    void ShowSave();
    void ShowColor();
};

} // namespace platform
