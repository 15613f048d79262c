#pragma once
// The history window: a read-only box along the bottom of the main window that shows the
// history text and keeps its newest line in view. Its text editor is built when the box is
// first shown (or first asked for): the history starts hidden, and the main window's first
// paint should not wait for an editor nobody sees.
#include <QFrame>
#include <QPlainTextEdit>
#include <string>

#include "messages/HistoryModel.h"

class HistoryWindow final : public QFrame {
    Q_OBJECT
public:
    explicit HistoryWindow(HistoryModel& model, QWidget* parent = nullptr);
    ~HistoryWindow() override;

    HistoryModel& Model() { return model_; }
    // The editor that shows the text, built on the first call.
    QPlainTextEdit* Editor();
    QString toPlainText() { return Editor()->toPlainText(); }
    // The box's font; the box is as high as five lines of it. The height is worked out when
    // the box shows: measuring a font loads it, and a hidden history should not make the main
    // window's first paint wait for that.
    void SetTextFont(const QFont& font);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Refresh();
    void FitFiveLines();

    bool heightStale_ = false;

    HistoryModel& model_;
    QPlainTextEdit* editor_ = nullptr;
    std::string shown_;  // the model text the box shows now
};
