// Laws every rating of a load spectrum by Miner or Haibach obeys whatever its formulas, over random
// spectra on random pairs: external and internal, materials with and without pitting, 1-20 levels
// from light to beyond the static strength at their own speeds, level factors typed or computed,
// KHbeta given or computed.  KARVELO_LAW_SPECTRA=n rates n spectra, KARVELO_LAW_SEED=s from another
// seed, KARVELO_LAW_ONLY=i draw i alone with every failure it shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "karvelo/ProgramState.h"
#include "karvelo/calc/Geometrie.h"
#include "karvelo/calc/Global.h"
#include "karvelo/calc/MaterialClasses.h"
#include "karvelo/calc/Odvozene.h"
#include "karvelo/calc/Pripustna_napeti_N.h"
#include "karvelo/calc/Pripustna_napeti_dotyk.h"
#include "karvelo/calc/Pripustna_napeti_ohyb.h"
#include "karvelo/calc/Vypocet.h"
#include "karvelo/calc/Vypocet1i.h"
#include "karvelo/calc/Vypocty_ekv.h"
#include "karvelo/calc/Zivotnost.h"

using namespace karvelo;

namespace {

using D = GlobalData;

// The service life's root search meets |1 - D| to 1e-6 (wheel contact 1e-7) and a margin within
// 1e-6 of its factor is kept; a life is proportional to its root, two of them agree to twice that.
constexpr double kRoot = 1e-6, kLives = 2 * kRoot;

std::uint64_t Env(const char* name, std::uint64_t otherwise) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : otherwise;
}

template <typename... T>
std::string Say(const T&... parts) {
    std::ostringstream s;
    s.precision(8);
    (s << ... << parts);
    return s.str();
}

// Random numbers of one draw (stream 0) or of its variants (stream 1), the same on every platform.
class Random {
public:
    Random(std::uint64_t seed, int index, std::uint32_t stream) {
        std::seed_seq s{std::uint32_t(seed), std::uint32_t(seed >> 32), std::uint32_t(index), stream};
        engine_.seed(s);
    }
    double Uniform(double a, double b) { return a + (b - a) * double(engine_() >> 11) * 0x1p-53; }
    double LogUniform(double a, double b) { return a * std::pow(b / a, Uniform(0, 1)); }
    int Integer(int a, int b) { return a + int(engine_() % std::uint64_t(b - a + 1)); }
    bool Chance(double p) { return Uniform(0, 1) < p; }

private:
    std::mt19937_64 engine_;
};

struct Level {
    double force, cycles, speed;        // [N], pinion cycles of the level alone, [rev/min]
    double KHbeta, Kv, KHalfa, KFalfa;  // where the level factors are typed
};

struct Draw {
    std::int16_t gearing;
    double mn, z1, z2, beta, b1, b2, KHbeta;
    std::string code[2];
    bool pitting[2], methodC, KHbetaGiven, typed, asForce, cumulative;
    std::vector<Level> levels;  // falling loads
    // The variants: their hypothesis, a level split (else the levels reordered), the large load
    // factor and the level rated alone.
    bool haibach, split;
    double scale;
    int single;
    double qF_[2], qH_[2];  // exponents below the endurance limits typed; 0: the materials window's
};

std::string Describe(const Draw& d) {
    const double b = std::min(d.b1, d.b2);
    return Say(d.gearing == kExternalPair ? "external" : "internal", " mn ", d.mn, " z ", d.z1, "/", d.z2, " beta ",
               d.beta * 180 / kPi, " b ", d.b1, "/", d.b2, " ", d.code[0], d.pitting[0] ? "+pitting" : "", "/",
               d.code[1], d.pitting[1] ? "+pitting" : "", d.methodC ? " method C" : "",
               d.KHbetaGiven ? Say(" KHbeta given ", d.KHbeta) : " KHbeta computed", " level factors ",
               d.typed ? "typed, " : "computed, ", d.levels.size(), " levels ", d.levels.front().force / b, "-",
               d.levels.back().force / b, " N/mm", d.qF_[0] > 0 ? Say(" qF_1 ", d.qF_[0], " qH_1 ", d.qH_[0]) : "",
               d.qF_[1] > 0 ? Say(" qF_2 ", d.qF_[1], " qH_2 ", d.qH_[1]) : "");
}

Draw MakeDraw(std::uint64_t seed, int index) {
    Random r(seed, index, 0);
    Draw d;
    d.gearing = r.Chance(0.7) ? kExternalPair : kInternalPair;
    const double modules[] = {1.5, 2, 3, 4, 5, 6, 8, 10};
    d.mn = modules[r.Integer(0, 7)];
    d.z1 = r.Integer(14, 40);
    d.z2 = d.gearing == kExternalPair ? r.Integer(int(d.z1), 120) : -r.Integer(int(d.z1) + 15, 150);
    d.beta = r.Chance(0.5) ? 0 : r.Uniform(5, 20) * kPi / 180;
    d.b2 = std::max(3.0, std::round(r.Uniform(0.15, 1) * d.z1 * d.mn / std::cos(d.beta)));
    d.b1 = d.b2 + (r.Chance(0.5) ? d.mn : 0);
    const char* codes[] = {"Eh", "IF", "NT", "NV", "NVc", "V", "St", "GTS", "GGGp", "GGGb", "GGGf", "GG", "0"};
    for (int k = 0; k < 2; ++k) {
        d.code[k] = codes[r.Integer(0, static_cast<int>(std::size(codes)) - 1)];
        const bool offered =
            IsOneOfClasses(d.code[k], kStructuralAndThroughHardened) || IsOneOfClasses(d.code[k], kSurfaceHardened);
        d.pitting[k] = offered && r.Chance(0.5);
    }
    d.methodC = r.Chance(0.3);
    d.KHbetaGiven = r.Chance(0.5);
    d.KHbeta = r.Uniform(1, 2);
    d.typed = r.Chance(0.5);
    d.asForce = r.Chance(0.5);
    d.cumulative = r.Chance(0.5);
    const int n = std::min(kMaxLevels, 1 + int(20 * std::pow(r.Uniform(0, 1), 2)));  // few levels more often
    const double top = r.LogUniform(20, 4000) * d.b2, bottom = top * r.LogUniform(0.05, 1);
    const bool oneSpeed = r.Chance(0.3);
    const double speed = r.LogUniform(100, 3000);
    for (int i = 0; i < n; ++i)
        d.levels.push_back({i == 0 ? top : r.LogUniform(bottom, top), r.LogUniform(1e2, 3e8),
                            oneSpeed ? speed : r.LogUniform(50, 6000), r.Uniform(1, 2), r.Uniform(1, 1.6),
                            r.Uniform(1, 1.4), r.Uniform(1, 1.4)});
    std::sort(d.levels.begin(), d.levels.end(), [](const Level& a, const Level& b) { return a.force > b.force; });
    d.haibach = r.Chance(0.5);
    d.split = n < kMaxLevels && (n == 1 || r.Chance(0.5));
    d.scale = r.Uniform(1.05, 3);
    d.single = r.Integer(0, n - 1);
    for (int k = 0; k < 2; ++k) {
        const bool typed = r.Chance(0.5);
        d.qF_[k] = typed ? r.Uniform(3, 60) : 0;
        d.qH_[k] = typed ? r.Uniform(3, 60) : 0;
    }
    return d;
}

// A gear's material class (0 pinion, 1 wheel) as the materials window sets it, typical values.
// A class without typical values takes those of perlitic nodular cast iron; another material
// ("0") its curves too, but for YNTstat, which follows from Rm, SigmaFlim and YST.
void SetMaterial(int gear, const std::string& code, bool pitting) {
    auto set = [gear](auto pinion, auto wheel, auto value) { G.*(gear ? wheel : pinion) = value; };
    const MaterialClass& nodular = MaterialClassOf("GGGp");
    const MaterialClass& c = MaterialClassOf(code).ZNTstat > 0 ? MaterialClassOf(code) : nodular;
    const TypicalMaterial& t = *(c.typical ? c.typical : nodular.typical);
    const double NHlim = pitting ? kPittingEnduranceCycles : c.NHlim, tail = std::log(double(kHaibachTailFall));
    set(&D::MaterialCode1, &D::MaterialCode2, code);
    set(&D::MaterialForm1, &D::MaterialForm2, std::string(t.form));
    set(&D::HardnessUnit1, &D::HardnessUnit2, std::string(t.hardnessUnit));
    set(&D::SigmaHlim1, &D::SigmaHlim2, t.SigmaHlim);
    set(&D::SigmaFlim1, &D::SigmaFlim2, t.SigmaFlim);
    set(&D::HV1, &D::HV2, t.HV);
    set(&D::E1, &D::E2, t.E);
    set(&D::Rm1, &D::Rm2, t.Rm);
    set(&D::Re1, &D::Re2, 0.6 * t.Rm);
    set(&D::ro_steel1, &D::ro_steel2, c.density);
    set(&D::ZNT1stat, &D::ZNT2stat, c.ZNTstat);
    set(&D::YNT1stat, &D::YNT2stat, c.YNTstat);
    set(&D::NFlim1, &D::NFlim2, kBendingEnduranceCycles);
    set(&D::NLstatF1, &D::NLstatF2, c.NFstat);
    set(&D::NHlim1, &D::NHlim2, NHlim);
    set(&D::NLstatH1, &D::NLstatH2, pitting ? kPittingStaticCycles : kContactStaticCycles);
    set(&D::qH1, &D::qH2, std::log(c.NHlim / kContactStaticCycles) / std::log(c.ZNTstat));
    set(&D::qF1, &D::qF2, std::log(kBendingEnduranceCycles / c.NFstat) / std::log(c.YNTstat));
    set(&D::qH_1, &D::qH_2, std::log(NHlim / kHaibachTailEnd) / tail);
    set(&D::qF_1, &D::qF_2, std::log(kBendingEnduranceCycles / kHaibachTailEnd) / tail);
    set(&D::PittingAllowed1, &D::PittingAllowed2, pitting);
}

// The pair, its materials and its factors in a fresh program, by the hypothesis.
void SetPair(const Draw& d, bool haibach) {
    test::ResetProgramState();
    D& g = G;
    g.GearingType = d.gearing;
    SetDefaultInputs();
    g.z1 = d.z1, g.z2 = d.z2, g.mn = d.mn, g.beta = d.beta;
    ComputeVirtualTeeth();
    ComputeCentreDistanceFromShifts();
    ComputeGearDimensions();
    ComputeTipThickness();
    g.b1 = d.b1, g.b2 = d.b2;
    g.FullPinion = true;
    g.FullWheel = d.gearing == kExternalPair;
    if (!g.FullWheel) g.sR2 = 3 * d.mn, g.RofP2 = 0.38;  // cut by a cutter with a tip radius
    for (int k = 0; k < 2; ++k) SetMaterial(k, d.code[k], d.pitting[k]);
    if (d.qF_[0] > 0) g.qF_1 = d.qF_[0], g.qH_1 = d.qH_[0];
    if (d.qF_[1] > 0) g.qF_2 = d.qF_[1], g.qH_2 = d.qH_[1];
    g.MethodC = d.methodC;
    g.KHbetaDirect = d.KHbetaGiven;
    g.KHbetaMethod = d.KHbetaGiven ? "primo" : "ISO_C";
    g.ShaftDataHeld = !d.KHbetaGiven;
    if (d.KHbetaGiven) g.KHbeta = d.KHbeta;
    g.CalcMethodics = haibach ? kMethodicsHaibach : kMethodicsMiner;
    g.HypothesisHaibach = haibach;
    g.LoadAsForce = g.SpectrumInCycles = true;
}

// The spectrum of the levels, every load times `scale`, with the service life's factors.
void SetSpectrum(const Draw& d, const std::vector<Level>& levels, bool haibach, double scale) {
    SetPair(d, haibach);
    D& g = G;
    g.LoadInputMethod = kMultilevelLoading;
    g.LoadAsForce = d.asForce;
    SetSpectrumLoadUnit(g, d.asForce);
    g.SpectrumXMode = d.cumulative;
    g.SpectrumLevelsShown = d.typed;
    g.LevelCount = std::int16_t(levels.size());
    double cumulative = 0;
    for (int j = 1; j <= g.LevelCount; ++j) {
        const Level& l = levels[std::size_t(j - 1)];
        cumulative += l.cycles;
        g.SpectrumY[j] = d.asForce ? l.force * scale : l.force * scale * g.d1 / 2000;
        g.SpectrumX[j] = d.cumulative ? cumulative : l.cycles;
        g.n1Level[j] = l.speed;
        if (d.typed) g.KHbetaLevel[j] = l.KHbeta, g.KvLevel[j] = l.Kv, g.KHalfaLevel[j] = l.KHalfa;
        if (d.typed) g.KFalfaLevel[j] = l.KFalfa;
    }
    SpreadDirectFactors(g);
    g.LifeFormActive = g.LifeInHours = true;
}

// Pinion and wheel bending, pinion and wheel contact.
struct Mode {
    const char* name;
    bool wheel, contact;
    double D::*shown, D::*life, D::*lives, D::*equivalent, D::*cycles, D::*force, D::*stress;
    TLevelArray D::*levelStress, D::*levelCycles, D::*levelDamage;
    double D::*stat, D::*ref, D::*nlim, D::*q;
    bool D::*pitting;
    double tolerance;  // of the service life's root search
};
// clang-format off
const Mode kModes[4] = {
    {"SF1", false, false, &D::SF1, &D::SF1life, &D::LF1, &D::SigmaF1ekv, &D::NF1ekv, &D::FtFe1, &D::SigmaF1,
     &D::SigmaF1Level, &D::SF1Level, &D::SigmaFP1Level, &D::Sigmafpb1stat, &D::Sigmafpb1ref, &D::NFlim1, &D::qF1,
     nullptr, 1e-6},
    {"SF2", true, false, &D::SF2, &D::SF2life, &D::LF2, &D::SigmaF2ekv, &D::NF2ekv, &D::FtFe2, &D::SigmaF2,
     &D::SigmaF2Level, &D::SF2Level, &D::SigmaFP2Level, &D::Sigmafpb2stat, &D::Sigmafpb2ref, &D::NFlim2, &D::qF2,
     nullptr, 1e-6},
    {"SH1", false, true, &D::SH1, &D::SH1life, &D::LH1, &D::SigmaH1ekv, &D::NH1ekv, &D::FtHe1, &D::SigmaH1,
     &D::SigmaH1Level, &D::SH1Level, &D::SigmaHP1Level, &D::SigmaHP1stat, &D::SigmaHP1ref, &D::NHlim1, &D::qH1,
     &D::PittingAllowed1, 1e-6},
    {"SH2", true, true, &D::SH2, &D::SH2life, &D::LH2, &D::SigmaH2ekv, &D::NH2ekv, &D::FtHe2, &D::SigmaH2,
     &D::SigmaH2Level, &D::SH2Level, &D::SigmaHP2Level, &D::SigmaHP2stat, &D::SigmaHP2ref, &D::NHlim2, &D::qH2,
     &D::PittingAllowed2, 1e-7},
};
// clang-format on

// What a spectrum's rating shows, per mode.
struct Rating {
    double shown[4], life[4], lives[4], equivalent[4], cycles[4], force[4], ref[4], stat[4];
    bool marked[4];  // the lives' marks of a level past the static strength
    TLevelArray levelStress[4];
};

Rating Take() {
    Rating r{};
    for (int k = 0; k < 4; ++k) {
        const Mode& m = kModes[k];
        r.shown[k] = G.*m.shown, r.life[k] = G.*m.life, r.equivalent[k] = G.*m.equivalent;
        r.cycles[k] = G.*m.cycles, r.force[k] = G.*m.force, r.levelStress[k] = G.*m.levelStress;
        r.ref[k] = G.*m.ref, r.stat[k] = G.*m.stat;
    }
    return r;
}

// The lives of the calculated case for the required factors (1 unless given).
void TakeLives(Rating& r, const double (&required)[4] = {1, 1, 1, 1}) {
    G.LifeInHours = false;
    G.LifeFromSafety = true;
    double D::*const requirement[4] = {&D::SF1required, &D::SF2required, &D::SH1required, &D::SH2required};
    bool D::*const mark[4] = {&D::LifeOverStaticF1, &D::LifeOverStaticF2, &D::LifeOverStaticH1, &D::LifeOverStaticH2};
    for (int k = 0; k < 4; ++k) G.*requirement[k] = required[k];
    ComputeServiceLife();
    StampServiceLives(G);
    for (int k = 0; k < 4; ++k) r.lives[k] = G.*kModes[k].lives, r.marked[k] = G.*mark[k];
}

// Cycles to failure at the stress s on the curve the permissible stress follows: the N at which it
// gives s (0 above the static strength, 1e40 for none).  The curve falls with N but where, with
// pitting permitted, it jumps at the knee; where it jumps up it gives s twice: the `first` N and
// the last both read it.
double FailureCycles(const Mode& m, double s, bool first) {
    const SnCurve curve = GearCurve(m.wheel, m.contact);
    auto holds = [&](double N) { return curve.PermissibleAt(N) >= s; };
    auto boundary = [&](double lo, double hi) {  // holds at lo, not at hi
        for (int i = 0; i < 64; ++i) (holds(std::sqrt(lo * hi)) ? lo : hi) = std::sqrt(lo * hi);
        return lo;
    };
    const double knee = kPittingKneeCycles, above = knee * (1 + 1e-12), end = 1e40;
    if (first) {
        if (!holds(1)) return 0;
        if (!holds(knee)) return boundary(1, knee);
        if (!holds(above)) return knee;
        return holds(end) ? end : boundary(above, end);
    }
    if (holds(end)) return end;
    if (holds(above)) return boundary(above, end);
    return holds(1) ? (holds(knee) ? knee : boundary(1, knee)) : 0;
}

double DamageOnCurve(const Mode& m, double factor, bool first) {
    double sum = 0;
    for (int i = 1; i <= G.LevelCount; ++i)
        sum += (G.*m.levelCycles)[i] / FailureCycles(m, factor * (G.*m.levelStress)[i], first);
    return sum;
}

enum LawId {
    kAgain,
    kWithinLife,
    kHaibach,
    kLoadsUp,
    kOrderFree,
    kOneLevel,
    kDamageSum,
    kEquivalentLoads,
    kTwoWays,
    kLaws
};
const char* const kLawNames[kLaws] = {
    "a second Calculation shows what the first showed",
    "the main window's factor is not above its service life's, and equal where no level damages",
    "Haibach is not less conservative than Miner",
    "loads up: no factor and no life up; a step of 1e-4 drops no factor more than the stresses",
    "levels reordered or split: the same results",
    "one level rates as the one load and as direct equivalent loads",
    "the damage sum on the permissible curve is 1 at the service life's factor",
    "equivalent loads positive, finite, of the equivalent stress at their own factors, within the levels",
    "the service life's two ways are a function and its inverse; past the static strength no life",
};

// A law's check on a draw; the message is formed only where it fails.
#define LAW(law, ok, ...) v.Check(law, ok, [&] { return Say(__VA_ARGS__); })

// The laws' verdicts on one draw: the first failure of each (`all`: every one).
struct Verdict {
    bool all = false, checked[kLaws] = {};
    std::string failure[kLaws];
    int excluded[kLaws] = {};
    template <typename Text>
    void Check(LawId law, bool ok, const Text& what) {
        checked[law] = true;
        if (!ok && (all || failure[law].empty())) failure[law] += (failure[law].empty() ? "" : "\n    ") + what();
    }
};

// Laws on the spectrum as calculated (`run` names it): the factors within their service life's,
// the damage sums at those (`damageSum`), the equivalent loads.
void CheckRun(Verdict& v, const std::string& run, bool damageSum) {
    const D& g = G;
    const int n = g.LevelCount;
    for (const Mode& m : kModes) {
        const double shown = g.*m.shown, life = g.*m.life;
        const TLevelArray& stress = g.*m.levelStress;
        bool damaging = false;
        for (int i = 1; i <= n; ++i) damaging = damaging || (g.*m.levelDamage)[i] > 0;
        LAW(kWithinLife, shown <= life * (1 + kRoot), run, ": ", m.name, " ", shown, " above ", life);
        if (g.CalcMethodics == kMethodicsMiner && !damaging)
            LAW(kWithinLife, std::fabs(shown - life) <= 1e-9 * life, run, ": ", m.name, " ", shown, " not ", life,
                " where no level damages");

        // Not at the cap, nor the static strength over the most stressed level: just below the
        // factor the damage sum is not above 1, just above it not below 1 (also where it jumps).
        const double top = stress[MostStressedLevel(stress, n)];
        if (damageSum && (life >= kNoFailureSafetyFactor || std::fabs(life * top - g.*m.stat) <= 1e-12 * life * top)) {
            ++v.excluded[kDamageSum];
        } else if (damageSum) {
            const double tolerance = m.tolerance + 1e-9;
            LAW(kDamageSum,
                DamageOnCurve(m, life * (1 - 1e-10), false) <= 1 + tolerance &&
                    DamageOnCurve(m, life * (1 + 1e-10), true) >= 1 - tolerance,
                run, ": ", m.name, "life ", life, " gives the damage sum ", DamageOnCurve(m, life, false), " (",
                DamageOnCurve(m, life, true), " reading the first N)");
        }

        // Each equivalent load at its own case's factors gives the case's equivalent stress, which the
        // main window shows.
        const TLoadFactors& own = g.CaseFactorsEkv[(m.wheel ? kCaseF2 : kCaseF1) + m.contact];
        const double F = g.*m.force, s = g.*m.equivalent,
                     sF = LevelStress(m.wheel, m.contact, F, m.contact ? own.KH : own.KF);
        LAW(kEquivalentLoads,
            std::isfinite(F) && F > 0 && std::fabs(sF - s) <= 1e-9 * s && std::fabs(g.*m.stress - s) <= 1e-9 * s, run,
            ": ", m.name, " equivalent load ", F, " N gives ", sF, " MPa, the equivalent stress ", s,
            ", the main window ", g.*m.stress);
        const auto [sMin, sMax] = std::minmax_element(&stress[1], &stress[1] + n);
        if (!(*sMin <= s && s <= *sMax)) continue;
        auto within = [&](const char* what, double value, const TLevelArray& levels, double slack) {
            const auto [a, b] = std::minmax_element(&levels[1], &levels[1] + n);
            LAW(kEquivalentLoads, *a - slack <= value && value <= *b + slack, run, ": ", m.name, " ", what, " ", value,
                " outside the levels' ", *a, "-", *b);
        };
        // A stress within the level stresses: a load within the level loads, factors within theirs.
        TLevelArray loads{};
        for (int j = 1; j <= n; ++j) loads[j] = LevelForce(g.SpectrumY[j], g.LoadAsForce);
        within("load", F, loads, kRoot * F);
        within("Kv", own.Kv, g.KvLevel, kRoot);
        within(m.contact ? "KHbeta" : "KFbeta", m.contact ? own.KHbeta : own.KFbeta,
               m.contact ? g.KHbetaLevel : g.KFbetaLevel, kRoot);
        within(m.contact ? "KHalfa" : "KFalfa", m.contact ? own.KHalfa : own.KFalfa,
               m.contact ? g.KHalfaLevel : g.KFalfaLevel, kRoot);
    }
}

// Not larger than `than` but for the tolerance; a life of no failure is infinite.
bool NotAbove(double value, double than, double tolerance = kRoot) {
    return than >= kNoFailureLife || value <= than * (1 + tolerance);
}

// The service life's two ways on the calculated case (`rating`: its factors and its lives at the
// factors 1): the lives just below and just above each factor the other way found hold the
// spectrum's own cycles between them; no larger requirement gives a longer life; a requirement that
// puts the most stressed level past its static strength gives life 0, and only that one.
void CheckTwoWays(Verdict& v, const std::string& run, const Rating& rating) {
    const D& g = G;
    constexpr double delta = 1e-4;
    double below[4], above[4];
    for (int k = 0; k < 4; ++k) below[k] = rating.life[k] * (1 - delta), above[k] = rating.life[k] * (1 + delta);
    Rating low, high;
    TakeLives(low, below);
    TakeLives(high, above);
    double cycles = 0;
    for (int i = 1; i <= g.LevelCount; ++i) cycles += g.NLevel1[i];
    for (int k = 0; k < 4; ++k) {
        const Mode& m = kModes[k];
        const double own = m.wheel ? cycles * g.z1 / std::fabs(g.z2) : cycles;
        const TLevelArray& stress = g.*m.levelStress;
        const double top = stress[MostStressedLevel(stress, g.LevelCount)], stat = g.*m.stat;
        if (rating.life[k] < kNoFailureSafetyFactor)
            LAW(kTwoWays, own <= low.lives[k] * (1 + kLives) && high.lives[k] <= own * (1 + kLives), run, ": ", m.name,
                " lives ", low.lives[k], " / ", high.lives[k], " at ", rating.life[k], " x (1 -/+ ", delta,
                ") around the spectrum's ", own);
        const struct {
            double x, life;
            bool marked;
        } byFactor[3] = {{below[k], low.lives[k], low.marked[k]},
                         {above[k], high.lives[k], high.marked[k]},
                         {1, rating.lives[k], rating.marked[k]}};
        for (const auto& [x, life, marked] : byFactor) {
            for (const auto& other : byFactor)
                if (x < other.x)
                    LAW(kTwoWays, NotAbove(other.life, life, kLives), run, ": ", m.name, " life ", life, " at ", x,
                        " below ", other.life, " at ", other.x);
            if (std::fabs(x * top - stat) > 1e-9 * stat)
                LAW(kTwoWays, (life == 0) == (x * top > stat) && marked == (x * top > stat), run, ": ", m.name,
                    " life ", life, marked ? " marked" : "", " at ", x, " with the most stressed level ", x * top,
                    " MPa, the static strength ", stat);
        }
        LAW(kTwoWays, rating.life[k] * top <= stat * (1 + 1e-12), run, ": ", m.name, " factor ", rating.life[k],
            " puts the most stressed level ", rating.life[k] * top, " MPa past the static strength ", stat);
    }
}

class SpectrumLawsTest : public test::CoreTest {};

TEST_F(SpectrumLawsTest, EveryDrawObeysTheLaws) {
    const std::uint64_t seed = Env("KARVELO_LAW_SEED", 2), count = Env("KARVELO_LAW_SPECTRA", 200);
    const std::uint64_t only = Env("KARVELO_LAW_ONLY", ~std::uint64_t{0});
    struct Record {
        int checked = 0, failed = 0, excluded = 0;
        std::string examples;
    } records[kLaws];
    std::map<std::string, int> refusals;
    int refused = 0, drawn = 0;
    auto calculate = [&] {
        notices.Clear();
        if (CalculateCase()) return true;
        ++refusals[notices.Texts().empty() ? "without a message" : notices.Texts().front().substr(0, 80)];
        return false;
    };
    for (int index = 0; index < int(count); ++index) {
        if (only != ~std::uint64_t{0} && std::uint64_t(index) != only) continue;
        ++drawn;
        const Draw d = MakeDraw(seed, index);
        Verdict v;
        v.all = only != ~std::uint64_t{0};
        // The lives of every second draw.
        const bool lives = index % 2 == 0;
        Rating base[2];  // Miner, Haibach
        bool rated = true;
        for (int h = 0; h < 2 && rated; ++h) {
            SetSpectrum(d, d.levels, h == 1, 1);
            if (!(rated = calculate())) break;
            base[h] = Take();
            CheckRun(v, h ? "Haibach" : "Miner", true);
            if (lives) TakeLives(base[h]);
            if (lives) CheckTwoWays(v, h ? "Haibach" : "Miner", base[h]);
        }
        if (!rated) {
            ++refused;
            continue;
        }
        for (int k = 0; k < 4; ++k) {
            const char* name = kModes[k].name;
            LAW(kHaibach, NotAbove(base[1].life[k], base[0].life[k]) && NotAbove(base[1].shown[k], base[0].life[k]),
                name, ": Haibach ", base[1].shown[k], " (service life ", base[1].life[k], ") above Miner's ",
                base[0].shown[k], " (service life ", base[0].life[k], ")");
            if (lives)
                LAW(kHaibach, NotAbove(base[1].lives[k], base[0].lives[k], kLives), name, ": Haibach's life ",
                    base[1].lives[k], " longer than Miner's ", base[0].lives[k]);
        }

        // The variants, by the draw's hypothesis.
        [&] {
            Random r(seed, index, 1);
            const std::string hypothesis = d.haibach ? "Haibach" : "Miner";
            const Rating& b = base[d.haibach];
            const int n = int(d.levels.size());
            auto rate = [&](double scale, Rating& rating) {
                SetSpectrum(d, d.levels, d.haibach, scale);
                if (!calculate()) {
                    ++v.excluded[kLoadsUp];
                    return false;
                }
                rating = Take();
                CheckRun(v, Say(hypothesis, " loads x", scale), false);
                return true;
            };
            // The loads up from `from` to `to`.
            auto loadsUp = [&](const Rating& a, double from, const Rating& c, double to, bool withLives) {
                const std::string run = Say(hypothesis, " loads x", from, " -> x", to);
                for (int k = 0; k < 4; ++k) {
                    // The level stresses rise at most as the loads (contact: their root); where a level
                    // factor falls faster than its load rises, it is the factor's rule.
                    const double step = kModes[k].contact ? std::sqrt(to / from) : to / from;
                    bool proportional = true;
                    for (int i = 1; i <= n; ++i) {
                        const double rise = c.levelStress[k][i] / a.levelStress[k][i];
                        proportional = proportional && rise >= 1 - 1e-12 && rise <= step * (1 + 1e-12);
                    }
                    if (!proportional) {
                        ++v.excluded[kLoadsUp];
                        continue;
                    }
                    const char* name = kModes[k].name;
                    LAW(kLoadsUp, NotAbove(c.shown[k], a.shown[k]) && NotAbove(c.life[k], a.life[k]), run, ": ", name,
                        " rises ", a.shown[k], " -> ", c.shown[k], " (service life ", a.life[k], " -> ", c.life[k],
                        ")");
                    if (withLives)
                        LAW(kLoadsUp, NotAbove(c.lives[k], a.lives[k], kLives), run, ": ", name, " life rises ",
                            a.lives[k], " -> ", c.lives[k]);
                    if (step < 1.001)
                        LAW(kLoadsUp,
                            c.shown[k] >= a.shown[k] / step * (1 - kRoot) &&
                                c.life[k] >= a.life[k] / step * (1 - kRoot),
                            run, ": ", name, " drops ", a.shown[k], " -> ", c.shown[k], " (service life ", a.life[k],
                            " -> ", c.life[k], ")");
                }
            };
            Rating large;
            if (rate(d.scale, large)) {
                if (lives) TakeLives(large);
                loadsUp(b, 1, large, d.scale, lives);
            }
            // The step of 1e-4 from 1, or from just below where the level nearest to it reaches a
            // case's reference stress (a level joins Miner's damage) or its static strength.
            const int target = r.Integer(0, 4), k = r.Integer(0, 3);
            const double limit = target <= 2 ? b.ref[k] : b.stat[k];
            double nearest = 0, from = 1;
            for (int i = 1; i <= n; ++i)
                if (b.levelStress[k][i] < limit) nearest = std::max(nearest, b.levelStress[k][i]);
            if (target > 0 && nearest > 0) from = std::pow(limit / nearest, kModes[k].contact ? 2 : 1) * (1 - 5e-5);
            Rating low = b, high;
            if ((from == 1 || rate(from, low)) && rate(from * (1 + 1e-4), high))
                loadsUp(low, from, high, from * (1 + 1e-4), false);

            // The same levels in another order, or one of them split in two.
            std::vector<Level> levels = d.levels;
            std::string change = hypothesis + " levels reordered";
            if (d.split) {
                const int j = r.Integer(0, n - 1);
                const double part = r.Uniform(0.2, 0.8);
                Level second = levels[std::size_t(j)];
                second.cycles *= 1 - part;
                levels[std::size_t(j)].cycles *= part;
                levels.insert(levels.begin() + j + 1, second);
                change = Say(hypothesis, " level ", j + 1, " split");
            } else {
                for (int i = n - 1; i > 0; --i) std::swap(levels[std::size_t(i)], levels[std::size_t(r.Integer(0, i))]);
            }
            SetSpectrum(d, levels, d.haibach, 1);
            if (calculate()) {
                const Rating c = Take();
                CheckRun(v, change, false);
                for (int k = 0; k < 4; ++k) {
                    auto same = [&](const char* what, double x, double y, double slack) {
                        LAW(kOrderFree, std::fabs(x - y) <= slack, change, ": ", kModes[k].name, " ", what, " ", y,
                            " -> ", x);
                    };
                    same("factor", c.shown[k], b.shown[k], kRoot * b.shown[k]);
                    same("service life factor", c.life[k], b.life[k], kRoot * b.life[k]);
                    same("equivalent stress", c.equivalent[k], b.equivalent[k], kRoot * b.equivalent[k]);
                    same("equivalent cycles", c.cycles[k], b.cycles[k], kRoot * b.cycles[k]);
                    same("equivalent load", c.force[k], b.force[k], kRoot * b.force[k] + 1);  // settled to 1 N
                }
            }

            // One level of load F and N cycles, calculated twice; the one load F at N cycles with KA 1
            // and the factors the level has (computed where they are computed, method C included;
            // given where typed), and F as direct equivalent loads with the level's factors given.
            Level single = d.levels[std::size_t(d.single)];
            single.cycles = 0;
            for (const Level& l : d.levels) single.cycles += l.cycles;
            SetSpectrum(d, {single}, d.haibach, 1);
            const std::string alone = Say(hypothesis, " level ", d.single + 1, " alone");
            if (!calculate()) return;
            const Rating spectrum = Take();
            CheckRun(v, alone, true);
            const double factors[4] = {G.KHbetaLevel[1], G.KvLevel[1], G.KHalfaLevel[1], G.KFalfaLevel[1]};
            if (!calculate()) return;
            const Rating again = Take();
            for (int k = 0; k < 4; ++k)
                LAW(kAgain,
                    std::fabs(again.shown[k] - spectrum.shown[k]) <= 1e-12 * spectrum.shown[k] &&
                        std::fabs(again.life[k] - spectrum.life[k]) <= 1e-12 * spectrum.life[k],
                    alone, ": ", kModes[k].name, " ", spectrum.shown[k], " (service life ", spectrum.life[k],
                    "), then ", again.shown[k], " (", again.life[k], ")");
            Rating routes[2];
            for (const std::int16_t mode : {kOneLevelLoading, kDirectEquivalentLoad}) {
                SetPair(d, d.haibach);
                G.LoadInputMethod = mode;
                G.n1 = single.speed;
                G.NL1 = single.cycles;
                G.NL2 = single.cycles * G.z1 / std::fabs(G.z2);
                G.Ftjm = G.FtFe1 = G.FtHe1 = G.FtFe2 = G.FtHe2 = single.force;
                G.EquivLoadGiven1 = G.EquivLoadGiven2 = G.EquivLoadGiven3 = G.EquivLoadGiven4 = true;
                G.KA = 1;
                if (mode == kOneLevelLoading && !d.typed) {
                    if (!calculate()) return;
                    routes[0] = Take();
                    continue;
                }
                G.KHbetaDirect = G.KvDirect = G.KHalfaDirect = G.KFalfaDirect = true;
                G.KHbetaMethod = "primo";
                G.KHbeta = factors[0], G.Kv = factors[1], G.KHalfa = factors[2], G.KFalfa = factors[3];
                if (!calculate()) return;
                routes[mode == kDirectEquivalentLoad] = Take();
            }
            for (int k = 0; k < 4; ++k) {
                // At the service life's cap of 25 the static strength does not limit the spectrum's
                // factor as it limits the one load's.
                if (spectrum.life[k] >= kNoFailureSafetyFactor) {
                    ++v.excluded[kOneLevel];
                    continue;
                }
                const double one = routes[0].shown[k], direct = routes[1].shown[k];
                LAW(kOneLevel,
                    std::fabs(spectrum.shown[k] - one) <= kRoot * one && std::fabs(direct - one) <= kRoot * one, alone,
                    ": ", kModes[k].name, " ", spectrum.shown[k], ", as one load ", one,
                    ", as direct equivalent loads ", direct);
            }
        }();

        for (int law = 0; law < kLaws; ++law) {
            Record& rec = records[law];
            rec.checked += v.checked[law];
            rec.excluded += v.excluded[law];
            if (!v.failure[law].empty() && ++rec.failed <= 3)
                rec.examples += Say("\n  draw ", index, " (", Describe(d), "): ", v.failure[law]);
        }
    }
    std::string summary = Say("seed ", seed, ", ", drawn, " draws, ", refused, " refused");
    for (const auto& [why, times] : refusals) summary += Say("\n  refused ", times, "x: ", why);
    for (int law = 0; law < kLaws; ++law)
        summary += Say("\n", kLawNames[law], ": ", records[law].failed, " of ", records[law].checked, " draws fail (",
                       records[law].excluded, " cases excluded)", records[law].examples);
    std::printf("%s\n", summary.c_str());
    EXPECT_LE(refused * 10, drawn) << "most draws calculate";
    for (int law = 0; law < kLaws; ++law) EXPECT_EQ(records[law].failed, 0) << kLawNames[law];
}

// A life for required factors is the spectrum's cycles over its damage sum at them, however many runs
// of the spectrum that is: by Miner on the curve the permissible stress follows (a level below the
// reference stress does no damage; none damaging: no failure).  Run that many times, the spectrum
// has the required factor as its safety factor; a heavier peak gives no longer life.
TEST_F(SpectrumLawsTest, ALifeIsTheSpectrumsCyclesOverItsDamageSum) {
    const std::uint64_t seed = Env("KARVELO_LAW_SEED", 2), count = Env("KARVELO_LAW_SPECTRA", 200);
    int beyond = 0;  // lives past 25,000 runs of their spectrum
    for (int index = 0; index < int(count); ++index) {
        const Draw d = MakeDraw(seed, index);
        Random r(seed, index, 2);
        SetSpectrum(d, d.levels, d.haibach, 1);
        if (!CalculateCase()) continue;
        const Rating base = Take();
        double required[4];
        for (int k = 0; k < 4; ++k) required[k] = base.life[k] * r.Uniform(0.3, 1);
        Rating rated = base;
        TakeLives(rated, required);
        const D spectrum = G;
        double cycles = 0;
        for (int i = 1; i <= G.LevelCount; ++i) cycles += G.NLevel1[i];
        for (int k = 0; k < 4; ++k) {
            const Mode& m = kModes[k];
            const double own = m.wheel ? cycles * G.z1 / std::fabs(G.z2) : cycles, life = rated.lives[k];
            const std::string what = Say("draw ", index, " (", Describe(d), d.haibach ? ", Haibach" : ", Miner", ") ",
                                         m.name, " at ", required[k], ": life ", life);
            beyond += life > 25000 * own && life < kNoFailureLife;
            if (!d.haibach) {
                double first = 0, last = 0;  // the damage sums reading the first and the last N of a stress
                for (int i = 1; i <= G.LevelCount; ++i) {
                    const double s = required[k] * (G.*m.levelStress)[i], n = (G.*m.levelCycles)[i];
                    const double a = FailureCycles(m, s, true), b = FailureCycles(m, s, false);
                    first += a < 1e40 ? n / a : 0;
                    last += b < 1e40 ? n / b : 0;
                }
                const bool none = first == 0;
                EXPECT_TRUE(none ? life == kNoFailureLife
                                 : own / first * (1 - 1e-9) <= life && life <= own / last * (1 + 1e-9))
                    << what << ", the spectrum's " << own << " cycles over " << first << " / " << last;
            }
            if (life > 0 && life < kNoFailureLife && base.life[k] < kNoFailureSafetyFactor) {
                G = spectrum;
                for (int i = 1; i <= G.LevelCount; ++i) G.NLevel1[i] *= life / own;
                G.LifeInHours = true;
                G.LifeFromSafety = false;
                ComputeServiceLife();
                EXPECT_NEAR(G.*m.life, required[k], kRoot * required[k]) << what << " run " << life / own << "x";
            }
        }
        std::vector<Level> heavier = d.levels;
        heavier[0].force *= 1 + r.Uniform(0.01, 0.5);
        SetSpectrum(d, heavier, d.haibach, 1);
        if (!CalculateCase()) continue;
        Rating peak = Take();
        TakeLives(peak, required);
        for (int k = 0; k < 4; ++k) {
            bool rises = true;  // no level's stress falls (a level factor may fall faster than the load rises)
            for (int i = 1; i <= G.LevelCount; ++i)
                rises = rises && peak.levelStress[k][i] >= rated.levelStress[k][i] * (1 - 1e-12);
            if (!rises) continue;
            EXPECT_TRUE(NotAbove(peak.lives[k], rated.lives[k], 1e-12))
                << "draw " << index << " (" << Describe(d) << ") " << kModes[k].name << ": a heavier peak's life "
                << peak.lives[k] << " above " << rated.lives[k];
        }
    }
    EXPECT_GT(beyond, 0) << "the draws hold lives past 25,000 runs of their spectrum";
}

// ISO's influence factor at N cycles: its static value up to Nstat, its reference value from Nlim,
// log-log between.
double IsoFactor(double N, double Nstat, double stat, double Nlim, double ref) {
    if (N <= Nstat) return stat;
    if (N >= Nlim) return ref;
    return stat * std::pow(ref / stat, std::log(N / Nstat) / std::log(Nlim / Nstat));
}

// One load on the bending curves and the contact curves without pitting of every class (another
// material's YNTstat from its strength), a factor of f at the reference (YRrelT, ZL): the
// permissible stress of either gear is ISO's SigmaFlim YST YNT(N) YRrelT(N) (SigmaHlim ZNT(N)
// ZL(N)), each factor log-log from its static value at the class's static cycles to its reference
// value at the endurance cycles, beyond them by Haibach on the case's own exponent; the life factor
// shown gives it with the other factors shown.  A static end typed past the endurance cycles is
// where the exponent puts it.
TEST_F(SpectrumLawsTest, EveryCurveIsIsosLine) {
    for (const MaterialClass& own : kMaterialClassTable) {
        const MaterialClass& cls = own.ZNTstat > 0 ? own : MaterialClassOf("GGGp");  // as SetMaterial
        for (double f : {0.855, 1.0, 1.158, 1.331}) {
            for (double N : {1e2, 5e3, 2e4, 1e5, 6e5, 3e6, 1e7, 5e7, 1e9}) {
                const bool haibach = N > 1e7;
                SCOPED_TRACE(Say(own.code, " f ", f, " N ", N));
                Defaults(kExternalPair);
                Derive();
                D& g = G;
                for (int k = 0; k < 2; ++k) SetMaterial(k, std::string(own.code), false);
                const double YNT = own.YNTstat > 0 ? own.YNTstat : g.Rm1 / (g.SigmaFlim1 * g.YST1);
                g.CalcMethodics = haibach ? kMethodicsHaibach : kMethodicsMiner;
                g.qF_1 = g.qF_2 = 2 * g.qF1 - 1, g.qH_1 = g.qH_2 = 2 * g.qH1 - 1;  // typed
                g.YdrelT1refDirect = g.YdrelT2refDirect = g.YdrelT1statDirect = g.YdrelT2statDirect = true;
                g.YdrelT1ref = g.YdrelT2ref = g.YdrelT1stat = g.YdrelT2stat = 1;
                g.YRrelT1refDirect = g.YRrelT2refDirect = g.YX1refDirect = g.YX2refDirect = true;
                g.YRrelT1ref = g.YRrelT2ref = f, g.YX1ref = g.YX2ref = 1;
                g.ZLrefDirect = g.ZVrefDirect = g.ZRrefDirect = g.ZW2refDirect = g.ZW2statDirect = true;
                g.ZLref = f, g.ZVref = g.ZRref = g.ZW2ref = g.ZW2stat = 1;
                g.SpectrumInCycles = true;
                g.NL1 = g.NL2 = N;
                const auto iso = [&](double lim, double life, double Nstat, double Nlim, double q_) {
                    const double s = lim * IsoFactor(N, Nstat, life, Nlim, 1) * IsoFactor(N, Nstat, 1, Nlim, f);
                    return haibach && N > Nlim ? s * std::pow(Nlim / N, 1 / q_) : s;
                };
                g.ResumeCalculation = true;
                ComputePermissibleBendingStress();
                EXPECT_EQ(g.ResumeCalculation, f < YNT);
                if (f < YNT) {
                    const double s = iso(g.SigmaFlim1 * g.YST1, YNT, cls.NFstat, 3e6, g.qF_1);
                    EXPECT_NEAR(g.SigmaFP1, s, 1e-9 * s);
                    EXPECT_NEAR(g.SigmaFP2, s, 1e-9 * s);
                    EXPECT_NEAR(g.SigmaFlim1 * g.YST1 * g.YN1 * g.YdrelT1 * g.YRrelT1 * g.YX1, s, 1e-9 * s);
                }
                g.ResumeCalculation = true;
                ComputePermissibleContactStress();
                EXPECT_EQ(g.ResumeCalculation, f < cls.ZNTstat);
                if (f < cls.ZNTstat) {
                    const double s = iso(g.SigmaHlim1, cls.ZNTstat, 1e5, cls.NHlim, g.qH_1);
                    EXPECT_NEAR(g.SigmaHP1, s, 1e-9 * s);
                    EXPECT_NEAR(g.SigmaHP2, s, 1e-9 * s);
                    EXPECT_NEAR(g.SigmaHlim1 * g.ZN1 * g.ZL * g.ZV * g.ZR, s, 1e-9 * s);
                }
            }
        }
    }
    // Static cycles not below the endurance cycles (1e3 beside an NFlim typed 800): the static end
    // where YNT's line of the exponent shown puts it, 800 / 2.5^4, the factors 1.
    test::ResetProgramState();
    notices.Clear();
    Defaults(kExternalPair);
    Derive();
    D& g = G;
    g.NFlim1 = 800, g.qF1 = 4, g.NLstatF1 = 1e3;
    g.YdrelT1refDirect = g.YdrelT1statDirect = g.YdrelT2refDirect = g.YdrelT2statDirect = true;
    g.YdrelT1ref = g.YdrelT1stat = g.YdrelT2ref = g.YdrelT2stat = 1;
    g.YRrelT1refDirect = g.YX1refDirect = true;
    g.YRrelT1ref = g.YX1ref = 1;
    g.SpectrumInCycles = true;
    g.NL1 = 100;
    ComputePermissibleBendingStress();
    const double Nstat = 800 / std::pow(2.5, 4), s = g.SigmaFlim1 * g.YST1 * IsoFactor(100, Nstat, 2.5, 800, 1);
    EXPECT_DOUBLE_EQ(g.NFstat1, Nstat);
    EXPECT_NEAR(g.SigmaFP1, s, 1e-9 * s);
}

// One load on the pitting curve as the materials window's tick sets it (static end 6e5, endurance
// limit 1e9 cycles), SigmaHlim 1500, ZL ZV ZR of f at the reference: the permissible stress of
// the pinion is ISO 6336-2's SigmaHlim ZNT(N) f(N), ZNT log-log through 1.6, 1.3, 1.0 at 6e5, 1e7,
// 1e9 cycles and f(N) from 1 at 6e5 to f at 1e9, on its own span also beside a weaker wheel of the
// curve without pitting (SigmaHlim 1450), whose own is 1e5 to 5e7; nowhere above the static
// stress, also where the knee falls below the reference stress (f 1.55).  A knee above the static
// stress (a pitting tick on a class of static factor 1.3, as a file may hold it) caps the curve
// at the static stress.
TEST_F(SpectrumLawsTest, PittingCurveIsIsosThreePointCurve) {
    auto logLog = [](double N, double Na, double a, double Nb, double b) {
        return a * std::pow(b / a, std::log(N / Na) / std::log(Nb / Na));
    };
    const auto set = [](double N, double f, bool wheelPitting) {
        Defaults(kExternalPair);
        Derive();
        D& g = G;
        g.PittingAllowed1 = true, g.PittingAllowed2 = wheelPitting;
        g.NHlim1 = kPittingEnduranceCycles, g.NHlim2 = wheelPitting ? kPittingEnduranceCycles : kLongNHlim;
        g.NLstatH1 = kPittingStaticCycles, g.NLstatH2 = wheelPitting ? kPittingStaticCycles : kContactStaticCycles;
        g.SigmaHlim2 = wheelPitting ? 1500 : 1450;
        g.ZLrefDirect = g.ZVrefDirect = g.ZRrefDirect = true;
        g.ZLref = f, g.ZVref = g.ZRref = 1;
        g.CalcMethodics = kMethodicsMiner;
        g.SpectrumInCycles = true;
        g.NL1 = g.NL2 = N;
    };
    for (bool wheelPitting : {true, false}) {
        for (double f : {0.855, 1.0, 1.158, 1.331, 1.55}) {
            for (double N : {6e5, 3e6, 1e7, 3e7, 1e8, 1e3, 2e5, 9e6, 1.1e7, 5e8, 1e9}) {
                SCOPED_TRACE(Say(wheelPitting ? "both pitting" : "pinion pitting", " f ", f, " N ", N));
                set(N, f, wheelPitting);
                D& g = G;
                ComputePermissibleContactStress();
                const double n = std::max(N, 6e5);  // static below
                const double ZNT = n <= 1e7 ? logLog(n, 6e5, 1.6, 1e7, 1.3) : logLog(n, 1e7, 1.3, 1e9, 1.0);
                const double iso = 1500 * ZNT * logLog(n, 6e5, 1, 1e9, f);
                EXPECT_EQ(g.NHstat1, kPittingStaticCycles);  // the curve's points, as the chart draws them
                if (N == 1e7) {
                    EXPECT_NEAR(g.SigmaHP1knee, f < 1.5 ? iso : 0, 1e-9 * iso);
                }
                EXPECT_LE(g.SigmaHP1, g.SigmaHP1stat);
                if (f < 1.5) {
                    EXPECT_NEAR(g.SigmaHP1, iso, 1e-9 * iso);
                }
                if (wheelPitting) {
                    EXPECT_EQ(g.SigmaHP2, g.SigmaHP1);
                } else {
                    const double m = std::clamp(N, 1e5, 5e7), wheel = 1450 * logLog(m, 1e5, 1.6, 5e7, 1) *
                                                                       logLog(m, 1e5, 1, 5e7, f);
                    EXPECT_NEAR(g.SigmaHP2, wheel, 1e-9 * wheel);
                }
            }
        }
    }
    for (double N : {1e4, 6e5, 1e7, 1.2e7, 3e7, 1e8, 1e9}) {
        SCOPED_TRACE(Say("knee above static, N ", N));
        set(N, 1, false);
        D& g = G;
        g.MaterialCode1 = "NT";
        g.ZLref = g.ZVref = g.ZRref = 1.05;
        ComputePermissibleContactStress();
        const double below = 1500 * logLog(std::clamp(N, 1e7, 1e9), 1e7, 1.3, 1e9, 1.0) *
                             logLog(std::clamp(N, 1e7, 1e9), 6e5, 1, 1e9, std::pow(1.05, 3));
        const double capped = std::min(1500 * 1.3, N <= 1e7 ? 1500 * 1.3 : below);
        EXPECT_NEAR(g.SigmaHP1, capped, 1e-9 * capped);
        EXPECT_EQ(g.SigmaHP1knee, 0);
        // Flat up to where the segment from the knee to the reference point meets the static stress.
        const double P = std::pow(1.05, 3), knee = 1500 * 1.3 * std::pow(P, std::log(1e7 / 6e5) / std::log(1e9 / 6e5));
        const double q = std::log(1e9 / 1e7) / std::log(knee / (1500 * P));
        EXPECT_NEAR(g.NHstat1, 1e7 * std::pow(knee / (1500 * 1.3), q), 1e-6 * g.NHstat1);
    }
}

}  // namespace
