#include "platform/paths.h"
#include "support/test_desktop.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

using namespace platform;

class Paths : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        desktop.emplace(root.path());
        QDir(root.path()).mkpath(QStringLiteral("Sites/MySite"));
        Touch(QStringLiteral("DEFAULT.TEM"));
        Touch(QStringLiteral("Sites/MySite/X.SIT"));
        m_old = QDir::currentPath();
        QDir::setCurrent(root.path() + QStringLiteral("/Sites"));
    }
    void TearDown() override
    {
        QDir::setCurrent(m_old);
        desktop.reset();
    }
    void Touch(const QString& name)
    {
        QFile file(root.path() + '/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QString R(const QString& tail) const { return root.path() + tail; }

    QTemporaryDir root;
    std::optional<testing_support::TestDesktop> desktop;
    QString m_old;
};

TEST_F(Paths, WindowsPathsResolveUnderTheDriveRoot)
{
    const struct
    {
        QString path;
        QString resolved;
    } cases[] = {
        {"\\DEFAULT.TEM", R("/DEFAULT.TEM")},
        {"\\default.tem", R("/DEFAULT.TEM")}, // reading matches without regard to case
        {"C:\\default.tem", R("/DEFAULT.TEM")},
        {"c:/Default.Tem", R("/DEFAULT.TEM")},
        {"C:\\sites\\mysite\\x.sit", R("/Sites/MySite/X.SIT")},  // so writing x.sit replaces X.SIT
        {"\\Sites/MySite\\new.htm", R("/Sites/MySite/new.htm")}, // a new file keeps its name
        {"\\corvane.ini", R("/corvane.ini")},
        {"mysite\\X.sit", R("/Sites/MySite/X.SIT")},            // relative to the current folder
        {R("/Sites\\MYSITE\\x.sit"), R("/Sites/MySite/X.SIT")}, // a POSIX folder with a Windows tail
        {"D:\\DEFAULT.TEM", QString()},                         // no such drive
        {"", QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResolvePath(c.path), c.resolved) << c.path.toStdString();
}

TEST_F(Paths, CurrentFolderChangesOnlyToAFolder)
{
    EXPECT_TRUE(SetCurrentFolder(QStringLiteral("\\sites\\mysite")));
    EXPECT_EQ(QDir::currentPath(), R("/Sites/MySite"));
    EXPECT_FALSE(SetCurrentFolder(QStringLiteral("\\nowhere")));
    EXPECT_FALSE(SetCurrentFolder(QString()));
    EXPECT_FALSE(SetCurrentFolder(QStringLiteral("\\DEFAULT.TEM")));
    EXPECT_EQ(QDir::currentPath(), R("/Sites/MySite"));
}

// A settings line of 200,000 parts resolves part by part, each looked up in its own folder only,
// so letter case is still matched far past the longest path the system opens at once.
TEST_F(Paths, PathsOfVeryManyPartsResolve)
{
    constexpr int kParts = 200000;
    const struct
    {
        QString path;
        QString resolved;
    } cases[] = {
        {QStringLiteral("\\SITES\\..").repeated(kParts / 2) + QStringLiteral("\\default.tem"),
         R(QStringLiteral("/Sites/..").repeated(kParts / 2) + QStringLiteral("/DEFAULT.TEM"))},
        {QStringLiteral("\\New").repeated(kParts) + QStringLiteral("\\x.htm"),
         R(QStringLiteral("/New").repeated(kParts) + QStringLiteral("/x.htm"))},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(ResolvePath(c.path) == c.resolved) << c.path.left(40).toStdString();
}
