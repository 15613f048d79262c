/*
 * Makes radio buttons, possibly spread over several frames, act as one exclusive choice addressed
 * by index from lowerBound_. A user's click goes through Choose, which switches the other buttons
 * off and then runs RunClick. SetIndex goes through ShowIndex (ClearAll, then one button on) and
 * then RunClick, while ShowIndex alone only changes what is shown. RunClick calls the handler
 * before emitting Clicked. AddOptionFrame builds a frame with its array, and the Utilities helpers
 * turn stored numbers into indexes and back.
 */
#include "controls/OptionButtonArray.h"

#include <QGroupBox>
#include <QVBoxLayout>

#include "services/MsgBoxLog.h"
#include "text/NumberText.h"

// buttons_ holds QPointers, so a destroyed button reads as null, and every loop skips it.
OptionButtonArray::OptionButtonArray(QList<QRadioButton*> buttons, int lowerBound, QObject* parent)
    : QObject(parent), lowerBound_(lowerBound) {
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        QRadioButton* button = buttons[i];
        buttons_.append(button);
        // Each lambda captures its own index: with lowerBound 1, the third button chooses 3.
        const int index = lowerBound_ + static_cast<int>(i);
        // A user's click (a screen reader's toggle is one too): the buttons may sit in
        // different frames, so the array keeps them exclusive itself.
        connect(button, &QAbstractButton::clicked, this, [this, index] { Choose(index); });
    }
}

void OptionButtonArray::Choose(int index) {
    for (int other = lowerBound_; other <= UpperBound(); ++other) {
        QRadioButton* b = Button(other);
        if (b && other != index && b->isChecked()) {
            // An auto-exclusive button refuses to be unchecked directly, so exclusivity is lifted
            // around the change.
            b->setAutoExclusive(false);
            b->setChecked(false);
            b->setAutoExclusive(true);
        }
    }
    if (QRadioButton* b = Button(index)) b->setChecked(true);
    RunClick(index);
}

QRadioButton* OptionButtonArray::Button(int index) const {
    // Out-of-range indexes give null: with lowerBound 1 and three buttons, only 1 to 3 return a
    // button.
    if (index < lowerBound_ || index > UpperBound()) return nullptr;
    return buttons_[index - lowerBound_];
}

int OptionButtonArray::Index() const {
    // There is no break, so if several buttons are on, the highest index wins.
    int chosen = NoChoice;
    for (int index = lowerBound_; index <= UpperBound(); ++index)
        if (QRadioButton* b = Button(index); b && b->isChecked()) chosen = index;
    return chosen;
}

void OptionButtonArray::ClearAll() {
    for (int index = lowerBound_; index <= UpperBound(); ++index) {
        QRadioButton* b = Button(index);
        if (!b) continue;
        // An exclusive radio button cannot be switched off on its own.
        const bool exclusive = b->autoExclusive();
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(exclusive);
    }
}

void OptionButtonArray::SetIndex(int index) {
    ShowIndex(index);
    // Only an index that names a button runs the click.
    if (Button(index)) RunClick(index);
}

void OptionButtonArray::ShowIndex(int index) {
    ClearAll();
    if (QRadioButton* b = Button(index)) b->setChecked(true);
}

void OptionButtonArray::RunClick(int index) {
    if (handler_) handler_(index);
    emit Clicked(index);
}

OptionButtonArray* AddOptionFrame(QWidget* owner, QBoxLayout* into, const char* frameName, const char* caption,
                                  const char* optionName, std::initializer_list<const char*> captions,
                                  int helpContext) {
    auto* frame = new QGroupBox(QString::fromUtf8(caption), owner);
    frame->setObjectName(QString::fromLatin1(frameName));
    if (helpContext != 0) frame->setProperty("HelpContextID", helpContext);
    auto* layout = new QVBoxLayout(frame);
    QList<QRadioButton*> buttons;
    for (const char* text : captions) {
        auto* button = new QRadioButton(QString::fromUtf8(text), frame);
        // Names count the buttons already made: optionName "opt" gives opt_0, opt_1, and so on.
        button->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(optionName)).arg(buttons.size()));
        if (helpContext != 0) button->setProperty("HelpContextID", helpContext);
        layout->addWidget(button);
        buttons.append(button);
    }
    into->addWidget(frame);
    // The owner is the array's parent, and indexes start at 0.
    return new OptionButtonArray(buttons, 0, owner);
}

namespace Utilities {

int GetArrayIndex(const OptionButtonArray& array) {
    const int index = array.Index();
    // A cleared array reads as its lower bound.
    return index == OptionButtonArray::NoChoice ? array.LowerBound() : index;
}

void SetArrayIndex(ShellServices& services, OptionButtonArray& array, double index) {
    // The stored number itself is held against the bounds, before it is rounded to a button:
    // 2.5 is outside an array 0 to 2 although it would round to 2.
    const bool inBounds = index >= array.LowerBound() && index <= array.UpperBound();
    // An empty result, a number that gives no int, also ends with no button chosen.
    const auto whole = NumberText::ToInt32(index);
    if (!inBounds)
        MsgBoxLog(services, "Internal Error: SetArrayIndex. Check input/form data.", MsgBox::OKOnly,
                  services.titles.RangeErrorTitle);
    // When the index is not chosen, NoChoice is passed and SetIndex runs no click.
    array.SetIndex(inBounds && whole ? *whole : OptionButtonArray::NoChoice);
}

}  // namespace Utilities
