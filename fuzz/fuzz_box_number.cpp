// The number reading of a box (the table wizard's rows and columns) on any text: a finite number,
// rounded half to even to a whole one, that text after the number cannot change.
#include "platform/values.h"
#include "wizards/table_wizard.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void Check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "box number: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const double value = platform::Val(text);
    Check(std::isfinite(value), "Val gave a number that is not finite");
    // 'x' can continue no number, and blanks before it are skipped.
    Check(platform::Val(text + QLatin1Char('x')) == value, "text after the number changed it");
    Check(platform::Val(QStringLiteral("  ") + text) == value, "leading blanks changed the number");

    const double rounded = platform::RoundHalfEven(value);
    Check(rounded == std::floor(rounded), "the rounded number is not whole");
    Check(std::fabs(rounded - value) <= 0.5, "rounding moved the number by more than a half");
    if (std::fabs(rounded - value) == 0.5)
        Check(std::fmod(rounded, 2.0) == 0.0, "a half was not rounded to even");
    Check(BoxNumber(text) == rounded, "the box's number is not its text rounded half to even");

    qint16 whole = 0;
    if (platform::ParseWholeNumber(text, whole))
        Check(whole == rounded, "a whole number item read otherwise than the box");
    return 0;
}
