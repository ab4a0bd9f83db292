// Preview shows the saved page in a web browser. A real one (headless chromium, named by BROWSER
// as a user's own browser would be) gets the page whole from a folder whose name holds a blank and
// an "é", and shows it decoded right in either of the page encodings; when no browser starts, the
// user is told and the save stands.
#include "platform/desktop.h"
#include "support/main_window_test.h"
#include "support/wait.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

using platform::MsgResult;

namespace {

// Sets an environment variable for as long as it lives.
class ScopedVariable final
{
public:
    // Notes whether the variable was set as well as its value, since an unset variable and an
    // empty one read the same through qgetenv.
    ScopedVariable(const char* name, const QString& value)
        : m_name(name), m_was(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        qputenv(name, value.toLocal8Bit());
    }
    ~ScopedVariable()
    {
        // A variable that was not set before is removed again, not left empty.
        if (m_was)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass literals.
    const char* m_name;
    bool m_was;
    QByteArray m_old;
};

// Waits up to a minute, as a real browser may start slowly. On failure it returns a text that
// matches no expected output, so the failing check shows what happened.
QByteArray ReadWhenThere(const QString& path)
{
    QFile file(path);
    if (!testing_support::WaitFor([&] { return file.exists(); }, 60000) || !file.open(QIODevice::ReadOnly))
        return QByteArray("<nothing came>");
    return file.readAll();
}

} // namespace

class PreviewInBrowser : public testing_support::MainWindowTest
{
protected:
    // A saved page opened and a line typed at its end, as the user does it.
    Form2* OpenEdited(const QString& name, const QByteArray& bytes)
    {
        Form2* page = Open(name, bytes);
        if (page) {
            // Moves past the page's last line break, so the typed text forms a line of its own.
            QTest::keyClick(page->Text1, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClicks(page->Text1, QStringLiteral("<p>Seen today</p>"));
        }
        return page;
    }
    // The toolbar's Preview button.
    bool Preview()
    {
        auto* preview = main->findChild<QAbstractButton*>(QStringLiteral("Command2"));
        if (preview)
            preview->click();
        // Tells whether the button was found, not whether a browser started.
        return preview;
    }
};

TEST_F(PreviewInBrowser, RealBrowserShowsTheSavedPageDecodedRight)
{
    if (QStandardPaths::findExecutable(QStringLiteral("chromium")).isEmpty())
        GTEST_SKIP() << "chromium is not installed";
    // Built from this source file's own folder, so the test does not depend on the current folder.
    const QString script = QFileInfo(QStringLiteral(__FILE__)).absolutePath() +
                           QStringLiteral("/../support/headless_browser.sh");
    ASSERT_TRUE(QFileInfo::exists(script));
    const QString out = RootPath(QStringLiteral("browser-dom"));
    // arg() fills in only %1. The %s stays in the command as the place for the URL, and the quotes
    // hold the script's path together if it has blanks.
    ScopedVariable browser("BROWSER", QStringLiteral("sh '%1' %s").arg(script));
    ScopedVariable output("CORVANE_BROWSER_OUT", out);
    // Puts the program's real way of starting a browser in place of the test desktop's own.
    desktop->browser = platform::StartWebBrowser;
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("my pages é")));

    const struct
    {
        const char* encoding;
        // Some literals are split after an escape because a hex escape takes in every hex digit
        // that follows: without the break, \xe9 before "e" would be read as one longer number.
        QByteArray bytes;
        const char* title;
        const char* line;
    } cases[] = {
        {"Windows-1252",
         "<html><head><title>Caf\xe9 prices</title></head>\r\n<body>\r\n"
         "<p>Cr\xe8me br\xfbl\xe9"
         "e for 5 \x80</p>\r\n</body></html>\r\n",
         "Café prices", "Crème brûlée for 5 €"},
        {"UTF-8",
         "<html><head><meta charset=\"utf-8\"><title>Gr\xc3\xbc\xc3\x9f"
         "e</title></head>\r\n<body>\r\n<p>F\xc3\xbcr 5 \xe2\x82\xac: caf\xc3\xa9</p>\r\n</body></html>\r\n",
         "Grüße", "Für 5 €: café"},
    };
    for (const auto& c : cases) {
        // Both outputs of the case before are removed, or ReadWhenThere would find them at once
        // and return the old page.
        QFile::remove(out);
        QFile::remove(out + QStringLiteral(".args"));
        const QString name =
            QStringLiteral("my pages é/the %1 page.htm").arg(QString::fromLatin1(c.encoding));
        ASSERT_TRUE(OpenEdited(name, c.bytes)) << c.encoding;
        ASSERT_TRUE(Preview());
        // The typed line had no line break; the save adds the closing CR LF.
        EXPECT_EQ(ReadFile(name), c.bytes + "<p>Seen today</p>\r\n")
            << c.encoding << ": saved first, in its encoding";

        // The browser's output is read as UTF-8 whatever the page's encoding, so both cases
        // compare decoded characters and not bytes.
        const QString dom = QString::fromUtf8(ReadWhenThere(out));
        EXPECT_TRUE(dom.contains(QStringLiteral("<title>%1</title>").arg(QString::fromUtf8(c.title))))
            << c.encoding << ": " << dom.toStdString();
        EXPECT_TRUE(dom.contains(QString::fromUtf8(c.line))) << c.encoding << ": " << dom.toStdString();
        EXPECT_TRUE(dom.contains(QStringLiteral("<p>Seen today</p>"))) << c.encoding << ": the page as saved";
        // Fully encoded, the blank becomes %20 and the "é" becomes %C3%A9, so the URL holds
        // nothing a shell would split.
        const QString url = QUrl::fromLocalFile(RootPath(name)).toString(QUrl::FullyEncoded);
        // The first line is the number of arguments, so a URL broken at a blank would show as more
        // than 1.
        EXPECT_EQ(QString::fromUtf8(ReadWhenThere(out + QStringLiteral(".args"))), "1\n" + url + "\n")
            << c.encoding << ": the URL arrives as one argument";
    }
}

TEST_F(PreviewInBrowser, WhenNoBrowserStartsTheUserIsToldAndTheSaveStands)
{
    // Stands for a system where no browser can be started.
    desktop->browser = [](const QString&) { return false; };
    Form2* page = OpenEdited(QStringLiteral("view.htm"), "<p>old</p>\r\n");
    ASSERT_TRUE(page);
    // Queued before the click, because the message is asked and answered while Preview() runs.
    prompts->ExpectMessage(MsgResult::Ok);
    ASSERT_TRUE(Preview());
    // The request is recorded even though the start failed, which shows that the program did try.
    EXPECT_EQ(desktop->opened, QStringList{RootPath("view.htm")});
    ASSERT_FALSE(prompts->asked.isEmpty());
    const testing_support::Asked& told = prompts->asked.last();
    EXPECT_EQ(told.text,
              "Could not preview " + RootPath("view.htm") + "\r\nNo web browser could be started.");
    EXPECT_EQ(told.icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(told.buttons, platform::MsgButtons::Ok);
    EXPECT_EQ(ReadFile("view.htm"), "<p>old</p>\r\n<p>Seen today</p>\r\n");
    // The mark for unsaved changes is cleared by the save, and the failed preview does not bring
    // it back.
    EXPECT_FALSE(page->isMarked());
}
