#pragma once
// What every window needs to report to the user: the message boxes, the history window and
// the current message titles. The application owns one and hands it to its windows; a test
// builds its own with a scripted message service.
#include <string>

#include "messages/History.h"
#include "messages/MessageTitles.h"
#include "services/MessageService.h"

struct ShellServices {
    MessageService& messages;
    History& history;
    Utilities::MessageTitles& titles;
    // The title of boxes without one of their own; when empty, the application's name.
    std::string programTitle = "Brindlecap";
};
