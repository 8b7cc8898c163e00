// Timings of one Karvelo calculation: the default one-load case and one of finite life, a 20-level
// spectrum with given equivalent loads and computed level factors, and 20-level spectra evaluated by
// Miner and by Haibach, also with the service life's safety factors.  Notices and window requests
// go nowhere.
#include <benchmark/benchmark.h>

#include <cmath>

#include "karvelo/calc/Geometrie.h"
#include "karvelo/calc/Global.h"
#include "karvelo/calc/MaterialClasses.h"
#include "karvelo/calc/Vypocet.h"
#include "karvelo/calc/WindowHooks.h"
#include "runtime/Notice.h"

namespace {

using namespace karvelo;

class Silent : public rt::NoticeSink {
public:
    void ShowMessage(const std::string&) override {}
    int MessageBox(const std::string&, const std::string&, unsigned) override { return rt::IDOK; }
    void MessageBeep(unsigned) override {}
};

void Prepare() {
    static Silent silent;
    rt::SetNoticeSink(&silent);
    WindowHooks hooks;
    hooks.SetValidityButtonVisible = [](bool) {};
    hooks.AskResumeOrNewEntry = [](const std::string&) { G.ResumeCalculation = true; };
    InstallWindowHooks(hooks);
    G = GlobalData{};
    G.GearingType = kExternalPair;
    SetDefaultInputs();
    G.xsum = G.x1 + G.x2;
    ComputeCentreDistanceFromShifts();
    ComputeGearDimensions();
    ComputeTipThickness();
}

void OneLoad(benchmark::State& state) {
    Prepare();
    for (auto _ : state) {
        RunCalculation();
        benchmark::DoNotOptimize(G.SF1);
    }
    if (!G.ResumeCalculation) state.SkipWithError("the default case did not calculate");
}

// The default one load at 2e6 cycles with pitting permitted on both gears: every influence factor
// interpolated on the curves' finite-life segments, the knees through their factors at 1e7 cycles.
void OneLoadFiniteLife(benchmark::State& state) {
    Prepare();
    G.NL1 = 2e6;
    G.PittingAllowed1 = G.PittingAllowed2 = true;
    G.NHlim1 = G.NHlim2 = kPittingEnduranceCycles;
    G.NLstatH1 = G.NLstatH2 = kPittingStaticCycles;
    for (auto _ : state) {
        RunCalculation();
        benchmark::DoNotOptimize(G.SH1);
    }
    if (!G.ResumeCalculation) state.SkipWithError("the finite-life case did not calculate");
}

// Miner with given equivalent loads and 20 levels whose Kv and KHalfa are computed per level.
void Spectrum20(benchmark::State& state) {
    Prepare();
    G.LoadInputMethod = kMultilevelLoading;
    G.CalcMethodics = kMethodicsMiner;
    G.SpectrumLevelsShown = false;
    G.LoadAsForce = true;
    G.FtFe1 = G.FtHe1 = G.FtFe2 = G.FtHe2 = 50000;
    G.NF1ekv = G.NH1ekv = 6e7;
    G.NF2ekv = G.NH2ekv = 3e7;
    G.LevelCount = 20;
    for (int i = 1; i <= 20; ++i) {
        G.FtLevel[i] = 3000.0 * i;
        G.n1Level[i] = 1000;
    }
    for (auto _ : state) {
        RunCalculation();
        benchmark::DoNotOptimize(G.KvLevel[20]);
    }
    if (!G.ResumeCalculation) state.SkipWithError("the spectrum case did not calculate");
}

// The whole Calculation of a 20-level spectrum from 1.6 to 0.3 times the default load (the lighter
// levels below the endurance limits), pinion pitting permitted, by Miner or Haibach: equivalent
// loads and their rating, and with the service life window open its safety factors.
void EvaluatedSpectrum20(benchmark::State& state, bool haibach, bool lifeWindow) {
    Prepare();
    GlobalData& g = G;
    g.LoadInputMethod = kMultilevelLoading;
    g.CalcMethodics = haibach ? kMethodicsHaibach : kMethodicsMiner;
    g.HypothesisHaibach = haibach;
    g.PittingAllowed1 = true;
    g.NHlim1 = kPittingEnduranceCycles;
    g.NLstatH1 = kPittingStaticCycles;
    g.LoadAsForce = g.SpectrumInCycles = true;
    SetSpectrumLoadUnit(g, true);
    g.SpectrumXMode = false;
    g.SpectrumLevelsShown = false;
    g.LevelCount = 20;
    for (int i = 1; i <= 20; ++i) {
        g.SpectrumY[i] = g.Ftjm * (1.6 - 0.065 * (i - 1));
        g.SpectrumX[i] = 2e3 * std::pow(2.0, i);
        g.n1Level[i] = 1000;
    }
    g.LifeFormActive = g.LifeInHours = lifeWindow;
    for (auto _ : state) {
        CalculateCase();
        benchmark::DoNotOptimize(G.SH1);
    }
    if (!G.ResumeCalculation) state.SkipWithError("the evaluated spectrum did not calculate");
}

BENCHMARK(OneLoad)->Unit(benchmark::kMicrosecond);
BENCHMARK(OneLoadFiniteLife)->Unit(benchmark::kMicrosecond);
BENCHMARK(Spectrum20)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(EvaluatedSpectrum20, Miner, false, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(EvaluatedSpectrum20, Haibach, true, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(EvaluatedSpectrum20, MinerLife, false, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(EvaluatedSpectrum20, HaibachLife, true, true)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
