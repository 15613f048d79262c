/*
 * Wraps a QTabWidget as its child object, so it is deleted along with the widget. current_
 * remembers the last page selected, so Click can report the page left behind.
 */
#include "controls/TabControl.h"

#include <QTabWidget>

TabControl::TabControl(QTabWidget* tabs) : QObject(tabs), tabs_(tabs), current_(tabs->currentIndex()) {
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
        // -1 means the widget has no pages.
        if (index == current_ || index < 0) return;
        const int previous = current_;
        current_ = index;
        emit Click(previous);
    });
}

int TabControl::Count() const { return tabs_->count(); }

int TabControl::Tab() const { return tabs_->currentIndex(); }

void TabControl::SetTab(int index) {
    if (index < 0 || index >= tabs_->count()) return;
    tabs_->setCurrentIndex(index);
}

bool TabControl::PageOn(int index) const { return tabs_->isTabEnabled(index); }

void TabControl::SetPageOn(int index, bool on) {
    // Out-of-range pages and pages already in the wanted state are left untouched.
    if (index < 0 || index >= tabs_->count() || tabs_->isTabEnabled(index) == on) return;
    tabs_->setTabEnabled(index, on);
}

QString TabControl::Caption(int index) const { return tabs_->tabText(index); }

QWidget* TabControl::Page(int index) const { return tabs_->widget(index); }
