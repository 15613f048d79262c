#pragma once
// A text box's rules that hold for typing and pasting only: what the user inserts is cut to
// fit its length limit and, in a numeric box, must leave a number; text the program puts in
// through SetTextFromCode is never cut or refused.
#include <QString>

class QLineEdit;

namespace Utilities {

// Limits what the user can type or paste into Edit to MaxLength characters (0: no limit).
void LimitTypedLength(QLineEdit* edit, int maxLength);

// Holds what the user types or pastes into Edit to text a numeric box may hold: an edit that
// would leave anything else is refused whole, except grouped digits ("1,250"), which lose
// their commas.
void HoldToNumbers(QLineEdit* edit);

// Puts Text into Edit whole, whatever its typed-length limit; its change signals follow as for
// any text set from code.
void SetTextFromCode(QLineEdit* edit, const QString& text);

}  // namespace Utilities
