#include "services/MainWindowHolds.h"

#include <QWidget>

#include <utility>

MainWindowHolds::MainWindowHolds(QWidget& main) : QObject(&main), main_(main) {
    setObjectName(QStringLiteral("MainWindowHolds"));
}

MainWindowHolds::Hold MainWindowHolds::Take(Holder holder) {
    Count(holder, +1);
    return Hold(*this, holder);
}

void MainWindowHolds::Count(Holder holder, int change) {
    (holder == Holder::InputDialog ? inputDialogs_ : resultsWindows_) += change;
    main_.setEnabled(!Held());
}

MainWindowHolds::Hold::Hold(Hold&& other) noexcept
    : holds_(std::exchange(other.holds_, nullptr)), holder_(other.holder_) {}

MainWindowHolds::Hold& MainWindowHolds::Hold::operator=(Hold&& other) noexcept {
    if (this != &other) {
        Release();
        holds_ = std::exchange(other.holds_, nullptr);
        holder_ = other.holder_;
    }
    return *this;
}

void MainWindowHolds::Hold::Release() {
    if (MainWindowHolds* holds = std::exchange(holds_, nullptr)) holds->Count(holder_, -1);
}
