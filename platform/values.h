// The program's number rules, in one place: reading, rounding and writing numbers, and the
// random generator.
#pragma once

#include <QString>

namespace platform {

// The number at the start of a text: blanks are ignored, a sign, a decimal point and an exponent
// are allowed, reading stops at the first character that cannot continue the number; 0 when none.
double Val(const QString& text);

// Rounds half to even (2.5 gives 2, 3.5 gives 4): the program's one rule for making a number whole.
double RoundHalfEven(double value);

// A number written for display: one leading blank when it is not negative.
QString Str(double value);

// The settings file's form: " 10 ", " 0 ", "-1 ".
QString SettingsNumber(int value);

// A whole number in the 16-bit signed range, written in an item: optional blanks, sign, digits,
// fraction (rounded half to even) and exponent. False for anything else.
bool ParseWholeNumber(const QString& item, qint16& value);

// The random generator: Randomize seeds it, Rnd gives the next value in [0, 1).
void Randomize(double seed);
double Rnd();
// The time of day in seconds since midnight, fraction included: the seed of each run.
double SecondsSinceMidnight();

} // namespace platform
