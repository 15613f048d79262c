#pragma once
// The shown top-level window of a type, or null: how a test finds a modeless window the program
// opened by itself.
#include <QApplication>
#include <QWidget>

template <typename Window>
Window* VisibleWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<Window*>(w); window && window->isVisible()) return window;
    return nullptr;
}
