// The number rules: any text reads without fault, a float's text reads back to the same
// text, and the display patterns format any value.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "FuzzInput.h"
#include "text/NumberText.h"

namespace {

// A float's text (at most 7 significant digits) reads back to a float with the same text, so a
// value saved once keeps its digits through every later save.
void ReadsBackAsWritten(float value) {
    const std::string text = NumberText::FloatText(value);
    const auto back = NumberText::ToFloat(NumberText::Val(text));
    Fuzz::Require(back.has_value(), "a float's text reads back as a float");
    Fuzz::Require(NumberText::FloatText(*back) == text, "a float's text reads back to the same text");
    if (std::fabs(value) >= 1e-30f) {
        Fuzz::Require(std::fabs(*back - value) <= std::fabs(value) * 1e-6f, "the text is within 7 digits");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double value = NumberText::Val(text);
    NumberText::ToInt16(value);
    NumberText::ToInt32(value);
    if (const auto narrowed = NumberText::ToFloat(value)) {
        Fuzz::Require(std::isfinite(*narrowed), "a narrowed value is finite");
        ReadsBackAsWritten(*narrowed);
    }
    for (const char* pattern : {"0", "0.0", "0.00", "#.0", "##0.00", "0.#0"}) NumberText::Format(value, pattern);
    NumberText::DoubleText(value);

    // The raw bytes as a float too: every finite float has a text that reads back to it.
    if (size >= sizeof(float)) {
        float bits = 0;
        std::memcpy(&bits, data, sizeof bits);
        if (std::isfinite(bits)) {
            ReadsBackAsWritten(bits);
            NumberText::FormatHeld(bits, "0.00");
        }
    }
    return 0;
}
