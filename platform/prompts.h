// Prompts: every modal question the editor asks (message boxes, input boxes, the file, colour and
// font dialogs) goes through one interface, so tests can answer them from a script.
#pragma once

#include <QFont>
#include <QString>

#include <memory>
#include <optional>

namespace platform {

// The title of message and input boxes that give none of their own.
inline const QString kApplicationTitle = QStringLiteral("Corvane 32-bit v1.6");

enum class MsgButtons
{
    Ok,
    OkCancel,
    YesNo,
    YesNoCancel,
};

enum class MsgIcon
{
    None,
    Critical,
    Question,
    Exclamation,
    Information,
};

enum class MsgResult
{
    Ok,
    Cancel,
    Yes,
    No,
};

class Prompter
{
public:
    virtual ~Prompter() = default;
    virtual MsgResult MessageBox(const QString& text, MsgButtons buttons, MsgIcon icon,
                                 const QString& title) = 0;
    // The text typed, or the empty text when cancelled.
    virtual QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) = 0;
    // The chosen full path, or the empty text when cancelled. filter is in the "Desc|*.a;*.b|..." form
    // (empty: every file); the dialog starts at initialPath (a file there preselected) when given.
    virtual QString OpenFileName(const QString& title, const QString& filter, const QString& initialPath) = 0;
    virtual QString SaveFileName(const QString& title, const QString& filter) = 0;
    // A colour value (red in the low byte), or nothing when cancelled.
    virtual std::optional<int> ChooseColour(int initial) = 0;
    virtual std::optional<QFont> ChooseFont(const QFont& initial) = 0;
};

// The prompter of the desktop in force (Qt's dialogs on the real one).
Prompter& Prompts();
// Qt's dialogs, each shown modal over the active window.
std::unique_ptr<Prompter> QtDialogPrompter();

// Shortcuts that give a box without a title of its own the application title.
MsgResult MsgBox(const QString& text, MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None,
                 const QString& title = QString());
QString InputBox(const QString& prompt, const QString& title = QString(),
                 const QString& defaultText = QString());

// "HTML Documents|*.html;*.htm|All Files|*.*" as a Qt name filter list.
QString QtFileFilter(const QString& filter);

} // namespace platform
