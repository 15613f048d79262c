// The yardstick of the start-up benchmark: an empty Qt main window showing one line of text (so
// that it, too, sets up its fonts before its first paint), quitting right after that paint
// through the same stamp-and-quit call as the program under DELK_QUIT_AFTER_SHOW=1.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include "FirstPaintQuits.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("An empty main window with one line of text.")));
    window.resize(720, 540);
    QuitAfterFirstPaint(window);
    window.show();
    return QApplication::exec();
}
