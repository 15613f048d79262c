#pragma once
// Indexes of the main window's File, Input, Utilities and Help menu items.
#include <cstdint>

namespace MainMenuItems {

// Indexes of the File, Utilities and Help menu items.
constexpr int16_t FileItemNew = 0, FileItemOpen = 1, FileItemSave = 2, FileItemSaveAs = 3, FileItemPrinterSetup = 5,
                  FileItemPrint = 6, FileItemPreview = 7, FileItemViewSource = 9, FileItemExit = 11;
constexpr int16_t UtilSettings = 0, UtilOptions = 1, UtilUnitConversions = 2, UtilFileConversion = 3;
constexpr int16_t EditItemDescription = 0, EditItemParameters = 1, EditItemCost = 2;
constexpr int16_t UtilClearHistory = 5, UtilToggleHistory = 6, UtilCopyHistory = 7;
constexpr int16_t HelpItemProgramUpdates = 8;  // its own window; the rest belong to the help menu

}  // namespace MainMenuItems
