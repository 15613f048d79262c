/*
 * Keeps a count of holds on the main window and disables the window whenever the count is above
 * zero; each Hold lowers the count at most once.
 */
#include "services/MainWindowHolds.h"

#include <QWidget>

#include <utility>

MainWindowHolds::MainWindowHolds(QWidget& main) : QObject(&main), main_(main) {
    setObjectName(QStringLiteral("MainWindowHolds"));
}

MainWindowHolds::Hold MainWindowHolds::Take() {
    Count(+1);
    return Hold(*this);
}

void MainWindowHolds::Count(int change) {
    holds_ += change;
    main_.setEnabled(!Held());
}

MainWindowHolds::Hold::Hold(Hold&& other) noexcept : holds_(std::exchange(other.holds_, nullptr)) {}

MainWindowHolds::Hold& MainWindowHolds::Hold::operator=(Hold&& other) noexcept {
    if (this != &other) {
        Release();
        holds_ = std::exchange(other.holds_, nullptr);
    }
    return *this;
}

void MainWindowHolds::Hold::Release() {
    // Clearing the pointer first makes a second Release, or the destructor after it, do nothing.
    if (MainWindowHolds* holds = std::exchange(holds_, nullptr)) holds->Count(-1);
}
