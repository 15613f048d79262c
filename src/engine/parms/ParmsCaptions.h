#pragma once
// The captions the parameters dialog's opening sets: the bolt-grade frames named after the
// strength basis, and each designed caption followed by its unit suffix.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Parms {

struct Caption {
    std::string_view Control;  // object name; an element of an option array as "name(index)"
    std::string Text;
};

std::vector<Caption> OpeningCaptions(int16_t unitSystem, int16_t gradeBasis);

}  // namespace Parms
