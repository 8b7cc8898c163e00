#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "LoadCaseFixture.h"
#include "karvelo/calc/Global.h"
#include "karvelo/calc/Pripustna_napeti_N.h"
#include "karvelo/calc/Pripustna_napeti_dotyk.h"
#include "karvelo/calc/Pripustna_napeti_ohyb.h"

using namespace karvelo;

namespace {

// Reference values of this file are derived by hand from the formulas of ISO 6336-2 (ZL, ZV, ZR,
// ZW) and ISO 6336-3 (YdrelT, YRrelT, YX, YM) for the default case: case hardened steel "Eh" on
// both gears, SigmaHlim 1500, SigmaFlim 430 MPa, oil 170 mm2/s at 40 C, v = 4.18879 m/s,
// rhored = 9.12054 mm, NL1 = 6e7, NL2 = 3e7, Haibach (methodics 4).

class ContactStressTest : public test::LoadCaseTest {};

TEST_F(ContactStressTest, DefaultCase) {
    DefaultCase();
    ComputePermissibleContactStress();
    EXPECT_TRUE(G.ResumeCalculation);
    EXPECT_NEAR(G.ZLref, 1.0010682399075663, 1e-14);  // CZL 0.91 above 1200 MPa
    EXPECT_NEAR(G.ZVref, 0.9781915939561017, 1e-14);
    EXPECT_NEAR(G.rhored, 9.120537155261598, 1e-12);
    EXPECT_NEAR(G.ZRref, 0.9607364747302102, 1e-13);
    EXPECT_EQ(G.ZW2ref, 1);  // an "Eh" wheel is not work hardened
    EXPECT_EQ(G.ZNT1stat, 1.6);
    EXPECT_DOUBLE_EQ(G.SigmaHP1stat, 2400);
    EXPECT_NEAR(G.SigmaHP1ref, 1411.1823880926556, 1e-10);
    // The pinion beyond the endurance limit follows the Haibach tail on the case's exponent,
    // SigmaHPref (5e7/6e7)^(1/32.60122926), which stays as entered.
    EXPECT_NEAR(G.SigmaHP1, 1403.3124128197853, 1e-10);
    EXPECT_EQ(G.qH_1, 32.60122926);
    EXPECT_DOUBLE_EQ(G.ZN1, G.SigmaHP1 / G.SigmaHP1ref);
    // The wheel between its static end at 1e5 cycles and the endurance limit: 2400 at 1e5, 1411.18
    // at 5e7, log-log between.
    EXPECT_EQ(G.NHstat2, 1e5);
    EXPECT_NEAR(G.SigmaHP2, 1474.1450360951324, 1e-10);
}

TEST_F(ContactStressTest, LifeInterpolationOfTheFactors) {
    EXPECT_EQ(InterpolateLifeFactor(5e7, 5e7, 1e5, 1.1, 1.0), 1.1);
    EXPECT_EQ(InterpolateLifeFactor(1e5, 5e7, 1e5, 1.1, 1.0), 1.0);
    EXPECT_EQ(InterpolateLifeFactor(1e6, 5e7, 1e5, 1.0, 1.0), 1.0);
    // The log-log line through both ends reproduces the static value at Nstat.
    EXPECT_NEAR(InterpolateLifeFactor(std::nextafter(1e5, 1e6), 5e7, 1e5, 0.9, 1.0), 1.0, 1e-12);

    DefaultCase();
    G.NLstatH1 = 1e5;
    G.NL1 = 1e6;
    ComputePermissibleContactStress();
    // ZL = ZLref (N/Nlim)^(1/e), e = ln(Nlim/Nstat)/ln(ZLref/ZLstat).
    EXPECT_NEAR(G.ZL, 1.0003956624001276, 1e-14);
    EXPECT_GT(G.ZR, G.ZRref);  // towards the static 1
}

// A factor interpolated before is given again only for the same N, span and values: one argument
// changed (also the span's ends, whose logarithm is kept) gives the factor afresh.
TEST_F(ContactStressTest, KeptLifeFactorOnlyForTheSameArguments) {
    const double base[5] = {1e6, 5e7, 1e5, 0.9, 1.05};
    for (int changed = 0; changed < 5; ++changed) {
        SCOPED_TRACE(changed);
        double a[5] = {base[0], base[1], base[2], base[3], base[4]};
        a[changed] *= changed < 3 ? 3 : 1.05;
        const double fresh = InterpolateLifeFactor(a[0], a[1], a[2], a[3], a[4]);
        const LifeFactorReuse keep;
        const double first = InterpolateLifeFactor(base[0], base[1], base[2], base[3], base[4]);
        ASSERT_NE(fresh, first);
        EXPECT_EQ(InterpolateLifeFactor(a[0], a[1], a[2], a[3], a[4]), fresh);
        EXPECT_EQ(InterpolateLifeFactor(base[0], base[1], base[2], base[3], base[4]), first);
    }
}

// The curve GearCurve gives is the one its points give as they stand: the unit's while they are the
// ones it was built through, a fresh one as soon as any of them changed after the unit ran.
TEST_F(ContactStressTest, GearCurveFollowsEveryPointAfterTheUnits) {
    using D = GlobalData;
    struct Case {
        bool wheel, contact;
        std::vector<double D::*> points;
        bool D::*pitting;
    };
    const Case cases[] = {
        {false,
         true,
         {&D::SigmaHP1stat, &D::NHstat1, &D::SigmaHP1knee, &D::SigmaHP1ref, &D::NHlim1, &D::qH_1},
         &D::PittingAllowed1},
        {true,
         true,
         {&D::SigmaHP2stat, &D::NHstat2, &D::SigmaHP2knee, &D::SigmaHP2ref, &D::NHlim2, &D::qH_2},
         &D::PittingAllowed2},
        {false, false, {&D::Sigmafpb1stat, &D::NFstat1, &D::Sigmafpb1ref, &D::NFlim1, &D::qF_1}, nullptr},
        {true, false, {&D::Sigmafpb2stat, &D::NFstat2, &D::Sigmafpb2ref, &D::NFlim2, &D::qF_2}, nullptr},
    };
    const auto same = [](const SnCurve& a, const SnCurve& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    for (const Case& c : cases)
        for (std::size_t k = 0; k <= c.points.size(); ++k) {
            if (k == c.points.size() && !c.pitting) continue;
            SCOPED_TRACE(testing::Message() << c.wheel << c.contact << " point " << k);
            DefaultCase();
            G.qs1 = G.qs2 = 2, G.YS1 = G.YS2 = 2.1;
            G.PittingAllowed1 = G.PittingAllowed2 = true;
            G.NHlim1 = G.NHlim2 = 1e9, G.NLstatH1 = G.NLstatH2 = 6e5;
            ComputePermissibleContactStress();
            ComputePermissibleBendingStress();
            const auto fresh = [&c] {
                const CurvePoints q = GearCurvePoints(c.wheel, c.contact);
                return CurveThroughPoints(q.stat, q.nstat, q.knee, q.nknee, q.ref, q.nlim, q.qBelow);
            };
            const SnCurve built = GearCurve(c.wheel, c.contact);
            ASSERT_TRUE(same(built, fresh()));
            if (k < c.points.size())
                G.*c.points[k] *= 1.01;
            else
                G.*c.pitting = false;
            const SnCurve now = GearCurve(c.wheel, c.contact);
            EXPECT_FALSE(same(now, built));
            EXPECT_TRUE(same(now, fresh()));
        }
}

// The damage n / N and the margin 1 - D are the division's and the subtraction's to the bit,
// also over infinite, zero and missing numbers.
TEST(CycleDamageTest, AsTheArithmeticGivesIt) {
    const Extended inf = std::numeric_limits<Extended>::infinity(), nan = std::numeric_limits<Extended>::quiet_NaN();
    const auto bits = [](double x) {
        std::uint64_t b;
        std::memcpy(&b, &x, sizeof b);
        return b;
    };
    for (const Extended n : {Extended{0}, Extended{-1}, Extended{1e5}, Extended{1e-300}, inf, nan})
        for (const Extended N : {inf, -inf, Extended{0}, -Extended{0}, Extended{1e7}, Extended{1e-320}, nan}) {
            SCOPED_TRACE(testing::Message() << static_cast<double>(n) << " / " << static_cast<double>(N));
            EXPECT_EQ(bits(CycleDamage(n, N)), bits(n > 0 ? static_cast<double>(n / N) : 0));
        }
    for (const double d : {0.0, 0.5, 1.0, 2.0, 1e308, static_cast<double>(inf), -static_cast<double>(inf)}) {
        SCOPED_TRACE(d);
        const Extended margin = DamageMarginOf(d), expected = 1 - static_cast<Extended>(d);
        EXPECT_EQ(margin, expected);
        EXPECT_EQ(std::signbit(margin), std::signbit(expected));
    }
    EXPECT_TRUE(std::isnan(DamageMarginOf(static_cast<double>(nan))));
}

TEST_F(ContactStressTest, SnCurveRanges) {
    DefaultCase();
    G.NL1 = 1e4;  // below the static end
    ComputePermissibleContactStress();
    EXPECT_EQ(G.SigmaHP1, G.SigmaHP1stat);
    G.CalcMethodics = kMethodicsMiner;
    G.NL1 = G.NHlim1;  // at the endurance limit, no Haibach tail
    ComputePermissibleContactStress();
    EXPECT_EQ(G.SigmaHP1, G.SigmaHP1ref);
    EXPECT_EQ(G.ZN1, 1);

    // Beyond the endurance limit the tail falls on the case's exponent wherever the limit lies; an
    // exponent not above 0 leaves none.
    G.CalcMethodics = kMethodicsHaibach;
    G.NHlim1 = 1e10, G.NL1 = 2e10;
    G.NHlim2 = 2e10, G.NL2 = 3e10;
    G.qH_2 = 0;
    ComputePermissibleContactStress();
    EXPECT_DOUBLE_EQ(G.SigmaHP1, G.SigmaHP1ref * std::pow(0.5, 1 / G.qH_1));
    EXPECT_EQ(G.SigmaHP2, G.SigmaHP2ref);
    EXPECT_TRUE(G.ResumeCalculation);

    // Lives in hours: NL1 = 60 NL1h n1, the wheel by the ratio of the numbers of teeth.
    DefaultCase();
    G.SpectrumInCycles = false;
    ComputePermissibleContactStress();
    EXPECT_EQ(G.NL1, 6e7);
    EXPECT_EQ(G.NL2, 3e7);
}

TEST_F(ContactStressTest, SpectrumCycles) {
    DefaultCase();
    G.LoadInputMethod = kMultilevelLoading;
    G.LevelCount = 3;
    // The approximate methodics work with their equivalent cycles, not the Miner/Haibach ones.
    G.CalcMethodics = kMethodicsFigA3;
    G.NHe1 = 1e4, G.NH1ekv = 1e9;
    G.NHe2 = 1e9, G.NH2ekv = 1e4;
    ComputePermissibleContactStress();
    EXPECT_EQ(G.SigmaHP1, G.SigmaHP1stat);
    EXPECT_EQ(G.SigmaHP2, G.SigmaHP2ref);
    G.CalcMethodics = kMethodicsMiner;
    ComputePermissibleContactStress();
    EXPECT_EQ(G.SigmaHP1, G.SigmaHP1ref);
    EXPECT_EQ(G.SigmaHP2, G.SigmaHP2stat);
    // The largest level reaching the static limit sets the static limit.
    G.SigmaH1Level[3] = 2400;
    ComputePermissibleContactStress();
    EXPECT_EQ(G.SigmaHP1, 2400);
}

TEST_F(ContactStressTest, LubricantAndWorkHardening) {
    DefaultCase();
    G.SigmaHlim1 = G.SigmaHlim2 = 850;  // CZL = 850/4375 + 0.6357 = 0.829986 (the 0.83 of the band below)
    ComputeLubricantFactorZL();
    EXPECT_NEAR(G.ZLref, 1.0020179560539597, 1e-14);
    DefaultCase();
    G.ViscosityGiven = true;  // 98.53 mm2/s at 50 C
    ComputeLubricantFactorZL();
    EXPECT_NEAR(G.ZLref, 0.9989353491650145, 1e-14);

    // Surface hardened pinion on a through hardened wheel of 300 HB.
    G.MaterialCode2 = "St";
    G.HardnessUnit2 = "HB";
    G.HV2 = 300;
    G.RzH1 = G.RzH2 = 3;
    ComputePermissibleContactStress();
    EXPECT_EQ(G.OilTemperature, 170);  // nearest whole number to 1.82411 98.53 - 9.3480569 = 170.38
    EXPECT_NEAR(G.ZW2ref, 1.055353090431131, 1e-12);
    EXPECT_DOUBLE_EQ(G.ZW2stat, 1.05 - 170.0 / 6800);
    G.ZW2refDirect = true;
    G.ZW2ref = 0.9;  // entered: never clamped
    ComputeWorkHardeningFactorZW();
    EXPECT_EQ(G.ZW2ref, 0.9);

    // Through hardened pair, hardness ratio 1.5: ZW = 1 + (0.00898 1.5 - 0.00829)(u - 1).
    DefaultCase();
    G.MaterialCode1 = "V", G.MaterialCode2 = "St";
    G.HardnessUnit1 = G.HardnessUnit2 = "HB";
    G.HV1 = 300, G.HV2 = 200;
    ComputeWorkHardeningFactorZW();
    EXPECT_DOUBLE_EQ(G.ZW2ref, 1.00518);
    G.HV1 = 150;  // a pinion softer than the wheel
    ComputeWorkHardeningFactorZW();
    EXPECT_EQ(G.ZW2ref, 1);
    EXPECT_EQ(G.ZW2stat, 1);
}

TEST_F(ContactStressTest, StaticNotAboveReferenceStops) {
    DefaultCase();
    G.MaterialCode1 = "cast";  // no class value: ZNT1stat as set
    G.ZNT1stat = 1;
    G.ZLrefDirect = G.ZVrefDirect = G.ZRrefDirect = true;
    G.ZLref = G.ZVref = G.ZRref = 1;
    G.SigmaHP1 = 777;
    ComputePermissibleContactStress();
    EXPECT_FALSE(G.ResumeCalculation);
    EXPECT_EQ(G.SigmaHP1, 777);
    EXPECT_EQ(notices.Texts(), std::vector<std::string>{"Reference stress limit SigmaHP1ref can not be greater "
                                                        "than the static stress limit SigmaHP1stat"});
}

class BendingStressTest : public test::LoadCaseTest {
protected:
    // qs and YS as the tooth-root stress computes them.
    static void BendingCase() {
        DefaultCase();
        G.qs1 = G.qs2 = 2;
        G.YS1 = G.YS2 = 2.1;
    }
};

TEST_F(BendingStressTest, DefaultCase) {
    BendingCase();
    ComputePermissibleBendingStress();
    EXPECT_TRUE(G.ResumeCalculation);
    // rho' = 0.003 mm, chi* = 0.2 (1 + 2 qs) = 1: YdrelTref = (1 + sqrt(0.003))/(1 + sqrt(0.0036)).
    EXPECT_NEAR(G.YdrelT1ref, 0.9950681658023741, 1e-15);
    EXPECT_DOUBLE_EQ(G.YdrelT1stat, 0.44 * 2.1 + 0.12);
    EXPECT_NEAR(G.YRrelT1ref, 0.956738365558955, 1e-14);  // 1.674 - 0.529 (Rz + 1)^0.1
    EXPECT_EQ(G.YX1ref, 1);
    EXPECT_EQ(G.YM1ref, 1);  // R = 0
    EXPECT_DOUBLE_EQ(G.Sigmafpb1stat, 430 * 2 * 2.5 * 1.044);
    EXPECT_NEAR(G.Sigmafpb1ref, 818.7371058897792, 1e-10);
    EXPECT_EQ(G.NFstat1, 1000);
    EXPECT_NEAR(G.SigmaFP1, 771.04239759530878, 1e-10);  // the case's tail exponent 49.91250338
    EXPECT_EQ(G.qF_1, 49.91250338);
    EXPECT_DOUBLE_EQ(G.YN1, G.SigmaFP1 / G.Sigmafpb1ref);

    G.NL1 = 1e5;  // on the S-N line: 2244.6 (818.737 / 2244.6)^(ln(1e5/1e3) / ln(3e6/1e3))
    ComputePermissibleBendingStress();
    EXPECT_NEAR(G.SigmaFP1, 1256.6362618186411, 1e-9);
    G.NL1 = G.NFlim1;
    G.CalcMethodics = kMethodicsMiner;
    ComputePermissibleBendingStress();
    EXPECT_EQ(G.YN1, 1);
    G.NL1 = 400;
    ComputePermissibleBendingStress();
    EXPECT_EQ(G.SigmaFP1, G.Sigmafpb1stat);
    G.CalcMethodics = kMethodicsHaibach;
    G.NFlim1 = 1e10, G.NL1 = 2e10;  // the tail on the case's exponent
    ComputePermissibleBendingStress();
    EXPECT_DOUBLE_EQ(G.SigmaFP1, G.Sigmafpb1ref * std::pow(0.5, 1 / G.qF_1));

    G.LoadInputMethod = kMultilevelLoading;
    G.CalcMethodics = kMethodicsEqA2;
    G.NFe1 = 100, G.NF1ekv = 1e9;
    ComputePermissibleBendingStress();
    EXPECT_EQ(G.SigmaFP1, G.Sigmafpb1stat);
}

TEST_F(BendingStressTest, NotchSensitivityOfSteels) {
    BendingCase();
    // A high yield limit: the slip layer 0.1997 - 0.000388 Re is held at 0, so YdrelTref = 1;
    // static by the 0.2 % proof stress, (1 + 0.82 (YS - 1) G)/(1 + 0.82 G), G = (300/Re)^(1/4).
    G.MaterialCode1 = "St";
    ComputeNotchSensitivityFactorYdrelT();
    EXPECT_EQ(SlipLayerThickness(1), 0);
    EXPECT_EQ(G.YdrelT1ref, 1);
    EXPECT_NEAR(G.YdrelT1stat, 1.0387267117029957, 1e-15);
    G.Re1 = 600;  // yield point: 0.93 and (200/Re)^(1/4)
    ComputeNotchSensitivityFactorYdrelT();
    EXPECT_NEAR(G.YdrelT1stat, 1.0414055812336078, 1e-15);
    G.MaterialCode1 = "V";
    G.Re1 = 500;  // the proof-stress formula also at a low yield limit
    ComputeNotchSensitivityFactorYdrelT();
    EXPECT_NEAR(G.YdrelT1ref, 0.9864826711847533, 1e-15);
    EXPECT_NEAR(G.YdrelT1stat, 1.0419175893080304, 1e-15);
    G.MaterialCode1 = "GG";
    ComputeNotchSensitivityFactorYdrelT();
    EXPECT_EQ(G.YdrelT1stat, 1.0);
    G.YdrelT1statDirect = true;
    G.YdrelT1stat = 1.3;
    ComputeNotchSensitivityFactorYdrelT();
    EXPECT_EQ(G.YdrelT1stat, 1.3);
}

// Another material has no formula for these factors: they are 1 (no slip layer), as in a program
// that computed no other class before.
TEST_F(BendingStressTest, OtherMaterialFactorsDoNotDependOnTheClassBefore) {
    BendingCase();
    G.mn = 10, G.Re1 = 500;
    for (const char* code : {"V", "0"}) {
        G.MaterialCode1 = code;
        ComputeNotchSensitivityFactorYdrelT();
        ComputeSurfaceFactorYRrelT();
        ComputeSizeFactorYX();
    }
    EXPECT_EQ(SlipLayerThickness(1), 0);
    for (double f : {G.YdrelT1ref, G.YdrelT1stat, G.YRrelT1ref, G.YX1ref}) EXPECT_EQ(f, 1);
}

TEST_F(BendingStressTest, MissingYieldLimitStops) {
    BendingCase();
    G.MaterialCode2 = "St";
    G.Re2 = 0;  // "not given" in the material table
    G.SigmaFP2 = 555;
    ComputePermissibleBendingStress();
    EXPECT_FALSE(G.ResumeCalculation);
    EXPECT_EQ(G.SigmaFP2, 555);
    EXPECT_EQ(notices.Texts(),
              std::vector<std::string>{"Yield limit Re2 must be greater than 0 for the static factor YdrelT2stat.\r"
                                       "Enter Re2, or enter the factor YdrelT2stat directly (window Other factors)."});
}

TEST_F(BendingStressTest, SurfaceSizeAndMeanStressFactors) {
    BendingCase();
    G.MaterialCode1 = "St";
    G.RzF1 = 0.5;
    ComputeSurfaceFactorYRrelT();
    EXPECT_EQ(G.YRrelT1ref, 1.07);
    G.mn = 5;
    ComputeSizeFactorYX();
    EXPECT_EQ(G.YX1ref, 1.0);
    G.mn = 29.9;
    ComputeSizeFactorYX();
    EXPECT_DOUBLE_EQ(G.YX1ref, 1.03 - 0.006 * 29.9);
    EXPECT_DOUBLE_EQ(G.YX2ref, 0.8);  // "Eh" from 25
    G.mn = 30;
    ComputeSizeFactorYX();
    EXPECT_EQ(G.YX1ref, 0.85);

    G.MaterialCode1 = "IF";
    G.R1 = -1;
    SetMeanStressSensitivities();
    EXPECT_DOUBLE_EQ(G.YM1ref, 0.7);   // M = 0.4
    EXPECT_DOUBLE_EQ(G.YM1stat, 0.8);  // M = 0.6
    EXPECT_EQ(G.YM2ref, 1);            // R = 0

    G.MaterialCode1 = "0";  // class "0": Rm / SigmaFlim / YST
    SetStaticLifeFactorsYNT();
    EXPECT_DOUBLE_EQ(G.YNT1stat, 1200.0 / 430 / 2);
}

// The static life factors of pinion and wheel by class, the bainitic nodular cast iron a data file
// may name included; a code that names no class leaves them.
TEST_F(BendingStressTest, StaticLifeFactorsByClass) {
    struct Row {
        const char* code;
        double ZNT, YNT;
    };
    for (const Row& r :
         {Row{"St", 1.6, 2.5}, Row{"V", 1.6, 2.5}, Row{"GGGp", 1.6, 2.5}, Row{"GGGb", 1.6, 2.5}, Row{"GTS", 1.6, 2.5},
          Row{"Eh", 1.6, 2.5}, Row{"IF", 1.6, 2.5}, Row{"GG", 1.3, 1.6}, Row{"GGGf", 1.3, 1.6}, Row{"NT", 1.3, 1.6},
          Row{"NV", 1.3, 1.6}, Row{"NVc", 1.1, 1.1}, Row{"gggp", 0.7, 0.9}}) {
        SCOPED_TRACE(r.code);
        G.MaterialCode1 = G.MaterialCode2 = r.code;
        G.ZNT1stat = G.ZNT2stat = 0.7;
        G.YNT1stat = G.YNT2stat = 0.9;
        SetStaticLifeFactorsZNT();
        SetStaticLifeFactorsYNT();
        EXPECT_EQ(G.ZNT1stat, r.ZNT);
        EXPECT_EQ(G.ZNT2stat, r.ZNT);
        EXPECT_EQ(G.YNT1stat, r.YNT);
        EXPECT_EQ(G.YNT2stat, r.YNT);
    }
}

TEST_F(BendingStressTest, StaticNotAboveReferenceStops) {
    BendingCase();
    G.MaterialCode2 = "cast";
    G.YNT2stat = 0.5;
    ComputePermissibleBendingStress();
    EXPECT_FALSE(G.ResumeCalculation);
    EXPECT_EQ(notices.Texts(), std::vector<std::string>{"Reference stress limit SigmaFP2ref can not be greater "
                                                        "than the static stress limit SigmaFP2stat"});
}

}  // namespace
