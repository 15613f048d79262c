#pragma once
// Conversion factors between the English units the formulas work in and the metric units a
// metric project is held in, each named "A per B": feet = metres * FtPerM,
// inches = millimetres / MmPerIn, ksi = MPa / MPaPerKsi, tons = kN / KNPerTon,
// pcf = kN/m3 * PcfPerKNm3.
namespace Units {

inline constexpr double FtPerM = 3.280839895013123;
inline constexpr double MmPerIn = 25.4;
inline constexpr double MPaPerKsi = 6894.757293 / 1000;
inline constexpr double KNPerTon = 8.896443;
inline constexpr double PcfPerKNm3 = 6.3663022639200495;

// Kips (1000 lb) to kN, and pounds per ton.
inline constexpr double KNPerKip = 0.004448220489393218 * 1000;
inline constexpr double KNPerPound = 0.004448220489393218;
inline constexpr double PoundsPerTon = 2000;

inline constexpr double RadiansPerDegree = 0.017453292519943278;
inline constexpr double Pi = 3.14159265358979;

}  // namespace Units
