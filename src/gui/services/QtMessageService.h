#pragma once
// Message boxes on screen, with QMessageBox.
#include <QPointer>
#include <QWidget>

#include "services/MessageService.h"

class QtMessageService final : public MessageService {
public:
    // Boxes are centred on the active window, or on Parent when no window is active.
    explicit QtMessageService(QWidget* parent = nullptr) : parent_(parent) {}
    int32_t Show(const MessageBoxRequest& request) override;

private:
    QPointer<QWidget> parent_;
};
