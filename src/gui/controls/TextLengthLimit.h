#pragma once
// A text box's length limit that holds for typing and pasting only: what the user inserts is
// cut to fit, while text the program puts in through SetTextFromCode is never cut.
#include <QString>

class QLineEdit;

namespace Utilities {

// Limits what the user can type or paste into Edit to MaxLength characters (0: no limit).
void LimitTypedLength(QLineEdit* edit, int maxLength);

// Puts Text into Edit whole, whatever its typed-length limit; its change signals follow as for
// any text set from code.
void SetTextFromCode(QLineEdit* edit, const QString& text);

}  // namespace Utilities
