#include "style/KeptIcons.h"

bool KeptIcons::Kept(QStyle::StandardPixmap icon) {
    return icon == QStyle::SP_MessageBoxInformation || icon == QStyle::SP_MessageBoxWarning ||
           icon == QStyle::SP_MessageBoxCritical || icon == QStyle::SP_MessageBoxQuestion;
}

QIcon KeptIcons::Icon(QStyle::StandardPixmap icon, const std::function<QIcon()>& lookUp) {
    if (theme_ != QIcon::themeName() || fallbackTheme_ != QIcon::fallbackThemeName() ||
        searchPaths_ != QIcon::themeSearchPaths()) {
        icons_.clear();
        theme_ = QIcon::themeName();
        fallbackTheme_ = QIcon::fallbackThemeName();
        searchPaths_ = QIcon::themeSearchPaths();
    }
    const auto kept = icons_.find(icon);
    if (kept != icons_.end()) return kept->second;
    return icons_.emplace(icon, lookUp()).first->second;
}
