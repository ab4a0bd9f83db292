// The program reaches its desktop through the one installed, and putting the previous desktop back
// takes away all that the program left with the installed one.
#include "support/test_desktop.h"
#include "platform/desktop.h"
#include "platform/paths.h"
#include "platform/prompts.h"
#include "platform/services.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Only a visible viewer counts. Null means that no help is on show.
QTextBrowser* ShownHelpViewer()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* viewer = qobject_cast<QTextBrowser*>(window); viewer && viewer->isVisible())
            return viewer;
    return nullptr;
}

} // namespace

TEST(Desktop, PuttingThePreviousOneBackRestoresAllOfIt)
{
    QTemporaryDir outerRoot;
    QTemporaryDir innerRoot;
    ASSERT_TRUE(outerRoot.isValid() && innerRoot.isValid());
    testing_support::TestDesktop outer(outerRoot.path());
    platform::SetHelpFile(QStringLiteral("\\outer.hlp"));
    // Kept only for its address, to tell the two desktops' prompters apart.
    const platform::Prompter* outerPrompts = &platform::Prompts();
    // Belongs to neither desktop and outlives the inner one, so the same window can take F1 before
    // and after the change.
    QWidget window;
    window.show();
    {
        // Installed for this block only. Its destructor at the closing brace puts the outer
        // desktop back, and the checks after the block depend on that.
        testing_support::TestDesktop inner(innerRoot.path());
        EXPECT_EQ(platform::DriveRoot(), innerRoot.path());
        EXPECT_EQ(platform::ResolvePath(QStringLiteral("\\page.htm")), innerRoot.path() + "/page.htm");
        EXPECT_NE(&platform::Prompts(), outerPrompts);
        EXPECT_EQ(platform::HelpFile(), "") << "a desktop starts without a help file";
        platform::Beep();
        EXPECT_TRUE(platform::OpenInWebBrowser(QStringLiteral("\\page.htm")));
        EXPECT_EQ(inner->beeps, 1);
        // The desktop is handed the resolved path, not the Windows one the caller gave.
        EXPECT_EQ(inner->opened, QStringList{innerRoot.path() + "/page.htm"});

        platform::SetHelpFile(QStringLiteral("\\inner.hlp"));
        platform::InstallHelpKey();
        QTest::keyClick(&window, Qt::Key_F1);
        const QTextBrowser* viewer = ShownHelpViewer();
        ASSERT_TRUE(viewer);
        // No such file was written, yet the viewer opens and its text names the path.
        EXPECT_TRUE(viewer->toPlainText().contains("\\inner.hlp")) << viewer->toPlainText().toStdString();
    }
    EXPECT_EQ(platform::DriveRoot(), outerRoot.path());
    EXPECT_EQ(&platform::Prompts(), outerPrompts);
    EXPECT_EQ(platform::HelpFile(), "\\outer.hlp");
    // The beep and the page opened in the block were recorded by the inner desktop alone.
    EXPECT_EQ(outer->beeps, 0);
    EXPECT_TRUE(outer->opened.isEmpty());
    EXPECT_FALSE(ShownHelpViewer()) << "the help viewer went with its desktop";
    // The same key on the same window as before, now with no handler left to open a viewer.
    QTest::keyClick(&window, Qt::Key_F1);
    EXPECT_FALSE(ShownHelpViewer()) << "and so did the F1 handling";
}
