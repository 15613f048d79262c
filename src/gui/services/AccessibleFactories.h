#pragma once
// The program's own accessible interfaces for a kind of control, put before Qt's.
#include <QAccessible>

namespace Utilities {

// Installs Factory so that it is asked before Qt's own (factories installed later are asked
// first), once however often this is called.
inline void InstallBeforeQts(QAccessible::InterfaceFactory factory) {
    QAccessible::removeFactory(factory);
    QAccessible::installFactory(factory);
}

}  // namespace Utilities
