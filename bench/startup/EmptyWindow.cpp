// The yardstick of the start-up benchmark: an empty Qt main window that quits right after its
// first paint, as the program does under DELK_QUIT_AFTER_SHOW=1.
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>

namespace {

class FirstPaintQuits final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint || event->type() == QEvent::UpdateRequest) {
            QTimer::singleShot(0, qApp, [] { QApplication::exit(0); });
            watched->removeEventFilter(this);
        }
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.resize(720, 540);
    window.installEventFilter(new FirstPaintQuits(&window));
    window.show();
    return QApplication::exec();
}
