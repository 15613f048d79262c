#pragma once
// Acting on a control as a screen reader does: through its accessible interface.
#include <QAbstractButton>
#include <QAccessible>

#include <gtest/gtest.h>

// Presses Button as a screen reader's Press does.
inline void PressAccessibly(QAbstractButton* button) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
    ASSERT_TRUE(face && face->actionInterface());
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// Toggles Button (a check box or an option button) as a screen reader's Toggle does.
inline void ToggleAccessibly(QAbstractButton* button) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
    ASSERT_TRUE(face && face->actionInterface());
    face->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
}
