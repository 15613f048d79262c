#include "controls/NumericInput.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QTimer>

#include "parms/InputChecks.h"

bool NumericKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const QString typed = key->text();
    if (typed.isEmpty()) return false;
    std::string text = edit->text().toStdString();
    for (const QChar c : typed) {
        if (!c.isPrint()) return false;
        if (!Utilities::NumericKeyAccepted(text, c.unicode())) return true;  // the key is discarded
        text += QString(c).toStdString();
    }
    return false;
}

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
    edit->installEventFilter(new NumericKeyFilter(edit));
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
