/*
 * Converts a typed value between the units of one quantity by looking up a cell in a per-quantity
 * table: the row is the unit typed in and the column is the unit shown. Each cell is a short text
 * of operations that ApplyChain runs on the value. TableOf pairs each quantity with its table and
 * unit count. Tabs() gives the captions and unit names in the same order as the table rows and
 * columns.
 */
#include "tools/UnitCalculator.h"

#include <cmath>
#include <cstdlib>

#include "text/NumberText.h"

namespace UnitCalculator {

namespace {

// Each conversion cell is written as the operations it applies, such as "*12*2.54/100";
// "x" leaves the typed value as it is. Letters name the long constants below.
using Row = std::array<const char*, 5>;

// Units in, ft, cm, m. Example: row ft, column m is "*12*2.54/100", so 1 ft becomes 12, then
// 30.48, then 0.3048.
constexpr Row LengthRows[] = {
    {"x", "/12", "*2.54", "*2.54/100"},
    {"*12", "x", "*12*2.54", "*12*2.54/100"},
    {"/2.54", "/2.54/12", "x", "/100"},
    {"*100/2.54", "*100/2.54/12", "*100", "x"},
};
// Units lbsF, tonsF, kN, MN, kips. Example: row lbsF, column kN is "*k", so 1000 lbsF gives
// 4.448220489393218 kN.
constexpr Row LoadRows[] = {
    {"x", "/2000", "*k", "*k/1000", "/1000"},
    {"*2000", "x", "*2000*k", "*2000*k/1000", "*2000/1000"},
    {"/k", "/f", "x", "/1000", "/h"},
    {"*1000/k", "*1000/k/2000", "*1000", "x", "*1000/h"},
    {"*1000", "/2000*1000", "*k*1000", "*k/1000*1000", "x"},
};
// With four units, each row's fifth cell is left null; ConvertedTexts reads only the columns below
// the unit count.
constexpr Row LoadGradRows[] = {
    {"x", "/t", "/t*g", "/t*g/1000"},
    {"*t", "x", "*g", "*g/1000"},
    {"/g*t", "/g", "x", "/1000"},
    {"*1000/g*t", "*1000/g", "*1000", "x"},
};
constexpr Row StressRows[] = {
    {"x", "/1000", "/s", "*p", "*p/1000000"},
    {"*1000", "x", "/s*1000", "*p*1000", "*p/1000000*1000"},
    {"*s", "*s/1000", "x", "*s*p", "*s*p/1000000"},
    {"/p", "/p/1000", "/p/s", "x", "/1000000"},
    {"*1000000/p", "*1000000/p/1000", "*1000000/p/s", "*1000000", "x"},
};
constexpr Row StressGradRows[] = {
    {"x", "/t", "*r", "*r/1000000"},
    {"*t", "x", "*t*r", "*t*r/1000000"},
    {"/r", "/r/t", "x", "/1000000"},
    {"*1000000/r", "*1000000/r/t", "*1000000", "x"},
};

double NamedConstant(char name) {
    switch (name) {
        case 'k': return 0.004448220489393218;  // kN per lbsF
        case 'f': return 8.896440978786435;     // kN per tonsF
        case 'h': return 4.448220489393218;     // kN per kips
        case 't': return 0.08333333333333333;   // the double nearest 1/12
        case 'g': return 0.014593899243416069;  // kN/m per lbsF/ft
        case 's': return 0.006944444444444444;  // the double nearest 1/144
        case 'p': return 6894.757293;           // Pa per psi
        case 'r': return 271447.137519685;      // Pa/m per psi/in
        // Any other letter multiplies or divides by 1, which leaves the value unchanged.
        default: return 1.0;
    }
}

// Applies the operations of one cell to x, left to right.
double ApplyChain(double x, const char* chain) {
    const char* p = chain;
    // A cell with no leading operator, such as "x", ends the loop at once and returns the value as
    // typed.
    while (*p == '*' || *p == '/') {
        const char op = *p++;
        double operand = 0;
        // A digit or a point starts a number literal; anything else is a one-character letter
        // naming a constant.
        if ((*p >= '0' && *p <= '9') || *p == '.') {
            char* end = nullptr;
            operand = std::strtod(p, &end);  // digits only: no locale comma can occur
            p = end;
        } else {
            operand = NamedConstant(*p++);
        }
        x = op == '*' ? x * operand : x / operand;
    }
    return x;
}

struct QuantityTable {
    const Row* rows;
    int units;
};

// Any value outside the enum falls through to the length table.
QuantityTable TableOf(Quantity q) {
    switch (q) {
        case Load: return {LoadRows, 5};
        case LoadGrad: return {LoadGradRows, 4};
        case Stress: return {StressRows, 5};
        case StressGrad: return {StressGradRows, 4};
        case Length:
        default: return {LengthRows, 4};
    }
}

}  // namespace

const std::array<QuantityTab, QuantityCount>& Tabs() {
    static const std::array<QuantityTab, QuantityCount> tabs{{
        {"Length", "Length units", {"in", "ft", "cm", "m"}},
        {"Load", "Load units", {"lbsF", "tonsF (short)", "kN", "MN", "kips"}},
        {"Load Grad", "Load gradient units", {"lbsF/in", "lbsF/ft", "kN/m", "MN/m"}},
        {"Stress", "Pressure/stress units", {"psi", "ksi", "psf", "Pa", "MPa"}},
        {"Stress Grad", "Pressure/stress gradient units", {"psi/in", "psi/ft", "Pa/m", "MPa/m"}},
    }};
    return tabs;
}

std::vector<std::string> ConvertedTexts(Quantity q, int unit, std::string_view typed) {
    const QuantityTable table = TableOf(q);
    // Clamped to unit 0 so that rows[unit] is never read past the end of the table.
    if (unit < 0 || unit >= table.units) unit = 0;
    // The typed text is read once, and every column converts the same double.
    const double x = NumberText::ValWithRadix(typed);
    std::vector<std::string> texts;
    texts.reserve(table.units);
    for (int column = 0; column < table.units; ++column) {
        const double value = ApplyChain(x, table.rows[unit][column]);
        // A non-finite value, from an overflowing input or conversion, shows as TooLargeText
        // instead of a number.
        texts.push_back(std::isfinite(value) ? NumberText::DoubleText(value) : TooLargeText);
    }
    return texts;
}

}  // namespace UnitCalculator
