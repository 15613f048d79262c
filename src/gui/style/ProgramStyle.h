#pragma once
// The program's style: the desktop's own, except for two things that would otherwise cost
// start-up time on the way to the main window's first paint.
// - The menu bar's and the toolbar's overflow buttons carry our drawn chevrons. The style's
//   own are picture files, and reading the first picture file loads every image plugin.
// - A horizontal toolbar's background under the Fusion style is drawn one pixel wide and its
//   rows filled with the colours it gives (see DrawToolBarByColumn), which looks the same.
// And one that costs a dialog's first open: Fusion's group box frame is a picture file, whose
// reading loads every image plugin; its pixels are kept in the program (style/GroupBoxFrame.h).
// Fusion's tab page and plain frames are drawn by pieces (style/FrameByPieces.h), which keeps
// their lines from starting and waking the raster engine's threads; tall scroll bars, for the
// same reason, are drawn in bands (style/PaintByBands.h).
// Item views' cells are placed and sized with fewer layouts of their text
// (style/ViewItemMeasures.h), group boxes' titles measured once for their places
// (style/GroupBoxPlaces.h) and not drawn where a repaint does not reach them. Message box icons
// are looked up in the icon theme once (style/KeptIcons.h).
#include <QProxyStyle>

#include <memory>

#include "style/GroupBoxPlaces.h"
#include "style/KeptIcons.h"
#include "style/ViewItemMeasures.h"

class ProgramStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
                           const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget = nullptr) const override;

private:
    static bool IsPlainFrame(PrimitiveElement element);
    static QString PanelKey(const QStyleOption* option);
    static std::unique_ptr<QStyleOption> CopyOption(PrimitiveElement element, const QStyleOption* option);
    bool IsFusion() const;
    bool DrawGroupBoxFrame(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    bool DrawToolBarByColumn(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    bool DrawViewItemTextOnce(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;

    mutable ViewItemSizes itemSizes_;
    mutable GroupBoxPlaces groupBoxPlaces_;
    mutable KeptIcons keptIcons_;
};
