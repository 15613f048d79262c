// The yardstick of the start-up benchmark: an empty Qt main window that quits right after its
// first paint, as the program does under DELK_QUIT_AFTER_SHOW=1. It shares nothing of the
// program but that Qt-only quit filter.
#include <QApplication>
#include <QMainWindow>

#include "FirstPaintQuits.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.resize(720, 540);
    window.installEventFilter(new FirstPaintQuits(&window));
    window.show();
    return QApplication::exec();
}
