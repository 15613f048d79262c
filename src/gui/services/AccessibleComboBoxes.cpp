/*
 * Gives every QComboBox a screen-reader interface of its own. Its name and value are the item
 * shown, and its description is its caption. Its children are the popup list and, when it takes
 * typing, its line edit. Both of its actions open or close the popup. The factory answers only for
 * combo boxes, and InstallAccessibleComboBoxes puts it ahead of Qt's own.
 */
#include "services/AccessibleComboBoxes.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>

#include "services/AccessibleFactories.h"
#include "services/ModalLoops.h"

namespace {

class AccessibleComboBox final : public QAccessibleWidget {
public:
    explicit AccessibleComboBox(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    // The list of items, then the line edit of a box that takes typing.
    int childCount() const override { return Box().isEditable() ? 2 : 1; }

    // Mirrors childCount: index 1 is the line edit only when the box takes typing, so a plain box
    // gives null there, as it does for any other index.
    QAccessibleInterface* child(int index) const override {
        if (index == 0) return QAccessible::queryAccessibleInterface(Box().view());
        if (index == 1 && Box().isEditable()) return QAccessible::queryAccessibleInterface(Box().lineEdit());
        return nullptr;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        if (Box().isEditable() && Box().lineEdit()->rect().contains(x, y)) return child(1);
        return nullptr;
    }

    // The inverse of child: the popup view is 0, the line edit of a box that takes typing is 1,
    // and anything else is -1.
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (Box().view() == child->object()) return 0;
        if (Box().isEditable() && Box().lineEdit() == child->object()) return 1;
        return -1;
    }

    // Typing goes to the line edit of a box that takes it, which the box's focus passes on to.
    QAccessibleInterface* focusChild() const override { return Box().isEditable() ? child(1) : nullptr; }

    QString text(QAccessible::Text kind) const override {
        QString text;
        if (kind == QAccessible::Name || kind == QAccessible::Value) {
            // The item shown, as Qt's own interface names the box on this desktop, whose bridge
            // announces a change of item as a change of name.
            text = Shown();
        } else if (kind == QAccessible::Description) {
            text = Box().accessibleDescription();
            if (text.isEmpty()) text = QAccessibleWidget::text(QAccessible::Name);  // its caption
        } else if (kind == QAccessible::Accelerator) {
            // The Down key in the platform's spelling, since Down opens a list box from the
            // keyboard.
            text = QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
        }
        // An empty result falls back to Qt's text for that kind. For example, a box that takes
        // typing, whose line edit is empty, gets Qt's name.
        return text.isEmpty() ? QAccessibleWidget::text(kind) : text;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        // Expanded follows the popup's visibility, so it reads true exactly while the list is
        // open.
        state.expanded = Box().view()->isVisible();
        return state;
    }

    // Both names lead to the same toggle in doAction.
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }

    QString localizedActionDescription(const QString& action) const override {
        if (action == showMenuAction() || action == pressAction())
            return QComboBox::tr("Open the combo box selection popup");
        return {};
    }

    // Unknown actions are ignored. A disabled or blocked box does nothing, as a click would, and
    // otherwise the popup is opened or closed by its current visibility.
    void doAction(const QString& action) override {
        if (action != showMenuAction() && action != pressAction()) return;
        if (!Box().isEnabled() || Utilities::BlockedByModalWindow(Box())) return;
        if (Box().view()->isVisible()) Box().hidePopup();
        else Box().showPopup();
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // Valid because the factory builds this interface only for a QComboBox.
    QComboBox& Box() const { return *static_cast<QComboBox*>(widget()); }
    // For a box that takes typing, this is the typed text, which need not be one of its items.
    QString Shown() const { return Box().isEditable() ? Box().lineEdit()->text() : Box().currentText(); }
};

}  // namespace

namespace Utilities {

// The class name is not consulted: qobject_cast accepts subclasses of QComboBox as well.
QAccessibleInterface* AccessibleComboBoxFactory(const QString&, QObject* object) {
    auto* box = qobject_cast<QComboBox*>(object);
    return box ? new AccessibleComboBox(box) : nullptr;
}

void InstallAccessibleComboBoxes() {
    InstallBeforeQts(AccessibleComboBoxFactory);
}

}  // namespace Utilities
