#include "style/KeptIconsAhead.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>
#include <QTimer>

#include <iterator>

#include "style/KeptIcons.h"

namespace {

void LoadIcon(int step) {
    QStyle* style = QApplication::style();
    const QIcon icon = style->standardIcon(KeptIcons::All[step]);
    if (step < KeptIcons::MessageBoxIconCount) {
        // A message box draws its icon at this size: the picture for it is kept with the icon.
        const int size = style->pixelMetric(QStyle::PM_MessageBoxIconSize);
        icon.pixmap(QSize(size, size), qApp->devicePixelRatio());
    }
}

void LoadIconStep(QObject& context, int step) {
    if (step >= int(std::size(KeptIcons::All))) return;
    LoadIcon(step);
    QTimer::singleShot(0, &context, [&context, step] { LoadIconStep(context, step + 1); });
}

}  // namespace

void LoadKeptIconsAhead(QObject& context) { LoadIconStep(context, 0); }
