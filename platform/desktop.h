// The desktop the program runs on, as one installable object: the questions it asks the user, the
// web browser a page is shown in, the beep and the drive root, together with the help that goes
// with it for the run (the help file, the F1 handling and our help viewer, the same on every
// desktop). The real desktop is in force unless a test installs its own; putting the previous one
// back restores all of it at once.
#pragma once

#include "platform/prompts.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>

namespace platform {

class Desktop
{
public:
    Desktop() = default;
    virtual ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // Every modal question: message and input boxes, the file, colour and font dialogs.
    virtual Prompter& Prompts() = 0;
    // Shows the page at the resolved path in a web browser; false when none could be started.
    virtual bool OpenPage(const QString& resolvedPath) = 0;
    virtual void Beep() = 0;
    // The root folder of the current drive.
    virtual QString DriveRoot() const = 0;

    // The help file that F1 opens, anywhere in the program.
    void SetHelpFile(const QString& path) { m_helpFile = path; }
    const QString& HelpFile() const { return m_helpFile; }
    // Makes F1 show the help viewer in every window; once per desktop, and undone with it.
    void InstallHelpKey();
    // Shows the help viewer on the help file, one viewer shown again each time.
    void ShowHelp();

private:
    QString m_helpFile;
    QPointer<QObject> m_helpKey;
    QPointer<QWidget> m_helpViewer;
};

// The desktop in force: the real one unless a test installed its own.
Desktop& CurrentDesktop();
// Installs a desktop (nullptr restores the real one); returns the one it replaces.
std::unique_ptr<Desktop> SetDesktop(std::unique_ptr<Desktop> desktop);

// Starts a web browser on the page at the resolved path, as a file URL in one argument of a
// program started directly (never through a shell): the first of BrowserVariableCommands (the
// BROWSER variable) that starts, else the first of DesktopBrowserCommands (the default web
// browser). False when none could be started.
bool StartWebBrowser(const QString& resolvedPath);

// One way of starting a web browser: a program and its arguments.
struct BrowserCommand
{
    QString program;
    QStringList arguments;
    bool operator==(const BrowserCommand&) const = default;
};

// The words of a command line as a shell would split it, with nothing expanded or run: blanks
// separate words, '...' keeps its text as written, "..." too except that a backslash in it escapes
// \, ", $ and `, and a backslash elsewhere escapes the next character. Nothing when a quote is
// left open or a backslash ends the line.
std::optional<QStringList> CommandWords(const QString& line);

// The commands that a BROWSER value names for the URL, in their order: entries are separated by
// ":", each a program and its arguments; "%s" in an argument stands for the URL and "%%" for "%",
// and an entry without "%s" gets the URL as its last argument. Empty entries and entries that do
// not split are left out.
QList<BrowserCommand> BrowserVariableCommands(const QString& browser, const QString& url);

// The Exec value of the [Desktop Entry] group of a desktop entry file's text, with its \s, \n,
// \t, \r and \\ escapes undone; empty when there is none.
QString DesktopEntryExec(const QString& text);

// The command that a desktop entry's Exec value gives for the URL: its first word is the program;
// in the arguments %u and %U give the URL, %f and %F the local file it names, %% a "%", and the
// other field codes nothing (an argument that was one alone goes). An Exec value without a URL or
// file code gets the URL as its last argument. Nothing when it names no program.
std::optional<BrowserCommand> DesktopExecCommand(const QString& exec, const QString& url);

// The desktop's own ways to the web browser for the URL, in their order: the default browser's
// Exec value (when one is known), then sensible-browser, x-www-browser and last xdg-open.
QList<BrowserCommand> DesktopBrowserCommands(const QString& defaultBrowserExec, const QString& url);

} // namespace platform
