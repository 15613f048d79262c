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
