#include "settings/InterruptedSettingsSave.h"

#include "project/InterruptedSave.h"

namespace DELK {

namespace {

// The program writes the settings file while it runs (recent files, options), so the copy is put
// back while it is not running.
std::string SettingsCopyAdvice(const std::string& quotedFile) {
    return "If the settings (catalogues, default parameters, recent files) are not as they should be, quit the "
           "program, put that copy in the place of " +
           quotedFile + " and start the program again; once the settings are right, delete the copy.";
}

}  // namespace

std::vector<std::string> InterruptedSettingsSaveNotices(const std::string& iniPath) {
    return InterruptedSaveNotices(iniPath, SettingsCopyAdvice);
}

}  // namespace DELK
