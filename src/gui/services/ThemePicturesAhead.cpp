#include "services/ThemePicturesAhead.h"

#include <QApplication>
#include <QCursor>
#include <QIcon>
#include <QStyle>
#include <QWindow>

void LoadCursorAhead(Qt::CursorShape shape) {
    // A window never shown shows the cursor to no one.
    QWindow unseen;
    unseen.create();
    unseen.setCursor(shape);
}

void LoadMessageBoxIconsAhead() {
    QStyle* style = QApplication::style();
    const int size = style->pixelMetric(QStyle::PM_MessageBoxIconSize);
    for (const auto icon : {QStyle::SP_MessageBoxInformation, QStyle::SP_MessageBoxWarning, QStyle::SP_MessageBoxCritical,
                            QStyle::SP_MessageBoxQuestion})
        style->standardIcon(icon).pixmap(QSize(size, size), qApp->devicePixelRatio());
}

void LoadDialogIconsAhead() {
    QStyle* style = QApplication::style();
    for (const auto icon :
         {QStyle::SP_ArrowBack, QStyle::SP_ArrowForward, QStyle::SP_FileDialogToParent, QStyle::SP_FileDialogNewFolder,
          QStyle::SP_FileDialogListView, QStyle::SP_FileDialogDetailedView, QStyle::SP_DirIcon, QStyle::SP_DirOpenIcon,
          QStyle::SP_DirClosedIcon, QStyle::SP_DirLinkIcon, QStyle::SP_FileIcon, QStyle::SP_FileLinkIcon,
          QStyle::SP_ComputerIcon, QStyle::SP_DriveHDIcon, QStyle::SP_DesktopIcon, QStyle::SP_DirHomeIcon,
          QStyle::SP_DialogOpenButton, QStyle::SP_DialogSaveButton, QStyle::SP_DialogCancelButton,
          QStyle::SP_DialogOkButton})
        style->standardIcon(icon);
}
