// Unit Pripustna_napeti_N: the S-N curves of a gear pair, one value per strength case that every
// result reads: the permissible stress at N cycles (one load, the spectrum's permissible stresses)
// and the cycles to failure at a stress (the damage sums of the equivalent stresses, the service
// life, the damage per level, the chart).  A curve is flat at its static stress up to its static
// end, falls on straight log-log segments (through a knee where pitting is permissible) to the
// reference stress at the endurance cycles, and beyond them holds the reference stress or, by
// Haibach, falls on the case's exponent below the endurance limit; above its static stress it has
// nothing: such a stress fails at once.  The static and the reference stress are the endurance
// limit times every influence factor at its static and its reference value, so that on each
// segment the permissible stress is the endurance limit times the factors interpolated log-log
// over the gear's own span, as ISO 6336-2 and -3 take them.
#pragma once

#include <cmath>
#include <cstring>
#include <limits>

#include "karvelo/calc/Global.h"

namespace karvelo {

struct SnCurve {
    double stat = 0, nstat = 0;  // static stress and the cycles up to which it holds
    double knee = 0, nknee = 0;  // a point between the static end and the reference; nknee 0: none
    double ref = 0, nlim = 0;    // reference (endurance) stress at the endurance cycles
    double qUpper = 0;           // exponent from the static end to the knee
    double q = 0;                // exponent of the segment that ends at the reference stress
    double qBelow = 0;           // exponent below the reference stress (Haibach); not above 0: none

    bool HasKnee() const { return nknee > 0; }
    // The permissible stress at N cycles; beyond the endurance cycles on qBelow by Haibach (the
    // case's CalcMethodics).
    double PermissibleAt(double N) const;
    // Cycles to failure at the stress s: 0 above the static stress (it fails at once), the static
    // end's cycles at it, the segments down to the reference stress; below it none (infinite) by
    // Miner, on qBelow by Haibach.  No stress does no damage.
    Extended CyclesToFailure(Extended s, bool haibach) const;
    // The stress of N cycles to failure, the inverse of CyclesToFailure: the static stress up to
    // the static end, the reference stress beyond the endurance cycles by Miner.
    Extended StressToFail(Extended N, bool haibach) const;
};

// Damage of n cycles at a stress of `failure` cycles to failure (Miner's n / N): none without
// cycles, all at once (infinite) where the stress fails at once.  The quotient of finite cycles by
// infinite ones and of any by none is written down as the division gives it: the x87 unit takes a
// hundred times longer over an infinite or zero divisor, and the damage sums meet both at every
// trial factor.
inline double CycleDamage(Extended n, Extended failure) {
    constexpr Extended infinite = std::numeric_limits<Extended>::infinity();
    if (!(n > 0)) return 0;
    if (failure > 0 && failure < infinite) return static_cast<double>(n / failure);
    const double sign = static_cast<double>(failure);
    if (std::isinf(failure) && n < infinite) return std::copysign(0.0, sign);
    if (failure == 0) return std::copysign(std::numeric_limits<double>::infinity(), sign);
    return static_cast<double>(n / failure);
}

// 1 - D for the damage sum D, also where a level fails at once (D infinite) without x87 arithmetic
// on infinity.
inline Extended DamageMarginOf(double damage) {
    if (std::isinf(damage))
        return damage > 0 ? -std::numeric_limits<Extended>::infinity() : std::numeric_limits<Extended>::infinity();
    return 1 - static_cast<Extended>(damage);
}

// The cycles up to which a gear's strength is static: its material's static cycles where they lie
// below the endurance cycles Nlim; else where the life factor's line of exponent q from its static
// value `lifeFactor` reaches 1 at Nlim, as the materials window derives them from a typed exponent.
// The influence factors are interpolated from there as the curve runs.
double StaticEndCycles(double staticCycles, double Nlim, double lifeFactor, double q);

// The curve of exponent q through the reference point, its static end where it reaches the static
// stress (a case without a gear's curve).
SnCurve SlopedCurve(double stat, double ref, double nlim, double q, double qBelow);
// The curve through its static end, the knee and the reference point, each segment's exponent from
// its two points.  A knee at or above the static stress caps the curve: flat at the static stress
// up to where the segment from the knee to the reference point meets it.  A knee at or below the
// reference stress, or not between the static end and the endurance cycles, is left out and the
// curve runs straight.  A static end not below the endurance cycles gives a step at them.
SnCurve CurveThroughPoints(double stat, double nstat, double knee, double nknee, double ref, double nlim,
                           double qBelow);
// True where a and b hold the same bits: a value kept for its inputs is given again only for inputs
// the same to the bit (a NaN is its own, -0 is not 0).  For types of numbers without padding.
template <typename T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// The points CurveThroughPoints draws a curve through.
struct CurvePoints {
    double stat, nstat, knee, nknee, ref, nlim, qBelow;
};
// The curve of pinion or wheel (`wheel`), flank or tooth root (`contact`), as the permissible stress
// units left it: the static and reference stresses, the static end NFstat1 .. NHstat2, the knee
// SigmaHP1knee / SigmaHP2knee at 1e7 cycles where pitting is permissible (0: none) and the case's
// exponents below the endurance limit.  The curve the unit built is given again while these points
// are the ones it was built through, to the bit; else it is built afresh.
SnCurve GearCurve(bool wheel, bool contact);
// The points GearCurve draws the curve through, from the results as they stand.
CurvePoints GearCurvePoints(bool wheel, bool contact);
// The curve of a gear and case through the points, which the permissible stress units build: built
// afresh and kept for GearCurve.
SnCurve BuildGearCurve(bool wheel, bool contact, const CurvePoints& points);

}  // namespace karvelo
