// Miner's rating in the main window against the service life's safety factor, as the loads rise.
#include <gtest/gtest.h>

#include <array>

#include "CoreFixture.h"
#include "karvelo/calc/Global.h"
#include "karvelo/calc/Vypocet.h"

using namespace karvelo;

namespace {

using D = GlobalData;

// Pinion and wheel bending, pinion and wheel contact: the main window's factor, permissible and
// equivalent stress (the loading window's), its cycles and the knee's; the service life's factor.
struct Mode {
    double D::*shown, D::*permissible, D::*stress, D::*equivalent, D::*cycles, D::*knee, D::*life;
    TLevelArray D::*damage;
};
const Mode kModes[4] = {
    {&D::SF1, &D::SigmaFP1, &D::SigmaF1, &D::SigmaF1ekv, &D::NF1ekv, &D::NFlim1, &D::SF1life, &D::SigmaFP1Level},
    {&D::SF2, &D::SigmaFP2, &D::SigmaF2, &D::SigmaF2ekv, &D::NF2ekv, &D::NFlim2, &D::SF2life, &D::SigmaFP2Level},
    {&D::SH1, &D::SigmaHP1, &D::SigmaH1, &D::SigmaH1ekv, &D::NH1ekv, &D::NHlim1, &D::SH1life, &D::SigmaHP1Level},
    {&D::SH2, &D::SigmaHP2, &D::SigmaH2, &D::SigmaH2ekv, &D::NH2ekv, &D::NHlim2, &D::SH2life, &D::SigmaHP2Level},
};

class MinerRatingTest : public test::CoreTest {
protected:
    // The default pair under a five-level Miner spectrum in forces, `top` times `shape` [N], the top
    // level's 20,000 cycles short of the knees; calculated with the service life's factors.
    static void Calculate(const double (&shape)[5], double top) {
        Defaults(kExternalPair);
        Derive();
        G.LoadInputMethod = kMultilevelLoading;
        G.CalcMethodics = kMethodicsMiner;
        G.HypothesisHaibach = false;
        G.LoadAsForce = true;
        SetSpectrumLoadUnit(G, true);
        const double cumulative[5] = {2e4, 1.2e5, 1e6, 5e6, 3e7};
        for (int j = 1; j <= 5; ++j)
            G.SpectrumY[j] = top * shape[j - 1], G.SpectrumX[j] = cumulative[j - 1], G.n1Level[j] = G.n1;
        G.LifeFormActive = G.LifeInHours = true;
        ASSERT_TRUE(CalculateCase()) << top;
    }
    static std::array<int, 4> DamagingLevels() {
        std::array<int, 4> count{};
        for (int k = 0; k < 4; ++k)
            for (int i = 1; i <= G.LevelCount; ++i) count[k] += (G.*kModes[k].damage)[i] > 0;
        return count;
    }
};

// The top level at its bending limit, the second 6 % below: across the loads where the top level
// begins to damage and where a further level joins, no factor rises, none jumps and none lies above
// the service life's (equal to it where no level damages).
TEST_F(MinerRatingTest, NoFactorRisesOrJumpsWithTheLoads) {
    const double shape[5] = {1, 0.94, 0.7, 0.5, 0.35}, step = 1.0025;
    double previous[4] = {};
    std::array<int, 4> first{};
    for (double top = 66000; top < 74000; top *= step) {
        Calculate(shape, top);
        const std::array<int, 4> damaging = DamagingLevels();
        if (top == 66000) first = damaging;
        for (int k = 0; k < 4; ++k) {
            const double shown = G.*kModes[k].shown, life = G.*kModes[k].life;
            EXPECT_LE(shown, life * (1 + 1e-6)) << top << " " << k;
            if (damaging[k] == 0) {
                EXPECT_NEAR(shown, life, 1e-9 * life) << top << " " << k;
            }
            if (top > 66000) {
                EXPECT_TRUE(shown <= previous[k] && shown > previous[k] / step / step) << top << " " << k;
            }
            previous[k] = shown;
        }
    }
    EXPECT_EQ(first, (std::array<int, 4>{0, 0, 4, 3}));
    EXPECT_EQ(DamagingLevels(), (std::array<int, 4>{2, 1, 4, 4}));  // F1 top two, F2 top, H2 a fourth
}

// Each row shows its permissible stress over its equivalent stress: the service life's factor where
// it is the smaller (the stress at the knee), else the damaging levels' margin at their cycles.
TEST_F(MinerRatingTest, FactorIsTheSmallerOfMarginAndServiceLife) {
    struct Row {
        double shape[5], top;
        bool byLife[4];
    };
    const Row rows[] = {
        {{1, 0.94, 0.7, 0.5, 0.35}, 70000, {true, true, false, true}},    // H1: no level joins (they agree)
        {{1, 0.95, 0.9, 0.85, 0.8}, 82000, {false, true, false, false}},  // F1: a margin below 1 drops levels
    };
    for (const Row& row : rows) {
        Calculate(row.shape, row.top);
        for (int k = 0; k < 4; ++k) {
            const Mode& m = kModes[k];
            const double shown = G.*m.shown, life = G.*m.life;
            EXPECT_NEAR(G.*m.stress, G.*m.equivalent, 1e-12 * G.*m.equivalent) << row.top << " " << k;
            EXPECT_NEAR(shown, G.*m.permissible / G.*m.equivalent, 1e-12 * shown) << row.top << " " << k;
            EXPECT_EQ(G.*m.cycles == G.*m.knee, row.byLife[k]) << row.top << " " << k;
            if (row.byLife[k]) {
                EXPECT_NEAR(shown, life, 1e-9 * life) << row.top << " " << k;
            }
            EXPECT_LE(shown, life * (1 + 1e-6)) << row.top << " " << k;
        }
    }
}

}  // namespace
