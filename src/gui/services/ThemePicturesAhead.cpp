/*
 * Loads style icons and a cursor shape before they are first needed. LoadIconsAhead loads one icon
 * per event-loop turn through zero-delay timers tied to a context object, so the work is spread
 * between other events and stops if the context is destroyed. Message-box icons also get their
 * pixmap made at the size a box draws them.
 */
#include "services/ThemePicturesAhead.h"

#include <QApplication>
#include <QCursor>
#include <QIcon>
#include <QStyle>
#include <QTimer>
#include <QWindow>

#include <iterator>

namespace {

constexpr QStyle::StandardPixmap MessageBoxIcons[] = {QStyle::SP_MessageBoxInformation, QStyle::SP_MessageBoxWarning,
                                                     QStyle::SP_MessageBoxCritical, QStyle::SP_MessageBoxQuestion};
constexpr QStyle::StandardPixmap DialogIcons[] = {
    QStyle::SP_ArrowBack,          QStyle::SP_ArrowForward,       QStyle::SP_FileDialogToParent,
    QStyle::SP_FileDialogNewFolder, QStyle::SP_FileDialogListView, QStyle::SP_FileDialogDetailedView,
    QStyle::SP_DirIcon,            QStyle::SP_DirOpenIcon,        QStyle::SP_DirClosedIcon,
    QStyle::SP_DirLinkIcon,        QStyle::SP_FileIcon,           QStyle::SP_FileLinkIcon,
    QStyle::SP_ComputerIcon,       QStyle::SP_DriveHDIcon,        QStyle::SP_DesktopIcon,
    QStyle::SP_DirHomeIcon,        QStyle::SP_DialogOpenButton,   QStyle::SP_DialogSaveButton,
    QStyle::SP_DialogCancelButton, QStyle::SP_DialogOkButton};
constexpr int MessageBoxIconCount = int(std::size(MessageBoxIcons));
// Steps 0 to 3 are the four message-box icons and 4 to 23 the twenty dialog icons; step 24 ends
// the chain.
constexpr int IconCount = MessageBoxIconCount + int(std::size(DialogIcons));

void LoadIcon(int step) {
    QStyle* style = QApplication::style();
    if (step < MessageBoxIconCount) {
        // A message box draws its icon at this size: the picture for it is kept with the icon.
        const int size = style->pixelMetric(QStyle::PM_MessageBoxIconSize);
        style->standardIcon(MessageBoxIcons[step]).pixmap(QSize(size, size), qApp->devicePixelRatio());
    } else {
        style->standardIcon(DialogIcons[step - MessageBoxIconCount]);
    }
}

void LoadIconStep(QObject& context, int step) {
    if (step >= IconCount) return;
    LoadIcon(step);
    // The lambda captures Context by reference; because Context is also the timer's receiver,
    // deleting it drops the pending step.
    QTimer::singleShot(0, &context, [&context, step] { LoadIconStep(context, step + 1); });
}

}  // namespace

void LoadCursorAhead(Qt::CursorShape shape) {
    // A window never shown shows the cursor to no one.
    QWindow unseen;
    // Created so the cursor is set on a real native window, which is destroyed when the function
    // returns.
    unseen.create();
    unseen.setCursor(shape);
}

void LoadIconsAhead(QObject& context) { LoadIconStep(context, 0); }
