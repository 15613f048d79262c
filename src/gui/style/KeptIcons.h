#pragma once
// The standard icons of message boxes, file dialogs and dialog buttons, kept. Qt looks each up
// in the icon theme at every call; where the theme lacks it (the plain "hicolor" theme of a
// session without a desktop's own), searching the theme whole costs 3 to 4 ms at every message
// box, and the style's own pictures are then read, every size of each, at every file dialog
// (about 15 ms). An icon is kept for the theme it was looked up in and the direction it was
// asked for: another theme, other places to look for themes or the other direction look it up anew.
#include <QIcon>
#include <QString>
#include <QStringList>
#include <QStyle>

#include <functional>
#include <map>
#include <utility>

class KeptIcons {
public:
    // Whether Icon is one of those kept.
    static bool Kept(QStyle::StandardPixmap icon);
    // Icon as LookUp gives it, looked up once for the icon theme in force and the direction.
    QIcon Icon(QStyle::StandardPixmap icon, Qt::LayoutDirection direction, const std::function<QIcon()>& lookUp);

private:
    QString theme_;
    QString fallbackTheme_;
    QStringList searchPaths_;
    std::map<std::pair<QStyle::StandardPixmap, Qt::LayoutDirection>, QIcon> icons_;
};
