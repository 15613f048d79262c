#pragma once
// A history that keeps every status line, for tests that check what was logged.
#include <string>
#include <string_view>
#include <vector>

#include "messages/History.h"

class RecordingHistory final : public History {
public:
    void AddHistory(std::string_view line) override { lines.emplace_back(line); }
    std::vector<std::string> lines;
};
