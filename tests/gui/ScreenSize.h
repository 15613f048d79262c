#pragma once
// Tests that check where windows lie run on a screen of 1366 x 768 (CTest gives them one with
// QT_QPA_PLATFORM=offscreen:configfile=tests/gui/screen-1366x768.json); run by hand on another
// screen they skip, saying why. CTest says it gave that screen (DELK_TEST_SCREEN=1366x768): a
// screen of another size there means the test machine is broken, and the test fails.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

#include <cstdlib>
#include <cstring>

inline bool ScreenIs1366By768() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen && screen->geometry() == QRect(0, 0, 1366, 768);
}

// True when the run promised a 1366 x 768 screen.
inline bool ScreenOf1366By768Promised() {
    const char* promised = std::getenv("DELK_TEST_SCREEN");
    return promised && std::strcmp(promised, "1366x768") == 0;
}

// Why such a test skips or fails.
inline constexpr const char* NotA1366By768Screen =
    "needs a 1366 x 768 screen: QT_QPA_PLATFORM=offscreen:configfile=tests/gui/screen-1366x768.json";

// The first statement of such a test: it goes on only on a 1366 x 768 screen.
#define REQUIRE_1366_BY_768_SCREEN()                                                              \
    do {                                                                                          \
        if (!ScreenIs1366By768()) {                                                               \
            if (ScreenOf1366By768Promised()) FAIL() << NotA1366By768Screen << " (DELK_TEST_SCREEN)"; \
            GTEST_SKIP() << NotA1366By768Screen;                                                  \
        }                                                                                         \
    } while (false)
