// Unit Pripustna_napeti_N: the S-N curves of a gear pair, one value per strength case that every
// result reads: the permissible stress at N cycles (one load, the spectrum's permissible stresses)
// and the cycles to failure at a stress (the damage sums of the equivalent stresses, the service
// life, the damage per level, the chart).  A curve is flat at its static stress up to its static
// end, falls on straight log-log segments (through a knee where pitting is permissible) to the
// reference stress at the endurance cycles, and beyond them holds the reference stress or the
// Haibach tail; above its static stress it has nothing: such a stress fails at once.
#pragma once

#include "karvelo/calc/Global.h"

namespace karvelo {

// Permissible stress at N >= Nlim cycles: the reference stress, or by kMethodicsHaibach the
// tail that falls to 0.85 of it at 1e10 cycles.  The tail's exponent ln(Nlim/1e10)/ln(0.85) is
// the curve's own: the case's Haibach exponents (qH_1 .. qF_2, entered with the material and used
// by the damage sums) are left as they are, so that a calculation depends on the case alone.
double PermissibleBeyondEndurance(double reference, double Nlim, double N);

struct SnCurve {
    double stat = 0, nstat = 0;  // static stress and the cycles up to which it holds
    double knee = 0, nknee = 0;  // a point between the static end and the reference; nknee 0: none
    double ref = 0, nlim = 0;    // reference (endurance) stress at the endurance cycles
    double qUpper = 0;           // exponent from the static end to the knee
    double q = 0;                // exponent of the segment that ends at the reference stress
    double qBelow = 0;           // damage exponent below the reference stress (Haibach)

    bool HasKnee() const { return nknee > 0; }
    // The permissible stress at N cycles.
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
// cycles, all at once (infinite) where the stress fails at once.
inline double CycleDamage(Extended n, Extended failure) { return n > 0 ? static_cast<double>(n / failure) : 0; }

// The curve of exponent q through the reference point, its static end where it reaches the static
// stress (bending, and contact without pitting).
SnCurve SlopedCurve(double stat, double ref, double nlim, double q, double qBelow);
// The curve through its static end, the knee and the reference point, each segment's exponent from
// its two points; a knee not strictly between the two, in cycles and in stress, is left out and
// the curve runs straight between them.
SnCurve CurveThroughPoints(double stat, double nstat, double knee, double nknee, double ref, double nlim,
                           double qBelow);
// The curve of pinion or wheel (`wheel`), flank or tooth root (`contact`), from the stresses, cycle
// numbers and exponents the permissible stress units left: with pitting permissible through
// SigmaHP1knee at 1e7 cycles from the static end NHstat1 (the wheel's alike).
SnCurve GearCurve(bool wheel, bool contact);

}  // namespace karvelo
