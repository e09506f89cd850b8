// Conversions between the model's units (inches, pounds) and what reports and outputs show.
#pragma once

inline constexpr double NewtonsPerPound = 4.448222;
inline constexpr double CentimetresPerInch = 2.54;
inline constexpr double NewtonCentimetresPerInchPound = 11.298484;
inline constexpr double GramsPerPound = 453.59237;
inline constexpr double DegreesPerRadian = 57.2957795;
