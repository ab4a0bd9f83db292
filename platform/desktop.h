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
#include <QWidget>

#include <memory>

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

} // namespace platform
