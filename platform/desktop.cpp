#include "platform/desktop.h"

#include "platform/services.h"
#include "platform/text_codec.h"
#include "platform/text_file.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QUrl>

namespace platform {
namespace {

class HelpKeyFilter final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
            ShowHelpViewer();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// The user's own desktop: Qt's dialogs, the desktop's handler for the page, the system beep and the
// home folder as the drive root.
class SystemDesktop final : public Desktop
{
public:
    Prompter& Prompts() override { return *m_prompter; }

    bool OpenPage(const QString& resolvedPath) override
    {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(resolvedPath));
    }

    void Beep() override { QApplication::beep(); }

    QString DriveRoot() const override { return QDir::homePath(); }

private:
    std::unique_ptr<Prompter> m_prompter = QtDialogPrompter();
};

std::unique_ptr<Desktop>& Installed()
{
    static std::unique_ptr<Desktop> desktop;
    return desktop;
}

} // namespace

Desktop::~Desktop()
{
    // Once the application is gone, so are the key filter and the windows' native parts; the
    // viewer is left to the end of the process.
    if (QCoreApplication::instance()) {
        delete m_helpKey.data();
        delete m_helpViewer.data();
    }
}

void Desktop::InstallHelpKey()
{
    if (!m_helpKey) {
        m_helpKey = new HelpKeyFilter(qApp);
        qApp->installEventFilter(m_helpKey);
    }
}

void Desktop::ShowHelp()
{
    auto* viewer = qobject_cast<QTextBrowser*>(m_helpViewer.data());
    if (!viewer) {
        viewer = new QTextBrowser;
        viewer->setAttribute(Qt::WA_DeleteOnClose);
        viewer->setWindowTitle(QStringLiteral("Corvane32 Help"));
        viewer->resize(640, 520);
        viewer->setOpenExternalLinks(false);
        m_helpViewer = viewer;
    }
    QByteArray bytes;
    if (ReadWholeFile(m_helpFile, bytes))
        viewer->setHtml(DecodeBytes(bytes));
    else
        viewer->setPlainText(QStringLiteral("The help file %1 could not be opened.").arg(m_helpFile));
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
}

Desktop& CurrentDesktop()
{
    std::unique_ptr<Desktop>& desktop = Installed();
    if (!desktop)
        desktop = std::make_unique<SystemDesktop>();
    return *desktop;
}

std::unique_ptr<Desktop> SetDesktop(std::unique_ptr<Desktop> desktop)
{
    std::unique_ptr<Desktop> previous = std::move(Installed());
    Installed() = std::move(desktop);
    return previous;
}

} // namespace platform
