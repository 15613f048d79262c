/*
 * Reads a message-box style number by its bits: the low three pick the buttons, 0x70 the icon, and
 * 256 or 512 the default button. DefaultResult and EscapeResult both work from the list that
 * Buttons gives.
 */
#include "messages/MessageStyles.h"

#include <algorithm>

namespace MsgBox {

std::vector<int32_t> Buttons(int32_t style) {
    // Styles 6 and 7 fall to OK alone.
    switch (style & 7) {
    case OKCancel: return {ResultOK, ResultCancel};
    case AbortRetryIgnore: return {ResultAbort, ResultRetry, ResultIgnore};
    case YesNoCancel: return {ResultYes, ResultNo, ResultCancel};
    case YesNo: return {ResultYes, ResultNo};
    case RetryCancel: return {ResultRetry, ResultCancel};
    default: return {ResultOK};
    }
}

int32_t DefaultResult(int32_t style) {
    const auto buttons = Buttons(style);
    std::size_t index = 0;
    if (style & DefaultButton3) index = 2;
    else if (style & DefaultButton2) index = 1;
    // A default past the last button is held to the last one. YesNo plus DefaultButton3 (516) asks
    // for index 2 of two buttons and gets No (7). With both default bits set, the third button
    // wins.
    return buttons[std::min(index, buttons.size() - 1)];
}

int32_t EscapeResult(int32_t style) {
    const auto buttons = Buttons(style);
    if (std::find(buttons.begin(), buttons.end(), ResultCancel) != buttons.end()) return ResultCancel;
    if (std::find(buttons.begin(), buttons.end(), ResultNo) != buttons.end()) return ResultNo;
    if (buttons.size() == 1) return buttons.front();
    return ResultIgnore;  // Abort/Retry/Ignore: Ignore is the mildest answer
}

Icon IconOf(int32_t style) {
    switch (style & 0x70) {
    case Critical: return Icon::Critical;
    case Question: return Icon::Question;
    case Exclamation: return Icon::Exclamation;
    case Information: return Icon::Information;
    default: return Icon::None;
    }
}

}  // namespace MsgBox
