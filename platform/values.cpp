/*
 * Numbers are read in two steps: NumberPrefix copies the numeric start of a text into a plain
 * string, and strtod converts that string. Val accepts whatever follows and falls back to 0, while
 * ParseWholeNumber refuses leftovers and values out of range. Randomize and Rnd share one
 * generator for the whole process, so a new seed changes every later Rnd.
 */
#include "platform/values.h"

#include <QTime>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace platform {
namespace {

std::mt19937& Generator()
{
    // Built on first use with a fixed seed, so without Randomize each run draws the same sequence.
    static std::mt19937 generator(0);
    return generator;
}

bool IsIgnoredBlank(QChar c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The longest prefix of text that forms a number, blanks removed, in C locale syntax.
std::string NumberPrefix(const QString& text, qsizetype* consumed)
{
    std::string digits;
    qsizetype i = 0;
    auto skip = [&] {
        while (i < text.size() && IsIgnoredBlank(text.at(i)))
            ++i;
    };
    auto take = [&](auto accept) {
        bool any = false;
        // Blanks are skipped before each character is tested, so they vanish inside a number too:
        // "1 2" reads as 12.
        for (skip(); i < text.size() && accept(text.at(i)); skip()) {
            digits += char(text.at(i).unicode());
            ++i;
            any = true;
        }
        return any;
    };
    auto isDigit = [](QChar c) { return c >= '0' && c <= '9'; };
    skip();
    if (i < text.size() && (text.at(i) == '+' || text.at(i) == '-')) {
        digits += char(text.at(i).unicode());
        ++i;
    }
    bool mantissa = take(isDigit);
    skip();
    if (i < text.size() && text.at(i) == '.') {
        digits += '.';
        ++i;
        // take must stand first: the other way round, a number with a whole part would skip it and
        // leave its fraction unread. Digits on either side are enough, so ".5" and "5." are
        // numbers and "." is not.
        mantissa = take(isDigit) || mantissa;
    }
    if (!mantissa) {
        *consumed = 0;
        return std::string();
    }
    const qsizetype beforeExponent = i;
    const std::size_t digitsBeforeExponent = digits.size();
    skip();
    if (i < text.size() &&
        (text.at(i) == 'e' || text.at(i) == 'E' || text.at(i) == 'd' || text.at(i) == 'D')) {
        ++i;
        // The letter is always written as 'e', because strtod does not know 'd': "1D3" becomes
        // "1e3", which is 1000.
        std::string exponent = "e";
        skip();
        if (i < text.size() && (text.at(i) == '+' || text.at(i) == '-')) {
            exponent += char(text.at(i).unicode());
            ++i;
        }
        std::string saved;
        // take appends to digits, so the mantissa waits in saved meanwhile. For "2e-3" saved is
        // "2", exponent "e-" and digits "3", joined again to "2e-3".
        saved.swap(digits);
        if (take(isDigit)) {
            saved += exponent + digits;
            digits.swap(saved);
        } else {
            // No digit followed, so the letter is not part of the number: "5 eggs" gives "5", with
            // consumed pointing at the 'e'.
            digits.swap(saved);
            digits.resize(digitsBeforeExponent);
            i = beforeExponent;
        }
    }
    *consumed = i;
    return digits;
}

} // namespace

double Val(const QString& text)
{
    qsizetype consumed = 0;
    const std::string number = NumberPrefix(text, &consumed);
    if (number.empty())
        return 0.0;
    const double value = std::strtod(number.c_str(), nullptr);
    // A number too large for a double, such as "1e999", gives 0 rather than infinity.
    return std::isfinite(value) ? value : 0.0;
}

double RoundHalfEven(double value)
{
    return std::nearbyint(value); // the default rounding mode is to nearest, ties to even
}

QString Str(double value)
{
    QString digits;
    // The bound keeps the cast within qint64. From 1e15 on, the other form is used, giving
    // "1e+15".
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        digits = QString::number(qint64(value));
    else
        digits = QString::number(value, 'g', 15);
    return value < 0 ? digits : QLatin1Char(' ') + digits;
}

QString SettingsNumber(int value)
{
    return Str(value) + QLatin1Char(' ');
}

bool ParseWholeNumber(const QString& item, qint16& value)
{
    qsizetype consumed = 0;
    const std::string number = NumberPrefix(item, &consumed);
    if (number.empty())
        return false;
    for (qsizetype i = consumed; i < item.size(); ++i) {
        if (!IsIgnoredBlank(item.at(i)))
            return false;
    }
    // Rounding comes before the range test: "32767.4" is accepted as 32767, "32767.5" becomes
    // 32768 and is refused, and "-32768.5" rounds to -32768 and passes.
    const double rounded = RoundHalfEven(std::strtod(number.c_str(), nullptr));
    if (!std::isfinite(rounded) || rounded < std::numeric_limits<qint16>::min() ||
        rounded > std::numeric_limits<qint16>::max())
        return false;
    value = qint16(rounded);
    return true;
}

void Randomize(double seed)
{
    std::uint64_t bits = 0;
    static_assert(sizeof(bits) == sizeof(seed));
    std::memcpy(&bits, &seed, sizeof(bits));
    // Both halves are folded together because a whole number of seconds in a day leaves the low 32
    // bits zero; those alone would give every such seed the same sequence.
    Generator().seed(std::uint32_t(bits ^ (bits >> 32)));
}

double Rnd()
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(Generator());
}

double SecondsSinceMidnight()
{
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

} // namespace platform
