#include "design/Formulas.h"

#include <cmath>

#include "project/Units.h"
#include "text/NumberText.h"

namespace {

// A computed value as the program holds it: nothing when it is not a finite float.
std::optional<float> Held(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    return NumberText::ToFloat(value);
}

// L * N * C / (S * W), the common core of the support-intensity indices.
std::optional<double> Intensity(double length, float N, float C, float S, float W) {
    const double area = static_cast<double>(S) * W;
    if (area == 0) return std::nullopt;
    return length * N * C / area;
}

// 14.5 times the intensity narrowed to a float: RDI and the SRDIs.
std::optional<float> ScaledIndex(double length, float N, float C, float S, float W) {
    auto q = Intensity(length, N, C, S, W);
    if (!q) return std::nullopt;
    auto held = Held(*q);
    if (!held) return std::nullopt;
    return Held(14.5 * *held);
}

// The angle in radians as the program holds it, and its tangent.
double TanOfDegrees(float angle) {
    const float radians = static_cast<float>(angle * Units::RadiansPerDegree);
    return std::tan(static_cast<double>(radians));
}

// Vertical sides: the angle is 0 as the program holds it in radians. Besides 0 itself this
// takes in an angle so small that its radians narrow to 0, whose tangent would divide by 0.
bool VerticalSides(double tangent) {
    return tangent == 0;
}

// Side of the intersection's square: its diagonal is half the sum of diagonals.
float IntersectionSide(float Is) {
    const double half = static_cast<double>(Is) / 2;
    return static_cast<float>(std::sqrt(half * half / 2));
}

// Height at which two sides of the intersection block meet; no limit for vertical sides.
float IntersectionHeightLimit(float side, float angle) {
    const double tanA = TanOfDegrees(angle);
    if (VerticalSides(tanA)) return DELK::NoHeightLimit;
    return static_cast<float>(side / (2 * tanA));
}

// First index of value in a list walked up to its last index, or -1.
template <typename List>
int FirstMatch(const List& list, int16_t lastIndex, float value) {
    const int last = DELK::LastUsableIndex(lastIndex, static_cast<int>(list.size()));
    for (int i = 0; i <= last; ++i)
        if (list[i] == value) return i;
    return -1;
}

// The partner of a matched entry in the paired list, 0 beyond the partner's last index.
template <typename List>
float Partner(const List& list, int16_t lastIndex, int i) {
    return i > DELK::LastUsableIndex(lastIndex, static_cast<int>(list.size())) ? 0.0f : list[i];
}

// Capacity of a bolt in kips at its yield (PSUP) or ultimate (RDI, PRSUP) strength, given a
// strength F of the project's basis; narrowed to a float before use.
float YieldCapacity(float F, float d, int16_t gradeBasis, const Catalogues& c) {
    return static_cast<float>(gradeBasis == 0 ? DELK::BoltCapacity(F, d)
                                              : DELK::BoltCapacityFromUTS(F, d, c));
}
float UltimateCapacity(float F, float d, int16_t gradeBasis, const Catalogues& c) {
    return static_cast<float>(gradeBasis == 0 ? DELK::BoltCapacityFromGrade(F, d, c)
                                              : DELK::BoltCapacity(F, d));
}

}  // namespace

namespace DELK {

// ---- Primary support ----

float CalcSuggestedSumDiagonals(float CMRR) {
    return static_cast<float>(0.38 * CMRR + 46.1);
}

float CalcMinSumDiagonals(float W, int16_t unitSystem) {
    const double margin = unitSystem == 0 ? 4.0 : 13.123359580052492;
    return static_cast<float>(std::sqrt(2 * static_cast<double>(W) * W) + margin);
}

std::optional<float> CalcSuggestedPSUP(float SF, float Iss, float Is, float H, float CMRR) {
    if (CMRR <= 20) return 3.0f;
    if (H <= 0) return 0.0f;
    const double iss2 = static_cast<double>(Iss) * Iss;
    if (iss2 == 0) return std::nullopt;
    const double is2 = static_cast<double>(Is) * Is;
    const double depthTerm = 4.95 * std::log(static_cast<double>(H)) -
                             17.9 * std::log(static_cast<double>(CMRR) - 20) + 36.4;
    auto p = Held(SF * (1 + (is2 - iss2) / iss2) * depthTerm);
    if (!p) return std::nullopt;
    return *p < 3.0f ? 3.0f : *p;
}

std::optional<float> CalcSuggestedBoltLength(float Is, float H, float CMRR) {
    auto logDepth = Utilities::Log10(H);
    const double base = (100.0 - CMRR) / 100;
    if (!logDepth || base < 0) return std::nullopt;
    auto length = Held(Is / 13.0 * *logDepth * std::pow(base, 1.5));
    if (!length) return std::nullopt;
    return *length < 4.0f ? 4.0f : *length;
}

std::optional<float> CalcActualPSUP(float L, float N, float d, float F, float S, float W,
                                    int16_t gradeBasis, const Catalogues& catalogues) {
    auto q = Intensity(L, N, YieldCapacity(F, d, gradeBasis, catalogues), S, W);
    return q ? Held(*q) : std::nullopt;
}

std::optional<float> CalcRDI(float L, float N, float d, float F, float S, float W,
                             int16_t gradeBasis, const Catalogues& catalogues) {
    return ScaledIndex(L, N, UltimateCapacity(F, d, gradeBasis, catalogues), S, W);
}

std::optional<float> CalcPRSUP(float L, float N, float d, float F, float S, float W,
                               int16_t gradeBasis, const Catalogues& catalogues) {
    auto q = Intensity(L, N, UltimateCapacity(F, d, gradeBasis, catalogues), S, W);
    return q ? Held(*q) : std::nullopt;
}

std::optional<float> CalcSecondaryPRSUP(float L, float N, float C, float S, float W) {
    auto q = Intensity(L, N, C, S, W);
    return q ? Held(*q) : std::nullopt;
}

// The cable's anchorage, 0.33, comes off its length in both unit systems.
std::optional<float> CalcCableSRDI(float L, float N, float C, float S, float W) {
    return ScaledIndex(L - 0.33, N, C, S, W);
}

std::optional<float> CalcBoltSRDI(float L, float N, float C, float S, float W) {
    return ScaledIndex(L, N, C, S, W);
}

// ---- Bolt and cable capacities ----

double BoltCapacity(float F, float d) {
    const double strength = static_cast<double>(F) * 1000 / 1000;
    return static_cast<double>(d) * d * strength * Units::Pi / 4;
}

double BoltCapacityFromGrade(float G, float d, const Catalogues& catalogues) {
    return BoltCapacity(GradeToUTS(G, catalogues), d);
}

double BoltCapacityFromUTS(float U, float d, const Catalogues& catalogues) {
    return BoltCapacity(UTSToGrade(U, catalogues), d);
}

double BoltCapacityKN(float F, float d) {
    const float kips = static_cast<float>(static_cast<double>(d) * d * F * Units::Pi / 4);
    return kips * 0.004448220489393218 * 1000;
}

double BoltCapacityFromGradeKN(float G, float d, const Catalogues& catalogues) {
    return BoltCapacityKN(GradeToUTS(G, catalogues), d);
}

float BoltCapacityASTM(float F, float d, int16_t unitSystem) {
    const double d2 = static_cast<double>(d) * d;
    if (unitSystem == 0)
        return static_cast<float>(F * 1000.0 / Units::PoundsPerTon * Units::Pi * d2 / 4);
    return static_cast<float>(F * 1000.0 * Units::Pi * d2 / 4 * Units::KNPerPound);
}

float GradeToUTS(float G, const Catalogues& c) {
    const int i = FirstMatch(c.BoltGradeENG, c.BoltGradeIndexENG, G);
    if (i >= 0) return Partner(c.BoltUTSENG, c.BoltUTSIndexENG, i);
    return static_cast<float>(0.9 * G + 35);
}

float UTSToGrade(float U, const Catalogues& c) {
    const int i = FirstMatch(c.BoltUTSENG, c.BoltUTSIndexENG, U);
    if (i >= 0) return Partner(c.BoltGradeENG, c.BoltGradeIndexENG, i);
    return static_cast<float>((U - 35.0) / 0.9);
}

// Off the lists the English rule applies in ksi, with the value held as a float at each step.
float UTSToGradeMetric(float U, const Catalogues& c) {
    const int i = FirstMatch(c.BoltUTSMET, c.BoltUTSIndexMET, U);
    if (i >= 0) return Partner(c.BoltGradeMET, c.BoltGradeIndexMET, i);
    const double k = 6894.757293 / 1000000 * 1000;
    const float ksi = static_cast<float>(U / k);
    const float grade = static_cast<float>((ksi - 35.0) / 0.9);
    return static_cast<float>(grade * k);
}

float CableCapacityFromDiameter(float d, int16_t units, const Catalogues& c) {
    const bool english = units == 0;
    const auto& diameters = english ? c.CableDiamENG : c.CableDiamMET;
    const auto& capacities = english ? c.CableCapENG : c.CableCapMET;
    const int last = LastUsableIndex(english ? c.CableIndexENG : c.CableIndexMET,
                                     Catalogues::ListCapacity);
    float capacity = 0;
    for (int i = 0; i <= last; ++i)
        if (diameters[i] == d) capacity = capacities[i];  // the last matching row wins
    return capacity;
}

// ---- Rock loads ----

RockLoadEntryResult CalcRockLoadEntry(float Angle, float W, float g, float h) {
    const double tanA = TanOfDegrees(Angle);
    const float top = static_cast<float>(W - 2 * static_cast<double>(h) * tanA);
    RockLoadEntryResult result;
    result.Height = h;
    double area = 0;
    if (top >= 0) {
        area = (static_cast<double>(top) + W) / 2 * h;  // trapezoid
    } else if (!VerticalSides(tanA)) {
        // The sides meet below h: the block is a triangle of the lower height.
        result.Height = static_cast<float>(W / (2 * tanA));
        result.HeightLowered = true;
        area = static_cast<double>(result.Height) * W / 2;
    }
    const float load = static_cast<float>(area * g / Units::PoundsPerTon);
    result.Load = load > 0 ? load : 0.0f;
    return result;
}

float CalcRockLoadIntersection(float Angle, float /*W*/, float Is, float g, float h) {
    const float r = IntersectionSide(Is);
    const float top = static_cast<float>(r - 2 * static_cast<double>(h) * TanOfDegrees(Angle));
    float volume = 0;
    if (top >= 0) {
        // Frustum of a square pyramid, (r t + r^2 + t^2) h / 3, held as floats step by step.
        const float p = static_cast<float>((static_cast<double>(top) * r + static_cast<double>(r) * top) / 2);
        const float q = static_cast<float>(static_cast<double>(r) * r + static_cast<double>(top) * top);
        const float h3 = static_cast<float>(h / 3.0);
        volume = static_cast<float>((static_cast<double>(p) + q) * h3);
    }
    const float load = static_cast<float>(static_cast<double>(volume) * g / Units::PoundsPerTon);
    return load > 0 ? load : 0.0f;  // never a negative zero, which would print as "-0"
}

double CalcMaxRockLoadHeightEntry(float W, float Angle) {
    const double tanA = TanOfDegrees(Angle);
    if (VerticalSides(tanA)) return NoHeightLimit;
    return (W / 2.0) / tanA;
}

float CalcMaxRockLoadHeightIntersection(float h, float Is, float AngleEntry, float AngleXcut) {
    const float r = IntersectionSide(Is);
    const float h1 = IntersectionHeightLimit(r, AngleEntry);
    const float h2 = IntersectionHeightLimit(r, AngleXcut);
    return Utilities::MinSingle(Utilities::MinSingle(h, h1), h2);
}

}  // namespace DELK
