// The window "Courses": its data preparation, its switches and its painting, on the default case
// calculated as the main window calculates it.
#include <QImage>

#include "karvelo/calc/Odvozene.h"
#include "karvelo/ProgramState.h"
#include "karvelo/app/Prubehy.h"
#include "karvelo/calc/Geometrie.h"
#include "karvelo/calc/Vypocet.h"
#include "karvelo/calc/Vypocty_ekv.h"
#include "karvelo/calc/WindowHooks.h"
#include "ui/TestHarness.h"

namespace karvelo::test {
namespace {

// Fixture for the Courses window: it prepares an external gear pair with default inputs, creates
// the window, and counts the calls the window makes back to the main window.
class CoursesWindow : public ui::test::FormTest {
protected:
    // The geometry steps must run in this order, on freshly reset globals, before the window's
    // OnCreate. The window reads gear data that only these steps fill in.
    void SetUp() override {
        ResetProgramState();
        G.GearingType = kExternalPair;
        SetDefaultInputs();
        // xsum is set to the sum of the two shifts before the centre-distance step runs.
        G.xsum = G.x1 + G.x2;
        ComputeCentreDistanceFromShifts();
        ComputeGearDimensions();
        ComputeTipThickness();
        // The two hooks only count calls. `cleared` counts requests to withdraw the main results
        // and `mainRepaints` counts repaints of the main window, so tests can tell which side
        // effects a switch caused.
        CoursesMainWindow() = {[this] { ++cleared; }, [this] { ++mainRepaints; }};
        win.OnCreate();
    }
    // The window is hidden before the base teardown, and the globals are reset again so no case
    // leaks into the next test.
    void TearDown() override {
        win.Hide();
        ui::test::FormTest::TearDown();
        ResetProgramState();
    }
    // The default five-level spectrum calculated by the methodics, as the Calculation command
    // runs it; Miner and Haibach then get their equivalent loads as "Draw results" does.
    void CalculateSpectrum(std::int16_t methodics) {
        // All five levels get the same speed n1, so the levels differ only by the load the
        // spectrum preparation assigns them.
        G.LoadInputMethod = kMultilevelLoading;
        G.CalcMethodics = methodics;
        G.HypothesisHaibach = methodics != kMethodicsMiner;
        for (int i = 1; i <= 5; ++i) G.n1Level[i] = G.n1;
        PrepareSpectrumLevels();
        EvaluateSpectrum();
        ASSERT_TRUE(G.ResumeCalculation);
        // Only methodics at or above Miner go on to the full calculation and the equivalent loads.
        // Lower methodics stop after evaluating the spectrum.
        if (methodics >= kMethodicsMiner) {
            RunCalculation();
            ASSERT_TRUE(G.ResumeCalculation);
            ComputeEquivalentLoads();
        }
    }
    // Reading the picture makes the window paint, so tests call this even when they discard the
    // image.
    QImage Chart() { return win.PaintBox1->Picture(); }
    // The bounds are inclusive on both axes. For example, x 4..20 and y 13..30 examine 17 × 18 =
    // 306 pixels.
    static int Count(const QImage& img, int x1, int y1, int x2, int y2, ui::Color c) {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) n += QColor(img.pixel(x, y)) == ui::ToQColor(c);
        return n;
    }

    TPrubehy_F win;
    int cleared = 0, mainRepaints = 0;
};

// "KD" selects the wheel's contact case, so every curve value must come from the wheel-2 contact
// fields (SigmaHP2ref, NHlim2, qH_2 and so on).
TEST_F(CoursesWindow, ActivationLoadsTheCaseOfASpectrumByHaibach) {
    CalculateSpectrum(kMethodicsHaibach);
    G.StressCase = "KD";
    win.Show();
    EXPECT_TRUE(win.Panel2->Visible());
    EXPECT_TRUE(win.Panel3->Visible());
    EXPECT_TRUE(win.RadioButton8->Checked());
    EXPECT_TRUE(win.RadioButton7->Checked());
    EXPECT_TRUE(win.RadioButton2->Checked());
    EXPECT_EQ(win.Shown(), SpectrumShown::Cumulative);
    const CoursesChartData& d = CoursesData;
    EXPECT_EQ(d.CurveLimitStress, G.SigmaHP2ref);
    EXPECT_EQ(d.CurveKneeCycles, G.NHlim2);
    EXPECT_EQ(d.CurveStaticStress, G.SigmaHP2stat);
    EXPECT_EQ(d.CurveExponentHaibach, G.qH_2);
    EXPECT_EQ(d.CurveStaticCycles, G.NHstat2);
    EXPECT_EQ(d.CurvePittingKneeStress, G.SigmaHP2knee);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(d.CurveLevelStress[i], G.SigmaH2Level[i]) << i;
    EXPECT_GT(d.CurveLevelStress[5], d.CurveLevelStress[1]);  // ascending loads
    EXPECT_EQ(G.CalcMethodics, kMethodicsHaibach);
    // Merely showing the window must not withdraw the main results.
    EXPECT_EQ(cleared, 0);
    Chart();
    EXPECT_EQ(win.Caption(), "Precise calculation of an equivalent load and stress by Haibach");
    EXPECT_EQ(win.Label1->Font().Color, ui::clGreen);
}

TEST_F(CoursesWindow, PaintingLeavesTheDataAsItWas) {
    CalculateSpectrum(kMethodicsHaibach);
    win.Show();
    // Each of the four stress cases is combined with each of the three spectrum radios. The
    // snapshot is taken after the radio is set, so only painting can cause a difference.
    for (const char* code : {"PO", "PD", "KO", "KD"}) {
        G.StressCase = code;
        LoadCoursesCase();
        // A ratio whose conversion there and back is not exact in binary.
        G.z1 = 17;
        G.z2 = 43;
        for (ui::RadioButton* spectrum : {win.RadioButton1, win.RadioButton2, win.RadioButton3}) {
            spectrum->SetChecked(true);
            const GlobalData before = G;
            const CoursesChartData chart = CoursesData;
            // Three passes catch any drift that builds up from paint to paint, not just after one
            // paint.
            for (int pass = 0; pass < 3; ++pass) Chart();
            // The level cycle arrays and the case exponent are checked separately in case the
            // whole-structure comparison does not cover them.
            EXPECT_TRUE(G == before) << code;
            EXPECT_TRUE(G.NLevel1 == before.NLevel1 && G.NLevel2 == before.NLevel2) << code;
            EXPECT_EQ(G.CaseExponent, before.CaseExponent) << code;
            EXPECT_TRUE(CoursesData.CurveLevelStress == chart.CurveLevelStress) << code;
        }
    }
}

TEST_F(CoursesWindow, CaseButtonsSwitchTheCaseAndTheClipIsReleasedBetweenPaints) {
    CalculateSpectrum(kMethodicsMiner);
    G.StressCase = "PO";
    win.Show();
    EXPECT_TRUE(win.RadioButton9->Checked());
    QImage img = Chart();
    // The first paint of the pinion case "PO" must leave blue pixels in this small rectangle near
    // the load axis.
    EXPECT_GT(Count(img, 4, 13, 20, 30, ui::clBlue), 0);
    ui::test::Click(win.RadioButton6);
    EXPECT_EQ(G.StressCase, "KO");
    EXPECT_EQ(CoursesData.CurveLimitStress, G.Sigmafpb2ref);
    EXPECT_EQ(win.Label2->Font().Color, ui::clGreen);
    img = Chart();
    // The sigma of the load axis lies left of the clip of the first paint.
    EXPECT_GT(Count(img, 4, 13, 20, 30, ui::clGreen), 0);
    EXPECT_EQ(Count(img, 4, 13, 20, 30, ui::clBlue), 0);
    // After the second paint the bitmap canvas must not keep a clip region from the earlier paint.
    EXPECT_FALSE(win.ChartBitmap().Canvas().HasClip());
    // Back on the pinion: contact this time.
    ui::test::Click(win.RadioButton5);
    EXPECT_EQ(G.StressCase, "PD");
    EXPECT_EQ(CoursesData.CurveKneeCycles, G.NHlim1);
}

TEST_F(CoursesWindow, ChartOfTheDefaultSpectrumHasItsCurveAndLevels) {
    CalculateSpectrum(kMethodicsMiner);
    G.StressCase = "PO";
    win.Show();
    ui::test::Click(win.RadioButton3);
    EXPECT_EQ(win.Shown(), SpectrumShown::Both);
    const ChartPicture p = BuildCoursesPicture(G, CoursesData, win.Shown());
    const CoursesScale s = ComputeLogScale(CoursesData);
    // The scale must be valid before its optional Y value is dereferenced for the knee stress.
    ASSERT_TRUE(s.Valid);
    const int yKnee = *s.Y(G.Sigmafpb1ref);
    // Miner: the purple continuation is horizontal from the knee.
    bool purple = false;
    // `purple` keeps the verdict of the last purple line found, which must run from x 350 to 620
    // at the knee height with width 2.
    for (const ChartItem& item : p.Items)
        if (const auto* l = std::get_if<ChartLine>(&item); l && l->Colour == ui::clPurple)
            purple = l->From == ui::Point{350, yKnee} && l->To == ui::Point{620, yKnee} && l->Width == 2;
    EXPECT_TRUE(purple);
    int circles = 0;
    for (const ChartItem& item : p.Items) circles += std::holds_alternative<ChartEllipse>(item);
    EXPECT_EQ(circles, 11);  // the equivalent point and the five levels twice
    const QImage img = Chart();
    EXPECT_EQ(QColor(img.pixel(100, 350)), ui::ToQColor(ui::clBlack));
    // x 485 is the midpoint of 350 and 620, so this pixel lies on the horizontal continuation.
    EXPECT_EQ(QColor(img.pixel(485, yKnee)), ui::ToQColor(ui::clPurple));
}

TEST_F(CoursesWindow, ApproximateMethodicsKeepTheirMethodicsAndChartTheLoads) {
    CalculateSpectrum(kMethodicsFigA3);
    // The chart was last shown by Miner, so its "Miner" button is the checked one.
    G.CalcMethodics = kMethodicsMiner;
    G.HypothesisHaibach = false;
    win.Show();
    // Switching back to FigA3 must keep that methodics and leave Haibach off, and it must not
    // clear results.
    ASSERT_TRUE(win.RadioButton9->Checked());
    win.Hide();
    G.CalcMethodics = kMethodicsFigA3;
    win.Show();
    EXPECT_EQ(G.CalcMethodics, kMethodicsFigA3);
    EXPECT_FALSE(G.HypothesisHaibach);
    EXPECT_FALSE(win.Panel3->Visible());
    EXPECT_EQ(cleared, 0);
    EXPECT_EQ(CoursesData.CurveStaticStress, G.SpectrumY[1]);
    // The levels are reversed: level k reads SpectrumY[6 − k]. For example, k = 1 takes
    // SpectrumY[5] and k = 5 takes SpectrumY[1].
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(CoursesData.CurveLevelStress[k], G.SpectrumY[6 - k]) << k;
    Chart();
    EXPECT_EQ(win.Caption(), "Approximate calculation of an equivalent load and a factor Ka by ISO 6336/6 - fig. A.3");
}

TEST_F(CoursesWindow, OneLoadBecomesEveryEquivalentLoad) {
    G.LoadInputMethod = kOneLevelLoading;
    G.CalcMethodics = kMethodicsHaibach;
    G.HypothesisHaibach = true;
    G.StressCase = "PD";
    RunCalculation();
    ASSERT_TRUE(G.ResumeCalculation);
    win.Show();
    EXPECT_FALSE(win.Panel2->Visible());
    EXPECT_TRUE(win.Panel3->Visible());
    // With one load, the case's equivalent stress is the plain stress SigmaH1.
    EXPECT_EQ(G.CaseEquivalent, G.SigmaH1);
    EXPECT_EQ(G.SigmaH1ekv, G.SigmaH1);
    EXPECT_GT(G.SigmaH1, 0);
    // Torques entered (the default): TFe1 is the torque, FtFe1 its force at d1.
    EXPECT_EQ(G.TFe1, G.Tjm);
    // As an example of this formula, Tjm = 1000 and d1 = 100 give FtFe1 = 2000 · 1000 / 100 =
    // 20000.
    EXPECT_DOUBLE_EQ(G.FtFe1, 2000 * G.Tjm / G.d1);
    EXPECT_EQ(G.THe2, G.Tjm);
    EXPECT_EQ(G.FtHe2, G.Ftjm);
    Chart();
    EXPECT_EQ(win.Caption(), "Calculation by Haibach");

    // With the load entered as a force, the relation is inverted. Ftjm = 5000 and d1 = 100 would
    // give TFe1 = 5000 · 100 / 2000 = 250.
    G.LoadAsForce = true;
    G.Ftjm = 5000;
    PrepareCoursesData();
    EXPECT_EQ(G.FtFe1, 5000);
    EXPECT_DOUBLE_EQ(G.TFe1, 5000 * G.d1 / 2000);
}

TEST_F(CoursesWindow, HaibachInTheChartWithdrawsTheMainResultsUnlessTheServiceLifeWindowIsOpen) {
    CalculateSpectrum(kMethodicsMiner);
    win.Show();
    ui::test::Click(win.RadioButton8);
    EXPECT_EQ(G.CalcMethodics, kMethodicsHaibach);
    EXPECT_TRUE(G.HypothesisHaibach);
    // Picking Haibach in the chart withdraws the main results once and repaints the main window
    // once.
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(mainRepaints, 1);
    Chart();
    EXPECT_EQ(win.Caption(), "Precise calculation of an equivalent load and stress by Haibach");

    // With the service-life window open the results stay, and the service life is recomputed.
    G.LifeFormActive = true;
    G.LifeFromSafety = true;
    G.LifeValid = false;
    // The recorder is emptied so that Names() holds only the requests made by the next click.
    DefaultWindowRecorder().Clear();
    ui::test::Click(win.RadioButton9);
    EXPECT_EQ(G.CalcMethodics, kMethodicsMiner);
    EXPECT_FALSE(G.HypothesisHaibach);
    // `cleared` stays at 1 because the open service-life window keeps the results, while the
    // repaint count still rises to 2.
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(mainRepaints, 2);
    EXPECT_TRUE(G.LifeValid);
    const std::vector<std::string> requests = DefaultWindowRecorder().Names();
    EXPECT_NE(std::find(requests.begin(), requests.end(), "EnableLifeDrawButton"), requests.end());
    Chart();
    EXPECT_EQ(win.Caption(), "Calculation of service life by Miner's hypothesis");
}

// The equivalents the chart computed stand for the inputs, left by Back or by Esc.
TEST_F(CoursesWindow, TheChartsEquivalentsStandLeftByBackOrEsc) {
    CalculateSpectrum(kMethodicsHaibach);
    win.Show();
    // Esc and Back both hide the window, and neither invalidates the spectrum's equivalent
    // results.
    ui::test::Esc();
    EXPECT_FALSE(win.Visible());
    EXPECT_TRUE(SpectrumResultsStand(G));
    win.Show();
    ui::test::Click(win.Button1);
    EXPECT_FALSE(win.Visible());
    EXPECT_TRUE(SpectrumResultsStand(G));
}

TEST_F(CoursesWindow, ShownModallyFromTheMainWindowAndClosedByBack) {
    CalculateSpectrum(kMethodicsHaibach);
    // The queued handler runs once the modal loop starts. It checks the spectrum panel and then
    // presses Back, which must end the loop with mrCancel.
    ui::test::QueueModal(&win, [](ui::Form& f) {
        auto& w = static_cast<TPrubehy_F&>(f);
        EXPECT_TRUE(w.Panel2->Visible());
        ui::test::Click(w.Button1);
    });
    EXPECT_EQ(win.ShowModal(), ui::mrCancel);
    EXPECT_TRUE(SpectrumResultsStand(G));
}

TEST_F(CoursesWindow, ASpectrumThatCannotBeEvaluatedIsChartedAsItIs) {
    CalculateSpectrum(kMethodicsHaibach);
    // Zeroing one level's speed after the calculation leaves a spectrum that cannot be evaluated.
    // Showing the window must leave the cycle table untouched and post no notice.
    G.n1Level[3] = 0;  // no speed: no working form
    const TLevelArray cycles = G.NLevel1;
    win.Show();
    EXPECT_TRUE(G.NLevel1 == cycles);
    Chart();  // draws without a failure
    EXPECT_TRUE(ui::test::Notices().notices.empty());
}

}  // namespace
}  // namespace karvelo::test
