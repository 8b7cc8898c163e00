#include "karvelo/calc/Vypocty_ekv.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>

#include "karvelo/calc/Epsilon.h"
#include "karvelo/calc/MaterialClasses.h"
#include "karvelo/calc/Pripustna_napeti_N.h"
#include "karvelo/calc/Vypocet.h"
#include "karvelo/calc/Vypocet1i.h"
#include "karvelo/calc/Vypocty1.h"
#include "karvelo/calc/Zivotnost.h"

namespace karvelo {

namespace {

ApproximateLoadWork work;
WorkingForces forces;

Extended Power(Extended base, Extended exponent) { return std::pow(base, exponent); }

// Running sum from level 1: sum[i] = sum[i-1] + part[i].
void RunningSum(const TLevelArray& part, TLevelArray& sum, int n) {
    sum[1] = part[1];
    for (int i = 2; i <= n; ++i) sum[i] = sum[i - 1] + part[i];
}

// part[1] = sum[1], part[i] = sum[i] - sum[i-1].
void Differences(const TLevelArray& sum, TLevelArray& part, int n) {
    part[1] = sum[1];
    for (int i = 2; i <= n; ++i) part[i] = sum[i] - sum[i - 1];
}

void Reverse(TLevelArray& a, int n) {
    const TLevelArray buffer = a;
    for (int k = 1; k <= n; ++k) a[k] = buffer[n - k + 1];
}

// NLevel1 from the ascending cumulative cycles NLevel2.
void ClassCyclesFromCumulative() {
    GlobalData& g = G;
    const int n = g.LevelCount;
    for (int i = 1; i < n; ++i) g.NLevel1[i] = g.NLevel2[i] - g.NLevel2[i + 1];
    g.NLevel1[n] = g.NLevel2[n];
}

double Sum(const TLevelArray& a, int n) {
    double s = 0;
    for (int i = 1; i <= n; ++i) s += a[i];
    return s;
}

// ( sum over j = N down to k of L[j]^p B[j] / total )^(1/p)
double PowerMean(int k, double total) {
    const GlobalData& g = G;
    const Extended p = g.CaseExponent;
    Extended sum = 0;
    for (int j = g.LevelCount; j >= k; --j) sum += Power(g.CyclesLevel[j], p) * work.B[j] / total;
    return static_cast<double>(Power(sum, 1 / p));
}

// ---- Equivalent stresses

// Per-level outputs and the static strength of the case in StressCase.
struct StressCaseData {
    bool known = false;
    bool wheel = false;
    bool contact = false;
    TLevelArray* damage = nullptr;  // damage per level, for the damage chart
    TLevelArray* cycles = nullptr;  // class cycles per level
    double staticStress = 0;
};

StressCaseData CurrentStressCase() {
    GlobalData& g = G;
    if (g.StressCase == "PO") return {true, false, false, &g.SigmaFP1Level, &g.SF1Level, g.Sigmafpb1stat};
    if (g.StressCase == "PD") return {true, false, true, &g.SigmaHP1Level, &g.SH1Level, g.SigmaHP1stat};
    if (g.StressCase == "KO") return {true, true, false, &g.SigmaFP2Level, &g.SF2Level, g.Sigmafpb2stat};
    if (g.StressCase == "KD") return {true, true, true, &g.SigmaHP2Level, &g.SH2Level, g.SigmaHP2stat};
    return {};
}

// The S-N curve of the case: the gear's own, which the permissible stress follows; a case without
// one the Case* variables' with no static strength.
SnCurve CaseCurve(const StressCaseData& c) {
    const GlobalData& g = G;
    if (c.known) return GearCurve(c.wheel, c.contact);
    return SlopedCurve(std::numeric_limits<double>::infinity(), g.CaseSigmaLim, g.CaseNLim, g.CaseExponent,
                       g.CaseExponent2);
}

// The case's curve by its hypothesis, as the service life searches its safety factor on it.
LifeCurve ServiceLifeCurve(const StressCaseData& c, const SnCurve& curve) {
    const GlobalData& g = G;
    return {curve, g.CalcMethodics != kMethodicsMiner, c.wheel && c.contact ? 1e-7 : 1e-6};
}

// The permissible stress of the case on its curve at `cycles`, as the calculation rates the
// equivalent stress against it: the static strength where the most stressed level reaches it (a case
// without its curve: the limit, as at the knee).
double PermissibleStress(const StressCaseData& c, const SnCurve& curve, double cycles) {
    const GlobalData& g = G;
    if (!c.known) return g.CaseSigmaLim;
    if (LargestLevelStress(g.CyclesLevel, g.LevelCount) >= c.staticStress) return c.staticStress;
    return curve.PermissibleAt(cycles);
}

// Relative difference below which the margin of the equivalent stress and the service life's
// factor agree: the service life's root search meets |1 - D| to 1e-6.
constexpr double kMarginAgreement = 1e-6;

// The equivalent stress refers the damage sum to one cycle number and rates it against the
// permissible stress there: Miner's counts the levels that damage at the spectrum's own loads,
// Haibach's refers the damage to all cycles.  Its margin is the factor on the loads at which the
// damage sum reaches 1 only where every level stays on one segment of the curve between the two;
// where a level changes segment (joins Miner's damage, or passes Haibach's knee) or the static
// strength decides, the margin jumps with the loads.  The factor on every level stress at which the
// damage sum reaches 1, the service life's with its static limit, is the safety factor of the
// spectrum; where the margin differs from it, the equivalent stress is the one that factor
// implies, rated at the knee.
void RateByServiceLife(const StressCaseData& c, const SnCurve& curve, double margin) {
    GlobalData& g = G;
    const double life = SpectrumSafetyFactor(ServiceLifeCurve(c, curve), g.CyclesLevel, g.NLevel1, g.LevelCount);
    if (std::fabs(life - margin) <= life * kMarginAgreement) return;
    g.CaseEquivalent = PermissibleStress(c, curve, g.CaseNLim) / life;
    g.CaseEquivalentCycles = g.CaseNLim;
}

void StoreLevelDamages(const StressCaseData& c, const TLevelArray& d) {
    const GlobalData& g = G;
    if (!c.known) return;
    for (int i = 1; i <= g.LevelCount; ++i) {
        (*c.damage)[i] = d[i];
        (*c.cycles)[i] = g.NLevel1[i];
    }
}

// A spectrum whose most stressed level reaches the static strength has that level's stress.
void ApplyStaticLimit(const StressCaseData& c) {
    GlobalData& g = G;
    const double largest = LargestLevelStress(g.CyclesLevel, g.LevelCount);
    if (c.known && largest >= c.staticStress) g.CaseEquivalent = largest;
}

// Cycles of the damaging levels (at or above the limit).  NLevel2[m] holds those of levels m..n,
// the damaging ones where the stresses rise with the loads; not so where a level has its own speed.
double DamagingCycles(const bool (&damaging)[kMaxLevels + 1], int m, int n) {
    const GlobalData& g = G;
    bool topLevels = true;
    for (int i = m; i <= n; ++i) topLevels = topLevels && damaging[i];
    if (topLevels) return g.NLevel2[m];
    double cycles = 0;
    for (int i = 1; i <= n; ++i) cycles += damaging[i] ? g.NLevel1[i] : 0;
    return cycles;
}

// Stress that does the damage sum of the case in `cycles` cycles: the curve's stress of
// cycles / DamageSum cycles to failure.
double StressForDamage(const SnCurve& curve, Extended cycles, bool haibach) {
    return static_cast<double>(curve.StressToFail(cycles / G.DamageSum, haibach));
}

// ---- Load factors at the equivalent and permissible loads

// The level columns in ascending order, like the level stresses.
struct AscendingLevels {
    TLevelArray load, Kv, KHbeta, KHalfa, KFbeta, KFalfa;
};

// The factors of level i (ascending order), with their products.
TLoadFactors FactorsOfLevel(const AscendingLevels& l, int i) {
    const double kv = l.Kv[i];
    return {kv,
            l.KHbeta[i],
            l.KHalfa[i],
            l.KFbeta[i],
            l.KFalfa[i],
            kv * l.KHbeta[i] * l.KHalfa[i],
            kv * l.KFbeta[i] * l.KFalfa[i]};
}

// The factors the fraction t of the way from those of a to those of b, each geometrically: their
// products run from a's to b's as a's times (b's / a's)^t.
TLoadFactors FactorsBetween(const TLoadFactors& a, const TLoadFactors& b, double t) {
    const auto at = [t](double x, double y) { return std::pow(x, 1 - t) * std::pow(y, t); };
    const double kv = at(a.Kv, b.Kv), Hb = at(a.KHbeta, b.KHbeta), Ha = at(a.KHalfa, b.KHalfa);
    const double Fb = at(a.KFbeta, b.KFbeta), Fa = at(a.KFalfa, b.KFalfa);
    return {kv, Hb, Ha, Fb, Fa, kv * Hb * Ha, kv * Fb * Fa};
}

// The factors of a case's load of stress s among the levels, ascending in their stresses S (a
// level's own speed and factors can put a smaller load above a larger one in stress): outside the
// level stresses those of the least or most stressed level.  Within them, between the levels lo
// and hi of the next lower and the next higher stress: with P = F K the load the stress gives at
// a factor product of 1, the load F runs linearly with P from F[lo] to F[hi] (so it lies between
// theirs and moves with the stress), and each factor geometrically between theirs as far as the
// product K = P / F takes theirs.
TLoadFactors FactorsAtStress(const AscendingLevels& l, const TLevelArray& S, double s, bool wheel, bool contact) {
    const int n = G.LevelCount;
    std::array<int, kMaxLevels> order{};
    std::iota(order.begin(), order.begin() + n, 1);
    std::stable_sort(order.begin(), order.begin() + n, [&](int a, int b) { return S[a] < S[b]; });
    const int lowest = order[0], highest = order[n - 1];
    if (s <= S[lowest]) return FactorsOfLevel(l, lowest);
    if (S[highest] <= s) return FactorsOfLevel(l, highest);
    int k = 1;
    while (k < n - 1 && S[order[k]] < s) ++k;  // S[lo] < s <= S[hi]
    const int lo = order[k - 1], hi = order[k];
    const auto P = [&](double stress) { return ForceFromStress(wheel, contact, stress, 1); };
    const double Plo = P(S[lo]), Phi = P(S[hi]), Ps = P(s);
    const double u = Phi > Plo ? std::clamp((Ps - Plo) / (Phi - Plo), 0.0, 1.0) : 1.0;
    const double F = l.load[lo] + (l.load[hi] - l.load[lo]) * u;
    const TLoadFactors a = FactorsOfLevel(l, lo), b = FactorsOfLevel(l, hi);
    const double Ka = contact ? a.KH : a.KF, Kb = contact ? b.KH : b.KF, ratio = std::log(Kb / Ka);
    const double t = std::fabs(ratio) > 1e-12 ? std::clamp(std::log(Ps / F / Ka) / ratio, 0.0, 1.0) : u;
    return FactorsBetween(a, b, t);
}

// Each case's factors at its target stress among its own level stresses: every factor of its load
// (bending and contact), so that the load carries one set whichever it is rated for.
void FactorsFromLevels(const double (&target)[kRatedCases], std::array<TLoadFactors, kRatedCases>& out) {
    GlobalData& g = G;
    const int n = g.LevelCount;
    ComputeKFbetaLevels();
    AscendingLevels l{};
    for (int i = 1; i <= n; ++i) {
        const int j = n - i + 1;
        l.load[i] = g.LoadAsForce ? g.SpectrumY[j] : g.SpectrumY[j] * 2000 / g.d1;
        l.Kv[i] = g.KvLevel[j], l.KHbeta[i] = g.KHbetaLevel[j], l.KHalfa[i] = g.KHalfaLevel[j];
        l.KFbeta[i] = g.KFbetaLevel[j], l.KFalfa[i] = g.KFalfaLevel[j];
    }
    const TLevelArray* stresses[kRatedCases] = {&g.SigmaF1Level, &g.SigmaH1Level, &g.SigmaF2Level, &g.SigmaH2Level};
    for (int c = 0; c < kRatedCases; ++c)
        out[c] =
            FactorsAtStress(l, *stresses[c], target[c], c == kCaseF2 || c == kCaseH2, c == kCaseH1 || c == kCaseH2);
}

}  // namespace

const ApproximateLoadWork& ApproximateWork() { return work; }

int MostStressedLevel(const TLevelArray& stress, int n) {
    int k = n;
    for (int i = n - 1; i >= 1; --i)
        if (stress[i] > stress[k] || std::isnan(stress[i])) k = i;  // a stress not computed shows as such
    return k;
}

double LargestLevelStress(const TLevelArray& stress, int n) {
    return n >= 1 && n <= kMaxLevels ? stress[MostStressedLevel(stress, n)] : 0;
}

const WorkingForces& CurrentWorkingForces() { return forces; }

// ---- Spectrum preparation

bool SpectrumIsComputable() {
    const GlobalData& g = G;
    if (!LevelCountInRange()) return false;
    auto positive = [](double v) { return std::isfinite(v) && v > 0; };
    for (int i = 1; i <= g.LevelCount; ++i) {
        if (!positive(g.SpectrumY[i]) || !positive(g.SpectrumX[i]) || !positive(g.n1Level[i])) return false;
        if (g.SpectrumXMode && i > 1 && !(g.SpectrumX[i] > g.SpectrumX[i - 1])) return false;
    }
    return true;
}

void ConvertSpectrumUnits() {
    GlobalData& g = G;
    if (!CheckLevelCount()) return;
    const int n = g.LevelCount;
    if (g.SpectrumInCycles) {
        if (g.SpectrumXMode) {
            g.NLevel2 = g.SpectrumX;
            Differences(g.SpectrumX, g.NLevel1, n);
            g.NL1 = g.SpectrumX[n];
        } else {
            g.NLevel1 = g.SpectrumX;
            g.NL1 = Sum(g.SpectrumX, n);
            RunningSum(g.NLevel1, g.NLevel2, n);
        }
        for (int i = 1; i <= n; ++i) g.ClassHours[i] = g.NLevel1[i] / 60 / g.n1Level[i];
        RunningSum(g.ClassHours, g.CumulativeHours, n);
        g.NL1h = Sum(g.ClassHours, n);
    } else {
        if (g.SpectrumXMode) {
            g.CumulativeHours = g.SpectrumX;
            Differences(g.SpectrumX, g.ClassHours, n);
            g.NL1h = g.SpectrumX[n];
        } else {
            g.ClassHours = g.SpectrumX;
            g.NL1h = Sum(g.SpectrumX, n);
            RunningSum(g.ClassHours, g.CumulativeHours, n);
        }
        for (int i = 1; i <= n; ++i) g.NLevel1[i] = g.ClassHours[i] * 60 * g.n1Level[i];
        RunningSum(g.NLevel1, g.NLevel2, n);
        g.NL1 = g.NLevel2[n];
    }
    // Both wheel totals follow the pinion's, whichever unit the spectrum is entered in.
    g.NL2 = g.NL1 * g.z1 / std::fabs(g.z2);
    g.NL2h = g.NL1h;
}

void BuildClassAndCumulativeSpectra() {
    GlobalData& g = G;
    if (!CheckLevelCount()) return;
    const int n = g.LevelCount;
    if (g.SpectrumXMode) {
        Reverse(g.NLevel2, n);
        ClassCyclesFromCumulative();
    } else {
        Reverse(g.NLevel1, n);
        g.NLevel2[n] = g.NLevel1[n];
        for (int i = n - 1; i >= 1; --i) g.NLevel2[i] = g.NLevel2[i + 1] + g.NLevel1[i];
    }
    for (int k = 1; k <= n; ++k) g.CyclesLevel[k] = g.SpectrumY[n - k + 1];
}

void ConvertCyclesPinionToWheel() {
    GlobalData& g = G;
    if (!CheckLevelCount()) return;
    for (int i = 1; i <= g.LevelCount; ++i) g.NLevel2[i] = g.NLevel2[i] * g.z1 / std::fabs(g.z2);
    ClassCyclesFromCumulative();
}

void ConvertCyclesWheelToPinion() {
    GlobalData& g = G;
    if (!CheckLevelCount()) return;
    for (int i = 1; i <= g.LevelCount; ++i) g.NLevel2[i] = std::fabs(g.z2) * g.NLevel2[i] / g.z1;
    ClassCyclesFromCumulative();
}

// ---- Approximate equivalent loads

void ComputeEquivalentLoadEqA2() {
    GlobalData& g = G;
    const int n = g.LevelCount;
    const double nl = g.CaseNLim;
    work.CrossingLevel = 1;
    work.B = g.NLevel1;
    work.A = g.NLevel2;
    if (work.A[1] > nl) {
        // Cut the spectrum at NL cycles: the smaller loads drop out and the crossing level keeps
        // only the cycles that fill up to NL.
        int k = n;
        while (k > 1 && !(work.A[k] >= nl)) --k;
        work.CrossingLevel = k;
        work.A[k] = nl;
        work.B[k] = k == n ? nl : nl - work.A[k + 1];
        for (int j = 1; j < k; ++j) work.A[j] = work.B[j] = 0;
    }
    const int k = work.CrossingLevel;
    if (work.A[1] <= nl && n == 1)
        g.CaseEquivalent = g.CyclesLevel[1];
    else
        g.CaseEquivalent = PowerMean(k, work.A[k]);
    work.ReferredCycles = work.A[k];
}

void InterpolateSpectrumCrossing() {
    GlobalData& g = G;
    const int i = work.Level;
    const Extended p = g.CaseExponent;
    const Extended lgL = std::log10(static_cast<Extended>(g.CyclesLevel[i]));
    const Extended lgLup = std::log10(static_cast<Extended>(g.CyclesLevel[i + 1]));
    const Extended lgC = std::log10(static_cast<Extended>(work.C[i]));
    const Extended lgCup = std::log10(static_cast<Extended>(work.C[i + 1]));
    const Extended lgNL = std::log10(static_cast<Extended>(g.CaseNLim));
    const Extended x = lgL - (lgNL - lgC) / (lgC - lgCup) * (lgLup - lgL);
    g.CaseEquivalent = static_cast<double>(Power(10, x));
    const Extended r =
        g.CaseNLim - Power(static_cast<Extended>(g.CyclesLevel[i + 1]) / g.CaseEquivalent, p) * work.C[i + 1];
    work.S = static_cast<double>(Power(static_cast<Extended>(g.CaseEquivalent) / g.CyclesLevel[i], p) * r);
    work.Found = true;
}

void ComputeEquivalentLoadFigA3() {
    GlobalData& g = G;
    const int n = g.LevelCount;
    const double nl = g.CaseNLim;
    const Extended p = g.CaseExponent;
    work.A.Fill(0);
    work.B.Fill(0);
    work.C.Fill(0);
    work.D.Fill(0);
    work.S = 0;
    work.Found = false;
    work.CrossingLevel = 1;
    int& i = work.Level;
    i = n;
    work.C[n] = g.NLevel1[n];
    do {
        work.D[i] =
            static_cast<double>(Power(static_cast<Extended>(g.CyclesLevel[i]) / g.CyclesLevel[i - 1], p) * work.C[i]);
        --i;
        work.C[i] = work.D[i + 1] + g.NLevel1[i];
        if (work.C[i] >= nl) InterpolateSpectrumCrossing();
    } while (!(i == 1 || work.Found));
    const int k = work.CrossingLevel = i;

    work.B = g.NLevel1;
    if (work.Found && k > 1)
        for (int j = 1; j < k; ++j) work.B[j] = 0;
    if (work.Found) work.B[k] = work.S;
    work.A[n] = work.B[n];
    for (int j = n - 1; j >= 1; --j) work.A[j] = work.A[j + 1] + work.B[j];

    if (work.C[k] <= nl) {
        g.CaseEquivalent = PowerMean(1, work.A[1]);
        work.ReferredCycles = work.A[k];
    } else {
        // The interpolated load stands; it is the load that NL cycles must carry.
        work.ReferredCycles = nl;
    }
}

void ComputeApproximateEquivalentLoads() {
    GlobalData& g = G;
    if (!CheckLevelCount()) return;
    g.KA = 0;
    // Contact stress grows with the square root of the load: the load exponent of the pitting
    // curve (life factor 1.6 at 6e5 cycles, 1.0 at 1e9) is half its stress exponent.
    g.PittingLoadExponent = std::log(kPittingEnduranceCycles / kPittingStaticCycles) / std::log(1.6) / 2;
    work.NominalLoad = g.LoadAsForce ? g.Ftjm : g.Tjm;
    struct Case {
        double nlim, exponent;
        double* force;
        double* torque;
        double* cycles;
        double* ka;
    };
    const Case cases[4] = {
        {g.NFlim1, g.qF1, &g.FtFe1, &g.TFe1, &g.NFe1, &g.KAF1},
        {g.NHlim1, g.PittingAllowed1 ? g.PittingLoadExponent : g.qH1 / 2, &g.FtHe1, &g.THe1, &g.NHe1, &g.KAH1},
        {g.NFlim2, g.qF2, &g.FtFe2, &g.TFe2, &g.NFe2, &g.KAF2},
        {g.NHlim2, g.PittingAllowed2 ? g.PittingLoadExponent : g.qH2 / 2, &g.FtHe2, &g.THe2, &g.NHe2, &g.KAH2},
    };
    for (int c = 0; c < 4; ++c) {
        g.CaseNLim = cases[c].nlim;
        g.CaseExponent = cases[c].exponent;
        if (c == 2) ConvertCyclesPinionToWheel();  // the wheel cases count wheel cycles
        if (g.CalcMethodics == kMethodicsFigA3 && g.LevelCount > 1 && g.CaseNLim > g.NLevel1[g.LevelCount])
            ComputeEquivalentLoadFigA3();
        else
            ComputeEquivalentLoadEqA2();
        *(g.LoadAsForce ? cases[c].force : cases[c].torque) = g.CaseEquivalent;
        *cases[c].cycles = work.ReferredCycles;
        *cases[c].ka = g.CaseEquivalent / work.NominalLoad;
        if (*cases[c].ka > g.KA) g.KA = *cases[c].ka;
    }
    ConvertCyclesWheelToPinion();
}

// ---- Equivalent stresses

void ComputeEquivalentStressMiner() {
    GlobalData& g = G;
    if (!CheckLevelCount()) return;
    const int n = g.LevelCount;
    const StressCaseData c = CurrentStressCase();
    const SnCurve curve = CaseCurve(c);
    TLevelArray d{};
    bool damaging[kMaxLevels + 1] = {};
    int m = 1;  // 1 + the count of levels below the limit
    for (int i = 1; i <= n; ++i) {
        const Extended failure = curve.CyclesToFailure(g.CyclesLevel[i], false);
        damaging[i] = std::isfinite(failure);
        d[i] = damaging[i] ? CycleDamage(g.NLevel1[i], failure) : 0;
        if (!damaging[i]) ++m;
    }
    StoreLevelDamages(c, d);
    g.DamageSum = Sum(d, n);
    if (g.DamageSum == 0) {
        // No level reaches the endurance limit: the equivalent stress has no margin of its own.
        RateByServiceLife(c, curve, std::numeric_limits<double>::infinity());
        return;
    }
    if (m > n) m = n;
    const double cycles = DamagingCycles(damaging, m, n);
    g.CaseEquivalent = StressForDamage(curve, cycles, false);
    g.CaseEquivalentCycles = cycles;
    ApplyStaticLimit(c);
    if (c.known) RateByServiceLife(c, curve, PermissibleStress(c, curve, cycles) / g.CaseEquivalent);
}

void ComputeEquivalentStressHaibach() {
    GlobalData& g = G;
    if (!CheckLevelCount()) return;
    const int n = g.LevelCount;
    const StressCaseData c = CurrentStressCase();
    const SnCurve curve = CaseCurve(c);
    TLevelArray d{};
    for (int i = 1; i <= n; ++i) d[i] = CycleDamage(g.NLevel1[i], curve.CyclesToFailure(g.CyclesLevel[i], true));
    StoreLevelDamages(c, d);
    g.DamageSum = Sum(d, n);
    const double total = g.NLevel2[1];
    if (g.DamageSum == 0) {
        // A spectrum without cycles does no damage.
        g.CaseEquivalent = 0;
        g.CaseEquivalentCycles = 0;
    } else {
        g.CaseEquivalent = StressForDamage(curve, total, true);
        g.CaseEquivalentCycles = total;
    }
    ApplyStaticLimit(c);
    if (c.known && g.CaseEquivalent > 0)
        RateByServiceLife(c, curve, PermissibleStress(c, curve, g.CaseEquivalentCycles) / g.CaseEquivalent);
}

// ---- Equivalent and permissible forces

double LevelStress(bool wheel, bool contact, double force, double factorProduct) {
    const GlobalData& g = G;
    if (!contact) {
        const double bF = wheel ? g.bF2 : g.bF1, YF = wheel ? g.YF2 : g.YF1, YSg = wheel ? g.YSg2 : g.YSg1;
        const double YB = wheel ? g.YB2 : g.YB1;
        return force / (bF * g.mn) * YF * YSg * g.Ybeta * YB * g.YDT * factorProduct;
    }
    const double single = wheel ? g.ZD : g.ZB;
    return std::sqrt(factorProduct) * std::sqrt(force * (g.u + 1) / (g.b * g.d1 * g.u)) * single * g.ZE * g.ZH *
           g.Zepsilon * g.Zbeta;
}

double ForceFromStress(bool wheel, bool contact, double stress, double loadFactor) {
    const GlobalData& g = G;
    if (!contact) {
        const double bF = wheel ? g.bF2 : g.bF1, YF = wheel ? g.YF2 : g.YF1, YSg = wheel ? g.YSg2 : g.YSg1;
        const double YB = wheel ? g.YB2 : g.YB1;
        return stress * bF * g.mn / (YF * YSg * g.Ybeta * YB * g.YDT) / loadFactor;
    }
    const double single = wheel ? g.ZD : g.ZB;
    const double nominal = stress / (single * g.ZE * g.ZH * g.Zepsilon * g.Zbeta);
    return nominal * nominal * g.b * g.d1 * g.u / (g.u + 1) / loadFactor;
}

void ComputeLevelStressesForCase() {
    GlobalData& g = G;
    if (!CheckLevelCount()) return;
    const StressCaseData c = CurrentStressCase();
    if (!c.known) return;
    const int n = g.LevelCount;
    for (int i = 1; i <= n; ++i) {
        const int j = n - i + 1;
        const double force = g.LoadAsForce ? g.SpectrumY[j] : g.SpectrumY[j] * 2000 / g.d1;
        g.CyclesLevel[i] = LevelStress(c.wheel, c.contact, force, c.contact ? g.SpectrumCol1[j] : g.SpectrumCol3[j]);
    }
}

namespace {

// The working forces at the stresses of pinion and wheel bending (F) and contact (H), each at its
// own case's factors.
void SetWorkingForces(double F1, double F2, double H1, double H2, const std::array<TLoadFactors, kRatedCases>& K) {
    forces.ForceF1 = ForceFromStress(false, false, F1, K[kCaseF1].KF);
    forces.ForceF2 = ForceFromStress(true, false, F2, K[kCaseF2].KF);
    forces.ForceH1 = ForceFromStress(false, true, H1, K[kCaseH1].KH);
    forces.ForceH2 = ForceFromStress(true, true, H2, K[kCaseH2].KH);
}

// Result forces of the four cases and their torques on the pinion.
struct ForceResults {
    double &F1, &F2, &H1, &H2, &TF1, &TF2, &TH1, &TH2;
};

void StoreWorkingForces(const ForceResults& r, bool withTorques) {
    const double d1 = G.d1;
    r.F1 = forces.ForceF1;
    r.F2 = forces.ForceF2;
    r.H1 = forces.ForceH1;
    r.H2 = forces.ForceH2;
    if (!withTorques) return;
    r.TF1 = r.F1 * d1 / 2000;
    r.TF2 = r.F2 * d1 / 2000;
    r.TH1 = r.H1 * d1 / 2000;
    r.TH2 = r.H2 * d1 / 2000;
}

}  // namespace

void ComputeForcesFromEquivalentStresses() {
    const GlobalData& g = G;
    SetWorkingForces(g.SigmaF1ekv, g.SigmaF2ekv, g.SigmaH1ekv, g.SigmaH2ekv, g.CaseFactorsEkv);
}

void ComputeForcesFromReferenceStresses() {
    const GlobalData& g = G;
    SetWorkingForces(g.Sigmafpb1ref, g.Sigmafpb2ref, g.SigmaHP1ref, g.SigmaHP2ref, g.CaseFactorsPerm);
}

void ComputeEquivalentLoadFactors() {
    GlobalData& g = G;
    if (!CheckLevelCount()) return;
    FactorsFromLevels({g.SigmaF1ekv, g.SigmaH1ekv, g.SigmaF2ekv, g.SigmaH2ekv}, g.CaseFactorsEkv);
}

void ComputePermissibleLoadFactors() {
    GlobalData& g = G;
    if (!CheckLevelCount()) return;
    FactorsFromLevels({g.Sigmafpb1ref, g.SigmaHP1ref, g.Sigmafpb2ref, g.SigmaHP2ref}, g.CaseFactorsPerm);
}

void TakeLargestLoadFactors() {
    GlobalData& g = G;
    const double loads[kRatedCases] = {g.FtFe1, g.FtHe1, g.FtFe2, g.FtHe2};
    const TLoadFactors& f = g.CaseFactorsEkv[std::max_element(loads, loads + kRatedCases) - loads];
    g.KvEkv = f.Kv, g.KHbetaEkv = f.KHbeta, g.KHalfaEkv = f.KHalfa, g.KFbetaEkv = f.KFbeta, g.KFalfaEkv = f.KFalfa;
    g.KHekv = f.KH, g.KFekv = f.KF;
}

void ComputeEquivalentLoads() {
    GlobalData& g = G;
    if (g.LoadInputMethod == kDirectEquivalentLoad) return;
    g.ResumeCalculation = true;
    ComputeEffectiveFaceWidths();
    if (!CheckLevelCount() || !CheckCommonFaceWidth()) return;
    ComputeContactRatios();
    if (g.ResumeCalculation) ComputeContactStress();
    if (g.ResumeCalculation) ComputeBendingStress();
    if (!g.ResumeCalculation) return;

    struct Case {
        const char* code;
        double slim, nlim, p, p2;
        TLevelArray& levelStress;
        double& equivalent;
        double& cycles;
    };
    const Case cases[4] = {
        {"PO", g.Sigmafpb1ref, g.NFlim1, g.qF1, g.qF_1, g.SigmaF1Level, g.SigmaF1ekv, g.NF1ekv},
        {"PD", g.SigmaHP1ref, g.NHlim1, g.qH1, g.qH_1, g.SigmaH1Level, g.SigmaH1ekv, g.NH1ekv},
        {"KO", g.Sigmafpb2ref, g.NFlim2, g.qF2, g.qF_2, g.SigmaF2Level, g.SigmaF2ekv, g.NF2ekv},
        {"KD", g.SigmaHP2ref, g.NHlim2, g.qH2, g.qH_2, g.SigmaH2Level, g.SigmaH2ekv, g.NH2ekv},
    };
    const ShortString savedCase = g.StressCase;
    for (int c = 0; c < 4; ++c) {
        g.StressCase = cases[c].code;
        g.CaseSigmaLim = cases[c].slim;
        g.CaseNLim = cases[c].nlim;
        g.CaseExponent = cases[c].p;
        g.CaseExponent2 = cases[c].p2;
        if (c == 2) ConvertCyclesPinionToWheel();  // the wheel cases count wheel cycles
        ComputeLevelStressesForCase();
        cases[c].levelStress = g.CyclesLevel;
        if (g.CalcMethodics == kMethodicsMiner) ComputeEquivalentStressMiner();
        if (g.CalcMethodics == kMethodicsHaibach) ComputeEquivalentStressHaibach();
        cases[c].equivalent = g.CaseEquivalent;
        cases[c].cycles = g.CaseEquivalentCycles;
    }
    g.StressCase = savedCase;
    ConvertCyclesWheelToPinion();

    // The factors of the levels, typed or computed at each level's own load and speed, interpolated
    // at each case's equivalent stress among its level stresses: each load gives its case's stress
    // at its own factors, and one of a stress within the level stresses lies between the levels'
    // loads, with factors between theirs.
    ComputeEquivalentLoadFactors();
    ComputeForcesFromEquivalentStresses();
    StoreWorkingForces({g.FtFe1, g.FtFe2, g.FtHe1, g.FtHe2, g.TFe1, g.TFe2, g.THe1, g.THe2}, true);
    TakeLargestLoadFactors();

    ComputePermissibleLoadFactors();
    ComputeForcesFromReferenceStresses();
    StoreWorkingForces({g.FtFP1, g.FtFP2, g.FtHP1, g.FtHP2, g.TFP1, g.TFP2, g.THP1, g.THP2}, !g.LoadAsForce);
}

}  // namespace karvelo
