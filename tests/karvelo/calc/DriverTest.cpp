// The calculation driver: whole cases end to end, its stops and the spectrum's per-level step.
#include <cmath>
#include <limits>
#include <numbers>

#include "CoreFixture.h"
#include "karvelo/calc/Vypocet.h"

namespace karvelo::test {
namespace {

// Relative comparison for values that carry the Teta tolerance of 1e-6.
#define EXPECT_REL(value, reference, rel) EXPECT_NEAR(value, reference, std::fabs(reference) * (rel))

class DriverTest : public CoreTest {
protected:
    void Case(std::int16_t gearingType) {
        Defaults(gearingType);
        Derive();
        notices.Clear();
        DefaultWindowRecorder().Clear();
    }
    static std::vector<std::string> Windows() { return DefaultWindowRecorder().Names(); }
    static std::vector<int> ValidityButton() {
        std::vector<int> shown;
        for (const auto& r : DefaultWindowRecorder().requests)
            if (r.name == "SetValidityButtonVisible") shown.push_back(r.edit);
        return shown;
    }
    // The request list holds only the given stop window; the calculation is not resumed.
    void ExpectStopped(const std::vector<std::string>& windows) {
        EXPECT_FALSE(G.ResumeCalculation);
        EXPECT_FALSE(G.CalculationRunning);
        EXPECT_EQ(Windows(), windows);
    }
};

// The default case by method B, every value derived by hand from ISO 6336 for this pair
// (20/40 teeth, module 4, b = 60, case-hardened steel 1500/430 MPa, 62500 N at 1000 rev/min,
// grade 8, Haibach; required 6e7 and 3e7 cycles):
// - epsalfa 1.635186; ZE 189.8117, ZH 2.494573, Zepsilon 0.887846, ZB 1.062339, ZD 1;
// - YF1 1.593351, YS1 1.815975, YF2 1.384065, YS2 1.975169 (method B);
// - c' = 0.8 / q' = 13.01803, cgammaAlpha 19.21968, mred 0.0169402 kg/mm, nE1 16082.55 rev/min,
//   N = 0.062179 (subcritical), fpb 19 um, ffalfa 20 um, yalfa 0.075 f, Bp 0.21964, Bf 0.23120,
//   Bk 1: Kv = 1 + N (0.32 Bp + 0.34 Bf + 0.23 Bk) = 1.0235593; KHalfa = epsgama/2 (0.9 + 0.4
//   cgammaAlpha (fpb - yalfa) / (Ft Kv / b)) = 0.839 -> 1;
// - SigmaH0 = Z sqrt(1.5 Ft / (b d1 2)) = 1857.8991, SigmaH1 = sqrt(Kv) ZB SigmaH0 = 1996.8323,
//   SigmaH2 = 1879.6570; ZL 1.001068, ZV 0.978192, ZR 0.960736: SigmaHPref 1411.1824;
//   SigmaHP1 = ref (5e7/6e7)^(1/32.6012) = 1403.3124 (Haibach beyond the knee), SigmaHP2 =
//   2400 (ref/2400)^(ln(3e7/1e5)/ln(5e7/1e5)) = 1474.1450; SH1 0.702769, SH2 0.784263;
// - SigmaF0 = Ft / (b mn) YF YS: 753.5119, 711.9176; SigmaF1 771.2640, SigmaF2 728.6898;
//   YdrelT 0.991837 and 0.995184, YRrelT 0.956738: Sigmafpbref 816.0786 and 818.8324;
//   SigmaFP = ref (3e6 / NL)^(1/49.9125): 768.5388 and 781.9158; SF1 0.996467, SF2 1.073043.
TEST_F(DriverTest, DefaultCaseByMethodBMatchesTheHandDerivation) {
    Case(kExternalPair);
    RunCalculation();
    EXPECT_TRUE(G.ResumeCalculation);
    EXPECT_FALSE(G.CalculationRunning);
    EXPECT_TRUE(notices.notices.empty());

    EXPECT_NEAR(G.epsalfa, 1.6351860, 1e-6);
    EXPECT_NEAR(G.ZE, 189.81170, 1e-4);
    EXPECT_NEAR(G.ZH, 2.4945732, 1e-6);
    EXPECT_NEAR(G.Zepsilon, 0.8878465, 1e-6);
    EXPECT_NEAR(G.ZB, 1.0623387, 1e-6);
    EXPECT_EQ(G.ZD, 1.0);
    EXPECT_REL(G.YF1, 1.593351, 2e-5);
    EXPECT_REL(G.YS1, 1.815975, 2e-5);
    EXPECT_REL(G.YF2, 1.384065, 2e-5);
    EXPECT_REL(G.YS2, 1.975169, 2e-5);
    EXPECT_EQ(G.Ybeta, 1.0);
    EXPECT_EQ(G.YB1 * G.YB2 * G.YDT * G.YSg1 / G.YS1, 1.0);

    EXPECT_NEAR(G.Kv, 1.0235593, 1e-7);
    EXPECT_EQ(G.KHalfa, 1.0);
    EXPECT_EQ(G.KHbeta, 1.0);  // entered ("primo")
    EXPECT_NEAR(G.KH, 1.0235593, 1e-7);
    EXPECT_NEAR(G.KF, 1.0235593, 1e-7);

    EXPECT_REL(G.SigmaH01, 1857.8991, 1e-7);
    EXPECT_REL(G.SigmaH1, 1996.8323, 1e-7);
    EXPECT_REL(G.SigmaH2, 1879.6570, 1e-7);
    EXPECT_REL(G.SigmaHP1ref, 1411.1824, 1e-7);
    EXPECT_REL(G.SigmaHP1, 1403.3124, 1e-7);
    EXPECT_REL(G.SigmaHP2, 1474.1450, 1e-7);
    EXPECT_REL(G.SH1, 0.7027693, 1e-6);
    EXPECT_REL(G.SH2, 0.7842628, 1e-6);
    EXPECT_REL(G.SigmaF01, 753.5119, 2e-5);
    EXPECT_REL(G.SigmaF1, 771.2640, 2e-5);
    EXPECT_REL(G.SigmaF2, 728.6898, 2e-5);
    EXPECT_REL(G.Sigmafpb1ref, 816.0786, 2e-5);
    EXPECT_REL(G.SigmaFP1, 768.5388, 2e-5);
    EXPECT_REL(G.SigmaFP2, 781.9158, 2e-5);
    EXPECT_REL(G.SF1, 0.996467, 2e-5);
    EXPECT_REL(G.SF2, 1.073043, 2e-5);

    // One load is a spectrum of one level; only the velocity scope of Kv-B is violated.
    EXPECT_EQ(G.LevelCount, 1);
    EXPECT_EQ(G.SigmaH1Level[1], G.SigmaH1);
    EXPECT_EQ(G.SF2Level[1], 3e7);
    EXPECT_EQ(G.ValidityCount, 1);
    EXPECT_EQ(G.ValidityKinds[20], 1);
    EXPECT_EQ(ValidityButton(), std::vector<int>{1});
}

// Method C: Kv = 1 + (K1 / (KA Ft / b) + K2) (v z1 / 100) sqrt(u^2 / (1 + u^2)) K3 with K1 = 52.8,
// K2 = 0.0193 (spur, grade 8), v z1/100 sqrt(4/5) = 0.749314, K3 = 2.071 - 0.357 x 0.749314:
// Kv = 1.0945806 (hand-derived); the stresses scale with sqrt(Kv) and Kv.  No restriction of
// method C applies, so the button shown by the method B run is hidden again.
TEST_F(DriverTest, MethodCGivesItsOwnKvAndHidesTheValidityButtonAgain) {
    Case(kExternalPair);
    RunCalculation();
    G.MethodC = true;
    RunCalculation();
    EXPECT_TRUE(G.ResumeCalculation);
    EXPECT_NEAR(G.Kv, 1.0945806, 1e-7);
    EXPECT_REL(G.SigmaH1, 2064.9473, 1e-7);
    EXPECT_REL(G.SH1, 0.6795875, 1e-6);
    EXPECT_REL(G.SH2, 0.7583928, 1e-6);
    EXPECT_REL(G.SigmaF1, 824.7795, 2e-5);
    EXPECT_REL(G.SF1, 0.931811, 2e-5);
    EXPECT_REL(G.SF2, 1.003419, 2e-5);
    EXPECT_EQ(G.ValidityCount, 0);
    EXPECT_EQ(ValidityButton(), (std::vector<int>{1, 0}));
}

// Internal pair 20/-40 with the wheel's YS entered (its sharp cutter gives qs = 17.7).  Hand-
// derived: epsalfa 2.150020, Zepsilon = sqrt((4 - epsalfa) / 3) = 0.785277, ZB = ZD = 1;
// SigmaH0 = Z sqrt((u + 1) Ft / (b d1 u)) with (u + 1) / u = 0.5: 948.7384; YF1 1.029425 and
// YS1 2.114350 (the pinion's load point falls with the larger contact ratio), YF2 0.853915 from the
// cutter-tip trochoid; SigmaF02 = Ft / (b mn) YF2 YS2 = 444.7474.
TEST_F(DriverTest, InternalPairWithEnteredStressCorrectionFactor) {
    Case(kInternalPair);
    G.YS2Direct = true;
    G.YS2 = 2.0;
    RunCalculation();
    EXPECT_TRUE(G.ResumeCalculation);
    EXPECT_TRUE(notices.notices.empty());
    EXPECT_NEAR(G.epsalfa, 2.1500202, 1e-6);
    EXPECT_NEAR(G.Zepsilon, 0.7852770, 1e-6);
    EXPECT_EQ(G.ZB, 1.0);
    EXPECT_EQ(G.ZD, 1.0);
    EXPECT_REL(G.SigmaH01, 948.7384, 1e-7);
    EXPECT_NEAR(G.KH, G.KA * G.Kv * G.KHbeta * G.KHalfa, 1e-15);
    EXPECT_REL(G.SigmaH1, std::sqrt(G.KH) * 948.7384, 1e-7);
    EXPECT_REL(G.YF1, 1.029425, 2e-5);
    EXPECT_REL(G.YS1, 2.114350, 2e-5);
    EXPECT_REL(G.YF2, 0.853915, 1e-5);
    EXPECT_EQ(G.YS2, 2.0);
    EXPECT_REL(G.SigmaF02, 444.7474, 1e-5);
    EXPECT_REL(G.SF2, G.SigmaFP2 / (444.7474 * G.KF), 1e-5);
}

TEST_F(DriverTest, SmallTotalContactRatioStopsWithTheGeometryWindow) {
    // A shortened pinion tip: sqrt(da1^2 - db1^2) = 2 (epsalfa pbt + a sin alfawt) - sqrt(da2^2 - db2^2).
    auto tipFor = [](double epsalfa) {
        const double pbt = std::numbers::pi * G.mn * std::cos(G.alfat);
        const double roll = 2 * (epsalfa * pbt + G.a * std::sin(G.alfawt)) - std::sqrt(G.da2 * G.da2 - G.db2 * G.db2);
        return std::sqrt(roll * roll + G.db1 * G.db1);
    };
    Case(kExternalPair);
    G.da1Given = true;
    G.da1 = tipFor(0.999);
    G.SigmaH1 = 123;
    RunCalculation();
    EXPECT_NEAR(G.epsgama, 0.999, 1e-9);
    EXPECT_EQ(notices.Texts(), std::vector<std::string>{"Factor Epsilongama < 1. Change gears geometry."});
    ExpectStopped({"ShowGeometryForm"});
    EXPECT_EQ(G.SigmaH1, 123);  // nothing after the test ran

    Case(kExternalPair);
    G.da1Given = true;
    G.da1 = tipFor(1.001);
    RunCalculation();
    EXPECT_TRUE(G.ResumeCalculation);
}

TEST_F(DriverTest, BodyAndRimStopsOpenTheDimensionsWindow) {
    struct Row {
        const char* message;
        int gearingType;
        void (*prepare)();
    };
    const Row rows[] = {
        {"All does not fit to the pinion root diameter df1, dimensions must be adjusted.", 1,
         [] {
             G.FullPinion = false;
             G.sR1 = 10;
             G.dh1 = 50.2;
         }},  // 70 - 20 + 0.1 < 50.2
        {"Negative size of sr1 must be changed.", 1, [] { G.sR1 = 0; }},
        {"All does not fit to the wheel root diameter df2, dimensions must be adjusted.", 1,
         [] {
             G.sR2 = 55;
             G.dh2 = 40.2;
         }},  // 150 - 110 + 0.1 < 40.2
        {"Negative size of sr2 must be changed.", 2, [] { G.sR2 = -1; }},
    };
    for (const Row& r : rows) {
        Case(r.gearingType);
        r.prepare();
        RunCalculation();
        EXPECT_EQ(notices.Texts(), std::vector<std::string>{r.message});
        ExpectStopped({"ShowDimensionsForm"});
    }
    // A full pinion skips its body test; the tolerance of 0.1 mm admits a hub 0.1 mm too big.
    Case(kExternalPair);
    G.FullPinion = true;
    G.dh1 = 500;
    G.dh2 = 40.1;
    RunCalculation();
    EXPECT_TRUE(G.ResumeCalculation);
}

TEST_F(DriverTest, ThinRimAsksAndNewEntryStops) {
    Case(kExternalPair);
    G.sR1 = 4.4;  // ht1 = 9: sr1 / ht1 = 0.489
    DefaultWindowRecorder().resumeAnswers = {false};
    RunCalculation();
    ExpectStopped({"AskResumeOrNewEntry", "ShowDimensionsForm"});
    EXPECT_EQ(DefaultWindowRecorder().requests[0].text,
              "Calculation by ISO is invalid - size of sr1 in insufficient.\r\r              Ratio sr1 / ht1 must be "
              "greater than 0.5\r\r                 Present ratio sr1 / ht1 =  0.49");
    EXPECT_TRUE(notices.notices.empty());

    // "Resume" goes on to the end.
    Case(kExternalPair);
    G.sR1 = 4.4;
    RunCalculation();
    EXPECT_TRUE(G.ResumeCalculation);
    EXPECT_EQ(Windows(), (std::vector<std::string>{"AskResumeOrNewEntry", "SetValidityButtonVisible"}));

    // Internal wheel: only sr2 / mn counts; 1.75 asks, 1.76 passes.
    Case(kInternalPair);
    G.YS2Direct = true;
    G.sR2 = 7;
    DefaultWindowRecorder().resumeAnswers = {false};
    RunCalculation();
    ExpectStopped({"AskResumeOrNewEntry", "ShowDimensionsForm"});
    EXPECT_TRUE(DefaultWindowRecorder().requests[0].text.ends_with(
        "Ratio sr2 / mn must be greater than 1.75\r\r                 Present ratio sr2 / mn =  1.75"));
    Case(kInternalPair);
    G.YS2Direct = true;
    G.sR2 = 7.04;
    RunCalculation();
    EXPECT_TRUE(G.ResumeCalculation);
    EXPECT_EQ(Windows(), std::vector<std::string>{"SetValidityButtonVisible"});
}

TEST_F(DriverTest, RootFactorStopsOpenTheOtherFactorsWindow) {
    Case(kInternalPair);  // qs2 = 17.7 of the sharp-cut internal wheel
    RunCalculation();
    ASSERT_EQ(notices.Texts().size(), 1u);
    EXPECT_TRUE(notices.Texts()[0].starts_with("For the term qs (0.5*sFn/roFn) must be valid 1 <= qs < 8"));
    ExpectStopped({"ShowOtherFactorsForm"});
    EXPECT_EQ(G.ValidityCount, 0);  // the validity check did not run

    Case(kExternalPair);
    G.Rog1 = 1;
    G.tg1 = 5;
    RunCalculation();
    ASSERT_EQ(notices.Texts().size(), 1u);
    EXPECT_NE(notices.Texts()[0].find("factor YSg1 can not be calculated"), std::string::npos);
    ExpectStopped({"ShowOtherFactorsForm"});
}

TEST_F(DriverTest, NoLoadStopsBeforeAnyLoadFactor) {
    Case(kExternalPair);
    G.LoadAsForce = true;
    G.Ftjm = 0;  // a torque is given but forces are the input
    G.Kv = 7;
    RunCalculation();
    EXPECT_EQ(notices.Texts(), std::vector<std::string>{"There are no loading data."});
    ExpectStopped({});
    EXPECT_EQ(G.Kv, 7);

    Case(kExternalPair);
    G.Tjm = 0;
    G.Ftjm = 0;
    RunCalculation();
    EXPECT_EQ(notices.Texts(), std::vector<std::string>{"There are no loading data."});
    ExpectStopped({});
}

TEST_F(DriverTest, LargeVirtualContactRatioWarnsAndGoesOn) {
    // Deep teeth (haP = 1.5) on a 40/80 pair of module 2: epsalfan = 2.544.
    Case(kExternalPair);
    G.z1 = 40;
    G.z2 = 80;
    G.mn = 2;
    G.haP1 = G.haP2 = 1.5;
    G.u = 2;
    G.zn1 = 40;
    G.zn2 = 80;
    Derive();
    RunCalculation();
    EXPECT_TRUE(G.ResumeCalculation);
    EXPECT_GE(G.epsalfan, 2.5);
    ASSERT_FALSE(notices.Texts().empty());
    EXPECT_EQ(notices.Texts()[0],
              "Factor Epsilonalfan >= 2.5 - calculation is invalid.\r        But it is possible to resume.");
    EXPECT_EQ(G.ValidityKinds[1], 1);
}

TEST_F(DriverTest, EnteredAndEquivalentFactorsAreNotRecomputed) {
    Case(kExternalPair);
    G.KHbeta = 1.3;  // "primo": as entered
    RunCalculation();
    EXPECT_EQ(G.KHbeta, 1.3);
    G.KHbetaMethod = "ISO_C";
    G.KHbetaDirect = false;
    RunCalculation();
    EXPECT_NE(G.KHbeta, 1.3);

    // Given equivalent loads: the equivalent factors stand for Kv, KHbeta, KHalfa.
    Case(kExternalPair);
    G.LoadInputMethod = kDirectEquivalentLoad;
    G.CalcMethodics = kMethodicsMiner;
    G.LoadAsForce = true;
    G.FtFe1 = G.FtHe1 = G.FtFe2 = G.FtHe2 = 50000;
    G.Kv = 1.7;
    G.KvEkv = 1.2;
    G.KHalfaEkv = 1.05;
    G.KHalfa = 1.6;
    RunCalculation();
    EXPECT_TRUE(G.ResumeCalculation);
    EXPECT_EQ(G.Kv, 1.2);
    EXPECT_EQ(G.KHalfa, 1.05);
    EXPECT_NEAR(G.KH, 1.2 * 1.05, 1e-15);

    // Nor is KHbeta by method C computed for them: no range check of the helix deviations it alone
    // takes (a face width below ISO 1328's), no component deflection of a load they do not rate.
    G.KHbetaMethod = "ISO_C";
    G.KHbetaCalcVariant = "c";
    G.KHbetaDirect = G.fshDirect = false;
    G.fsh = 7;
    G.b1 = G.b2 = 3.5;
    notices.Clear();
    RunCalculation();
    EXPECT_TRUE(G.ResumeCalculation);
    for (const std::string& text : notices.Texts()) EXPECT_EQ(text.find("fHbeta"), std::string::npos) << text;
    EXPECT_EQ(G.fsh, 7);
}

// Equivalent loads given with KHbeta given rate the root with the KFbeta that KHbeta gives, as one
// load of the same force does; a KFbeta given itself stays.
TEST_F(DriverTest, GivenEquivalentLoadsTakeTheKFbetaOfTheirKHbeta) {
    const auto rate = [this](std::int16_t mode, bool KFbetaGiven) {
        Case(kExternalPair);
        G.KHbeta = 1.3;  // "primo", given
        G.KFbetaDirect = KFbetaGiven;
        G.KFbeta = 1.1;
        G.LoadInputMethod = mode;
        G.LoadAsForce = true;
        G.Ftjm = 40000;
        G.KA = 1;
        G.FtFe1 = G.FtHe1 = G.FtFe2 = G.FtHe2 = 40000;
        EXPECT_TRUE(CalculateCase()) << mode;
        return std::pair{G.KFbeta, G.SigmaF01 * G.KFbeta};
    };
    for (bool KFbetaGiven : {false, true}) {
        const auto one = rate(kOneLevelLoading, KFbetaGiven), direct = rate(kDirectEquivalentLoad, KFbetaGiven);
        EXPECT_EQ(direct.first, one.first) << KFbetaGiven;
        EXPECT_NEAR(direct.second, one.second, 1e-12 * one.second) << KFbetaGiven;
        EXPECT_EQ(one.first == 1.1, KFbetaGiven);
    }
}

TEST_F(DriverTest, KeyResultThatIsNotANumberStops) {
    Case(kExternalPair);
    G.YF1Direct = true;
    G.YF1 = std::numeric_limits<double>::infinity();
    RunCalculation();
    EXPECT_EQ(notices.Texts(),
              std::vector<std::string>{"The tooth form factor YF1 can not be calculated from these input data."});
    ExpectStopped({});
}

// The stop names a spectrum's result with its level or its equivalent load, as the listings do.
TEST_F(DriverTest, SpectrumResultThatIsNotANumberStopsByItsName) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::pair<void (*)(double), const char*> results[] = {
        {[](double v) { G.KvLevel[3] = v; }, "The dynamic factor Kv of level 3"},
        {[](double v) { G.CaseFactorsEkv[kCaseH2].KHalfa = v; }, "The equivalent transverse load factor KHalfa of H2ekv"},
    };
    for (const auto& [set, name] : results) {
        Case(kExternalPair);  // a Miner spectrum of four given levels, their equivalent loads given
        G.LoadInputMethod = kMultilevelLoading, G.CalcMethodics = kMethodicsMiner, G.SpectrumLevelsShown = true;
        G.LevelCount = 4, G.FtFe1 = G.FtHe1 = G.FtFe2 = G.FtHe2 = 20000;
        G.n1Level.Fill(G.n1);
        set(nan);
        RunCalculation();
        EXPECT_EQ(notices.Texts(), std::vector<std::string>{std::string(name) +
                                                            " can not be calculated from these input data."});
        EXPECT_FALSE(G.ResumeCalculation) << name;
    }
}

// A reference stress above the static one stops a spectrum's Calculation at its first check: one box.
TEST_F(DriverTest, ReferenceAboveStaticStopsASpectrumOnce) {
    Case(kExternalPair);
    G.LoadInputMethod = kMultilevelLoading, G.CalcMethodics = kMethodicsMiner;
    G.ZRrefDirect = true, G.ZRref = 1.7;
    EXPECT_FALSE(CalculateCase());
    EXPECT_EQ(notices.Texts(), std::vector<std::string>{"Reference stress limit SigmaHP1ref can not be greater than "
                                                        "the static stress limit SigmaHP1stat"});
}

// Inputs that pass every reader's check but leave a result without a value stop at their origin.
TEST_F(DriverTest, DegenerateInputsStopAtTheirOrigin) {
    struct Origin {
        const char* name;
        void (*set)();
        const char* message;
    };
    const Origin origins[] = {
        {"ZLref -1", [] { G.ZLrefDirect = true, G.ZLref = -1, G.SigmaHlim1 = 1501.5; },
         "The lubricant factor ZL can not be calculated from these input data."},
        {"ZLref 0", [] { G.ZLrefDirect = true, G.ZLref = 0; },
         "The lubricant factor ZL can not be calculated from these input data."},
        {"YX1ref 0", [] { G.YX1refDirect = true, G.YX1ref = 0; },
         "The size factor YX1 can not be calculated from these input data."},
        {"YX1ref -1e306", [] { G.YX1refDirect = true, G.YX1ref = -1e306; },
         "The size factor YX1 can not be calculated from these input data."},
        {"Re1 1e-307", [] { G.MaterialCode1 = "St", G.Re1 = 1e-307; },
         "The relative notch sensitivity factor YdrelT1stat can not be calculated from these input data."},
        {"Re2 1e-307", [] { G.MaterialCode2 = "V", G.Re2 = 1e-307; },
         "The relative notch sensitivity factor YdrelT2stat can not be calculated from these input data."},
        {"n1 -2.2e307", [] { G.n1 = -2.2e307; },
         "The pitch line velocity v can not be calculated from these input data."},
        {"alfan -1.36e306, derived", [] { G.alfan = -1.3605587690608348e306, Derive(); },
         "The pressure angle alfan can not be calculated from these input data."},
    };
    for (const Origin& o : origins) {
        Case(kExternalPair);
        o.set();
        RunCalculation();
        EXPECT_EQ(notices.Texts(), std::vector<std::string>{o.message}) << o.name;
        EXPECT_FALSE(G.ResumeCalculation) << o.name;
    }

    // A two-level Miner spectrum whose faces do not overlap (b = 60 - 430): its level stresses
    // would be square roots of negative numbers.
    Case(kExternalPair);
    G.LoadInputMethod = kMultilevelLoading;
    G.CalcMethodics = kMethodicsMiner;
    G.HypothesisHaibach = false;
    G.LevelCount = 2;
    for (int i = 1; i <= 2; ++i) G.n1Level[i] = G.n1;
    G.LifeValid = true;
    G.db = 430;
    EXPECT_FALSE(CalculateCase());
    EXPECT_EQ(notices.Texts(), std::vector<std::string>{"Common facewidth b must be greater than 0 - the faces of "
                                                        "the gears do not overlap."});
}

TEST_F(DriverTest, SpectrumLevelsGetTheirFactorsAndFreshValidityMarks) {
    Case(kExternalPair);
    G.LoadInputMethod = kMultilevelLoading;
    G.CalcMethodics = kMethodicsMiner;
    G.SpectrumLevelsShown = false;
    G.LoadAsForce = true;
    G.FtFe1 = G.FtHe1 = G.FtFe2 = G.FtHe2 = 50000;
    G.NF1ekv = G.NH1ekv = 6e7;
    G.NF2ekv = G.NH2ekv = 3e7;
    G.LevelCount = 3;
    const double forces[] = {60000, 30000, 1000};  // the last one 16.7 N/mm
    for (int i = 1; i <= 3; ++i) {
        G.FtLevel[i] = forces[i - 1];
        G.n1Level[i] = 1000;
        G.KvLevel[i] = G.KHalfaLevel[i] = 0;
    }
    G.ValidityKinds[27] = 1;  // left by an earlier calculation by method C
    RunCalculation();
    EXPECT_TRUE(G.ResumeCalculation);
    EXPECT_FALSE(G.CalculationRunning);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_GE(G.KvLevel[i], 1.0) << i;
        EXPECT_GE(G.KHalfaLevel[i], 1.0) << i;
    }
    EXPECT_GT(G.KvLevel[3], G.KvLevel[1]);  // the light level is the more dynamic one
    EXPECT_EQ(G.ValidityKinds[27], 0);
    EXPECT_EQ(G.ValidityKinds[26], 1);
    EXPECT_EQ(G.ValidityKinds[20], 1);
    EXPECT_EQ(G.LevelCount, 3);  // no single-level bookkeeping for a spectrum
}

TEST_F(DriverTest, ACalculationRepeatsExactly) {
    Case(kExternalPair);
    RunCalculation();
    const GlobalData first = G;
    RunCalculation();
    EXPECT_TRUE(G == first);
}

TEST_F(DriverTest, EvaluateSpectrumMakesTheServiceLifeCurrentInTheLifeWindow) {
    Case(kExternalPair);
    G.LoadInputMethod = kMultilevelLoading;
    G.CalcMethodics = kMethodicsFigA3;
    G.LifeFormActive = true;
    for (int i = 1; i <= G.LevelCount; ++i) G.n1Level[i] = G.n1;
    EvaluateSpectrum();
    EXPECT_FALSE(G.LifeValid);
    EXPECT_TRUE(Windows().empty());
    G.CalcMethodics = kMethodicsHaibach;
    EvaluateSpectrum();
    EXPECT_TRUE(G.LifeValid);
    // The service-life driver enables the button, and so does the spectrum evaluation.
    EXPECT_EQ(Windows(),
              (std::vector<std::string>{"EnableLifeDrawButton", "EnableLifeDrawButton", "HideLifeArrowLabel"}));
}

}  // namespace
}  // namespace karvelo::test
