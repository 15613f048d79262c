/*
 * Keeps each icon listed in All for each layout direction, and drops them all when the icon theme,
 * fallback theme or theme search paths differ from those of the last call.
 */
#include "style/KeptIcons.h"

#include <algorithm>
#include <iterator>

// LoadKeptIconsAhead sizes a pixmap only for the first MessageBoxIconCount entries, so the message
// boxes' icons must lead All.
static_assert(KeptIcons::All[0] == QStyle::SP_MessageBoxInformation && KeptIcons::All[1] == QStyle::SP_MessageBoxWarning &&
                  KeptIcons::All[2] == QStyle::SP_MessageBoxCritical && KeptIcons::All[3] == QStyle::SP_MessageBoxQuestion &&
                  KeptIcons::MessageBoxIconCount == 4,
              "the message boxes' icons come first");

bool KeptIcons::Kept(QStyle::StandardPixmap icon) {
    return std::find(std::begin(All), std::end(All), icon) != std::end(All);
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
    // On a miss lookUp runs once and its icon is stored; later calls for the same icon and
    // direction return it without calling lookUp.
    return icons_.emplace(key, lookUp()).first->second;
}
