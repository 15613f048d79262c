#include "controls/NumericInput.h"

#include <QApplication>
#include <QComboBox>
#include <QTimer>

#include "controls/TextLengthLimit.h"

bool SelectAllOnFocus::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
            edit->selectAll();
            // A mouse click that brought the focus places the caret after this event; select
            // again once it has been handled.
            QTimer::singleShot(0, edit, [edit] {
                if (edit->hasFocus()) edit->selectAll();
            });
        }
    }
    return false;
}

namespace Utilities {

void InstallNumericInput(QLineEdit* edit) {
    HoldToNumbers(edit);
    edit->installEventFilter(new SelectAllOnFocus(edit));
}

void SelectAllText() {
    QWidget* focus = QApplication::focusWidget();
    if (auto* edit = qobject_cast<QLineEdit*>(focus)) {
        edit->selectAll();
    } else if (auto* combo = qobject_cast<QComboBox*>(focus); combo && combo->lineEdit()) {
        combo->lineEdit()->selectAll();
    }
}

}  // namespace Utilities
