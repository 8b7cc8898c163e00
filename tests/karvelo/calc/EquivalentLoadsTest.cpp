#include <gtest/gtest.h>

#include <cmath>

#include "CoreFixture.h"
#include "karvelo/calc/Epsilon.h"
#include "karvelo/calc/Global.h"
#include "karvelo/calc/Vypocty_ekv.h"

using namespace karvelo;

namespace {

class EquivalentLoadsTest : public test::CoreTest {
protected:
    // The default case as a spectrum of its five levels at the pinion speed.
    static void DefaultSpectrum(std::int16_t methodics) {
        Defaults(kExternalPair);
        Derive();
        G.LoadInputMethod = kMultilevelLoading;
        G.CalcMethodics = methodics;
        G.HypothesisHaibach = methodics == kMethodicsHaibach;
        for (int i = 1; i <= 5; ++i) G.n1Level[i] = G.n1;
        ConvertSpectrumUnits();
        BuildClassAndCumulativeSpectra();
    }
    // Per-level factors in entry order (level 1 = largest load).
    static void Column(TLevelArray& column, std::initializer_list<double> values) {
        int i = 1;
        for (double v : values) column[i++] = v;
    }
};

// Between the levels of the next lower and higher stress a case's load runs linearly with the load
// its stress gives at the factors 1, its factors geometrically to give it the stress; outside the
// level stresses it has the factors of the least or most stressed level.
TEST_F(EquivalentLoadsTest, EachLoadGivesItsStressAtItsOwnFactors) {
    DefaultSpectrum(kMethodicsMiner);
    ComputeEquivalentLoads();  // the pair's Y and Z factors
    G.LevelCount = 2;
    G.LoadAsForce = true;
    G.KFbetaDirect = true;
    G.SpectrumY[1] = 20000, G.SpectrumY[2] = 10000;  // entry order, the largest first
    Column(G.KvLevel, {1.2, 1.0});
    for (TLevelArray* k : {&G.KHbetaLevel, &G.KHalfaLevel, &G.KFbetaLevel, &G.KFalfaLevel}) Column(*k, {1, 1});
    // Level stresses ascending: loads 10000 and 20000 N at Kv 1.0 and 1.2.
    const auto stress = [](RatedCase c, double load) {
        return LevelStress(c == kCaseF2 || c == kCaseH2, c == kCaseH1 || c == kCaseH2, load, 1);
    };
    for (auto [c, levels] : {std::pair{kCaseF1, &G.SigmaF1Level}, std::pair{kCaseH1, &G.SigmaH1Level},
                             std::pair{kCaseF2, &G.SigmaF2Level}, std::pair{kCaseH2, &G.SigmaH2Level}})
        Column(*levels, {stress(c, 10000), stress(c, 24000)});
    G.SigmaF1ekv = stress(kCaseF1, 17000);  // between the levels
    G.SigmaH1ekv = stress(kCaseH1, 17000);
    G.SigmaF2ekv = stress(kCaseF2, 5000);   // below them: the lighter level's factors
    G.SigmaH2ekv = stress(kCaseH2, 30000);  // above them: the heavier level's
    ComputeEquivalentLoadFactors();
    ComputeForcesFromEquivalentStresses();
    // By hand: 17000 N at the factors 1 lies halfway from 10000 to 24000, the load halfway from
    // 10000 to 20000 N.
    const double kv = 17000.0 / 15000;
    const WorkingForces& F = CurrentWorkingForces();
    EXPECT_NEAR(G.CaseFactorsEkv[kCaseF1].KF, kv, 1e-12);
    EXPECT_NEAR(F.ForceF1, 17000 / kv, 1e-6);
    EXPECT_NEAR(G.CaseFactorsEkv[kCaseH1].KH, kv, 1e-12);
    EXPECT_NEAR(F.ForceH1, 17000 / kv, 1e-6);
    EXPECT_EQ(G.CaseFactorsEkv[kCaseF2].Kv, 1.0);
    EXPECT_NEAR(F.ForceF2, 5000, 1e-6);
    EXPECT_EQ(G.CaseFactorsEkv[kCaseH2].Kv, 1.2);
    EXPECT_NEAR(F.ForceH2, 25000, 1e-6);

    // The permissible twin at the reference stresses.
    G.Sigmafpb1ref = G.SigmaF1ekv;
    ComputePermissibleLoadFactors();
    EXPECT_NEAR(G.CaseFactorsPerm[kCaseF1].KF, kv, 1e-12);
}

TEST_F(EquivalentLoadsTest, UnitFactorsGiveForcesFromTheStressesAlone) {
    for (std::int16_t methodics : {kMethodicsMiner, kMethodicsHaibach}) {
        DefaultSpectrum(methodics);
        ASSERT_TRUE(G.SpectrumLevelsShown);  // default: entered per-level factors, all 1
        ComputeEquivalentLoads();
        EXPECT_TRUE(G.ResumeCalculation);
        for (double k : {G.KvEkv, G.KHbetaEkv, G.KFbetaEkv, G.KHalfaEkv, G.KFalfaEkv, G.KHekv, G.KFekv})
            EXPECT_EQ(k, 1) << methodics;
        for (const auto* sets : {&G.CaseFactorsEkv, &G.CaseFactorsPerm})
            for (const TLoadFactors& f : *sets) EXPECT_EQ(f, TLoadFactors{}) << methodics;
        // By hand from the stress formula: F = sigma bF mn / (YF YSg Ybeta YB YDT).
        EXPECT_NEAR(G.FtFe1, G.SigmaF1ekv * G.bF1 * G.mn / (G.YF1 * G.YSg1 * G.Ybeta * G.YB1 * G.YDT), 1e-9 * G.FtFe1);
        EXPECT_NEAR(G.TFe1, G.FtFe1 * G.d1 / 2000, 1e-9);
        EXPECT_NEAR(G.FtFP2, G.Sigmafpb2ref * G.bF2 * G.mn / (G.YF2 * G.YSg2 * G.Ybeta * G.YB2 * G.YDT),
                    1e-9 * G.FtFP2);
        EXPECT_NEAR(G.THP1, G.FtHP1 * G.d1 / 2000, 1e-9);  // torque entry: permissible torques too
        EXPECT_GT(G.SigmaH1ekv, 0);
        // Level stresses ascending, equivalent stress between the extremes (or at the static limit);
        // one whose levels' damage leaves a smaller margin is rated at the knee.
        EXPECT_LT(G.SigmaF1Level[1], G.SigmaF1Level[5]);
        EXPECT_TRUE(G.SigmaF1ekv <= G.SigmaF1Level[5] || G.NF1ekv == G.NFlim1);
        EXPECT_EQ(G.NLevel1[1], 100000);  // pinion cycles again
        EXPECT_EQ(G.StressCase, "PO");    // the default case, as before
    }
}

TEST_F(EquivalentLoadsTest, OneLevelSpectrumHasTheLevelLoad) {
    DefaultSpectrum(kMethodicsHaibach);
    G.LevelCount = 1;
    G.SpectrumY[1] = 1500;  // N.m
    G.SpectrumX[1] = 1e5;
    ConvertSpectrumUnits();
    BuildClassAndCumulativeSpectra();
    ComputeEquivalentLoads();
    const double force = 1500 * 2000 / G.d1;
    EXPECT_NEAR(G.FtFe1, force, 1e-6 * force);
    EXPECT_NEAR(G.FtHe2, force, 1e-6 * force);
    EXPECT_NEAR(G.THe1, 1500, 1e-6 * 1500);
    EXPECT_EQ(G.NF1ekv, 1e5);
    EXPECT_EQ(G.NF2ekv, 0.5e5);
}

TEST_F(EquivalentLoadsTest, DirectEquivalentLoadsAreLeftAlone) {
    DefaultSpectrum(kMethodicsHaibach);
    G.LoadInputMethod = kDirectEquivalentLoad;
    const GlobalData before = G;
    ComputeEquivalentLoads();
    EXPECT_TRUE(G == before);
}

}  // namespace
