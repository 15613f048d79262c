#include "messages/HistoryModel.h"

#include "text/NumberText.h"
#include "text/Utilities.h"

namespace {
constexpr std::string_view kLineEnd = "\r\n";
}

void HistoryModel::AddHistory(std::string_view line) {
    if (displayHistoryWin_ == 1) AddNumberedLine(line);
    Notify();
}

void HistoryModel::AddNumberedLine(std::string_view line) {
    // A text has no more characters than bytes, so the count is needed only near the limit.
    if (static_cast<long long>(text_.size()) >= maxDisplaySize_ &&
        static_cast<long long>(Utilities::CharLength(text_)) >= maxDisplaySize_)
        TrimToLastTwoLines();
    lineNo_ = lineNo_ >= MaxLineNo ? int16_t{1} : static_cast<int16_t>(lineNo_ + 1);
    // One number a message, whatever line ends its text holds.
    text_ += NumberText::IntText(lineNo_);
    text_ += ". ";
    text_ += line;
    text_ += kLineEnd;
}

void HistoryModel::Clear() {
    text_.clear();
    Notify();
}

// Drops whole lines from the front until two line ends remain; a text with two line ends or
// fewer stays as it is, however long.
void HistoryModel::TrimToLastTwoLines() {
    std::size_t count = 0;
    for (std::size_t at = text_.find(kLineEnd); at != std::string::npos; at = text_.find(kLineEnd, at + 2))
        ++count;
    if (count <= 2) return;
    std::size_t cut = 0;
    for (std::size_t dropped = 0; dropped < count - 2; ++dropped)
        cut = text_.find(kLineEnd, cut) + kLineEnd.size();
    text_.erase(0, cut);
}

void HistoryModel::Notify() const {
    if (listener_) listener_();
}
