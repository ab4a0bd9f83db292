/*
 * Checks conversions between numbers and text, rounding and repeatable random draws, mostly
 * through small tables of input and expected result.
 */
#include "platform/values.h"

#include <gtest/gtest.h>

using namespace platform;

// Reading stops at the first character that cannot continue the number, and no number gives 0.
// Blanks inside are skipped, so "1 2" is 12. An exponent without digits is ignored, and a value
// too large for a double, such as 1e400, gives 0.
TEST(Values, ValReadsTheNumberAtTheStart)
{
    const struct
    {
        const char* text;
        double value;
    } cases[] = {
        {"12", 12},  {"3 rows", 3}, {"x3", 0},    {"", 0},     {"  -2", -2},  {"2x", 2},
        {"1 2", 12}, {"1e9", 1e9},  {"1.5", 1.5}, {".5", 0.5}, {"-.5e1", -5}, {"4e", 4},
        {"abc", 0},  {"+7", 7},     {"1e400", 0}, {"1,5", 1},  {"\t8", 8},    {"-", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Val(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(Values, RoundsHalfToEven)
{
    // A tie goes to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4, while 2.6 is no tie and
    // becomes 3.
    const double cases[][2] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-2.5, -2}, {2.4, 2}, {2.6, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(RoundHalfEven(c[0]), c[1]) << c[0];
}

TEST(Values, NumbersAreWrittenWithTheirSignPlace)
{
    // A blank takes the place of the sign for zero and positive numbers. SettingsNumber adds
    // another blank at the end.
    EXPECT_EQ(Str(10), " 10");
    EXPECT_EQ(Str(-1), "-1");
    EXPECT_EQ(Str(0), " 0");
    EXPECT_EQ(Str(1.5), " 1.5");
    EXPECT_EQ(SettingsNumber(10), " 10 ");
    EXPECT_EQ(SettingsNumber(0), " 0 ");
    EXPECT_EQ(SettingsNumber(-1), "-1 ");
}

TEST(Values, WholeNumbersInTheSixteenBitRange)
{
    const struct
    {
        const char* item;
        bool ok;
        qint16 value;
    } cases[] = {
        {" 10 ", true, 10},  {"-1", true, -1},     {"32767", true, 32767}, {"-32768", true, -32768},
        {"32768", false, 0}, {"-32769", false, 0}, {"abc", false, 0},      {"", false, 0},
        {"12abc", false, 0}, {"2.5", true, 2},     {"1e3", true, 1000},    {"99999999999", false, 0},
    };
    for (const auto& c : cases) {
        qint16 value = 0;
        EXPECT_EQ(ParseWholeNumber(QString::fromLatin1(c.item), value), c.ok) << c.item;
        // The value counts just on success, so the zeros in the failing rows are fillers.
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.item;
        }
    }
}

TEST(Values, TheSameSeedGivesTheSameDraws)
{
    Randomize(1234.5);
    const double first = Rnd();
    // Seeding again must restart the sequence, not continue it from the first draw.
    Randomize(1234.5);
    EXPECT_EQ(Rnd(), first);
    EXPECT_GE(first, 0.0);
    EXPECT_LT(first, 1.0);
}
