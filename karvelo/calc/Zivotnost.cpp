#include "karvelo/calc/Zivotnost.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "karvelo/calc/Epsilon.h"
#include "karvelo/calc/Odvozene.h"
#include "karvelo/calc/Vypocet.h"
#include "karvelo/calc/Vypocet1i.h"
#include "karvelo/calc/Vypocty1.h"
#include "karvelo/calc/Vypocty_ekv.h"
#include "karvelo/calc/WindowHooks.h"

namespace karvelo {

namespace {

TLevelArray levelForce;
double DamageF1 = 0, DamageF2 = 0, DamageH1 = 0, DamageH2 = 0;                  // damage sums of the cases
double LifeFactorF1 = 0, LifeFactorF2 = 0, LifeFactorH1 = 0, LifeFactorH2 = 0;  // spectrum repetitions

enum class LifeCaseId { F1, F2, H1, H2 };

using LevelValues = Array1<Extended, kMaxLevels>;

// The S-N curve and the result variables of one case.
struct LifeCase {
    bool wheel, contact;
    LifeCurve curve;
    double& damage;
    double& safety;   // computed for the life the spectrum gives
    double required;  // the safety factor the life is computed for
    double& life;
    double& hours;
    double& repetition;
};

LifeCase Case(LifeCaseId id) {
    GlobalData& g = G;
    const bool haibach = g.CalcMethodics != kMethodicsMiner;
    const bool wheel = id == LifeCaseId::F2 || id == LifeCaseId::H2;
    const bool contact = id == LifeCaseId::H1 || id == LifeCaseId::H2;
    const LifeCurve curve{GearCurve(wheel, contact), haibach, id == LifeCaseId::H2 ? 1e-7 : 1e-6};
    // clang-format off
    switch (id) {
    case LifeCaseId::F1:
        return {wheel, contact, curve, DamageF1, g.SF1life, g.SF1required, g.LF1, g.LifeHoursF1, LifeFactorF1};
    case LifeCaseId::F2:
        return {wheel, contact, curve, DamageF2, g.SF2life, g.SF2required, g.LF2, g.LifeHoursF2, LifeFactorF2};
    case LifeCaseId::H1:
        return {wheel, contact, curve, DamageH1, g.SH1life, g.SH1required, g.LH1, g.LifeHoursH1, LifeFactorH1};
    case LifeCaseId::H2:
    default:
        return {wheel, contact, curve, DamageH2, g.SH2life, g.SH2required, g.LH2, g.LifeHoursH2, LifeFactorH2};
    }
    // clang-format on
}

// Level stresses and cycles of a case.  The stresses are local: the shown results stay.
struct CaseLevels {
    int n = 0;
    TLevelArray stress{};
    TLevelArray cycles{};
};

CaseLevels Levels(const LifeCase& c) {
    const GlobalData& g = G;
    CaseLevels lv;
    lv.n = g.LevelCount;
    for (int i = 1; i <= lv.n; ++i) {
        lv.stress[i] =
            LevelStress(c.wheel, c.contact, levelForce[i], c.contact ? g.SpectrumCol1[i] : g.SpectrumCol3[i]);
        lv.cycles[i] = c.wheel ? g.NLevel1[i] * g.z1 / std::fabs(g.z2) : g.NLevel1[i];
    }
    return lv;
}

// 1 - D at the trial factor x on every level stress; D into `damage`.
Extended DamageMargin(const LifeCurve& c, const CaseLevels& lv, double x, double& damage) {
    double d = 0;
    for (int i = 1; i <= lv.n; ++i)
        d += CycleDamage(lv.cycles[i], c.sn.CyclesToFailure(static_cast<Extended>(x) * lv.stress[i], c.haibach));
    damage = d;
    return DamageMarginOf(d);
}

struct SearchLimits {
    double step, upper, tolerance;
};

// Steps from 0 until the margin changes sign, then halves the bracket until |M| < tolerance.  A
// bracket halved down to neighbouring numbers holds a jump of the margin (a level passing the static
// strength): the root is its end where D <= 1.  True with the root when one is found below the
// upper bound.
template <typename Margin>
bool FindRoot(const Margin& margin, SearchLimits limits, double& root) {
    double lo = 0;
    double hi = lo + limits.step;
    double far = hi;  // the bracket's end across the sign change
    bool halving = false;
    Extended mlo = margin(lo), mhi = margin(hi);
    for (;;) {
        const int sa = mlo < 0 ? -1 : 1, sb = mhi < 0 ? -1 : 1;
        if (sa != sb) {
            far = hi;
            hi = (hi + lo) / 2;
            halving = true;
        } else if (halving) {
            const double previousLo = lo;
            lo = hi;
            mlo = mhi;
            hi = hi + (hi - previousLo) / 2;
        } else {
            lo = hi;
            mlo = mhi;
            hi = hi + limits.step;
            // The summed steps overshoot: the last one brackets the bound itself.
            if (hi > limits.upper) {
                if (!(lo < limits.upper)) return false;
                hi = limits.upper;
            }
            mhi = margin(hi);
            continue;
        }
        if (!(lo < hi && hi < far)) {
            hi = mlo < 0 ? far : lo;
            break;
        }
        mhi = margin(hi);
        if (std::fabs(mhi) < limits.tolerance) break;
    }
    if (!(hi < limits.upper)) return false;
    root = hi;
    return true;
}

// A search done while a SafetyFactorSearchReuse lives: what it searched on and what it found.
struct SearchRecord {
    LifeCurve curve;
    CaseLevels levels;
    double factor, damage;
};

static_assert(sizeof(SnCurve) == 9 * sizeof(double), "an S-N curve is compared as its bits");

bool SameSearch(const SearchRecord& r, const LifeCurve& c, const CaseLevels& lv) {
    const std::size_t levels = static_cast<std::size_t>(lv.n) * sizeof(double);
    return r.levels.n == lv.n && r.curve.haibach == c.haibach && SameBits(r.curve.tolerance, c.tolerance) &&
           SameBits(r.curve.sn, c.sn) &&
           (lv.n < 1 || (std::memcmp(&r.levels.stress[1], &lv.stress[1], levels) == 0 &&
                         std::memcmp(&r.levels.cycles[1], &lv.cycles[1], levels) == 0));
}

// The searches kept while a SafetyFactorSearchReuse lives (none else; those past the count are none):
// a spectrum's four cases twice.
struct SearchRecords {
    bool keeping = false;
    std::size_t count = 0;
    std::array<SearchRecord, 2 * kRatedCases> records;
};
SearchRecords searches;

// The safety factor: the root of the damage sum, 25 where none lies below it.  A level scaled above
// the static strength fails at once, so the root lies at most at the static strength over the
// largest level stress.
double SafetyFactor(const LifeCurve& c, const CaseLevels& lv, double& damage) {
    for (std::size_t k = 0; k < searches.count; ++k)
        if (const SearchRecord& r = searches.records[k]; SameSearch(r, c, lv)) {
            damage = r.damage;
            return r.factor;
        }
    damage = 0;
    double root = 0;
    const double factor =
        FindRoot([&](double x) { return DamageMargin(c, lv, x, damage); }, {0.1, 25, c.tolerance}, root)
            ? root
            : kNoFailureSafetyFactor;
    if (searches.keeping && searches.count < searches.records.size())
        searches.records[searches.count++] = {c, lv, factor, damage};
    return factor;
}

void SolveSafetyFactor(LifeCaseId id) {
    if (!CheckLevelCount()) return;
    const LifeCase c = Case(id);
    c.safety = SafetyFactor(c.curve, Levels(c), c.damage);
}

// Cycles to failure of every level at the required safety factor: 0 where it puts the level above
// the static strength.
LevelValues FailureAtRequiredSafety(const LifeCase& c, const CaseLevels& lv) {
    LevelValues failure{};
    for (int i = 1; i <= lv.n; ++i)
        failure[i] = c.curve.sn.CyclesToFailure(static_cast<Extended>(c.required) * lv.stress[i], c.curve.haibach);
    return failure;
}

// 1 - D for x runs of the spectrum; D into the case's damage sum.  No run does no damage.
Extended LifeDamageMargin(const LifeCase& c, const CaseLevels& lv, const LevelValues& failure, double x) {
    double d = 0;
    if (x > 0)
        for (int i = 1; i <= lv.n; ++i) d += CycleDamage(x * lv.cycles[i], failure[i]);
    c.damage = d;
    return DamageMarginOf(d);
}

// The damage sum is linear in the runs of the spectrum: x runs do x times the damage D of one, so
// the life is 1 / D runs, however many; none where the spectrum does no damage, none at all where
// a level fails at once.
void SolveServiceLife(LifeCaseId id) {
    const GlobalData& g = G;
    if (!CheckLevelCount()) return;
    const LifeCase c = Case(id);
    const CaseLevels lv = Levels(c);
    LifeDamageMargin(c, lv, FailureAtRequiredSafety(c, lv), 1);
    const double runs = 1 / c.damage;
    c.repetition = runs;
    if (!std::isfinite(runs)) {
        c.life = c.hours = kNoFailureLife;
        return;
    }
    double cycles = 0, hours = 0;
    for (int i = 1; i <= lv.n; ++i) {
        cycles += lv.cycles[i];
        hours += g.NLevel1[i] / 60 / g.n1Level[lv.n - i + 1];
    }
    c.life = std::min(runs * cycles, kNoFailureLife);
    c.hours = std::min(runs * hours, kNoFailureLife);
}

Extended Margin(LifeCaseId id, double x) {
    if (!LevelCountInRange()) return 1;
    const LifeCase c = Case(id);
    return DamageMargin(c.curve, Levels(c), x, c.damage);
}

Extended LifeMargin(LifeCaseId id, double x) {
    if (!LevelCountInRange()) return 1;
    const LifeCase c = Case(id);
    const CaseLevels lv = Levels(c);
    return LifeDamageMargin(c, lv, FailureAtRequiredSafety(c, lv), x);
}

}  // namespace

TLevelArray& LifeLevelForce() { return levelForce; }

double LifeHours(const GlobalData& g, double cycles, bool wheel) {
    if (cycles >= kNoFailureLife) return cycles;
    return wheel ? std::fabs(g.z2) * (cycles / 60 / g.n1) / g.z1 : cycles / 60 / g.n1;
}

SafetyFactorSearchReuse::SafetyFactorSearchReuse() : outermost_(!searches.keeping) {
    if (outermost_) searches.keeping = true;
}

SafetyFactorSearchReuse::~SafetyFactorSearchReuse() {
    if (outermost_) searches.keeping = false, searches.count = 0;
}

double SpectrumSafetyFactor(const LifeCurve& curve, const TLevelArray& stress, const TLevelArray& cycles, int n) {
    if (n < 1 || n > kMaxLevels) return kNoFailureSafetyFactor;
    double damage = 0;
    return SafetyFactor(curve, {n, stress, cycles}, damage);
}

Extended ComputeDamageMarginF1(double x) { return Margin(LifeCaseId::F1, x); }
Extended ComputeDamageMarginF2(double x) { return Margin(LifeCaseId::F2, x); }
Extended ComputeDamageMarginH1(double x) { return Margin(LifeCaseId::H1, x); }
Extended ComputeDamageMarginH2(double x) { return Margin(LifeCaseId::H2, x); }

void SolveSafetyFactorF1() { SolveSafetyFactor(LifeCaseId::F1); }
void SolveSafetyFactorF2() { SolveSafetyFactor(LifeCaseId::F2); }
void SolveSafetyFactorH1() { SolveSafetyFactor(LifeCaseId::H1); }
void SolveSafetyFactorH2() { SolveSafetyFactor(LifeCaseId::H2); }

Extended ComputeLifeDamageMarginF1(double x) { return LifeMargin(LifeCaseId::F1, x); }
Extended ComputeLifeDamageMarginF2(double x) { return LifeMargin(LifeCaseId::F2, x); }
Extended ComputeLifeDamageMarginH1(double x) { return LifeMargin(LifeCaseId::H1, x); }
Extended ComputeLifeDamageMarginH2(double x) { return LifeMargin(LifeCaseId::H2, x); }

void SolveServiceLifeF1() { SolveServiceLife(LifeCaseId::F1); }
void SolveServiceLifeF2() { SolveServiceLife(LifeCaseId::F2); }
void SolveServiceLifeH1() { SolveServiceLife(LifeCaseId::H1); }
void SolveServiceLifeH2() { SolveServiceLife(LifeCaseId::H2); }

void ComputeServiceLife() {
    GlobalData& g = G;
    g.ResumeCalculation = true;
    if (!CheckLevelCount()) return;
    if (const int k = RefusedRequiredSafety(g); g.LifeFormActive && g.LifeFromSafety && k >= 0)
        return StopCalculation(RequiredSafetyMessage(k));
    const int n = g.LevelCount;
    ComputeContactRatios();
    if (g.ResumeCalculation) ComputeContactStress();
    if (g.ResumeCalculation) ComputeBendingStress();
    if (!g.ResumeCalculation) return;

    for (int i = 1; i <= n; ++i) {
        levelForce[i] = g.SpectrumY[n - i + 1];
        if (!g.LoadAsForce) levelForce[i] = levelForce[i] * 2000 / g.d1;
    }
    // The factor columns in ascending load order, like the cycles, while the solvers run.
    TLevelArray saved[TSpectrumLevels::kColumns];
    for (int k = 1; k <= TSpectrumLevels::kColumns; ++k) saved[k - 1] = g.SpectrumColumn(k);
    ComputeKFbetaLevels();
    for (int k = 1; k <= TSpectrumLevels::kColumns; ++k)
        for (int i = 1; i <= n; ++i) g.SpectrumColumn(k)[i] = saved[k - 1][n - i + 1];

    if (g.LifeFormActive) {
        if (g.LifeInHours) {
            SolveSafetyFactorH1();
            SolveSafetyFactorH2();
            SolveSafetyFactorF1();
            SolveSafetyFactorF2();
        }
        if (g.LifeFromSafety) {
            SolveServiceLifeH1();
            SolveServiceLifeH2();
            SolveServiceLifeF1();
            SolveServiceLifeF2();
        }
    }
    for (int k = 1; k <= TSpectrumLevels::kColumns; ++k) g.SpectrumColumn(k) = saved[k - 1];
    win::EnableLifeDrawButton();
}

}  // namespace karvelo
