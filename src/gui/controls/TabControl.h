#pragma once
// A tab control over a QTabWidget, with the operations its callers use: the selected page by
// index, a click raised with the page selected before whenever the selection changes (by the
// user or by code; setting the page already selected raises nothing), and pages switched on and
// off. A page that is off cannot be selected by the user. The controls of pages not on show are
// hidden, so the Tab key reaches only the page on show.
#include <QObject>
#include <QString>

class QTabWidget;
class QWidget;

class TabControl final : public QObject {
    Q_OBJECT
public:
    explicit TabControl(QTabWidget* tabs);

    QTabWidget* Widget() const { return tabs_; }
    int Count() const;

    int Tab() const;
    void SetTab(int index);

    bool PageOn(int index) const;
    void SetPageOn(int index, bool on);

    QString Caption(int index) const;
    QWidget* Page(int index) const;

signals:
    void Click(int previousTab);

private:
    QTabWidget* tabs_;
    int current_ = 0;
};
