/*
 * Builds a flat table of unit suffixes once, on first use, from the English and metric pairs. Each
 * kind takes four slots, so an index is 4 * kind + system. Both lookups return a reference to a
 * static string, and an empty one for any index outside the table.
 */
#include "text/UnitLabels.h"

#include <array>

namespace UnitLabels {

namespace {

// English and metric suffix of each quantity kind, in kind order.
constexpr std::array<std::array<const char*, 2>, KindCount> Suffixes{{
    {" (ft)", " (m)"},
    {" (psi)", " (MPa)"},
    {" (pcf)", " (kN/m3)"},
    {" (in)", " (cm)"},
    {" (psf)", " (kPa)"},
    {" (lbs)", " (kN)"},
    {" (tons)", " (tn)"},
    {" (ft)", " (cm)"},
    {" (ksi)", " (MPa)"},
    {" (tons)", " (MN)"},
    {" (tons/ft)", " (MN/m)"},
    {" (in)", " (mm)"},
    {" (tons)", " (kN)"},
    {" (tons/ft)", " (kN/m)"},
    {" (million psi)", " (GPa)"},
    {" (kips/ft)", " (kN/m)"},
    {" (kip-ft/ft^2)", " (kN-m/m^2)"},
    {" (ton-ft/ft^2)", " (kN-m/m^2)"},
}};

const std::array<std::string, SystemCount * KindCount>& Table() {
    static const std::array<std::string, SystemCount * KindCount> table = [] {
        std::array<std::string, SystemCount * KindCount> t{};
        for (int kind = 0; kind < KindCount; ++kind)
            for (int system = 0; system < 2; ++system) t[4 * kind + system] = Suffixes[kind][system];
        return t;
    }();
    return table;
}

const std::string Empty;

}  // namespace

const std::string& UnitLabelByNumber(int number) {
    if (number < 0 || number >= SystemCount * KindCount) return Empty;
    return Table()[number];
}

const std::string& UnitLabel(int system, int kind) {
    if (system < 0 || system >= SystemCount || kind < 0 || kind >= KindCount) return Empty;
    return UnitLabelByNumber(4 * kind + system);
}

}  // namespace UnitLabels
