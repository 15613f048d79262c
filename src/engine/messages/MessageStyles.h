#pragma once
// Message-box style and result numbers. Every box of the program is described by these
// numbers, so that the texts, buttons and answers stay exactly as the program defines them.
#include <cstdint>
#include <vector>

namespace MsgBox {

// Buttons (the low three bits of a style).
inline constexpr int32_t OKOnly = 0;
inline constexpr int32_t OKCancel = 1;
inline constexpr int32_t AbortRetryIgnore = 2;
inline constexpr int32_t YesNoCancel = 3;
inline constexpr int32_t YesNo = 4;
inline constexpr int32_t RetryCancel = 5;
// Icons.
inline constexpr int32_t Critical = 16;
inline constexpr int32_t Question = 32;
inline constexpr int32_t Exclamation = 48;
inline constexpr int32_t Information = 64;
// Default button (the first one unless one of these is added).
inline constexpr int32_t DefaultButton2 = 256;
inline constexpr int32_t DefaultButton3 = 512;

// Answers: the button pressed.
inline constexpr int32_t ResultOK = 1;
inline constexpr int32_t ResultCancel = 2;
inline constexpr int32_t ResultAbort = 3;
inline constexpr int32_t ResultRetry = 4;
inline constexpr int32_t ResultIgnore = 5;
inline constexpr int32_t ResultYes = 6;
inline constexpr int32_t ResultNo = 7;

enum class Icon { None, Critical, Question, Exclamation, Information };

// The answers of the style's buttons, left to right ({6, 7} for 4).
std::vector<int32_t> Buttons(int32_t style);
// The answer of the default button (Enter).
int32_t DefaultResult(int32_t style);
// The answer that Escape or the close box gives: Cancel where the box has it, No for a
// Yes/No box, OK for a box with OK alone.
int32_t EscapeResult(int32_t style);
Icon IconOf(int32_t style);

}  // namespace MsgBox
