/*
 * Gives every QGroupBox a screen-reader interface that is named after its own accessible name,
 * else its title read as a caption, and takes the title's mnemonic as its key. A checkable frame
 * reports the CheckBox role and its checked state. A titled frame labels each of its children. A
 * toggle action acts as a click on the frame's check box, unless the frame is disabled or blocked
 * by a modal window. The factory answers only for group boxes.
 */
#include "services/AccessibleGroupBoxes.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGroupBox>
#include <QPointer>

#include "services/AccessibleFactories.h"
#include "services/AccessibleNames.h"
#include "services/ModalLoops.h"

namespace {

class AccessibleGroupBox final : public QAccessibleWidget {
public:
    explicit AccessibleGroupBox(QGroupBox* box) : QAccessibleWidget(box, QAccessible::Grouping) {}

    // A checkable frame is announced as a check box, so its checked state is read out.
    QAccessible::Role role() const override { return Box().isCheckable() ? QAccessible::CheckBox : QAccessible::Grouping; }

    QString text(QAccessible::Text kind) const override {
        // Never the frame around it, which Qt's asks first.
        if (kind == QAccessible::Name) {
            const QString own = Box().accessibleName();
            // A title "&Units:" with no accessible name gives the name "Units".
            return own.isEmpty() ? Utilities::CaptionAsName(Box().title()) : own;
        }
        if (kind == QAccessible::Accelerator) return Utilities::MnemonicKey(Box().title());
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = Box().isCheckable();
        state.checked = Box().isChecked();
        return state;
    }

    // A titled frame labels what it holds.
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
        auto relations = QAccessibleWidget::relations(match);
        // Qt's relations are returned as they are unless labels are asked for and the frame has a
        // title.
        if (!(match & QAccessible::Labelled) || Box().title().isEmpty()) return relations;
        // Each child with an interface is added as labelled by the frame; a child with none is
        // skipped.
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* held = child(i)) relations.emplace_back(held, QAccessible::Labelled);
        return relations;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (Box().isCheckable()) names.prepend(toggleAction());
        return names;
    }

    void doAction(const QString& action) override {
        // Anything but the toggle goes to Qt's own handling.
        if (action != toggleAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (!Box().isCheckable() || !Box().isEnabled() || Utilities::BlockedByModalWindow(Box())) return;
        // As a click on its check box: toggled, then clicked, unless a handler took it away.
        QPointer<QGroupBox> box(&Box());
        // setChecked emits toggled first, so handlers see toggled and then clicked, as with a
        // mouse click.
        box->setChecked(!box->isChecked());
        // clicked carries the new state: an unchecked frame gives clicked(true).
        if (box) emit box->clicked(box->isChecked());
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QGroupBox& Box() const { return *static_cast<QGroupBox*>(widget()); }
};

}  // namespace

namespace Utilities {

// The class name is not consulted: subclasses of QGroupBox get this interface too.
QAccessibleInterface* AccessibleGroupBoxFactory(const QString&, QObject* object) {
    auto* box = qobject_cast<QGroupBox*>(object);
    return box ? new AccessibleGroupBox(box) : nullptr;
}

void InstallAccessibleGroupBoxes() {
    InstallBeforeQts(AccessibleGroupBoxFactory);
}

}  // namespace Utilities
