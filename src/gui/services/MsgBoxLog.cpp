/*
 * Logs every message box to the history before showing it through the shell's message service. The
 * string_view title overload copies the title, so the shared routine can fill an empty one without
 * touching the caller's.
 */
#include "services/MsgBoxLog.h"

#include <QCoreApplication>

namespace Utilities {

int32_t MsgBoxLog(ShellServices& services, std::string_view msg, int32_t style, std::string& title,
                  std::string_view helpFile, int16_t context) {
    // The history line uses "Message" for an empty title, because the title is only filled in
    // below.
    std::string line = title.empty() ? std::string("Message") : title;
    line += ": ";
    line += msg;
    services.history.AddHistory(line);
    if (title.empty()) {
        // The application name is used only when the program title is empty too.
        title = !services.programTitle.empty() ? services.programTitle
                                               : QCoreApplication::applicationName().toStdString();
    }
    MessageBoxRequest request;
    request.text = std::string(msg);
    request.style = style;
    request.title = title;
    request.helpFile = std::string(helpFile);
    request.context = context;
    return services.messages.Show(request);
}

int32_t MsgBoxLog(ShellServices& services, std::string_view msg, int32_t style, std::string_view title,
                  std::string_view helpFile, int16_t context) {
    std::string ownTitle(title);
    return MsgBoxLog(services, msg, style, ownTitle, helpFile, context);
}

void ShowHelpHint(ShellServices& services) {
    MsgBoxLog(services, "Position the cursor on any item on the form and press F1 for context-sensitive Help",
              MsgBox::Exclamation, std::string_view("Help"));
}

}  // namespace Utilities
