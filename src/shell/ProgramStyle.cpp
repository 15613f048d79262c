/*
 * Replaces the two toolbar extension icons with drawn ones from Artwork and passes every other
 * standard icon to the base style.
 */
#include "ProgramStyle.h"

#include "Artwork.h"

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
    switch (icon) {
        case SP_ToolBarHorizontalExtensionButton: return Artwork::ExtensionIcon(Qt::Horizontal);
        case SP_ToolBarVerticalExtensionButton: return Artwork::ExtensionIcon(Qt::Vertical);
        default: return QProxyStyle::standardIcon(icon, option, widget);
    }
}
