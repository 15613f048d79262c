#pragma once
// Every message box of the program goes through this interface: the window layer shows a
// real box, tests answer from a script. Styles and answers are the numbers of MessageStyles.h.
#include <cstdint>
#include <string>

#include "messages/MessageStyles.h"

struct MessageBoxRequest {
    std::string text;
    int32_t style = MsgBox::OKOnly;
    std::string title;
    std::string helpFile;  // a help file and topic for F1 while the box is shown
    int16_t context = 0;
};

class MessageService {
public:
    virtual ~MessageService() = default;
    // Shows a modal box and returns the answer (MsgBox::ResultOK, ResultYes, ...).
    virtual int32_t Show(const MessageBoxRequest& request) = 0;
};
