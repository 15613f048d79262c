#pragma once
// The program's one set of rules for turning numbers into text and text into numbers.
// Nothing here depends on the user's locale: "." is always the decimal point.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace NumberText {

// The number rule of the dialogs and the settings reader: blanks, tabs and line feeds are
// skipped wherever they stand, "." is the only decimal point, reading stops at the first
// character that cannot continue a number, and a text without a leading number reads as 0.
// A number too large for a double comes back as an infinity, for the caller to refuse; one
// below the smallest double reads as 0. Which of the two is decided by the number's size,
// not by the sign of its exponent.
double Val(std::string_view text);

// Val with the runtime's radix prefixes as well: "&H" reads hexadecimal and "&O" octal whole
// numbers (letters in either case, blanks skipped as Val skips them). A value up to &HFFFF
// reads as a 16-bit signed integer and one up to &HFFFFFFFF as a 32-bit one, so "&HFFFF" is
// -1 and "&H8000" -32768; a larger value is too large for the runtime and reads as infinity.
double ValWithRadix(std::string_view text);

// Formats with a display pattern such as "0", "0.0", "0.00", "#.0", "##.#", "00", "##0.00".
// "0" is a forced digit and "#" an optional one; a "#" before the point writes no digit for a
// value below 1 (".5"); after the point, trailing zeros are dropped back to the last "0" of
// the pattern ("##.#" of 15 is "15.", "0.#0" of 0.9 is "0.90").
// The value is first taken to 15 significant digits, then a half goes away from zero.
std::string Format(double value, std::string_view pattern);

// A value held as a 32-bit float stands for the decimal of its plain number text (below):
// 2.675f is 2.675, not the 2.67499995... of its bits. Held values round as that decimal, so a
// page and a dialog show the same digits for the same value.
double FloatDecimal(float value);
std::string FormatHeld(float value, std::string_view pattern);

// Plain number text of a 32-bit float: the shortest text that reads back to the same float,
// at most 7 significant digits, no trailing zeros or point; exponent form ("1E+07",
// "1.5E-05") below 1E-04 and from 1E+07 in magnitude.
std::string FloatText(float value);

// Plain number text of a 64-bit float: up to 15 significant digits, the same layout.
std::string DoubleText(double value);

// Plain digits of a whole number (45, -3).
std::string IntText(long long value);

// Nearest whole number, halves to even (2.5 gives 2, 3.5 gives 4, -2.5 gives -2).
double RoundHalfEven(double value);

// Nearest whole number, halves to even, when it fits a 16-bit (or 32-bit) signed integer;
// nothing for a value out of range or not a number.
std::optional<int16_t> ToInt16(double value);
std::optional<int32_t> ToInt32(double value);

// A value narrowed to a 32-bit float, as the program holds it (to the nearest float, so
// 3.4028235E+38 is the largest one); nothing when it rounds beyond the largest float.
std::optional<float> ToFloat(double value);

}  // namespace NumberText
