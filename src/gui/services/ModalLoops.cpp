#include "services/ModalLoops.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>

#include <algorithm>
#include <vector>

namespace {

QString ModalLoopsName() { return QStringLiteral("ModalLoops"); }

// True when Window is Owner or a window parented to it.
bool WithinWindow(const QWidget& window, const QWidget& owner) {
    for (const QWidget* w = &window; w; w = w->parentWidget())
        if (w == &owner) return true;
    return false;
}

// The modal loops running, outermost first, and the closes put off until they return. One for
// the application, as its event loops are; as the application's event filter it sees every close
// before the window does.
class ModalLoops final : public QObject {
public:
    static ModalLoops& Of() {
        if (auto* loops = qApp->findChild<QObject*>(ModalLoopsName(), Qt::FindDirectChildrenOnly))
            return *static_cast<ModalLoops*>(loops);
        return *new ModalLoops;
    }

    void Started(QDialog& dialog) { running_.emplace_back(&dialog); }

    void Returned() {
        running_.pop_back();  // loops return in the reverse order they started
        std::vector<QPointer<QWidget>> waiting;
        waiting.swap(putOff_);
        for (const QPointer<QWidget>& window : waiting) {
            if (!window) continue;
            if (UnderRunningLoop(*window)) putOff_.push_back(window);
            else window->close();
        }
    }

    void SetEndsTheProgram(QWidget& window) { endsTheProgram_ = &window; }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::Close || running_.empty()) return false;
        auto* window = qobject_cast<QWidget*>(object);
        if (!window || !window->isWindow() || window == endsTheProgram_ || !UnderRunningLoop(*window)) return false;
        event->ignore();
        if (std::find(putOff_.begin(), putOff_.end(), window) == putOff_.end()) putOff_.emplace_back(window);
        return true;
    }

private:
    ModalLoops() : QObject(qApp) {
        setObjectName(ModalLoopsName());
        qApp->installEventFilter(this);
    }

    // Whether a running loop blocks Window: one started after Window's own (if it runs one), whose
    // dialog Window does not belong to.
    bool UnderRunningLoop(const QWidget& window) const {
        auto over = running_.begin();
        for (auto loop = running_.begin(); loop != running_.end(); ++loop)
            if (loop->data() == &window) over = loop + 1;
        return std::any_of(over, running_.end(),
                           [&window](const QPointer<QWidget>& dialog) { return dialog && !WithinWindow(window, *dialog); });
    }

    std::vector<QPointer<QWidget>> running_;
    std::vector<QPointer<QWidget>> putOff_;
    QPointer<QWidget> endsTheProgram_;
};

}  // namespace

namespace Utilities {

int ExecModal(QDialog& dialog) {
    ModalLoops& loops = ModalLoops::Of();
    loops.Started(dialog);
    const int result = dialog.exec();  // the dialog may be gone now (deleted on its close)
    loops.Returned();
    return result;
}

void CloseEndsTheProgram(QWidget& window) { ModalLoops::Of().SetEndsTheProgram(window); }

bool BlockedByModalWindow(const QWidget& widget) {
    const QWidget* modal = QApplication::activeModalWidget();
    const QWidget* window = widget.window();
    if (!modal || WithinWindow(*window, *modal)) return false;
    // A window-modal window blocks only the windows it belongs to.
    if (modal->windowModality() == Qt::WindowModal) return modal->parentWidget() && WithinWindow(*modal->parentWidget(), *window);
    return true;
}

}  // namespace Utilities
