// The floor of a window's first open: a main window with the program's menus and keys, each of
// which opens an empty dialog, modal as the program's dialogs are. The window benchmark opens
// this dialog with the same key as the program's window.
#include <QApplication>
#include <QDialog>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

namespace {

void OpenEmptyDialog(QWidget* parent) {
    QDialog dialog(parent);
    dialog.resize(400, 300);
    dialog.exec();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Empty dialogs behind the program's keys")));
    const auto item = [&window](QMenu* menu, const char* text, const QKeySequence& key = {}) {
        QAction* action = menu->addAction(QString::fromLatin1(text), &window, [&window] { OpenEmptyDialog(&window); });
        action->setShortcut(key);
    };
    QMenu* input = window.menuBar()->addMenu(QStringLiteral("&Input"));
    item(input, "Project &Parameters...", QKeySequence(Qt::CTRL | Qt::Key_E));
    QMenu* utilities = window.menuBar()->addMenu(QStringLiteral("&Utilities"));
    item(utilities, "&Options...");
    item(utilities, "&Unit Conversions...");
    QMenu* help = window.menuBar()->addMenu(QStringLiteral("&Help"));
    item(help, "Help &Contents...", QKeySequence(Qt::Key_F1));
    window.resize(910, 540);
    window.show();
    return app.exec();
}
