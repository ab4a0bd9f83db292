// Desktop services: clipboard text, showing a page in the web browser, the beep, the
// wait cursor, the key toggles, a simulated key press and the help viewer. Opening, the beep and
// the help go to the desktop in force (platform/desktop.h).
#pragma once

#include <QObject>
#include <QString>

#include <optional>

namespace platform {

// The clipboard's plain text; nothing when it cannot be read. An empty text when it holds none.
std::optional<QString> ClipboardText();
bool SetClipboardText(const QString& text);

// Shows the page at the path in a web browser (the desktop's, see StartWebBrowser). False when
// none could be started.
bool OpenInWebBrowser(const QString& path);

void Beep();

// The hourglass for as long as the object lives.
class WaitCursor final
{
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Watches one of the key toggles (Caps Lock, Num Lock, the Insert key's toggle) and reports each
// change. The state is followed from the key presses the program sees.
class KeyState final : public QObject
{
    Q_OBJECT
public:
    enum class Key
    {
        CapsLock,
        NumLock,
        Insert,
    };
    explicit KeyState(Key key, QObject* parent = nullptr);

    bool Value() const { return m_value; }

signals:
    void Change();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Key m_key;
    bool m_value;
};

// Posts one press and release of the key to the widget that has the focus and returns at once.
void SendKey(int qtKey);

// The help file that F1 opens, anywhere in the program.
void SetHelpFile(const QString& path);
QString HelpFile();
// Installs the F1 handling once for the application.
void InstallHelpKey();
// Shows the help viewer on the help file.
void ShowHelpViewer();

} // namespace platform
