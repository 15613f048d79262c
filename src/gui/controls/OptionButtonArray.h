#pragma once
// An option-button array: a row of radio buttons chosen by index, with a state where no
// button is chosen. Choosing an index from code runs the click handler as a user's click
// does, so that loading a dialog and typing into it take one path.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRadioButton>
#include <functional>
#include <initializer_list>

#include "services/ShellServices.h"

class QBoxLayout;

class OptionButtonArray final : public QObject {
    Q_OBJECT
public:
    static constexpr int NoChoice = -1;

    // Buttons get the indexes LowerBound, LowerBound + 1, ... in the order given.
    explicit OptionButtonArray(QList<QRadioButton*> buttons, int lowerBound = 0, QObject* parent = nullptr);

    int LowerBound() const { return lowerBound_; }
    int UpperBound() const { return lowerBound_ + static_cast<int>(buttons_.size()) - 1; }
    QRadioButton* Button(int index) const;

    // The chosen index (the last button that is on), or NoChoice.
    int Index() const;
    // Switches every button off, then Index on and runs the click handler. An index outside
    // the bounds (NoChoice too) leaves every button off and runs nothing.
    void SetIndex(int index);
    // Switches every button off, then Index on, without running the click handler: for a
    // window that shows a choice its model has already made.
    void ShowIndex(int index);
    void ClearAll();

    // Runs after every click, by the user (a mouse, a key or a screen reader's action) or by
    // SetIndex.
    void SetClickHandler(std::function<void(int)> handler) { handler_ = std::move(handler); }

signals:
    void Clicked(int index);

private:
    void Choose(int index);  // a user's choice: one button on across frames, then the click
    void RunClick(int index);

    QList<QPointer<QRadioButton>> buttons_;
    int lowerBound_ = 0;
    std::function<void(int)> handler_;
};

// A frame (FrameName, with Caption) added to Into, holding one option button per caption, one
// under the other, named OptionName_0, OptionName_1, ...; returns their array, owned by Owner.
// A HelpContext other than 0 goes to the frame and its buttons.
OptionButtonArray* AddOptionFrame(QWidget* owner, QBoxLayout* into, const char* frameName, const char* caption,
                                  const char* optionName, std::initializer_list<const char*> captions,
                                  int helpContext = 0);

namespace Utilities {

// The last index whose button is on; the lower bound when none is.
int GetArrayIndex(const OptionButtonArray& array);

// Chooses Index (a stored number, rounded to the nearest whole number with halves to even).
// An index outside the array's bounds (compared before rounding, so 2.5 is outside 0 to 2)
// shows "Internal Error: SetArrayIndex. Check input/form data." and leaves every button off.
void SetArrayIndex(ShellServices& services, OptionButtonArray& array, double index);

}  // namespace Utilities
