#include "design/GraphData.h"

#include <cmath>
#include <optional>

#include "design/Formulas.h"
#include "design/MathUtilities.h"
#include "project/Units.h"
#include "text/NumberText.h"

namespace {

// The design inputs as the generator holds them: 32-bit floats in English units.
struct Inputs {
    float CMRR = 0;  // the 16-bit rating taken as a float
    float H = 0;     // depth of cover, ft
    float g = 0;     // unit weight, pcf
    float S = 0;     // sum of diagonals, ft
    float W = 0;     // entry width, ft
    float SF = 0;    // stability factor
    float h = 0;     // entry rock-load height, ft
    float a = 0;     // entry roof-fall angle, degrees
};

float Narrow(double value) { return static_cast<float>(value); }

Inputs ReadInputs(const ProjectRecord& work, int16_t unitSystem) {
    const bool metric = unitSystem == 1;
    const double length = metric ? Units::FtPerM : 1.0;
    const double weight = metric ? Units::PcfPerKNm3 : 1.0;
    Inputs in;
    in.CMRR = work.General.CMRR;
    in.H = Narrow(work.General.DepthofCover * length);
    in.g = Narrow(work.General.UnitWeight * weight);
    in.S = Narrow(work.General.ActualSpanDiagonals * length);
    in.W = Narrow(work.General.EntryWidth * length);
    in.SF = work.Primary.StabilityFactor;
    in.h = Narrow(work.SecEntry.RockLoadHeight * length);
    in.a = work.SecEntry.RockFallAngle;
    return in;
}

bool AllFinite(const Inputs& in) {
    for (float v : {in.CMRR, in.H, in.g, in.S, in.W, in.SF, in.h, in.a})
        if (!std::isfinite(v)) return false;
    return true;
}

// Graphs whose X is a length (stored in metres in a metric project).
bool LengthAxis(int16_t type) {
    return type == 1 || type == 3 || type == 4 || type == 5 || type == 7 || type == 8;
}

float StoredX(int16_t type, float x, int16_t unitSystem) {
    if (unitSystem == 1 && LengthAxis(type)) return Narrow(x / Units::FtPerM);
    return x;
}

float StoredY(int16_t type, float y, int16_t unitSystem) {
    if (unitSystem != 1 || type < 4) return y;
    if (type <= 6) return Narrow(y * Units::KNPerTon * Units::FtPerM);  // tons/ft to kN/m
    return Narrow(y * Units::KNPerTon);                                 // tons to kN
}

// The X quantity of each graph, for the messages.
constexpr const char* AxisName[DELK::GraphTypeCount] = {
    "CMRR",           "depth of cover",  "stability factor", "sum of diagonals", "rock-load height",
    "entry width",    "roof-fall angle", "rock-load height", "sum of diagonals", "roof-fall angle"};

std::string AxisUnit(int16_t type, int16_t unitSystem) {
    if (LengthAxis(type)) return unitSystem == 1 ? " m" : " ft";
    if (type == 6 || type == 9) return " degrees";
    return {};
}

// A bound of the graph as the user reads it: in the project's units.
std::string BoundText(int16_t type, float value, int16_t unitSystem) {
    return NumberText::FloatText(StoredX(type, value, unitSystem));
}

struct Range {
    float lo = 0;
    float hi = 0;
    float st = 0;
    std::string noBound;  // why the range cannot be built; empty when it was
};

// Step 4 of the generator: the bounds and the step of the graph type, in English units.
Range GraphRange(int16_t type, const Inputs& in) {
    Range r;
    switch (type) {
        case 0: {
            r.lo = in.CMRR - 10;
            if (r.lo < 35) r.lo = 35;
            r.hi = in.CMRR + 10;
            if (r.hi > 100) r.hi = 100;
            r.st = 2;
            // The cover limit of the rating.
            const std::optional<double> logH = Utilities::Log10(in.H);
            if (!logH) {
                r.noBound = "a negative depth of cover has no logarithm, so the CMRR axis has no upper end";
                break;
            }
            const double limit = 11.5 * *logH + 21.6;
            if (Narrow(limit) < r.hi) r.hi = Narrow(std::floor(limit));
            break;
        }
        case 1: r = {Narrow(0.5 * in.H), Narrow(1.5 * in.H), Narrow(0.1 * in.H), {}}; break;
        case 2: r = {Narrow(0.5 * in.SF), Narrow(1.5 * in.SF), Narrow(0.1 * in.SF), {}}; break;
        case 3: r = {Narrow(in.S - 10.0), Narrow(in.S + 10.0), Narrow(0.1 * in.S), {}}; break;
        case 4: {
            // Vertical sides (an angle that is 0 as a float in radians) never meet.
            if (Narrow(in.a * Units::RadiansPerDegree) == 0) {
                r.noBound = "with an entry roof-fall angle of 0 the sides of a roof fall never meet, "
                            "so the rock-load height has no upper end";
                break;
            }
            r = {2, Narrow(std::floor(DELK::CalcMaxRockLoadHeightEntry(in.W, in.a))), 0.5f, {}};
            break;
        }
        case 5: r = {Narrow(0.7 * in.W), Narrow(1.3 * in.W), 0.5f, {}}; break;
        case 6: r = {Narrow(0.5 * in.a), Narrow(1.5 * in.a), 0.5f, {}}; break;
        case 7: {
            const float top = DELK::CalcMaxRockLoadHeightIntersection(in.W, in.S, in.a, in.a);
            r = {2, Narrow(std::floor(top)), 0.5f, {}};
            break;
        }
        case 8: r = {40, 80, 0.5f, {}}; break;
        case 9: r = {Narrow(0.5 * in.a), Narrow(1.5 * in.a), 0.5f, {}}; break;
        default: break;
    }
    if (type >= 1 && type <= 3 && r.st == 0) r.st = 1;
    if (r.noBound.empty() && !(std::isfinite(r.lo) && std::isfinite(r.hi)))
        r.noBound = "a bound of the " + std::string(AxisName[type]) + " axis is too large to compute from the project's values";
    return r;
}

// Why a range holds no point. Graph 0 says whether the rating lies below the graph's range
// or above the range the cover allows.
std::string EmptyRangeMessage(int16_t type, const Inputs& in, const Range& r, int16_t unitSystem,
                              const ProjectRecord& work) {
    if (type == 0) {
        if (in.CMRR + 10 < 35)
            return "the roof rating lies below the range of the graph: the CMRR axis starts at 35 and would end at " +
                   NumberText::FloatText(in.CMRR + 10) + " (CMRR + 10).";
        if (in.CMRR - 10 > 100)
            return "the roof rating lies above the range of the graph: the CMRR axis ends at 100 and would start at " +
                   NumberText::FloatText(in.CMRR - 10) + " (CMRR - 10).";
        const std::string unit = unitSystem == 1 ? " m" : " ft";
        return "the roof rating lies above the range the cover allows: at a depth of cover of " +
               NumberText::FloatText(work.General.DepthofCover) + unit + " the CMRR axis ends at " +
               NumberText::FloatText(r.hi) + ", below its start at " + NumberText::FloatText(r.lo) + ".";
    }
    const std::string unit = AxisUnit(type, unitSystem);
    return "the range of the " + std::string(AxisName[type]) + " runs from " + BoundText(type, r.lo, unitSystem) +
           unit + " to " + BoundText(type, r.hi, unitSystem) + unit + ", so it holds no point.";
}

// One point's Y. The graphs 4 to 6 pass their height by reference: where a roof fall closes
// below it, the formula lowers it, and the rest of the sweep keeps the lowered height.
std::optional<float> PointY(int16_t type, Inputs& in, float S0, float& x) {
    switch (type) {
        case 0: return DELK::CalcSuggestedPSUP(in.SF, S0, in.S, in.H, x);
        case 1: return DELK::CalcSuggestedPSUP(in.SF, S0, in.S, x, in.CMRR);
        case 2: return DELK::CalcSuggestedPSUP(x, S0, in.S, in.H, in.CMRR);
        case 3: return DELK::CalcSuggestedPSUP(in.SF, S0, x, in.H, in.CMRR);
        case 4: {
            const DELK::RockLoadEntryResult r = DELK::CalcRockLoadEntry(in.a, in.W, in.g, x);
            x = r.Height;
            return r.Load;
        }
        case 5: {
            const DELK::RockLoadEntryResult r = DELK::CalcRockLoadEntry(in.a, x, in.g, in.h);
            in.h = r.Height;
            return r.Load;
        }
        case 6: {
            const DELK::RockLoadEntryResult r = DELK::CalcRockLoadEntry(x, in.W, in.g, in.h);
            in.h = r.Height;
            return r.Load;
        }
        case 7: return DELK::CalcRockLoadIntersection(in.a, in.W, in.S, in.g, x);
        case 8: return DELK::CalcRockLoadIntersection(in.a, in.W, x, in.g, in.h);
        case 9: return DELK::CalcRockLoadIntersection(x, in.W, in.S, in.g, in.h);
        default: return std::nullopt;
    }
}

DELK::GraphPoints NoCurve(DELK::GraphPoints points, const std::string& why) {
    points.GraphPointCount = 0;
    points.X.clear();
    points.Y.clear();
    points.Message = "No curve: " + why;
    return points;
}

}  // namespace

namespace DELK {

GraphPoints CalcGraphData(int16_t graphType, const ProjectRecord& work, int16_t unitSystem) {
    GraphPoints points;
    points.GraphType = graphType;
    if (graphType < 0 || graphType >= GraphTypeCount)
        return NoCurve(points, "there is no graph number " + std::to_string(graphType) + ".");

    Inputs in = ReadInputs(work, unitSystem);
    if (!AllFinite(in)) return NoCurve(points, "a value of the project is too large to draw a graph from.");
    const float S0 = CalcSuggestedSumDiagonals(in.CMRR);

    const Range r = GraphRange(graphType, in);
    if (!r.noBound.empty()) return NoCurve(points, r.noBound + ".");

    // Room for the points: (hi - lo) / st + 2, halves to even.
    const double n = NumberText::RoundHalfEven((static_cast<double>(r.hi) - r.lo) / r.st + 2);
    if (!std::isfinite(n) || n > GraphPointLimit + 1)
        return NoCurve(points, "the range of the " + std::string(AxisName[graphType]) + " from " +
                                   BoundText(graphType, r.lo, unitSystem) + " to " +
                                   BoundText(graphType, r.hi, unitSystem) + AxisUnit(graphType, unitSystem) +
                                   " would need more than " + std::to_string(GraphPointLimit) + " points.");
    const int32_t room = n < 1 ? 0 : static_cast<int32_t>(n);
    points.X.reserve(room);
    points.Y.reserve(room);

    // A counted loop on a 32-bit float: bounds and step fixed before the first pass, the
    // step added in single precision, and never more passes than the table has room for.
    const bool rising = r.st > 0;
    float x = r.lo;
    while (points.GraphPointCount < room && (rising ? !(x > r.hi) : !(x < r.hi))) {
        const float storedX = StoredX(graphType, x, unitSystem);
        const std::optional<float> y = PointY(graphType, in, S0, x);
        if (!y) return NoCurve(points, "a point of the curve cannot be computed from the project's values.");
        const float storedY = StoredY(graphType, *y, unitSystem);
        if (!std::isfinite(storedX) || !std::isfinite(storedY))
            return NoCurve(points, "a point of the curve is too large to draw.");
        points.X.push_back(storedX);
        points.Y.push_back(storedY);
        ++points.GraphPointCount;
        x = Narrow(static_cast<double>(x) + r.st);
    }
    // A range with room for a point but none in it is an empty curve, said by the curve itself;
    // a range with no room at all cannot be drawn and says why.
    if (room == 0) return NoCurve(points, EmptyRangeMessage(graphType, in, r, unitSystem, work));
    return points;
}

const std::vector<std::string>& GraphListEntries() {
    static const std::vector<std::string> entries = {
        "Suggested PSUP vs CMRR",
        "Suggested PSUP vs Depth of Cover",
        "Suggested PSUP vs Stability Factor",
        "Suggested PSUP vs Sum of Diagonals",
        "Rock Load vs Rock Load Height (Entries)",
        "Rock Load vs Entry Width (Entries)",
        "Rock Load vs Roof Fall Angle (Entries)",
        "Rock Load vs Rock Load Height (Intersections)",
        "Rock Load vs Sum of Diagonals (Intersections)",
        "Rock Load vs Roof Fall Angle (Intersections)"};
    return entries;
}

}  // namespace DELK
