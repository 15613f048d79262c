#pragma once
// Everything the program keeps for the whole run, owned by one object and handed to the
// windows by reference: the open project, the catalogues and design defaults, the settings,
// the graph settings, the recent-file list, the folders and the history.
#include <string>

#include "desktop/UpdateCheck.h"
#include "messages/HistoryModel.h"
#include "messages/MessageTitles.h"
#include "project/Catalogues.h"
#include "project/Defaults.h"
#include "project/Document.h"
#include "services/DecimalSeparator.h"
#include "settings/GraphSettings.h"
#include "settings/RecentFiles.h"
#include "settings/Settings.h"
#include "settings/UserFolders.h"

struct AppState {
    std::string ProgramTitle = "Brindlecap";
    std::string ProgramName = "DELK";  // names the INI file, the data folder, the print header
    Utilities::UserFolders Folders;  // each ending with "/"
    Utilities::DecimalSeparatorState Decimal;
    std::string IniFile;  // DataFolder & ProgramName & ".INI"
    std::string ScreenFontName;
    UpdateCheck::UpdateLocation Update;  // the download location and the program's web page

    Document Doc;
    Catalogues Cat;
    DesignDefaults Defaults;
    Settings Set;
    GraphSettings Graph;
    RecentFiles::RecentMenu RecentMenu;  // the list itself is Set.FileMenu

    HistoryModel HistoryText;
    Utilities::MessageTitles Titles;

    int16_t UnitsTab = 0;           // the tab the unit calculator opens on
    int16_t ConvertFileOption = 0;  // the file option the conversion dialog last closed with
};
