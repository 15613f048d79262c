#pragma once
// Tests that check where windows lie run on a screen of 1366 x 768 (CTest gives them one with
// QT_QPA_PLATFORM=offscreen:configfile=tests/gui/screen-1366x768.json); elsewhere they skip.
#include <QGuiApplication>
#include <QRect>
#include <QScreen>

inline bool ScreenIs1366By768() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen && screen->geometry() == QRect(0, 0, 1366, 768);
}

// Why such a test skips.
inline constexpr const char* NotA1366By768Screen =
    "needs a 1366 x 768 screen: QT_QPA_PLATFORM=offscreen:configfile=tests/gui/screen-1366x768.json";
