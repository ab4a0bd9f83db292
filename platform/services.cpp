/*
 * Wraps Qt's clipboard, cursor and key events, and forwards the browser, beep and help calls to
 * the desktop in force. KeyState follows its key by filtering the whole application's events, so
 * the application object must exist before one is made.
 */
#include "platform/services.h"

#include "platform/desktop.h"
#include "platform/paths.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QWidget>

namespace platform {
namespace {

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

bool OpenInWebBrowser(const QString& path)
{
    const QString resolved = ResolvePath(path);
    // A path on another drive letter, such as "D:\A.HTM", resolves to nothing and never reaches
    // the desktop.
    if (resolved.isEmpty())
        return false;
    return CurrentDesktop().OpenPage(resolved);
}

void Beep()
{
    CurrentDesktop().Beep();
}

WaitCursor::WaitCursor()
{
    // Qt stacks override cursors and each destructor takes one off, so nested objects keep the
    // hourglass until the outermost ends.
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor()
{
    QApplication::restoreOverrideCursor();
}

// Insert starts as on and the two locks as off; from there each counted press flips the value.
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
        // Auto-repeat is left out, so holding the key down flips the value once.
        if (key->key() == QtKeyOf(m_key) && !key->isAutoRepeat()) {
            // Flipped before the signal, so a slot that calls Value() reads the new state.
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
    // The event queue owns and deletes posted events, hence new. They go to a widget, not to a
    // window object, so KeyState does not count them.
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, qtKey, Qt::NoModifier));
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, qtKey, Qt::NoModifier));
}

void SetHelpFile(const QString& path)
{
    // The path goes on as given; it is not resolved here as OpenInWebBrowser does.
    CurrentDesktop().SetHelpFile(path);
}

QString HelpFile()
{
    return CurrentDesktop().HelpFile();
}

void InstallHelpKey()
{
    CurrentDesktop().InstallHelpKey();
}

void ShowHelpViewer()
{
    CurrentDesktop().ShowHelp();
}

} // namespace platform
