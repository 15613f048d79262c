#pragma once
// The roof-support formulas: primary support, bolt and cable capacities, rock loads.
//
// Arguments are in English units (ft, in, ksi, kips or tons, pcf, degrees) unless a routine says
// otherwise; callers convert metric values first (Units.h). Arithmetic runs in double and is
// narrowed to float where the program holds a value. The unit system, the strength basis and
// the catalogues are passed in.
//
// A routine whose inputs can leave its domain (a zero divisor, a CMRR above 100, a negative
// depth) returns std::optional: nothing means "cannot compute", never a NaN or an infinity.
#include <cstdint>
#include <optional>

#include "design/MathUtilities.h"
#include "project/Catalogues.h"

namespace DELK {

// ---- Primary support ----

// 0.38 * CMRR + 46.1 (ft).
float CalcSuggestedSumDiagonals(float CMRR);
// sqrt(2 W^2) plus a margin of 4 ft, or of 4 m in feet in a metric project (W in ft both ways).
float CalcMinSumDiagonals(float W, int16_t unitSystem);
// 3.0 for CMRR <= 20; 0.0 for H <= 0; otherwise the PSUP formula, at least 3.0.
// Nothing when Iss is 0 or the result does not fit a float.
std::optional<float> CalcSuggestedPSUP(float SF, float Iss, float Is, float H, float CMRR);
// Is / 13 * log10(H) * ((100 - CMRR) / 100)^1.5, at least 4.0 (ft).
// Nothing for H < 0 or CMRR > 100.
std::optional<float> CalcSuggestedBoltLength(float Is, float H, float CMRR);

// Bolt-pattern indices: L bolt length (ft), N bolts per row, d diameter (in), F strength (ksi,
// a yield grade for gradeBasis 0, an ultimate strength for 1), S row spacing and W entry
// width (ft). Nothing when S or W is 0 (or the result does not fit a float).
std::optional<float> CalcActualPSUP(float L, float N, float d, float F, float S, float W,
                                    int16_t gradeBasis, const Catalogues& catalogues);
std::optional<float> CalcRDI(float L, float N, float d, float F, float S, float W,
                             int16_t gradeBasis, const Catalogues& catalogues);
std::optional<float> CalcPRSUP(float L, float N, float d, float F, float S, float W,
                               int16_t gradeBasis, const Catalogues& catalogues);
// Secondary systems with a capacity C per support used as passed: the design report gives the
// cable formulas kips and the roof-bolt SRDI tons.
std::optional<float> CalcSecondaryPRSUP(float L, float N, float C, float S, float W);
std::optional<float> CalcCableSRDI(float L, float N, float C, float S, float W);
std::optional<float> CalcBoltSRDI(float L, float N, float C, float S, float W);

// ---- Bolt and cable capacities (F, G, U in ksi, d in inches) ----

double BoltCapacity(float F, float d);  // kips
double BoltCapacityFromGrade(float G, float d, const Catalogues& catalogues);  // at UTS of G
double BoltCapacityFromUTS(float U, float d, const Catalogues& catalogues);    // at grade of U
double BoltCapacityKN(float F, float d);                                       // kN
double BoltCapacityFromGradeKN(float G, float d, const Catalogues& catalogues);
// Tons in an English project (unitSystem 0), kN otherwise; F and d stay in ksi and inches.
float BoltCapacityASTM(float F, float d, int16_t unitSystem);

// Grade and ultimate strength through the paired English lists, else the linear rule.
float GradeToUTS(float G, const Catalogues& catalogues);
float UTSToGrade(float U, const Catalogues& catalogues);
// The same on the metric lists, in MPa.
float UTSToGradeMetric(float U, const Catalogues& catalogues);

// Capacity of the last cable row whose diameter equals d exactly (the diameter as the
// program holds it, a float), tons for units 0 and kN otherwise; 0 when no row matches.
float CableCapacityFromDiameter(float d, int16_t units, const Catalogues& catalogues);

// ---- Rock loads (lengths in ft, g in pcf, angles in degrees) ----

// The height that stands for "no limit" where a side of the block is vertical (angle 0).
inline constexpr float NoHeightLimit = 100;

struct RockLoadEntryResult {
    float Load = 0;              // tons per foot of entry
    float Height = 0;            // the height used: h, or the lower height where the sides meet
    bool HeightLowered = false;  // Height replaced the h passed in
};
RockLoadEntryResult CalcRockLoadEntry(float Angle, float W, float g, float h);
// W is not read; kept so that callers pass the arguments in their usual order.
float CalcRockLoadIntersection(float Angle, float W, float Is, float g, float h);
// (W / 2) / tan(Angle); NoHeightLimit for an angle of 0 (vertical sides never meet), and for
// one so small that it is 0 in radians as a float. The rock loads treat such an angle as 0 too.
double CalcMaxRockLoadHeightEntry(float W, float Angle);
// h capped by the height at which each pair of sides meets (NoHeightLimit for an angle of 0).
float CalcMaxRockLoadHeightIntersection(float h, float Is, float AngleEntry, float AngleXcut);

}  // namespace DELK
