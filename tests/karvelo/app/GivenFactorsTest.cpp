// A factor is given only where someone gave it: detours through the load modes, a level factor
// typed, a KHbeta given under a spectrum and the main window's method C rate what the windows show.
#include <array>
#include <functional>

#include "KarveloFixture.h"
#include "karvelo/calc/Odvozene.h"
#include "karvelo/calc/Soubory.h"
#include "karvelo/forms/KHbetaC.h"

namespace karvelo::test {
namespace {

using ui::test::Click;
using ui::test::Esc;
using ui::test::QueueModal;
using Step = std::function<void()>;

class GivenFactors : public KarveloTest {
protected:
    // The Haibach spectrum whose KHbeta is rated by method C, loaded with Ok in its window.
    static void LoadSpectrum() {
        QueueModal(Spektrum_F, [](ui::Form&) { Click(Spektrum_F->Button2); });
        ui::test::QueueFileName(std::string(TEST_SOURCE_ROOT) + "/tests/karvelo/cases/spectrum-then-one-level.PEV");
        Click(Form1->Button10);
    }
    static void InLoading(const Step& s) {
        QueueModal(Zatizeni_F, [&](ui::Form&) { s(), Click(Zatizeni_F->Button14); });
        Click(Form1->Button3);
    }
    // Enter spectrum; `before` runs in the spectrum window before its Ok.
    static void EnterSpectrum(const Step& before = [] {}) {
        QueueModal(Spektrum_F, [&](ui::Form&) { before(), Click(Spektrum_F->Button2); });
        Click(Zatizeni_F->Button12);
    }
    static void GiveKHbeta(const char* value) {
        QueueModal(KHbeta_F, [&](ui::Form&) {
            Click(KHbeta_F->CheckBox3);
            Put(KHbeta_F->Edit2, value);
            Click(KHbeta_F->Button1);
        });
        QueueModal(KHbeta_C, [](ui::Form&) { Esc(); });
        Click(Form1->Button6);
    }
    static std::array<double, 8> Rating() {
        Click(Form1->Button8);
        EXPECT_TRUE(Messages().empty()) << Messages()[0];
        return {G.SH1, G.SF1, G.SH2, G.SF2, G.SigmaH1, G.SigmaF1, G.KHbeta, G.Kv};
    }
    // The flags of the factors given directly and the way of KHbeta.
    static std::string GivenFlags() {
        std::string s = G.KHbetaMethod;
        for (bool given : {G.KHbetaDirect, G.KHalfaDirect, G.KFalfaDirect, G.KFbetaDirect, G.KvDirect})
            s += given ? '1' : '0';
        return s;
    }
};

// Each path ends as the same inputs entered fresh: a mode's defaults, a KHbeta given after a
// Calculation and a detour leave no factor given that nobody gave, no level factor of earlier
// inputs, and take none away that was given.
// (The spectrum left for the equivalent loads is taken again before the window's Ok gives it up.)
TEST_F(GivenFactors, APathRatesWhatTheSameInputsEnteredFreshRate) {
    const auto equivalentDetour = [](const Step& inSpectrum) {
        return [=] {
            InLoading([&] {
                Click(Zatizeni_F->RadioButton5);
                for (int n = 22; n <= 25; ++n) Put(Zatizeni_F->Field(n), "40000");
                Click(Zatizeni_F->RadioButton4), EnterSpectrum(inSpectrum);
            });
        };
    };
    const Step computeFactors = [] { Click(Spektrum_F->Button6); };
    struct Path {
        const char* name;
        Step fresh, walked;
    };
    const Path paths[] = {
        {"direct equivalent loads and back", [] {}, equivalentDetour([] {})},
        {"the same with Compute factors", [] {}, equivalentDetour(computeFactors)},
        {"KHbeta given after a Calculation", [] { GiveKHbeta("1.3"); },
         [&] {
             Rating();
             GiveKHbeta("1.3");
         }},
        // Miner, level factors set to 1, a detour through the equivalent loads, and the spectrum
        // taken again without its window: the table comes back with the factors set.
        {"KHbeta given, level factors 1 through a detour",
         [] {
             GiveKHbeta("1.3"), Click(Form1->RadioButton5);
             InLoading([] { EnterSpectrum([] { Click(Spektrum_F->Button5); }); });
         },
         [&] {
             GiveKHbeta("1.3"), Click(Form1->RadioButton5);
             InLoading([] { EnterSpectrum([] { Click(Spektrum_F->Button5); }); });
             InLoading([] {
                 Click(Zatizeni_F->RadioButton5);
                 for (int n = 22; n <= 25; ++n) Put(Zatizeni_F->Field(n), "40000");
                 Click(Zatizeni_F->RadioButton4);
             });
         }},
    };
    for (const Path& p : paths) {
        SCOPED_TRACE(p.name);
        SetUp(), LoadSpectrum(), p.fresh();
        const std::string flags = GivenFlags();
        const std::array<double, 8> fresh = Rating();
        const bool levelsGiven = G.SpectrumLevelsShown;
        SetUp(), LoadSpectrum(), p.walked();
        EXPECT_EQ(GivenFlags(), flags);
        EXPECT_EQ(Rating(), fresh);
        // Save data writes the levels' factors only where they were given.
        EXPECT_EQ(G.SpectrumLevelsShown, levelsGiven);
    }
}

// A level factor typed gives that level's factor alone; the main window's stress is the equivalent
// stress the spectrum was rated with, also beside a KHbeta given and after Save data and Load data.
TEST_F(GivenFactors, ALevelFactorTypedGivesThatLevelAlone) {
    for (const char* khbeta : {"", "1.3"}) {
        SCOPED_TRACE(khbeta);
        SetUp(), LoadSpectrum();
        if (*khbeta) GiveKHbeta(khbeta);
        const std::string flags = GivenFlags();
        InLoading([] {
            EnterSpectrum([] {
                ui::test::TypeInto(Spektrum_F->LevelField(TSpektrum_F::kKHbeta, 1), "1.8");
                ui::test::Tab();
            });
        });
        EXPECT_EQ(GivenFlags(), flags);
        EXPECT_EQ(G.KHbetaLevel[1], 1.8);
        const std::array<double, 8> typed = Rating();
        EXPECT_DOUBLE_EQ(G.SigmaH1, G.SigmaH1ekv);
        EXPECT_DOUBLE_EQ(G.SigmaF1, G.SigmaF1ekv);
        const ScratchDir dir;
        const std::string file = (dir / "typed").string();
        SaveCase(file, "t", "d");
        SetUp();
        QueueModal(Spektrum_F, [](ui::Form&) { Click(Spektrum_F->Button2); });
        ui::test::QueueFileName(file + ".PEV"), Click(Form1->Button10);
        EXPECT_EQ(Rating(), typed);
    }
}

// The main window's method C switches a spectrum to one level by the loading window's rule: the
// equivalents of inputs since changed are not a load, and the case holds none of its own.
TEST_F(GivenFactors, MethodCTakesOneLevelByTheLoadingWindowsRule) {
    for (bool forces : {true, false}) {
        SCOPED_TRACE(forces);
        SetUp(), LoadSpectrum();
        InLoading([&] { Click(forces ? Zatizeni_F->RadioButton11 : Zatizeni_F->RadioButton12); });
        QueueModal(Rozmery_F, [](ui::Form&) {
            Put(Rozmery_F->Field(1), "150"), Put(Rozmery_F->Field(2), "150"), Click(Rozmery_F->Button1);
        });
        Click(Form1->Button4);
        Click(Form1->RadioButton4);
        EXPECT_EQ(G.LoadInputMethod, kOneLevelLoading);
        EXPECT_EQ(G.Ftjm, 0);
        Click(Form1->Button8);
        EXPECT_EQ(Messages(), std::vector<std::string>{"Not specified load input."});
    }
}

// A factor given in its window while the load is a spectrum is the one one level takes again, not
// the one the case had as it left one level (KHbeta given 1.15 there).
TEST_F(GivenFactors, AFactorGivenUnderASpectrumStaysForOneLevel) {
    ui::test::QueueFileName(std::string(TEST_SOURCE_ROOT) + "/tests/karvelo/cases/stage-one-load.PEV");
    Click(Form1->Button10);
    InLoading([] { Click(Zatizeni_F->RadioButton4), Click(Zatizeni_F->CheckBox3); });  // Miner, no results
    QueueModal(KHbeta_F, [](ui::Form&) { Put(KHbeta_F->Edit2, "1.5"), Click(KHbeta_F->Button1); });
    Click(Form1->Button6);
    InLoading([] { Click(Zatizeni_F->RadioButton3); });
    EXPECT_EQ(G.KHbeta, 1.5);
    EXPECT_EQ(GivenFlags(), "primo10000");
}

}  // namespace
}  // namespace karvelo::test
