#pragma once
// Answers message boxes from a script, in order, and records every box shown, so that a test
// can check titles, texts and styles and never waits on a modal window.
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "services/MessageService.h"

class ScriptedMessageService final : public MessageService {
public:
    // Queues the answer to the next box that has none yet.
    void Answer(int32_t result) { answers_.push_back(result); }

    // A box without a queued answer takes its default button and counts as unexpected.
    int32_t Show(const MessageBoxRequest& request) override;

    // Called as each box is shown, so that a test can look at the windows behind it.
    std::function<void(const MessageBoxRequest&)> OnShow;

    const std::vector<MessageBoxRequest>& Shown() const { return shown_; }
    int UnexpectedCount() const { return unexpected_; }
    std::size_t PendingAnswers() const { return answers_.size(); }
    void Reset();

private:
    std::deque<int32_t> answers_;
    std::vector<MessageBoxRequest> shown_;
    int unexpected_ = 0;
};
