/*
 * Runs FileNameFromPath over a table of paths: either slash separates, the last one counts, a path
 * ending in one gives an empty name, and a colon separates nothing.
 */
#include "documents/shared_state.h"

#include <gtest/gtest.h>

TEST(FileNameFromPath, TakesWhatFollowsTheLastSlash)
{
    const char* const cases[][2] = {
        {"C:\\PICS\\LOGO.GIF", "LOGO.GIF"},
        {"images/logo.gif", "logo.gif"},
        {"logo.gif", "logo.gif"},
        {"", ""},
        {"C:\\PICS\\", ""},
        {"images/", ""},
        {"C:\\a/b\\c.gif", "c.gif"},
        {"C:/a\\b/c.gif", "c.gif"},
        {"C:logo.gif", "C:logo.gif"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileNameFromPath(QString::fromLatin1(c[0])), QString::fromLatin1(c[1])) << c[0];
}
