/*
 * Turns a message-box style number into its buttons, default and Escape results, and icon, for
 * each style the program passes. The cases show the style as a sum: 35 is Yes/No/Cancel (3) plus
 * the question icon (32), and 292 is Yes/No (4) plus question (32) plus 256, which makes the
 * second button, No, the default.
 */
#include <gtest/gtest.h>

#include <vector>

#include "messages/MessageStyles.h"

TEST(MessageStyles, ButtonsDefaultAndEscapeOfEachStyleTheProgramUses) {
    struct Case {
        int32_t style;
        std::vector<int32_t> buttons;
        int32_t defaultResult;
        int32_t escapeResult;
        MsgBox::Icon icon;
    };
    using namespace MsgBox;
    const Case cases[] = {
        {0, {ResultOK}, ResultOK, ResultOK, Icon::None},
        {1, {ResultOK, ResultCancel}, ResultOK, ResultCancel, Icon::None},
        {4, {ResultYes, ResultNo}, ResultYes, ResultNo, Icon::None},
        {5, {ResultRetry, ResultCancel}, ResultRetry, ResultCancel, Icon::None},
        {16, {ResultOK}, ResultOK, ResultOK, Icon::Critical},
        {35, {ResultYes, ResultNo, ResultCancel}, ResultYes, ResultCancel, Icon::Question},
        {48, {ResultOK}, ResultOK, ResultOK, Icon::Exclamation},
        {64, {ResultOK}, ResultOK, ResultOK, Icon::Information},
        {256, {ResultOK}, ResultOK, ResultOK, Icon::None},  // a second default on a single button
        {292, {ResultYes, ResultNo}, ResultNo, ResultNo, Icon::Question},
    };
    // Escape gives Cancel when the box has that button, No on a Yes/No box, and otherwise OK.
    for (const Case& c : cases) {
        EXPECT_EQ(Buttons(c.style), c.buttons) << c.style;
        EXPECT_EQ(DefaultResult(c.style), c.defaultResult) << c.style;
        EXPECT_EQ(EscapeResult(c.style), c.escapeResult) << c.style;
        EXPECT_EQ(IconOf(c.style), c.icon) << c.style;
    }
}
