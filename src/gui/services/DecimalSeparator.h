#pragma once
// The decimal separator. The program writes and reads every number itself with "." and never
// changes the user's own setting; the switch at start and its restore at exit keep their
// places in the start-up and shut-down orders and log what they find (category delk.decimal,
// shown only when enabled).
#include <string>

namespace Utilities {

struct DecimalSeparatorState {
    std::string UserDecimalSeparator = ".";  // the user's separator found at start
    std::string SavedDecimalSeparator = ".";  // what a restore would set back: always ".", nothing was changed
};

// Notes the user's separator and makes the program's own number conversions (the C library
// ones included, which the window system sets to the user's locale) use ".". Nothing outside
// this process changes.
void ForcePeriodDecimal(DecimalSeparatorState& state);

// Logs that the user's separator was never changed and needs no restoring.
void RestoreDecimalSeparator(const DecimalSeparatorState& state);

}  // namespace Utilities
