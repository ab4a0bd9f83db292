// Choosing the web browser's command line from the BROWSER variable and from a desktop entry.
#include "platform/desktop.h"

#include <gtest/gtest.h>

#include <optional>

using platform::BrowserCommand;

namespace {

// The URL holds escapes for a space and for é as well as a bare apostrophe, so taking its percent
// signs for codes or its quote for shell quoting would change the expected words.
const QString kUrl = QStringLiteral("file:///tmp/my%20pages/caf%C3%A9's.htm");

// Bars mark where one word ends, so {"a", "b"} shows as [a|b]. No words at all show as [], which
// stays distinct from "nothing" for a line that could not be split.
std::string Shown(const std::optional<QStringList>& words)
{
    return words ? ('[' + words->join(QStringLiteral("|")) + ']').toStdString() : "nothing";
}

std::string Shown(const QList<BrowserCommand>& commands)
{
    QStringList shown;
    for (const BrowserCommand& command : commands)
        shown << '[' + (QStringList{command.program} + command.arguments).join(QStringLiteral("|")) + ']';
    return shown.join(' ').toStdString();
}

} // namespace

// Inside double quotes a backslash goes away before a quote, dollar, backtick or backslash but
// stays before n. Adjacent pieces join, so 'c'"d"e is the single word cde, while '' and "" are two
// empty words. An open quote or a trailing backslash yields nullopt and not the words read so far.
TEST(WebBrowser, CommandLinesSplitAsAShellWouldWithoutRunningOne)
{
    const struct
    {
        const char* line;
        std::optional<QStringList> words;
    } cases[] = {
        {"chromium --headless", QStringList{"chromium", "--headless"}},
        {"  a \t b  ", QStringList{"a", "b"}},
        {"", QStringList{}},
        {"'/opt/My Browser/run' %s", QStringList{"/opt/My Browser/run", "%s"}},
        {R"("a \"b\" \$HOME \`x\` \\ \n")", QStringList{R"(a "b" $HOME `x` \ \n)"}},
        {R"(a\ b 'c'"d"e)", QStringList{"a b", "cde"}},
        {R"('' "")", QStringList{"", ""}},
        {"$HOME;rm -rf x|y", QStringList{"$HOME;rm", "-rf", "x|y"}},
        {"'open", std::nullopt},
        {"\"open", std::nullopt},
        {"ends\\", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Shown(platform::CommandWords(QString::fromUtf8(c.line))), Shown(c.words)) << c.line;
}

// Colons are split before quotes are read, so 'open:good loses its unclosed first entry and keeps
// good. Where %s is missing the URL goes last: "x 100%% %d" becomes 100%, the untouched %d, then
// the URL.
TEST(WebBrowser, BrowserVariableGivesEachEntryWithTheUrlAsOneArgument)
{
    const struct
    {
        const char* browser;
        QList<BrowserCommand> commands;
    } cases[] = {
        {"", {}},
        {"firefox", {{"firefox", {kUrl}}}},
        {"firefox -new-tab %s", {{"firefox", {"-new-tab", kUrl}}}},
        {"x --url=%s --zoom=100%%", {{"x", {"--url=" + kUrl, "--zoom=100%"}}}},
        {"x 100%% %d", {{"x", {"100%", "%d", kUrl}}}},
        {"first:second %s::", {{"first", {kUrl}}, {"second", {kUrl}}}},
        {"'/opt/My Browser/run' --new", {{"/opt/My Browser/run", {"--new", kUrl}}}},
        {"'open:good", {{"good", {kUrl}}}},
        {"  :  ", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Shown(platform::BrowserVariableCommands(QString::fromUtf8(c.browser), kUrl)),
                  Shown(c.commands))
            << c.browser;
    }
}

// The file's own escapes are undone here, \s to a space and four backslashes to two, but shell
// quoting stays in the result for the later split. A localized Exec[de] or an Exec of another
// group does not count, and a missing one gives an empty string.
TEST(WebBrowser, DesktopEntryGivesItsExecLine)
{
    const struct
    {
        const char* text;
        const char* exec;
    } cases[] = {
        {"[Desktop Entry]\nName=Chromium\nExec=/usr/bin/chromium %U\n", "/usr/bin/chromium %U"},
        {"[Desktop Entry]\r\nExec[de]=nein\r\nExec = web\\sbrowser %u\r\n", "web browser %u"},
        {"[Desktop Entry]\nExec=\"/opt/a\\\\\\\\b/x\" \\$y %u\n", R"("/opt/a\\b/x" \$y %u)"},
        {"[Desktop Entry]\nExec=main %u\n[Desktop Action new]\nExec=other\n", "main %u"},
        {"[Desktop Action new]\nExec=other\n[Desktop Entry]\nName=x\n", ""},
        {"Exec=outside any group\n", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::DesktopEntryExec(QString::fromUtf8(c.text)), QString::fromUtf8(c.exec)) << c.text;
}

// The codes %i, %c and %k vanish, and a line without a URL or file code gets the URL appended. An
// empty program name is refused like an unclosed quote.
TEST(WebBrowser, DesktopExecLineTakesTheUrlForItsFieldCodes)
{
    // This is kUrl with %20 and %C3%A9 decoded, since %F hands over a local path where %u and %U
    // hand over the URL.
    const QString file = QStringLiteral("/tmp/my pages/café's.htm");
    const struct
    {
        const char* exec;
        std::optional<BrowserCommand> command;
    } cases[] = {
        {"/usr/bin/chromium %U", BrowserCommand{"/usr/bin/chromium", {kUrl}}},
        {"firefox-esr %u", BrowserCommand{"firefox-esr", {kUrl}}},
        {"viewer %F", BrowserCommand{"viewer", {file}}},
        {"browser --new-window", BrowserCommand{"browser", {"--new-window", kUrl}}},
        {"b --icon %i %c %k --app=%u 100%%", BrowserCommand{"b", {"--icon", "--app=" + kUrl, "100%"}}},
        {R"("/opt/My Browser/run" "%u")", BrowserCommand{"/opt/My Browser/run", {kUrl}}},
        {"", std::nullopt},
        {"\"\" %u", std::nullopt},
        {"\"open %u", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<BrowserCommand> command =
            platform::DesktopExecCommand(QString::fromUtf8(c.exec), kUrl);
        EXPECT_EQ(command ? Shown({*command}) : "nothing", c.command ? Shown({*c.command}) : "nothing")
            << c.exec;
    }
}

// A null Exec line adds no entry of its own, so the three fallbacks remain. A usable one goes in
// front of them, which keeps them to try next.
TEST(WebBrowser, DesktopTriesTheDefaultBrowserThenDebiansThenXdgOpen)
{
    const QList<BrowserCommand> fallbacks = {
        {"sensible-browser", {kUrl}}, {"x-www-browser", {kUrl}}, {"xdg-open", {kUrl}}};
    EXPECT_EQ(Shown(platform::DesktopBrowserCommands(QString(), kUrl)), Shown(fallbacks));
    EXPECT_EQ(Shown(platform::DesktopBrowserCommands(QStringLiteral("chromium %U"), kUrl)),
              Shown(QList<BrowserCommand>{{"chromium", {kUrl}}} + fallbacks));
}
