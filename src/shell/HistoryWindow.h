#pragma once
// The history window: a read-only box along the bottom of the main window that shows the
// history text and keeps its newest line in view.
#include <QPlainTextEdit>
#include <string>

#include "messages/HistoryModel.h"

class HistoryWindow final : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit HistoryWindow(HistoryModel& model, QWidget* parent = nullptr);
    ~HistoryWindow() override;

    HistoryModel& Model() { return model_; }

private:
    void Refresh();

    HistoryModel& model_;
    std::string shown_;  // the model text the box shows now
};
