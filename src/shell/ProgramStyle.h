#pragma once
// The program's style: the desktop's own, except that the menu bar's and the toolbar's
// overflow buttons carry our drawn chevrons. The style's own are picture files, and reading
// the first picture file loads every image plugin, on the way to the main window's first
// paint.
#include <QProxyStyle>

class ProgramStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
