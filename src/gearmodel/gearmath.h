// Small stateless functions of gear mathematics shared by the gear set kinds.
#pragma once

#include <cmath>

// Pi and the degree/radian conversions (kPi, Rad, Deg, RadPiFirst) live with the shared services;
// they come along with this header for the gear mathematics below and for its includers.
#include "app/angles.h"

// Involute function: tan a - a.
inline double Inv(double a) { return std::tan(a) - a; }

// Generating profile shift of a gear's pre-cutting tool, allowance and stock included:
// x + A_sne / (2 m_n tan alpha_n) + q / (m_n sin alpha_n).
inline double GeneratingProfileShift(double x, double A_sne, double q, double m_n, double alpha_n) {
  return x + A_sne / (2 * m_n * std::tan(alpha_n)) + q / (m_n * std::sin(alpha_n));
}

// Transverse contact ratio of a mesh of two gears (tip diameters d_a, base diameters d_b,
// working transverse pressure angle alpha_wt in radians). For a mesh with an internal
// gear, z2, d_a2 and d_b2 are negative. Throws EGearCalcError when a tip circle lies
// inside its base circle or a base diameter is 0.
double ContactRatio(int z1, double d_a1, double d_b1, int z2, double d_a2, double d_b2, double alpha_wt);

// Overlap ratio sin|beta| * b / (pi * m_n). Throws EGearCalcError for m_n = 0.
double OverlapRatio(double m_n, double b, double beta);

// The angle a in (0, pi/2) with tan a - a = inv. Throws EGearCalcError for inv <= 0
// or a value that is not finite.
double InvInv(double inv);

// Greatest common divisor of the magnitudes of a and b; Gcd(a, 0) = |a|, Gcd(0, 0) = 0.
int Gcd(int a, int b);

// Largest planet tooth number that the neighbour condition allows for a sun (or ring)
// of z teeth and p = 3, 4 or 5 planets; 0 for every other p.
int MaxPlanetTeeth(int z, int p);

// Planetary load-sharing factor by planet count.
double PlanetFactor(int p);

// Module step of the single-stage optimisation ranges.
double ModuleStep(double m_n);
