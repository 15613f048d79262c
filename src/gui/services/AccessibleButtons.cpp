#include "services/AccessibleButtons.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QKeySequence>
#include <QPushButton>
#include <QToolButton>

#include "services/AccessibleFactories.h"
#include "services/AccessibleNames.h"
#include "services/ModalLoops.h"

namespace {

using Utilities::MnemonicKey;
using Utilities::WithoutMnemonic;

class AccessibleButton final : public QAccessibleWidget {
public:
    explicit AccessibleButton(QAbstractButton* button) : QAccessibleWidget(button) {
        // A screen reader hears of a change by the signal that makes it.
        addControllingSignal(button->isCheckable() ? QStringLiteral("toggled(bool)") : QStringLiteral("clicked()"));
    }

    QAccessible::Role role() const override {
        if (!Button().isCheckable()) return QAccessible::Button;
        const bool radio = Button().autoExclusive() && !qobject_cast<QToolButton*>(&Button());
        return radio ? QAccessible::RadioButton : QAccessible::CheckBox;
    }

    QString text(QAccessible::Text kind) const override {
        QString text;
        if (kind == QAccessible::Name) {
            text = Button().accessibleName();
            if (text.isEmpty()) text = WithoutMnemonic(Button().text());
        } else if (kind == QAccessible::Accelerator) {
            const auto* push = qobject_cast<QPushButton*>(&Button());
            text = push && push->isDefault() ? QKeySequence(Qt::Key_Enter).toString(QKeySequence::NativeText)
                                             : MnemonicKey(Button().text());
        }
        return text.isEmpty() ? QAccessibleWidget::text(kind) : text;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = Button().isCheckable();
        state.checked = Button().isChecked();
        const auto* box = qobject_cast<QCheckBox*>(&Button());
        state.checkStateMixed = box && box->checkState() == Qt::PartiallyChecked;
        state.pressed = Button().isDown();
        const auto* push = qobject_cast<QPushButton*>(&Button());
        state.defaultButton = push && push->isDefault();
        return state;
    }

    QStringList actionNames() const override {
        QStringList names;
        if (Button().isEnabled()) names << (Button().isCheckable() ? toggleAction() : pressAction());
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (!Button().isEnabled() || Utilities::BlockedByModalWindow(Button())) return;
        if (action == pressAction()) {
            // A tool button is clicked at once, any other button shown pressed first, as Qt does.
            if (qobject_cast<QToolButton*>(&Button())) Button().click();
            else Button().animateClick();
        } else if (action == toggleAction()) {
            // As a click: Qt's own only toggles, so a handler of the click (a check box that
            // enables its neighbours, an option button that converts again) would not run.
            Button().click();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == pressAction()) return {Button().shortcut().toString()};
        return {};
    }

private:
    QAbstractButton& Button() const { return *static_cast<QAbstractButton*>(widget()); }
};

}  // namespace

namespace Utilities {

QAccessibleInterface* AccessibleButtonFactory(const QString&, QObject* object) {
    auto* button = qobject_cast<QAbstractButton*>(object);
    if (!button) return nullptr;
    // A button that opens a menu keeps Qt's interface, with its menu action and child.
    const auto* push = qobject_cast<QPushButton*>(button);
    const auto* tool = qobject_cast<QToolButton*>(button);
    if ((push && push->menu()) || (tool && tool->menu())) return nullptr;
    return new AccessibleButton(button);
}

void InstallAccessibleButtons() {
    InstallBeforeQts(AccessibleButtonFactory);
}

}  // namespace Utilities
