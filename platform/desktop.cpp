#include "platform/desktop.h"

#include "platform/services.h"
#include "platform/text_codec.h"
#include "platform/text_file.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QProcess>
#include <QStandardPaths>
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

// The user's own desktop: Qt's dialogs, the web browser, the system beep and the home folder as the
// drive root.
class SystemDesktop final : public Desktop
{
public:
    Prompter& Prompts() override { return *m_prompter; }

    bool OpenPage(const QString& resolvedPath) override { return StartWebBrowser(resolvedPath); }

    void Beep() override { QApplication::beep(); }

    QString DriveRoot() const override { return QDir::homePath(); }

private:
    std::unique_ptr<Prompter> m_prompter = QtDialogPrompter();
};

// The Exec value of the desktop entry that handles http links, as xdg-mime names it; empty when
// there is none or it cannot be told.
QString DefaultBrowserExec()
{
    QProcess query;
    query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"),
                                             QStringLiteral("x-scheme-handler/http")});
    if (!query.waitForFinished(5000)) {
        query.kill();
        query.waitForFinished(1000);
        return QString();
    }
    if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
        return QString();
    const QString entry = QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
    if (entry.isEmpty())
        return QString();
    QFile file(QStandardPaths::locate(QStandardPaths::ApplicationsLocation, entry));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return DesktopEntryExec(QString::fromUtf8(file.read(1 << 20)));
}

bool Start(const BrowserCommand& command)
{
    return QProcess::startDetached(command.program, command.arguments);
}

// Replaces each marker of a word with its text (the pairs are tried in their order at each
// place); a "%" that starts no marker is kept. found tells whether a marker that gives the page
// was met.
QString Substitute(const QString& word, const QList<std::pair<QString, QString>>& markers, bool* found)
{
    QString result;
    for (qsizetype i = 0; i < word.size();) {
        bool matched = false;
        for (const auto& [marker, text] : markers) {
            if (QStringView(word).mid(i).startsWith(marker)) {
                result += text;
                i += marker.size();
                matched = true;
                if (marker != QLatin1String("%%") && !text.isEmpty())
                    *found = true;
                break;
            }
        }
        if (!matched)
            result += word.at(i++);
    }
    return result;
}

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

bool StartWebBrowser(const QString& resolvedPath)
{
    const QString url = QUrl::fromLocalFile(resolvedPath).toString(QUrl::FullyEncoded);
    for (const BrowserCommand& command : BrowserVariableCommands(qEnvironmentVariable("BROWSER"), url)) {
        if (Start(command))
            return true;
    }
    for (const BrowserCommand& command : DesktopBrowserCommands(DefaultBrowserExec(), url)) {
        if (Start(command))
            return true;
    }
    return false;
}

std::optional<QStringList> CommandWords(const QString& line)
{
    QStringList words;
    QString word;
    bool inWord = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == ' ' || c == '\t' || c == '\n') {
            if (inWord)
                words << word;
            word.clear();
            inWord = false;
            continue;
        }
        inWord = true;
        if (c == '\'') {
            const qsizetype end = line.indexOf('\'', i + 1);
            if (end < 0)
                return std::nullopt;
            word += QStringView(line).mid(i + 1, end - i - 1);
            i = end;
        } else if (c == '"') {
            for (++i;; ++i) {
                if (i >= line.size())
                    return std::nullopt;
                const QChar q = line.at(i);
                if (q == '"')
                    break;
                if (q == '\\' && i + 1 < line.size() && QStringLiteral("\\\"$`").contains(line.at(i + 1)))
                    word += line.at(++i);
                else
                    word += q;
            }
        } else if (c == '\\') {
            if (++i >= line.size())
                return std::nullopt;
            word += line.at(i);
        } else {
            word += c;
        }
    }
    if (inWord)
        words << word;
    return words;
}

QList<BrowserCommand> BrowserVariableCommands(const QString& browser, const QString& url)
{
    QList<BrowserCommand> commands;
    const QList<std::pair<QString, QString>> markers = {{QStringLiteral("%%"), QStringLiteral("%")},
                                                        {QStringLiteral("%s"), url}};
    for (const QString& entry : browser.split(':', Qt::SkipEmptyParts)) {
        const std::optional<QStringList> words = CommandWords(entry);
        if (!words || words->isEmpty() || words->first().isEmpty())
            continue;
        bool found = false;
        QStringList arguments;
        for (const QString& word : words->mid(1))
            arguments << Substitute(word, markers, &found);
        if (!found)
            arguments << url;
        commands << BrowserCommand{words->first(), arguments};
    }
    return commands;
}

QString DesktopEntryExec(const QString& text)
{
    bool inEntry = false;
    for (QStringView line : QStringView(text).split('\n')) {
        line = line.trimmed();
        if (line.startsWith('[')) {
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (!inEntry || equals < 0 || line.left(equals).trimmed() != QLatin1String("Exec"))
            continue;
        const QStringView value = line.mid(equals + 1).trimmed();
        QString exec;
        for (qsizetype i = 0; i < value.size(); ++i) {
            if (value.at(i) != '\\' || i + 1 == value.size()) {
                exec += value.at(i);
                continue;
            }
            switch (value.at(++i).unicode()) {
            case 's':
                exec += ' ';
                break;
            case 'n':
                exec += '\n';
                break;
            case 't':
                exec += '\t';
                break;
            case 'r':
                exec += '\r';
                break;
            case '\\':
                exec += '\\';
                break;
            default: // not an escape of the file's own: kept for the command line's quoting
                exec += '\\';
                exec += value.at(i);
                break;
            }
        }
        return exec;
    }
    return QString();
}

std::optional<BrowserCommand> DesktopExecCommand(const QString& exec, const QString& url)
{
    const std::optional<QStringList> words = CommandWords(exec);
    if (!words || words->isEmpty() || words->first().isEmpty())
        return std::nullopt;
    const QString file = QUrl(url).toLocalFile();
    QList<std::pair<QString, QString>> markers = {
        {QStringLiteral("%%"), QStringLiteral("%")},
        {QStringLiteral("%u"), url},
        {QStringLiteral("%U"), url},
        {QStringLiteral("%f"), file},
        {QStringLiteral("%F"), file},
    };
    // The codes for the icon, the name, the entry's own file and the old ones give nothing here.
    for (const char code : {'i', 'c', 'k', 'd', 'D', 'n', 'N', 'v', 'm'})
        markers.append({QStringLiteral("%") + QLatin1Char(code), QString()});
    bool found = false;
    QStringList arguments;
    for (const QString& word : words->mid(1)) {
        // A word that was a field code alone and gives nothing goes.
        const QString expanded = Substitute(word, markers, &found);
        if (!expanded.isEmpty() || !word.startsWith('%'))
            arguments << expanded;
    }
    if (!found)
        arguments << url;
    return BrowserCommand{words->first(), arguments};
}

QList<BrowserCommand> DesktopBrowserCommands(const QString& defaultBrowserExec, const QString& url)
{
    QList<BrowserCommand> commands;
    if (const std::optional<BrowserCommand> command = DesktopExecCommand(defaultBrowserExec, url))
        commands << *command;
    for (const char* program : {"sensible-browser", "x-www-browser", "xdg-open"})
        commands << BrowserCommand{QString::fromLatin1(program), {url}};
    return commands;
}

} // namespace platform
