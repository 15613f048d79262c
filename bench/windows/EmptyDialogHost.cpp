// The floor of a window's first open: a main window with the program's menus and keys, each of
// which opens an empty dialog, modal as the program's dialogs are; a button with the keyboard
// focus (Space) and Return open it too, as the program's buttons and lists do. The window
// benchmark opens this dialog with the same key as the program's window, and takes this
// window's first frame as the floor of the program's start-up. The dialog is 400 by 300 unless
// EMPTY_DIALOG_SIZE gives another size, as the benchmark does to match the program's window.
#include <QApplication>
#include <QDialog>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

// EMPTY_DIALOG_SIZE as WIDTHxHEIGHT, else 400 by 300.
QSize DialogSize() {
    const QStringList size = qEnvironmentVariable("EMPTY_DIALOG_SIZE").split(QLatin1Char('x'));
    if (size.size() == 2 && size[0].toInt() > 0 && size[1].toInt() > 0) return {size[0].toInt(), size[1].toInt()};
    return {400, 300};
}

void OpenEmptyDialog(QWidget* parent) {
    QDialog dialog(parent);
    dialog.resize(DialogSize());
    dialog.exec();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    auto* central = new QWidget;
    auto* column = new QVBoxLayout(central);
    column->addWidget(new QLabel(QStringLiteral("Empty dialogs behind the program's keys")));
    auto* button = new QPushButton(QStringLiteral("Open"));
    column->addWidget(button);
    window.setCentralWidget(central);
    QObject::connect(button, &QPushButton::clicked, &window, [&window] { OpenEmptyDialog(&window); });
    QObject::connect(new QShortcut(QKeySequence(Qt::Key_Return), &window), &QShortcut::activated, &window,
                     [&window] { OpenEmptyDialog(&window); });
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
    button->setFocus();
    return app.exec();
}
