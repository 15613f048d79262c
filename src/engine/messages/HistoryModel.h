#pragma once
// The history window's text: numbered status lines, bounded in size. The window layer shows
// it in a read-only box; the model alone decides what the text holds.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "messages/History.h"

class HistoryModel final : public History {
public:
    // Line numbers run 1 to this and start again at 1.
    static constexpr int16_t MaxLineNo = 16384;

    // Appends "N. line" and CR LF while logging is on (DisplayHistoryWin 1); a message of several
    // lines takes one number, its line ends kept as they stand. Before it is added, a text of at
    // least MaxDisplaySize characters keeps only its last two lines.
    // The change listener runs in every case, also when nothing was written, so that the
    // window can bring its newest line into view.
    void AddHistory(std::string_view line) override;

    // Empties the text; the numbering goes on.
    void Clear();

    const std::string& Text() const { return text_; }
    int16_t HistoryLineNo() const { return lineNo_; }

    // The settings DisplayHistoryWin (1 logs, anything else does not) and MaxDisplaySize
    // (characters); the owner hands them in at start and whenever the settings change.
    void SetDisplayHistoryWin(int16_t value) { displayHistoryWin_ = value; }
    void SetMaxDisplaySize(int16_t value) { maxDisplaySize_ = value; }
    int16_t DisplayHistoryWin() const { return displayHistoryWin_; }
    int16_t MaxDisplaySize() const { return maxDisplaySize_; }

    // Called after every AddHistory and Clear.
    void SetChangeListener(std::function<void()> listener) { listener_ = std::move(listener); }

private:
    void AddNumberedLine(std::string_view line);
    void TrimToLastTwoLines();
    void Notify() const;

    std::string text_;
    int16_t lineNo_ = 0;
    int16_t displayHistoryWin_ = 1;
    int16_t maxDisplaySize_ = 4096;
    std::function<void()> listener_;
};
