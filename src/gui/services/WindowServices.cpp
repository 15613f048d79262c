/*
 * Places windows on the screen with their frames counted, and gives the dialogs a range check and
 * a screenshot to the clipboard. CenterForm sizes the window, gets the frame's extent from
 * FrameExtent (another visible window's before the first show), fits the window to the screen's
 * usable area, then moves it through MoveFrameTo, so that the frame rather than the inside lands
 * at the centred point.
 */
#include "services/WindowServices.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

#include "parms/InputChecks.h"
#include "services/MsgBoxLog.h"

namespace Utilities {

void MoveFrameTo(QWidget& window, QPoint topLeft) {
    window.move(topLeft);  // the frame's place, as a move keeps it for the window's first show
    if (QWindow* native = window.windowHandle()) native->setFramePosition(topLeft);
}

QSize FrameExtent(const QWidget& window) {
    const QSize own = window.frameGeometry().size() - window.size();
    // A shown window's own extent counts even when it is zero, as for a frameless window; a hidden
    // window with zero has not been framed yet, so another window's extent is borrowed.
    if (own != QSize(0, 0) || window.isVisible()) return own;
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        // Skipped are the window itself, hidden and frameless windows, and any type other than a
        // plain window or a dialog.
        if (other == &window || !other->isVisible() || other->windowFlags() & Qt::FramelessWindowHint) continue;
        if (other->windowType() != Qt::Window && other->windowType() != Qt::Dialog) continue;
        const QSize frame = other->frameGeometry().size() - other->size();
        if (frame != QSize(0, 0)) return frame;
    }
    return own;
}

void CenterForm(QWidget* window) {
    if (!window) return;
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    // A window not sized yet takes its size on first show: take it now, so that the size that
    // is centred is the one shown, and keep it within the screen.
    if (!window->testAttribute(Qt::WA_Resized)) window->adjustSize();
    const QSize frame = FrameExtent(*window);
    // Capped by the area less the frame, but never below the minimum size: a window 1000 high with
    // a 30-high frame on an area 900 high becomes 870 high, unless its minimum is higher, in which
    // case it keeps the minimum and overhangs the area.
    const QSize fitted = window->size().boundedTo(area.size() - frame).expandedTo(window->minimumSize());
    if (fitted != window->size()) window->resize(fitted);
    const QSize size = window->size() + frame;
    const WindowPosition position = CenteredPosition(area.width(), area.height(), size.width(), size.height());
    MoveFrameTo(*window, QPoint(area.x() + static_cast<int>(position.left), area.y() + static_cast<int>(position.top)));
}

bool CheckRange(ShellServices& services, std::string_view text, double lo, double hi, std::string_view fieldName) {
    const auto message = CheckRangeMessage(text, lo, hi, fieldName);
    if (!message) return true;
    MsgBoxLog(services, *message, MsgBox::Critical, services.titles.RangeErrorTitle);
    return false;
}

void CaptureWindowToClipboard(ShellServices& services, QWidget* fallback) {
    QWidget* window = QApplication::activeWindow();
    if (!window) window = fallback;
    // The window that holds the active widget is grabbed whole; with neither an active window nor
    // a fallback, the clipboard is left as it was and the message still shows.
    if (window) QGuiApplication::clipboard()->setPixmap(window->window()->grab());
    MsgBoxLog(services, "Screenshot of dialog copied to clipboard", MsgBox::OKOnly, services.titles.MessageTitle);
}

}  // namespace Utilities
