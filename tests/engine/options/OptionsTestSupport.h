#pragma once
// Shared set-up of the options dialog tests: the dialog opened on the built-in settings,
// defaults and catalogues.
#include "RecordingHistory.h"
#include "SampleProjects.h"
#include "messages/MessageTitles.h"
#include "options/OptionsDialog.h"

namespace OptionsTest {

inline Options::OptionsControls Opened() {
    Utilities::MessageTitles titles;
    RecordingHistory history;
    return Options::LoadOptions(Settings{}, DesignDefaults{}, SampleProjects::BuiltInCatalogues(), titles, history);
}

inline std::vector<std::string> Texts(std::initializer_list<const char*> texts) { return {texts.begin(), texts.end()}; }

}  // namespace OptionsTest
