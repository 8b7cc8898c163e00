// Unit Zivotnost: damage sums, safety factors and service life of a load spectrum evaluated by
// Miner or Haibach (kMethodicsMiner, kMethodicsHaibach).
//
// A damage sum D = sum n_i / N_i runs over the levels (ascending load order, pinion class cycles
// NLevel1, times z1/|z2| for the wheel); N_i is read from the S-N curve of the case at the level
// stress scaled by a trial factor.  Under Miner a level damages only when its scaled stress
// reaches the reference stress, and then on the curve above the knee; one scaled above the static
// strength fails at once (N_i = 0).  The safety factor is the stress multiplier that makes D = 1
// for the entered spectrum; the life is the number of repetitions of the spectrum that makes D = 1
// at the required safety factor, 1 / D of one run at it.  The safety factor is found by stepping
// and bisection.
#pragma once

#include <limits>

#include "karvelo/calc/Global.h"
#include "karvelo/calc/Pripustna_napeti_N.h"

namespace karvelo {

// 1 - D at the trial safety factor x: pinion bending, wheel bending, pinion contact, wheel contact.
Extended ComputeDamageMarginF1(double x);
Extended ComputeDamageMarginF2(double x);
Extended ComputeDamageMarginH1(double x);
Extended ComputeDamageMarginH2(double x);
// SF1life, SF2life, SH1life, SH2life: the safety factor at which the entered spectrum makes D = 1,
// 25 when none is found up to 25.  A level scaled above the static strength fails at once, so the
// factor is at most the static strength over the largest level stress.
void SolveSafetyFactorF1();
void SolveSafetyFactorF2();
void SolveSafetyFactorH1();
void SolveSafetyFactorH2();

// 1 - D for x repetitions of the spectrum at the required safety factor (SF1required ..).
Extended ComputeLifeDamageMarginF1(double x);
Extended ComputeLifeDamageMarginF2(double x);
Extended ComputeLifeDamageMarginH1(double x);
Extended ComputeLifeDamageMarginH2(double x);
// LF1, LF2, LH1, LH2 [cycles of the gear] and LifeHoursF1 .. [h]: the spectrum's cycles (hours)
// over its damage sum at the required safety factor, however long; kNoFailureLife where the
// spectrum does no damage, 0 where the required factor puts a level above the static strength.
void SolveServiceLifeF1();
void SolveServiceLifeF2();
void SolveServiceLifeH1();
void SolveServiceLifeH2();

// The S-N curve of one strength case as the damage sums read it.
struct LifeCurve {
    SnCurve sn;
    bool haibach;      // levels below the reference stress damage (Haibach), or none (Miner)
    double tolerance;  // of |1 - D| at the root
};
// The safety factor of a case for its level stresses and the gear's own class cycles (levels 1..n),
// as SolveSafetyFactorF1 .. find it: the factor on every level stress at which D = 1.
double SpectrumSafetyFactor(const LifeCurve& curve, const TLevelArray& stress, const TLevelArray& cycles, int n);

// While one lives, a safety factor search (SpectrumSafetyFactor, SolveSafetyFactorF1 ..) on a curve,
// hypothesis, tolerance, level stresses and cycles all the same to the bit as those of an earlier
// search gives that search's root and damage sum without searching again: a spectrum's evaluation
// rates its equivalent stresses and then the service life's factors on the same levels.  Only the
// outermost one keeps searches, and they go with it.
class SafetyFactorSearchReuse {
public:
    SafetyFactorSearchReuse();
    ~SafetyFactorSearchReuse();
    SafetyFactorSearchReuse(const SafetyFactorSearchReuse&) = delete;
    SafetyFactorSearchReuse& operator=(const SafetyFactorSearchReuse&) = delete;

private:
    bool outermost_;
};

// The driver: current stresses and factors, level forces, factor columns in ascending order while
// the solvers of the service-life window's choice run (LifeInHours: safety factors, LifeFromSafety:
// lives; only while LifeFormActive), then entry order again; enables the window's "Draw" button.
// Lives for a required safety factor not above 0 are refused, naming it (ResumeCalculation false).
void ComputeServiceLife();

// Tangential force per level [N], ascending load order: the unit's work data, set by
// ComputeServiceLife and read by the margins.
TLevelArray& LifeLevelForce();

// A life of `cycles` of the pinion or the wheel in hours of running at the pinion speed n1: the wheel
// turns z1/|z2| times as often.  A life without failure (kNoFailureLife) stays as it is.
double LifeHours(const GlobalData& g, double cycles, bool wheel);

inline constexpr double kNoFailureSafetyFactor = 25;  // safety factor cap: no damage found up to it
// Life in cycles (and hours) where the curve is never used up: above every finite life.
inline constexpr double kNoFailureLife = std::numeric_limits<double>::max();

}  // namespace karvelo
