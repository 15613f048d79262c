#pragma once
// Waiting in a test for what the event loop brings about. Qt's own QTRY_ and QVERIFY macros
// report a failure only to a QTest run: under GoogleTest they end the test early as passed.
#include <gtest/gtest.h>

#include <QTest>

// Runs the event loop until Condition holds, for at most TimeoutMs; the test fails and ends when
// it never does.
#define ASSERT_EVENTUALLY_WITHIN(condition, timeoutMs)                                            \
    ASSERT_TRUE(QTest::qWaitFor([&] { return static_cast<bool>(condition); }, (timeoutMs))) \
        << "never came true: " #condition
#define ASSERT_EVENTUALLY(condition) ASSERT_EVENTUALLY_WITHIN(condition, 5000)
