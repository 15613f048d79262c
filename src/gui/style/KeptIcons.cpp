#include "style/KeptIcons.h"

bool KeptIcons::Kept(QStyle::StandardPixmap icon) {
    switch (icon) {
        case QStyle::SP_MessageBoxInformation:
        case QStyle::SP_MessageBoxWarning:
        case QStyle::SP_MessageBoxCritical:
        case QStyle::SP_MessageBoxQuestion:
        case QStyle::SP_DesktopIcon:
        case QStyle::SP_TrashIcon:
        case QStyle::SP_ComputerIcon:
        case QStyle::SP_DriveFDIcon:
        case QStyle::SP_DriveHDIcon:
        case QStyle::SP_DriveCDIcon:
        case QStyle::SP_DriveDVDIcon:
        case QStyle::SP_DriveNetIcon:
        case QStyle::SP_DirOpenIcon:
        case QStyle::SP_DirClosedIcon:
        case QStyle::SP_DirLinkIcon:
        case QStyle::SP_DirLinkOpenIcon:
        case QStyle::SP_FileIcon:
        case QStyle::SP_FileLinkIcon:
        case QStyle::SP_DirIcon:
        case QStyle::SP_DirHomeIcon:
        case QStyle::SP_ArrowBack:
        case QStyle::SP_ArrowForward:
        case QStyle::SP_FileDialogToParent:
        case QStyle::SP_FileDialogNewFolder:
        case QStyle::SP_FileDialogListView:
        case QStyle::SP_FileDialogDetailedView:
        case QStyle::SP_DialogOkButton:
        case QStyle::SP_DialogCancelButton:
        case QStyle::SP_DialogOpenButton:
        case QStyle::SP_DialogSaveButton:
        case QStyle::SP_DialogCloseButton:
        case QStyle::SP_DialogHelpButton:
        case QStyle::SP_DialogResetButton:
        case QStyle::SP_DialogDiscardButton: return true;
        default: return false;
    }
}

QIcon KeptIcons::Icon(QStyle::StandardPixmap icon, Qt::LayoutDirection direction, const std::function<QIcon()>& lookUp) {
    if (theme_ != QIcon::themeName() || fallbackTheme_ != QIcon::fallbackThemeName() ||
        searchPaths_ != QIcon::themeSearchPaths()) {
        icons_.clear();
        theme_ = QIcon::themeName();
        fallbackTheme_ = QIcon::fallbackThemeName();
        searchPaths_ = QIcon::themeSearchPaths();
    }
    const auto key = std::make_pair(icon, direction);
    const auto kept = icons_.find(key);
    if (kept != icons_.end()) return kept->second;
    return icons_.emplace(key, lookUp()).first->second;
}
