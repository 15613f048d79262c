#pragma once
// Numeric text boxes: a keystroke that would not leave a number is discarded, and the whole
// text is selected when the box takes the focus, so that typing replaces the value.
#include <QLineEdit>
#include <QObject>

// Discards typed characters that NumericKeyAccepted refuses; keys without a printable
// character (Enter, Delete, arrows) and shortcuts with Ctrl, Alt or Meta pass untouched.
class NumericKeyFilter final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Selects the whole text of a line edit whenever it takes the focus.
class SelectAllOnFocus final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

namespace Utilities {

// Gives a line edit both filters (owned by the line edit).
void InstallNumericInput(QLineEdit* edit);

// Selects the whole text of the focused text box; any other focused control is left alone.
void SelectAllText();

}  // namespace Utilities
