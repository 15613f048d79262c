#pragma once
// Message box icons, kept. Qt looks each up in the icon theme at every call; where the theme
// lacks it (the plain "hicolor" theme of a session without a desktop's own), searching the
// theme whole costs 3 to 4 ms at every message box before the style's own picture is taken.
// An icon is kept for the theme it was looked up in: another theme, or other places to look
// for themes, look it up anew.
#include <QIcon>
#include <QString>
#include <QStringList>
#include <QStyle>

#include <functional>
#include <map>

class KeptIcons {
public:
    // Whether Icon is one of those kept.
    static bool Kept(QStyle::StandardPixmap icon);
    // Icon as LookUp gives it, looked up once for the icon theme in force.
    QIcon Icon(QStyle::StandardPixmap icon, const std::function<QIcon()>& lookUp);

private:
    QString theme_;
    QString fallbackTheme_;
    QStringList searchPaths_;
    std::map<QStyle::StandardPixmap, QIcon> icons_;
};
