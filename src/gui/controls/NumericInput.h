#pragma once
// Numeric text boxes: typing and pasting keep the text a number, and the whole text is
// selected when the box takes the focus, so that typing replaces the value.
#include <QLineEdit>
#include <QObject>

// Selects the whole text of a line edit whenever it takes the focus.
class SelectAllOnFocus final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

namespace Utilities {

// Holds a line edit to numbers (HoldToNumbers) and selects its text on focus.
void InstallNumericInput(QLineEdit* edit);

// Selects the whole text of the focused text box; any other focused control is left alone.
void SelectAllText();

}  // namespace Utilities
