#pragma once
// The standard icons of message boxes, file dialogs and dialog buttons, kept. Qt looks each up
// in the icon theme at every call; where the theme lacks it (the plain "hicolor" theme of a
// session without a desktop's own), searching the theme whole costs 3 to 4 ms at every message
// box, and the style's own pictures are then read, every size of each, at every file dialog
// (about 15 ms). An icon is kept for the theme it was looked up in and the direction it was
// asked for: another theme, other places to look for themes or the other direction look it up anew.
#include <QIcon>
#include <QString>
#include <QStringList>
#include <QStyle>

#include <functional>
#include <map>
#include <utility>

class KeptIcons {
public:
    // The icons kept: those of message boxes (first), file dialogs (their buttons, folders, files
    // and drives) and dialog buttons. Not the Yes, No and Apply buttons' icons, which Qt gives
    // differently for different widgets.
    static constexpr QStyle::StandardPixmap All[] = {
        QStyle::SP_MessageBoxInformation, QStyle::SP_MessageBoxWarning, QStyle::SP_MessageBoxCritical,
        QStyle::SP_MessageBoxQuestion,    QStyle::SP_DesktopIcon,       QStyle::SP_TrashIcon,
        QStyle::SP_ComputerIcon,          QStyle::SP_DriveFDIcon,       QStyle::SP_DriveHDIcon,
        QStyle::SP_DriveCDIcon,           QStyle::SP_DriveDVDIcon,      QStyle::SP_DriveNetIcon,
        QStyle::SP_DirOpenIcon,           QStyle::SP_DirClosedIcon,     QStyle::SP_DirLinkIcon,
        QStyle::SP_DirLinkOpenIcon,       QStyle::SP_FileIcon,          QStyle::SP_FileLinkIcon,
        QStyle::SP_DirIcon,               QStyle::SP_DirHomeIcon,       QStyle::SP_ArrowBack,
        QStyle::SP_ArrowForward,          QStyle::SP_FileDialogToParent, QStyle::SP_FileDialogNewFolder,
        QStyle::SP_FileDialogListView,    QStyle::SP_FileDialogDetailedView, QStyle::SP_DialogOkButton,
        QStyle::SP_DialogCancelButton,    QStyle::SP_DialogOpenButton,  QStyle::SP_DialogSaveButton,
        QStyle::SP_DialogCloseButton,     QStyle::SP_DialogHelpButton,  QStyle::SP_DialogResetButton,
        QStyle::SP_DialogDiscardButton};
    static constexpr int MessageBoxIconCount = 4;

    // Whether Icon is one of those kept.
    static bool Kept(QStyle::StandardPixmap icon);
    // Icon as LookUp gives it, looked up once for the icon theme in force and the direction.
    QIcon Icon(QStyle::StandardPixmap icon, Qt::LayoutDirection direction, const std::function<QIcon()>& lookUp);

private:
    QString theme_;
    QString fallbackTheme_;
    QStringList searchPaths_;
    std::map<std::pair<QStyle::StandardPixmap, Qt::LayoutDirection>, QIcon> icons_;
};
