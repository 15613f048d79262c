#pragma once
// A window fits a 1366 x 768 screen, with room for a panel and the title bar; with
// DELK_SCREENSHOT_DIR set it is also saved there as NAME.png for a person to look at.
#include <QApplication>
#include <QDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>

inline void CheckFits(QWidget& window, const char* name) {
    if (!window.testAttribute(Qt::WA_Resized)) window.adjustSize();  // as a dialog first shows
    window.show();
    const QSize needed = window.minimumSizeHint().expandedTo(window.minimumSize());
    EXPECT_LE(needed.width(), 1366) << name;
    EXPECT_LE(needed.height(), 768 - 60) << name;
    EXPECT_LE(window.width(), 1366) << name;
    EXPECT_LE(window.height(), 768 - 60) << name;
    const char* dir = std::getenv("DELK_SCREENSHOT_DIR");
    if (!dir || !*dir) return;
    // Let the window finish building what it shows.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window)) << name;
    QApplication::processEvents();
    window.grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(QString::fromLatin1(name) + ".png"));
}
