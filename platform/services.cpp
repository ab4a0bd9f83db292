/*
 * Wraps Qt's application-wide services in free functions and small objects. Function-local statics
 * hold the shared state: the replaceable opener and beep, the help path, the F1 filter and the
 * viewer. KeyState and the F1 filter are installed on qApp, so they see key events before the
 * target does, and the application object must exist first. F1 leads to ShowHelpViewer, which
 * looks up the path from SetHelpFile each time it runs.
 */
#include "platform/services.h"

#include "platform/paths.h"
#include "platform/text_codec.h"
#include "platform/text_file.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMimeData>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

namespace platform {
namespace {

std::function<bool(const QString&)>& Opener()
{
    static std::function<bool(const QString&)> opener;
    return opener;
}

std::function<void()>& BeepHook()
{
    static std::function<void()> hook;
    return hook;
}

QString& HelpFileSetting()
{
    static QString path;
    return path;
}

class HelpKeyFilter final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Returning true consumes the press, so the focused widget never sees F1; other events
        // pass on.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
            ShowHelpViewer();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

int QtKeyOf(KeyState::Key key)
{
    switch (key) {
    case KeyState::Key::CapsLock:
        return Qt::Key_CapsLock;
    case KeyState::Key::NumLock:
        return Qt::Key_NumLock;
    case KeyState::Key::Insert:
        break;
    }
    return Qt::Key_Insert;
}

} // namespace

std::optional<QString> ClipboardText()
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return std::nullopt;
    const QMimeData* data = clipboard->mimeData();
    if (!data || !data->hasText())
        return QString();
    return data->text();
}

bool SetClipboardText(const QString& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    clipboard->setText(text);
    return true;
}

bool OpenWithDefaultApplication(const QString& path)
{
    const QString resolved = ResolvePath(path);
    if (resolved.isEmpty())
        return false;
    // An empty std::function tests false, so setting an empty opener brings the desktop back.
    if (Opener())
        return Opener()(resolved);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(resolved));
}

void SetDefaultApplicationOpener(std::function<bool(const QString&)> opener)
{
    Opener() = std::move(opener);
}

void Beep()
{
    if (BeepHook())
        BeepHook()();
    else
        QApplication::beep();
}

void SetBeepHook(std::function<void()> hook)
{
    BeepHook() = std::move(hook);
}

WaitCursor::WaitCursor()
{
    // Qt stacks override cursors, so WaitCursor objects may nest: each destructor pops one, and
    // the hourglass goes with the last.
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor()
{
    QApplication::restoreOverrideCursor();
}

// Insert starts on and the two locks off; each press seen from then on flips the value.
KeyState::KeyState(Key key, QObject* parent) : QObject(parent), m_key(key), m_value(key == Key::Insert)
{
    qApp->installEventFilter(this);
}

bool KeyState::eventFilter(QObject* watched, QEvent* event)
{
    // A key press reaches the window first and then each widget it propagates through; count it
    // only at the window.
    if (event->type() == QEvent::KeyPress && watched->isWindowType()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // A held key sends repeats, which would flip the toggle many times for one press.
        if (key->key() == QtKeyOf(m_key) && !key->isAutoRepeat()) {
            // Flipped before the signal, so a slot that calls Value() gets the new state.
            m_value = !m_value;
            emit Change();
        }
    }
    return QObject::eventFilter(watched, event);
}

void SendKey(int qtKey)
{
    QWidget* target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    if (!target)
        return;
    // postEvent takes ownership of the events, which must therefore come from new; they are
    // delivered later, in this order.
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, qtKey, Qt::NoModifier));
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, qtKey, Qt::NoModifier));
}

void SetHelpFile(const QString& path)
{
    HelpFileSetting() = path;
}

QString HelpFile()
{
    return HelpFileSetting();
}

void InstallHelpKey()
{
    static QPointer<HelpKeyFilter> filter;
    // A second call finds the filter and does nothing. qApp owns it, and the QPointer clears when
    // it is destroyed.
    if (!filter) {
        filter = new HelpKeyFilter(qApp);
        qApp->installEventFilter(filter);
    }
}

void ShowHelpViewer()
{
    static QPointer<QTextBrowser> viewer;
    if (!viewer) {
        viewer = new QTextBrowser;
        // Closing deletes the viewer and clears the QPointer, so the next call builds a new one;
        // while open, the same window is reused.
        viewer->setAttribute(Qt::WA_DeleteOnClose);
        viewer->setWindowTitle(QStringLiteral("Corvane32 Help"));
        viewer->resize(640, 520);
        viewer->setOpenExternalLinks(false);
    }
    // Read again on each call, so an open viewer also picks up a changed path or file.
    QByteArray bytes;
    const QString path = HelpFile();
    if (ReadWholeFile(path, bytes))
        viewer->setHtml(DecodeBytes(bytes));
    else
        viewer->setPlainText(QStringLiteral("The help file %1 could not be opened.").arg(path));
    viewer->show();
    // show() alone would leave an already open viewer behind other windows.
    viewer->raise();
    viewer->activateWindow();
}

} // namespace platform
