#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "LoadCaseFixture.h"
#include "karvelo/calc/Global.h"
#include "karvelo/calc/Vypocty1.h"
#include "karvelo/calc/WindowHooks.h"

using namespace karvelo;

namespace {

class KvTest : public test::LoadCaseTest {};

// Reference values of this file are derived by hand from the formulas of ISO 6336-1 (method B:
// nE1, Cv1 .. Cv7, Bp, Bf, Bk; method C: K1, K2, K3) for the default pair: c' = 13.01803,
// epsgama = 1.63519, group C running-in y_p = 0.075 fp, y_f = 0.075 ffalfa, grades 8 (Bk = 1).

TEST_F(KvTest, MethodBDefaultCase) {
    DefaultCase();
    ComputeKvMethodB();
    EXPECT_NEAR(G.mred, 0.01694022698484504, 1e-15);
    EXPECT_NEAR(G.nE1, 16082.546258859815, 1e-8);
    EXPECT_DOUBLE_EQ(G.Nupper, 1.15);
    EXPECT_DOUBLE_EQ(G.NS, 0.85);  // 1041.7 N/mm
    EXPECT_NEAR(G.Kv, 1.0235592600838976, 1e-13);
    EXPECT_EQ(G.fpbmax, 19);
    EXPECT_EQ(G.ffalfamax, 20);
    EXPECT_TRUE(G.ResumeCalculation);
}

TEST_F(KvTest, MethodBResonanceRanges) {
    DefaultCase();
    G.LoadAsForce = true;
    G.Ftjm = 10000;  // 166.7 N/mm
    ComputeKvMethodB();
    struct Range {
        double N, Kv;
    };
    const Range ranges[] = {
        {0.85, 1.986493478782652},  // N = NS: subcritical, N K + 1
        {1.15, 2.830580563273708},  // main resonance
        {1.3, 2.5112380204840177},  // intermediate, linear between 1.15 and 1.5
        {1.5, 2.0854479634310974},  // supercritical
    };
    for (const Range& r : ranges) {
        G.n1 = SpeedForRatio(r.N);
        ComputeKvMethodB();
        EXPECT_NEAR(G.Kv, r.Kv, 1e-12) << "N = " << r.N;
    }
    // Just above NS the main resonance value holds.
    G.n1 = std::nextafter(SpeedForRatio(0.85), 1e30);
    ComputeKvMethodB();
    EXPECT_NEAR(G.Kv, 2.830580563273708, 1e-12);
}

TEST_F(KvTest, MethodBLightLoadAndFloor) {
    DefaultCase();
    G.LoadAsForce = true;
    G.Ftjm = 1500;  // 25 N/mm: NS = 0.5 + 0.35 sqrt(25/100)
    ComputeKvMethodB();
    EXPECT_DOUBLE_EQ(G.NS, 0.675);

    // At the default load the supercritical value 0.973 is raised to 1, unless Kv is entered.
    DefaultCase();
    ComputeKvMethodB();
    G.n1 = SpeedForRatio(2);
    ComputeKvMethodB();
    EXPECT_EQ(G.Kv, 1);
    G.KvDirect = true;
    ComputeKvMethodB();
    EXPECT_NEAR(G.Kv, 0.9729995900741145, 1e-12);
}

TEST_F(KvTest, NonFiniteResultStopsOnce) {
    DefaultCase();
    G.LoadAsForce = true;
    G.Ftjm = 0;  // a force of 0 with a torque given: the load per width divides Bp, Bf
    ComputeKvMethodB();
    EXPECT_FALSE(G.ResumeCalculation);
    ComputeKvMethodC();
    EXPECT_EQ(notices.Texts(),
              std::vector<std::string>{"The dynamic factor Kv can not be calculated from these input data."});
}

TEST_F(KvTest, CoefficientsAtTheirBounds) {
    DefaultCase();
    ComputeToothStiffness();
    G.epsgama = 2.0;
    ComputeKvCoefficients();
    EXPECT_EQ(G.Cv2, 0.34);
    EXPECT_EQ(G.Cv4, 0.90);
    EXPECT_DOUBLE_EQ(G.Cv7, 0.875);
    G.epsgama = 2.0001;
    ComputeKvCoefficients();
    EXPECT_DOUBLE_EQ(G.Cv2, 0.57 / 1.7001);
    EXPECT_DOUBLE_EQ(G.Cv6, 0.12 / (2.0001 - 1.74));
    G.epsgama = 1.5;
    ComputeKvCoefficients();
    EXPECT_EQ(G.Cv7, 0.75);
    G.epsgama = 2.5;
    ComputeKvCoefficients();
    EXPECT_DOUBLE_EQ(G.Cv7, 1.0);  // 0.125 sin(pi/2) + 0.875
    G.epsgama = 2.6;
    ComputeKvCoefficients();
    EXPECT_EQ(G.Cv7, 1.0);
    // Grades finer than 6 take Bk from the mean Ca of both gears.
    G.epsgama = 1.6351859635569683;
    G.IT1 = G.IT2 = 5;
    ComputeKvCoefficients();
    EXPECT_NEAR(G.Bk, 0.9750632329806848, 1e-13);
}

TEST_F(KvTest, MethodC) {
    DefaultCase();
    ComputeKvMethodC();
    EXPECT_NEAR(G.vzfactor, 0.7493135713110106, 1e-14);
    EXPECT_EQ(G.K1, 52.8);  // grade 8, spur
    EXPECT_EQ(G.K2, 0.0193);
    EXPECT_NEAR(G.Kv, 1.0945806158376208, 1e-13);
    // 0 < epsbeta < 1: the spur value less epsbeta times the difference to the helical one.
    const double load = G.Ftjm * G.KA / G.b;
    G.epsbeta = 0.5;
    EXPECT_NEAR(ComputeKvMethodCFor(G.v, load), 1.0836560330744138, 1e-13);
    EXPECT_EQ(G.K1, 52.8);  // the spur constants were selected last
    G.epsbeta = 1.2;
    ComputeKvMethodCFor(G.v, load);
    EXPECT_EQ(G.K1, 47.0);

    G.IT1 = 1, G.IT2 = 1;  // grade 2 at least
    G.vzfactor = 0.2;
    SelectKvMethodCConstants();
    EXPECT_EQ(G.K1, 1.9);
    EXPECT_EQ(G.K3, 2.0);
    G.IT2 = 12;
    SelectKvMethodCConstants();
    EXPECT_EQ(G.K1, 130.3);

    // The Kv of the pair takes its own overlap ratio, not one an earlier computation left.
    DefaultCase();
    G.epsbeta = 0.5;
    ComputeKvMethodC();
    EXPECT_NEAR(G.Kv, 1.0945806158376208, 1e-13);
}

TEST_F(KvTest, RunningInAllowances) {
    // Group C never exceeds 3 um; group A at 12 m/s and 1500 MPa 6400/1500 um; none at 4 m/s.
    EXPECT_DOUBLE_EQ(ComputeRunningInAllowance("NV", 100, 1500, 4, kTransverseRunningIn), 3);
    EXPECT_DOUBLE_EQ(ComputeRunningInAllowance("St", 100, 1500, 12, kTransverseRunningIn), 6400.0 / 1500);
    EXPECT_DOUBLE_EQ(ComputeRunningInAllowance("St", 100, 1500, 10, kTransverseRunningIn), 12800.0 / 1500);
    EXPECT_DOUBLE_EQ(ComputeRunningInAllowance("St", 100, 1500, 4, kTransverseRunningIn), 160 * 100 / 1500.0);
    EXPECT_DOUBLE_EQ(ComputeRunningInAllowance("GG", 100, 300, 5, kTransverseRunningIn), 27.5);
    EXPECT_DOUBLE_EQ(ComputeRunningInAllowance("GGGf", 100, 300, 5.1, kTransverseRunningIn), 22);
    EXPECT_EQ(ComputeRunningInAllowance("cast", 100, 300, 5, kTransverseRunningIn), 0);
    // The helix allowance has twice the constants, but grey cast iron stops at 45 um up to 10 m/s.
    EXPECT_DOUBLE_EQ(ComputeRunningInAllowance("Eh", 100, 1500, 4, kHelixRunningIn), 6);
    EXPECT_DOUBLE_EQ(ComputeRunningInAllowance("V", 10, 1000, 12, kHelixRunningIn), 320 * 10 / 1000.0);
    EXPECT_EQ(ComputeRunningInAllowance("GG", 100, 370, 6.28, kHelixRunningIn), 45);
    EXPECT_EQ(ComputeRunningInAllowance("GGGf", 100, 370, 10.5, kHelixRunningIn), 22);

    DefaultCase();
    G.fpr1Measured = false;
    G.fpr1act = -25;  // the larger by absolute value
    ComputeTransverseRunningInAllowance("Roztec", 1);
    EXPECT_EQ(G.fpbmax, -25);
    G.fpr1act = -19;  // tie: the wheel's
    ComputeTransverseRunningInAllowance("Roztec", 1);
    EXPECT_EQ(G.fpbmax, 19);
    ComputeTransverseRunningInAllowance("Profil", 1);
    EXPECT_EQ(G.fpbmax, 19);  // kept
    EXPECT_EQ(G.ffalfamax, 20);
    EXPECT_DOUBLE_EQ(G.yalfa, 1.5);
    // A spectrum takes the level's speed.
    G.LoadInputMethod = kMultilevelLoading;
    G.n1Level[3] = 3000;
    ComputeTransverseRunningInAllowance("Profil", 3);
    EXPECT_DOUBLE_EQ(G.v, std::numbers::pi * 80 * 3000 / 60000);
}

class AccuracyRangeTest : public test::LoadCaseTest {
protected:
    std::vector<WindowRequest>& Requests() { return DefaultWindowRecorder().requests; }
};

TEST_F(AccuracyRangeTest, NarrowFaceSwitchesBothPitchDeviations) {
    DefaultCase();
    G.b = 3;
    CheckAccuracyRange("fpb+ffalfa");
    EXPECT_TRUE(G.fpb1UseDirect);
    EXPECT_TRUE(G.fpb2UseDirect);
    EXPECT_FALSE(G.ffalfa1UseDirect);
    ASSERT_EQ(notices.notices.size(), 1u);
    EXPECT_EQ(notices.notices[0].text,
              "Values from the direct input will be used for the deviations fpb1,2.\r\r"
              "Some of gears dimensions are out of range given by ISO 1328-1 :\r"
              "- allowable facewidth bwh         4.....1200 mm\r");
    EXPECT_EQ(notices.notices[0].flags, rt::MB_OK | rt::MB_ICONINFORMATION);
    const std::vector<WindowRequest> expected = {{"FocusAccuracyField", 3, ""}, {"ShowAccuracyForm", 0, ""}};
    EXPECT_EQ(Requests(), expected);

    // Deviations entered for both gears: nothing to say.
    DefaultWindowRecorder().Clear();
    notices.Clear();
    G.fpr1Measured = G.fpr2Measured = false;
    CheckAccuracyRange("fpb+ffalfa");
    EXPECT_TRUE(notices.notices.empty());
    EXPECT_TRUE(Requests().empty());
}

TEST_F(AccuracyRangeTest, SmallModuleAndLargeDiameters) {
    DefaultCase();
    G.mn = 0.4;
    G.d1 = 16000;
    G.fpr2Measured = false;
    CheckAccuracyRange("fpb+ffalfa");
    // The pinion message first, then all four deviations for the module, focus on each measured one.
    ASSERT_EQ(notices.notices.size(), 2u);
    EXPECT_EQ(notices.notices[0].text,
              "Value from the direct input will be used for the deviation fpb1.\r\r"
              "Some of gears dimensions are out of range given by ISO 1328-1 :\r"
              "- allowable pinion reference diameter    5.....15000 mm\r");
    EXPECT_EQ(notices.notices[1].text,
              "Values from the direct input will be used for the deviations fpb1,2 and ffalfa1,2.\r\r"
              "Some of gears dimensions are out of range given by ISO 1328-1 :\r"
              "- allowable pinion reference diameter    5.....15000 mm\r"
              "- allowable normal module mn     0,5.....70 mm\r");
    EXPECT_TRUE(G.fpb2UseDirect && G.ffalfa1UseDirect && G.ffalfa2UseDirect);
    const std::vector<WindowRequest> expected = {{"FocusAccuracyField", 3, ""}, {"ShowAccuracyForm", 0, ""},
                                                 {"FocusAccuracyField", 3, ""}, {"FocusAccuracyField", 7, ""},
                                                 {"FocusAccuracyField", 8, ""}, {"ShowAccuracyForm", 0, ""}};
    EXPECT_EQ(Requests(), expected);
}

TEST_F(AccuracyRangeTest, HelixDeviations) {
    DefaultCase();
    G.d2 = -16000;
    G.beta = 45 * std::numbers::pi / 180;  // exactly 45 degrees is still in range
    CheckAccuracyRange("fHbeta");
    ASSERT_EQ(notices.notices.size(), 1u);
    EXPECT_EQ(notices.notices[0].text,
              "Value from the direct input will be used for the deviation fHbeta2.\r\r"
              "Some of gears dimensions are out of range given by ISO 1328-1 :\r"
              "- allowable wheel reference diameter       5.....15000 mm\r");
    EXPECT_TRUE(G.fHbeta2UseDirect);
    EXPECT_FALSE(G.fHbeta1UseDirect);
    const std::vector<WindowRequest> expected = {{"FocusAccuracyField", 6, ""}, {"ShowAccuracyForm", 0, ""}};
    EXPECT_EQ(Requests(), expected);

    DefaultCase();
    DefaultWindowRecorder().Clear();
    notices.Clear();
    G.beta = 46 * std::numbers::pi / 180;
    G.fHbeta1Measured = false;
    CheckAccuracyRange("fHbeta");
    ASSERT_EQ(notices.notices.size(), 1u);
    EXPECT_EQ(notices.notices[0].text,
              "Values from the direct input will be used for the deviations fHbeta1,2.\r\r"
              "Some of gears dimensions are out of range given by ISO 1328-1 :\r"
              "- admissible helix angle at the reference circle beta - 45 degree\r");
    EXPECT_EQ(Requests().front(), (WindowRequest{"FocusAccuracyField", 6, ""}));
}

}  // namespace
