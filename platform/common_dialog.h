// The common dialog control: one object for the file-open, file-save, colour and font dialogs.
#pragma once

#include <QString>

namespace platform {

class CommonDialog final
{
public:
    QString DialogTitle;
    QString Filter;   // "Desc|*.a;*.b|..."; empty shows every file
    QString FileName; // the chosen full path; left as it was when the user cancels
    int Color = 0;    // the last colour confirmed; a cancel keeps it

    // The last font confirmed; a cancel keeps it. Sizes are whole points.
    QString FontName;
    int FontSize = 0;
    bool FontBold = false;
    bool FontItalic = false;
    bool FontUnderline = false;

    // The open dialog starts on FileName when it names a file.
    void ShowOpen();
    void ShowSave();
    void ShowColor();
    void ShowFont();
};

} // namespace platform
