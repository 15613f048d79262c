#pragma once
// Where engine routines write their status lines. The window layer hands in the history
// window; tests hand in a recorder.
#include <string>
#include <string_view>

class History {
public:
    virtual ~History() = default;
    virtual void AddHistory(std::string_view line) = 0;
};

// A history that keeps nothing, for callers with no history window.
class NullHistory final : public History {
public:
    void AddHistory(std::string_view) override {}
};
