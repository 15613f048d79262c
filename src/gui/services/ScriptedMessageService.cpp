/*
 * Records each box, then answers from the front of the queue; when the queue is empty it returns
 * the style's default answer and counts the box as unexpected.
 */
#include "services/ScriptedMessageService.h"

int32_t ScriptedMessageService::Show(const MessageBoxRequest& request) {
    shown_.push_back(request);
    if (OnShow) OnShow(request);
    if (answers_.empty()) {
        ++unexpected_;
        return MsgBox::DefaultResult(request.style);
    }
    const int32_t result = answers_.front();
    answers_.pop_front();
    return result;
}

void ScriptedMessageService::Reset() {
    answers_.clear();
    shown_.clear();
    unexpected_ = 0;
}
