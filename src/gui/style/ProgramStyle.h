#pragma once
// The program's style: the desktop's own, except for a few things that would otherwise cost
// time on the way to a window's first paint.
// - The menu bar's and the toolbar's overflow buttons carry our drawn chevrons. The style's
//   own are picture files, and reading the first picture file loads every image plugin.
// - A horizontal toolbar's background under the Fusion style is drawn one pixel wide and its
//   rows filled with the colours it gives (see DrawToolBarByColumn), which looks the same.
// - Fusion's group box frame is a picture file too; its pixels are kept in the program
//   (style/GroupBoxFrame.h) and drawn as Fusion draws them.
// - Message box icons are looked up in the icon theme once (style/KeptIcons.h).
#include <QProxyStyle>

#include "style/KeptIcons.h"

class ProgramStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    bool IsFusion() const;
    bool DrawGroupBoxFrame(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    bool DrawToolBarByColumn(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;

    mutable KeptIcons keptIcons_;
};
