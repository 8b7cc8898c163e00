#include "karvelo/calc/Odvozene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <utility>

#include "karvelo/calc/Global.h"
#include "karvelo/calc/Soubory.h"
#include "karvelo/calc/Vypocet.h"
#include "karvelo/calc/Vypocty1.h"
#include "karvelo/calc/Vypocty_ekv.h"
#include "karvelo/calc/WindowHooks.h"
#include "runtime/Notice.h"
#include "runtime/NumText.h"

namespace karvelo {

namespace {

constexpr double GlobalData::*kEquivalentLoads[] = {&GlobalData::FtFe1, &GlobalData::FtHe1, &GlobalData::FtFe2,
                                                    &GlobalData::FtHe2, &GlobalData::TFe1,  &GlobalData::THe1,
                                                    &GlobalData::TFe2,  &GlobalData::THe2};
constexpr double GlobalData::*kEquivalentStresses[] = {&GlobalData::SigmaF1ekv, &GlobalData::SigmaH1ekv,
                                                       &GlobalData::SigmaF2ekv, &GlobalData::SigmaH2ekv};

// What the spectrum evaluation gives, zeroed: the equivalent loads and stresses, the stresses of
// the levels and, for the approximate methodics, KA.
void WithdrawSpectrumResults(GlobalData& g) {
    for (double GlobalData::*x : kEquivalentLoads) g.*x = 0;
    for (double GlobalData::*x : kEquivalentStresses) g.*x = 0;
    for (TLevelArray* levels : {&g.SigmaF1Level, &g.SigmaH1Level, &g.SigmaF2Level, &g.SigmaH2Level}) levels->Fill(0);
    if (ApproximateMethodics(g.CalcMethodics)) g.KA = 0;
}

// The key of a spectrum's results: the key of the inputs they come from, and the results as the
// case holds them, so that results changed otherwise than by their computation (typed over, or
// zeroed) no longer stand either.
std::string SpectrumResultsKey(const GlobalData& g, const std::string& inputs) {
    if (inputs.empty()) return {};
    std::string key = inputs;
    char text[32];
    const bool f = g.LoadAsForce;  // the loads in the other unit are derived from these
    for (double x : {f ? g.FtFe1 : g.TFe1, f ? g.FtHe1 : g.THe1, f ? g.FtFe2 : g.TFe2, f ? g.FtHe2 : g.THe2,
                     g.SigmaF1ekv, g.SigmaH1ekv, g.SigmaF2ekv, g.SigmaH2ekv, g.KA}) {
        std::snprintf(text, sizeof text, "%a ", x);
        key += text;
    }
    return key;
}

// The results of the spectrum stand for the inputs of the key.
bool StandFor(const GlobalData& g, const std::string& inputs) {
    return !inputs.empty() && g.SpectrumResultsKey == SpectrumResultsKey(g, inputs);
}

// The service-life results and their marks: the safety factors for the life the spectrum gives,
// the lives [cycles] and [h] for the required factors.
constexpr double GlobalData::*kServiceLifeResults[] = {
    &GlobalData::SF1life,     &GlobalData::SH1life,     &GlobalData::SF2life,     &GlobalData::SH2life,
    &GlobalData::LF1,         &GlobalData::LH1,         &GlobalData::LF2,         &GlobalData::LH2,
    &GlobalData::LifeHoursF1, &GlobalData::LifeHoursH1, &GlobalData::LifeHoursF2, &GlobalData::LifeHoursH2};
constexpr bool GlobalData::*kServiceLifeMarks[] = {&GlobalData::LifeOverStaticF1, &GlobalData::LifeOverStaticH1,
                                                   &GlobalData::LifeOverStaticF2, &GlobalData::LifeOverStaticH2};

// The service life of the case (G) as the service-life window's spectrum computes it for the way
// the case holds, on a copy: the case stays as it is, nothing is said and no window opens.  The
// rated case, or the cause of the refusal.
std::string RateServiceLife(GlobalData& rated) {
    GlobalData& g = G;
    const GlobalData kept = g;
    std::string cause;
    {
        rt::HeldNotices held;
        const win::QuietWindows quiet;
        g.LifeFormActive = true;
        g.LifeInHours = !g.LifeFromSafety;
        g.LifeValid = false;
        PrepareSpectrumLevels();
        if (g.ResumeCalculation) EvaluateSpectrum();
        for (const rt::Notice& n : held.Take())
            if (cause.empty() && n.kind != rt::Notice::Beep) cause = n.text;
        if (!g.LifeValid && cause.empty()) cause = "The load spectrum can not be evaluated.";
        rated = std::move(g);
    }
    g = kept;
    return rated.LifeValid ? std::string() : cause;
}

// Lives a data file holds are another program's as often as this one's (another curve, another
// search): those shown are rated again for the loaded inputs.  Lives that cannot be rated are
// withdrawn, and the user is told why.
void RateLoadedLives(GlobalData& g) {
    std::string cause;
    GlobalData rated;
    if (g.LoadInputMethod != kMultilevelLoading || !SpectrumByDamage(g))
        cause = "Service lives are computed for a load spectrum by Miner or Haibach.";
    else
        cause = RateServiceLife(rated);
    if (!cause.empty()) {
        g.LifeValid = false;
        rt::ShowMessage("The service lives held in the file are not shown: they can not be computed for its data.\r\r" +
                        cause);
        return;
    }
    for (double GlobalData::*x : kServiceLifeResults) g.*x = rated.*x;
    StampServiceLives(g);
    // The marks of every level rated, where the file holds the last level's stresses only.
    for (bool GlobalData::*mark : kServiceLifeMarks) g.*mark = rated.*mark;
}

}  // namespace

GlobalData InputsOf(const GlobalData& g) {
    GlobalData inputs = g;
    inputs.LifeValid = false;
    // Held in the file but derived: each level's KFbeta from its KHbeta, a deviation taken as the
    // tolerance of its grade from the grade and the gear.
    if (!inputs.KFbetaDirect) inputs.KFbetaLevel.Fill(0);
    for (const auto& [tolerance, allowable] :
         {std::pair{inputs.fpr1Measured, &inputs.fp1}, std::pair{inputs.fpr2Measured, &inputs.fp2},
          std::pair{inputs.ffalfa1Measured, &inputs.ffalfa1}, std::pair{inputs.ffalfa2Measured, &inputs.ffalfa2},
          std::pair{inputs.fHbeta1Measured, &inputs.fHbeta1}, std::pair{inputs.fHbeta2Measured, &inputs.fHbeta2}})
        if (tolerance) *allowable = 0;
    if (inputs.LoadInputMethod == kMultilevelLoading) {
        WithdrawSpectrumResults(inputs);
        inputs.KA = 1;
        inputs.n1 = 1;  // the mean speed of the levels
    }
    return inputs;
}

std::string CaseInputsKey(const GlobalData& g) {
    try {
        std::string key;
        for (const std::string& line : ComposeDataFile(InputsOf(g))) {
            key += line;
            key += '\n';
        }
        return key;
    } catch (const std::exception&) {
        return {};
    }
}

CaseFileNames SaveCase(const std::string& chosenName, const std::string& time, const std::string& date) {
    BringDerivedIntoLine();
    return WriteCaseFiles(chosenName, time, date);
}

void LoadCase(const std::string& fileName) {
    ReadCaseFile(fileName);
    GlobalData& g = G;
    for (double GlobalData::*sf : kRequiredSafetyFactors) g.*sf = RequiredSafetyAsShown(g.*sf);
    DeriveLoadOfMode();
    StampSpectrumResults(g);
    if (g.LifeValid) RateLoadedLives(g);
}

void ZeroEquivalentLoads() {
    for (double GlobalData::*x : kEquivalentLoads) G.*x = 0;
}

void ZeroEquivalentStresses() {
    for (double GlobalData::*x : kEquivalentStresses) G.*x = 0;
}

void StampSpectrumResults(GlobalData& g) { g.SpectrumResultsKey = SpectrumResultsKey(g, CaseInputsKey(g)); }

void StampServiceLives(GlobalData& g) {
    g.ServiceLivesKey = CaseInputsKey(g);
    // Lives are those of the stresses times the required safety factor, safety factors those of the
    // spectrum's own stresses.
    const auto over = [&g](const TLevelArray& stress, double limit, double required) {
        const Extended factor = g.LifeFromSafety ? required : 1;
        return limit > 0 && factor * LargestLevelStress(stress, g.LevelCount) > limit;
    };
    g.LifeOverStaticF1 = over(g.SigmaF1Level, g.Sigmafpb1stat, g.SF1required);
    g.LifeOverStaticH1 = over(g.SigmaH1Level, g.SigmaHP1stat, g.SH1required);
    g.LifeOverStaticF2 = over(g.SigmaF2Level, g.Sigmafpb2stat, g.SF2required);
    g.LifeOverStaticH2 = over(g.SigmaH2Level, g.SigmaHP2stat, g.SH2required);
}

bool SpectrumResultsStand(const GlobalData& g) { return StandFor(g, CaseInputsKey(g)); }

bool ServiceLivesStand(const GlobalData& g) {
    if (!g.LifeValid) return false;  // no lives: no key of the whole case to compose
    const std::string key = CaseInputsKey(g);
    return !key.empty() && g.ServiceLivesKey == key;
}

double RequiredSafetyAsShown(double x) {
    double shown = x;
    int code = 0;
    rt::Val(rt::Str(x, 5, 4), shown, code);
    return shown;
}

int RefusedRequiredSafety(const GlobalData& g) {
    for (int k = 0; k < 4; ++k)
        if (!(g.*kRequiredSafetyFactors[k] > 0)) return k;
    return -1;
}

std::string RequiredSafetyMessage(int k) {
    return std::string("Required safety factor ") + kRequiredSafetyNames[k] + " must be greater than 0.";
}

void ComputeKHbetaFromContactPattern() {
    ComputeEffectiveFaceWidths();
    G.KHbeta = KHbetaFromContactPattern(G.bcal, G.b);
}

void TakeFullBody(double& sR, double& sd, double& dh, double& bs, double df) {
    sd = dh = bs = 0;
    sR = df / 2;
}

void DeriveMethodCAmounts(GlobalData& g) {
    const double tolerance = RoundTolerance(ComputeHelixSlopeTolerance(g.IT1, g.d1, g.b));
    if (!g.cbetaDirect) g.cbeta = tolerance;
    if (!g.cIDirect) {
        g.cI = tolerance;
        g.bred = 0.7 * g.b1;
    }
}

void DeriveLoadOfMode() {
    GlobalData& g = G;
    if (g.FullPinion && g.df1 > 0) {
        TakeFullBody(g.sR1, g.sd1, g.dh1, g.bs1, g.df1);
        g.PinionShrinkFitted = true;
    }
    if (g.FullWheel && g.df2 > 0) TakeFullBody(g.sR2, g.sd2, g.dh2, g.bs2, g.df2);
    if (g.KHbetaMethod == "ISO_C") DeriveMethodCAmounts(g);
    if (NominalLoadIsInput(g)) DeriveNominalLoadPartner(g);
    if (g.LoadInputMethod == kMultilevelLoading) DeriveSpectrumLives(g);
    if (SpectrumByDamage(g) || g.LoadInputMethod == kDirectEquivalentLoad) g.KA = 1;
    // KHbeta from the contact pattern is that of the face width the case has now; without a pattern
    // (bcal 0, not given) it is 1, not what a load mode left in it.
    if (g.KHbetaMethod == "bcal") ComputeKHbetaFromContactPattern();
    if (g.LoadInputMethod == kDirectEquivalentLoad) {
        DeriveEquivalentLoadFactors(g);
        // A KFbeta not given itself is the one the KHbeta of the loads gives.
        if (!g.KFbetaDirect) {
            ComputeEffectiveFaceWidths();
            g.KFbetaEkv = std::pow(g.KHbetaEkv, ComputeKFbetaExponent());
        }
    }
}

void DeriveSpectrumSpeed() {
    GlobalData& g = G;
    if (g.LoadInputMethod != kMultilevelLoading || !SpectrumIsComputable()) return;
    ConvertSpectrumUnits();
    TakeMeanSpeed(g, g.NL1 / g.NL1h / 60);
}

void TakeMeanSpeed(GlobalData& g, double mean) {
    if (!(std::fabs(mean - g.n1) <= 1e-12 * mean)) g.n1 = mean;
}

void BringDerivedIntoLine() {
    GlobalData& g = G;
    DeriveLoadOfMode();
    const std::string key = CaseInputsKey(g);
    if (g.LoadInputMethod == kMultilevelLoading && !StandFor(g, key)) {
        WithdrawSpectrumResults(g);
        g.SpectrumResultsKey.clear();
    }
    if (g.LifeValid && (key.empty() || g.ServiceLivesKey != key)) g.LifeValid = false;
}

void ConvertKeepingResults(GlobalData& g, const std::function<void()>& convert) {
    std::string key = CaseInputsKey(g);
    const bool spectrum = StandFor(g, key), lives = !key.empty() && g.ServiceLivesKey == key;
    convert();
    key = CaseInputsKey(g);
    if (spectrum) g.SpectrumResultsKey = SpectrumResultsKey(g, key);
    if (lives) g.ServiceLivesKey = key;
}

void TakeResultsOf(GlobalData& g, const GlobalData& from) {
    for (double GlobalData::*x : kEquivalentLoads) g.*x = from.*x;
    for (double GlobalData::*x : kEquivalentStresses) g.*x = from.*x;
    for (TLevelArray GlobalData::*levels :
         {&GlobalData::SigmaF1Level, &GlobalData::SigmaH1Level, &GlobalData::SigmaF2Level, &GlobalData::SigmaH2Level})
        g.*levels = from.*levels;
    if (ApproximateMethodics(g.CalcMethodics)) g.KA = from.KA;
    g.SpectrumResultsKey = from.SpectrumResultsKey;
    g.LifeValid = from.LifeValid;
    g.ServiceLivesKey = from.ServiceLivesKey;
}

double LargestEquivalentLoad(const GlobalData& g) {
    return g.LoadAsForce ? std::max({0.0, g.FtFe1, g.FtHe1, g.FtFe2, g.FtHe2})
                         : std::max({0.0, g.TFe1, g.THe1, g.TFe2, g.THe2});
}

namespace {
constexpr bool GlobalData::*kEquivalentLoadGiven[] = {&GlobalData::EquivLoadGiven1, &GlobalData::EquivLoadGiven2,
                                                      &GlobalData::EquivLoadGiven3, &GlobalData::EquivLoadGiven4};
constexpr double GlobalData::*kLives[] = {&GlobalData::n1, &GlobalData::NL1, &GlobalData::NL2, &GlobalData::NL1h,
                                          &GlobalData::NL2h};
constexpr double TGivenLoads::*kKeptLives[] = {&TGivenLoads::n1, &TGivenLoads::NL1, &TGivenLoads::NL2,
                                               &TGivenLoads::NL1h, &TGivenLoads::NL2h};
}  // namespace

void SetGivenLoadsAside(GlobalData& g) {
    TGivenLoads& kept = g.GivenLoadsKept;
    for (std::size_t k = 0; k < std::size(kEquivalentLoads); ++k) kept.Loads[k] = g.*kEquivalentLoads[k];
    kept.AsForce = g.LoadAsForce;
    for (std::size_t k = 0; k < std::size(kEquivalentLoadGiven); ++k) kept.Given[k] = g.*kEquivalentLoadGiven[k];
    for (std::size_t k = 0; k < std::size(kLives); ++k) kept.*kKeptLives[k] = g.*kLives[k];
    kept.InCycles = g.SpectrumInCycles;
}

void MakeSpectrumOfLoad(GlobalData& g) {
    const int mode = g.LoadInputMethod;
    if (mode == kMultilevelLoading) return;
    const int kept = g.SpectrumTableLeft;
    const double largest = LargestEquivalentLoad(g);
    if (mode == kDirectEquivalentLoad) SetGivenLoadsAside(g);
    for (double GlobalData::*x : kEquivalentLoads) g.*x = 0;
    g.SpectrumTableLeft = 0;
    if (mode == kDirectEquivalentLoad && kept > 0) {
        g.LevelCount = static_cast<std::int16_t>(kept);
    } else {
        g.LevelCount = 1;
        g.SpectrumY[1] = mode == kDirectEquivalentLoad ? largest : g.LoadAsForce ? g.Ftjm : g.Tjm;
        g.SpectrumX[1] = g.SpectrumInCycles ? g.NL1 : g.NL1h;
        g.n1Level[1] = g.MinLevelSpeed = g.n1;
        SetSpectrumLoadUnit(g, g.LoadAsForce);
        g.SpectrumAbsolute = true;
        g.SpectrumRatioMaxTo = g.SpectrumRatioToMax = g.SpectrumRatioToMin = false;
    }
    DeriveSpectrumLives(g);
}

void TakeGivenEquivalentLoadsBack(GlobalData& g, bool lives) {
    const TGivenLoads& kept = g.GivenLoadsKept;
    const double factor = g.LoadAsForce ? 2000 / g.d1 : g.d1 / 2000;
    bool any = false;
    for (std::size_t k = 0; k < 4; ++k) {
        double& force = g.*kEquivalentLoads[k];
        double& torque = g.*kEquivalentLoads[k + 4];
        g.*kEquivalentLoadGiven[k] = kept.Given[k];
        if (!kept.Given[k]) {
            force = torque = 0;
            continue;
        }
        any = true;
        force = kept.Loads[k];
        torque = kept.Loads[k + 4];
        if (kept.AsForce != g.LoadAsForce)
            (g.LoadAsForce ? force : torque) = rt::StoredReal((g.LoadAsForce ? torque : force) * factor);
    }
    if (!any || !lives) return;
    for (std::size_t k = 0; k < std::size(kLives); ++k) g.*kLives[k] = kept.*kKeptLives[k];
    g.SpectrumInCycles = kept.InCycles;
}

void TakeApproximateLoadAsOneLoad(GlobalData& g) {
    if (!(g.KA < 1)) return;
    const double largest = LargestEquivalentLoad(g);
    if (!(largest > 0)) return;
    (g.LoadAsForce ? g.Ftjm : g.Tjm) = largest;
    DeriveNominalLoadPartner(g);
    g.KA = 1;
}

}  // namespace karvelo
