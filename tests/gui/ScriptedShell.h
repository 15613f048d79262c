#pragma once
// The shell services the window tests hand to the code under test: message boxes answered from
// a script, a history model and the message titles.
#include <cstdint>

#include "messages/HistoryModel.h"
#include "messages/MessageTitles.h"
#include "services/ScriptedMessageService.h"
#include "services/ShellServices.h"

struct ScriptedShell {
    ScriptedMessageService boxes;
    HistoryModel history;
    Utilities::MessageTitles titles;
    ShellServices services{boxes, history, titles};

    ScriptedShell() = default;
    // With the titles of one form's message boxes already set.
    explicit ScriptedShell(int16_t formNo) { Utilities::SetMessageTitles(titles, formNo); }
    // The services refer to the members: a copy would refer to the original's.
    ScriptedShell(const ScriptedShell&) = delete;
    ScriptedShell& operator=(const ScriptedShell&) = delete;
};
