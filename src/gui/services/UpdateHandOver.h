#pragma once
#include <QString>

#include <functional>

// What installing an update needs of the rest of the program.
struct UpdateHandOver {
    // The main window's normal shut-down; false when the user stayed (nothing is installed).
    std::function<bool()> shutDown;
    // Hands the verified package to the desktop's installer and ends the program.
    std::function<void(const QString& packagePath)> openPackage;
    // Opens the program's web page.
    std::function<void(const QString& url)> openWebPage;
};
