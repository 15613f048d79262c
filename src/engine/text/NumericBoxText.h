#pragma once
// What a numeric text box may hold: a whole number by the program's number rules, or the
// start of one while it is being typed. A box's text is read whole or refused, never in part
// ("1,250" is not 1, "40(0" is not 40).
#include <optional>
#include <string>
#include <string_view>

namespace Utilities {

// Whether the whole text reads as one number: blanks around, an optional sign, digits with
// at most one decimal point, an optional exponent ("12", " -1.5 ", "1.", ".5", "2e-3"), whose
// digits may still be missing ("2e", "2e-"), so that an exponent can be typed.
bool IsNumericText(std::string_view text);

// Whether the whole text is a finished number: IsNumericText with the exponent's digits
// present ("2e" is not).
bool IsWholeNumberText(std::string_view text);

// Whether a box's text is read whole: a whole number, or blank (read as 0, which each field's
// own check then judges). A check refuses any other text with the field's own message.
bool ReadsWhole(std::string_view text);

// Whether a numeric box may hold the text while the user edits it: blank, a number being
// typed (IsNumericText), or a lone decimal point after an optional sign (".", "-.").
bool NumericBoxMayHold(std::string_view text);

// A text the box may not hold, cleaned to the number it plainly means: digits grouped in
// threes by commas lose the commas ("1,250" 1250, "12,500.5" 12500.5). Nothing when no such
// reading exists ("1,5", "abc1234"): the text is then refused whole.
std::optional<std::string> UngroupedNumberText(std::string_view text);

}  // namespace Utilities
