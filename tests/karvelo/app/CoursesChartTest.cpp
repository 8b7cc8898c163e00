// The S-N chart as a drawing: the items built from the data, checked exactly.
#include <cmath>
#include <limits>

#include <QFontMetrics>

#include "ChartFixture.h"

namespace karvelo::test {
namespace {

using ui::PenStyle;
using ui::Point;

constexpr ui::Color kBlue = ui::clBlue, kGreen = ui::clGreen, kRed = ui::clRed, kBlack = ui::clBlack;

// With knee 1e6 and static stress 1000, X(N) = 50 + 50 log10 N and Y(S) = 350 - round(150 (log10 S
// - 1)). So X(1e5) = 300, Y(10) = 350 and Y(1000) = 50.
TEST(CoursesScale, PutsTheKneeAt350TheStaticStressAt50AndTenOnTheAxis) {
    ChartCase c;
    const CoursesScale s = ComputeLogScale(c.curve);
    ASSERT_TRUE(s.Valid);
    EXPECT_DOUBLE_EQ(s.ScaleX, 50);
    EXPECT_DOUBLE_EQ(s.ScaleY, 150);
    EXPECT_EQ(s.X(1e6), 350);
    EXPECT_EQ(s.Y(1000), 50);
    EXPECT_EQ(s.Y(10), 350);
    EXPECT_EQ(s.Y(500), 95);
    EXPECT_EQ(s.X(1e5), 300);
    // No logarithm, no place.
    EXPECT_FALSE(s.X(0));
    EXPECT_FALSE(s.Y(-1));
    EXPECT_FALSE(s.Y(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(s.X(std::numeric_limits<double>::infinity()));
}

// Both scales divide 300 by a logarithm: log10 1 = 0 for the knee and log10 10 - 1 = 0 for the
// static stress leave no finite scale. An infinite static stress gives no usable ScaleY either,
// and an invalid scale places no point, not even the knee.
TEST(CoursesScale, IsInvalidForKneeCyclesOfOneOrAStaticStressOfTen) {
    CoursesChartData curve;
    curve.CurveKneeCycles = 1;
    curve.CurveStaticStress = 1000;
    EXPECT_FALSE(ComputeLogScale(curve).Valid);
    curve.CurveKneeCycles = 1e6;
    curve.CurveStaticStress = 10;
    EXPECT_FALSE(ComputeLogScale(curve).Valid);
    curve.CurveStaticStress = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(ComputeLogScale(curve).Valid);
    EXPECT_FALSE(ComputeLogScale(curve).X(1e6));
}

// Both axes and their arrowheads are black. Each head is two 13 px strokes spread 5 px either side
// of the tip at (640, 350) and (50, 10).
TEST(CoursesChart, DrawsTheAxesWithTheirArrows) {
    const ChartPicture p = ChartCase().Picture();
    EXPECT_EQ(p.Background, ui::clBtnFace);
    EXPECT_TRUE(HasLine(p, {40, 350}, {640, 350}, kBlack));
    EXPECT_TRUE(HasLine(p, {640, 350}, {627, 355}, kBlack));
    EXPECT_TRUE(HasLine(p, {640, 350}, {627, 345}, kBlack));
    EXPECT_TRUE(HasLine(p, {50, 358}, {50, 10}, kBlack));
    EXPECT_TRUE(HasLine(p, {50, 10}, {55, 23}, kBlack));
    EXPECT_TRUE(HasLine(p, {50, 10}, {45, 23}, kBlack));
}

// Decade ticks stand at round(i ScaleX + 50) and their labels 3 px to the left, on y = 356. With
// ScaleX 46.317, decade 12 ends at x = 606 and decade 13 at 652 gets no label. With ScaleX 50 the
// labels stop at 11, x = 600.
TEST(CoursesChart, CyclesAxisHasTwelveDecadesFromTwoMillionKneeCycles) {
    ChartCase c;
    c.curve.CurveKneeCycles = 3e6;  // ScaleX = 300 / 6.4771 = 46.317
    ChartPicture p = c.Picture();
    std::vector<std::string> labels;
    for (const ChartText& t : ItemsOf<ChartText>(p))
        if (t.At.Y == 356) labels.push_back(t.Text);
    ASSERT_EQ(labels.size(), 12u);
    EXPECT_EQ(labels.back(), "12");
    // By hand: round(i * 46.317 + 50) for i = 1, 3, 12.
    EXPECT_NE(FindText(p, "1", 93, 356), nullptr);
    EXPECT_NE(FindText(p, "3", 186, 356), nullptr);
    EXPECT_NE(FindText(p, "12", 603, 356), nullptr);
    EXPECT_TRUE(HasLine(p, {606, 350}, {606, 355}, kBlack));
    EXPECT_TRUE(HasLine(p, {606, 350}, {606, 348}, kBlack));

    c.curve.CurveKneeCycles = 1e6;
    p = c.Picture();
    labels.clear();
    for (const ChartText& t : ItemsOf<ChartText>(p))
        if (t.At.Y == 356) labels.push_back(t.Text);
    EXPECT_EQ(labels, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}));
    EXPECT_NE(FindText(p, "6", 347, 356), nullptr);  // the knee decade under x = 350
}

// Decade labels stand at x = 35, and how many are drawn depends on the limit stress. 500 and 1500
// MPa give two and three, and the border values 60 and 600001 MPa give one and six.
TEST(CoursesChart, StressAxisDecadesFollowTheKneeStress) {
    ChartCase c;
    const auto labels = [](const ChartPicture& p) {
        std::vector<std::string> out;
        for (const ChartText& t : ItemsOf<ChartText>(p))
            if (t.At.X == 35) out.push_back(t.Text + "@" + std::to_string(t.At.Y));
        return out;
    };
    // y = round(350 - (i - 1) 150) - 8.
    EXPECT_EQ(labels(c.Picture()), (std::vector<std::string>{"1@342", "2@192"}));
    c.curve.CurveLimitStress = 1500;
    EXPECT_EQ(labels(c.Picture()), (std::vector<std::string>{"1@342", "2@192", "3@42"}));
    c.curve.CurveLimitStress = 60;
    EXPECT_EQ(labels(c.Picture()).size(), 1u);
    c.curve.CurveLimitStress = 600001;
    EXPECT_EQ(labels(c.Picture()).size(), 6u);
}

// The Miner curve runs flat from the axis to the static point (x(1e3) = 200, y(1000) = 50), then
// down to the knee (350, 95), then flat to x = 620. The loop records where three items sit in
// p.Items and leaves the index at size() when one is missing.
TEST(CoursesChart, MinerCurveIsClippedAndContinuesHorizontallyInPurple) {
    const ChartPicture p = ChartCase().Picture();
    // The static tick is drawn before the clip.
    std::size_t clip = p.Items.size(), tick = p.Items.size(), curve = p.Items.size();
    for (std::size_t i = 0; i < p.Items.size(); ++i) {
        if (p.Items[i] == ChartItem{ChartClip{ui::Rect{50, 10, 682, 350}}}) clip = i;
        if (p.Items[i] == ChartItem{ChartLine{{50, 50}, {46, 50}, kBlack}}) tick = i;
        if (p.Items[i] == ChartItem{ChartLine{{200, 50}, {350, 95}, kBlack}}) curve = i;
    }
    ASSERT_LT(clip, p.Items.size());
    EXPECT_LT(tick, clip);
    EXPECT_LT(clip, curve);
    ASSERT_LT(curve, p.Items.size());
    EXPECT_TRUE(HasLine(p, {350, 95}, {350, 355}, kBlack, 1, PenStyle::Dot));
    EXPECT_TRUE(HasLine(p, {50, 50}, {200, 50}, kBlack));
    EXPECT_TRUE(HasLine(p, {350, 95}, {620, 95}, kBlack));
    // The purple tail is the only purple item: width 2, laid over the thin black continuation with
    // the same ends.
    EXPECT_EQ(LinesOf(p, ui::clPurple), (std::vector<ChartLine>{{{350, 95}, {620, 95}, ui::clPurple, 2}}));
    // The clip is set once and released by the painter, not by the picture.
    EXPECT_EQ(ItemsOf<ChartClip>(p).size(), 1u);
}

TEST(CoursesChart, HaibachContinuationFallsWithTheHaibachExponent) {
    ChartCase c;
    // Both the hypothesis and the methodics are set to Haibach. The tail still ends at x = 620, as
    // in the Miner case.
    c.g.HypothesisHaibach = true;
    c.g.CalcMethodics = kMethodicsHaibach;
    // N_end = 10^(570 / 50), S_end = 500 (1e6 / N_end)^(1/11) = 161.46 MPa, y = 350 - round(1.20806 * 150) = 169.
    EXPECT_EQ(LinesOf(c.Picture(), ui::clPurple), (std::vector<ChartLine>{{{350, 95}, {620, 169}, ui::clPurple, 2}}));
    // No Haibach exponent: the curve has no tail and holds the reference stress.
    c.curve.CurveExponentHaibach = 0;
    EXPECT_EQ(LinesOf(c.Picture(), ui::clPurple), (std::vector<ChartLine>{{{350, 95}, {620, 95}, ui::clPurple, 2}}));
}

// With the knee at 1e9 cycles, ScaleX = 300 / 9 = 33.33, so x(1e3) = 50 + 3 * 33.33 = 150 and
// x(1e7) = 283. The contact curve then passes through the pitting knee stress at 1e7 on its way to
// the knee.
TEST(CoursesChart, PermittedPittingBendsTheContactCurveAtTenMillionCycles) {
    ChartCase c;
    // PD is the pinion's contact case (its stresses are the H1 ones), so PittingAllowed1 applies
    // to it.
    c.g.StressCase = "PD";
    c.g.PittingAllowed1 = true;
    c.curve.CurvePittingKneeStress = 700;  // y(700) = 73
    c.curve.CurveKneeCycles = 1e9;         // x(1e3) = 150, x(1e7) = 283
    ChartPicture p = c.Picture();
    EXPECT_TRUE(HasLine(p, {150, 50}, {283, 73}, kBlack));
    EXPECT_TRUE(HasLine(p, {283, 73}, {350, 95}, kBlack));
    EXPECT_FALSE(HasLine(p, {150, 50}, {350, 95}, kBlack));
    // Pitting of the pinion does not bend the wheel's curve, nor the bending curve.
    c.g.StressCase = "KD";
    EXPECT_TRUE(HasLine(c.Picture(), {150, 50}, {350, 95}, kBlack));
    c.g.StressCase = "PO";
    EXPECT_TRUE(HasLine(c.Picture(), {150, 50}, {350, 95}, kBlack));
    // A knee beyond the endurance cycles is none: the curve runs straight.
    c.g.StressCase = "PD";
    c.curve.CurveKneeCycles = 1e6;  // x(1e3) = 200
    EXPECT_TRUE(HasLine(c.Picture(), {200, 50}, {350, 95}, kBlack));
}

// The equivalent point sits at (x(NF1ekv), y(SigmaF1ekv)) = (300, 110). It is drawn as a solid
// line from the stress axis, a dotted drop to y = 355 and a circle of radius 3.
TEST(CoursesChart, EquivalentPointWithItsLineAndDottedDrop) {
    ChartCase c;
    ChartPicture p = c.Picture();
    EXPECT_TRUE(HasLine(p, {50, 110}, {300, 110}, kBlue));
    EXPECT_TRUE(HasLine(p, {300, 110}, {300, 355}, kBlue, 1, PenStyle::Dot));
    const auto circles = ItemsOf<ChartEllipse>(p);
    EXPECT_NE(std::find(circles.begin(), circles.end(), ChartEllipse{{297, 107, 303, 113}, kBlue, 1}), circles.end());

    // A safety factor of 1 or less marks it red; the drop keeps the case colour.
    c.g.SF1 = 1.0;
    p = c.Picture();
    EXPECT_TRUE(HasLine(p, {50, 110}, {300, 110}, kRed));
    EXPECT_TRUE(HasLine(p, {300, 110}, {300, 355}, kBlue, 1, PenStyle::Dot));

    // No equivalent load, or a stress or cycle number that is not positive: no point.
    c.g.CaseEquivalent = 0;
    EXPECT_FALSE(HasLine(c.Picture(), {50, 110}, {300, 110}, kRed));
    c.g.CaseEquivalent = 420;
    c.g.NF1ekv = 0;
    EXPECT_FALSE(HasLine(c.Picture(), {50, 110}, {300, 110}, kRed));
}

// Levels are drawn at (x(class cycles), y(stress)): (300, 128), (250, 83) and (200, 57), joined in
// level order, each with a radius-4 circle. The equivalent point is the first ellipse drawn, so
// circles[i] is level i.
TEST(CoursesChart, ClassSpectrumIsAPolylineWithCirclesInTheLevelColours) {
    ChartCase c;
    ChartPicture p = c.Picture();
    EXPECT_EQ(LinesOf(p, kBlue), (std::vector<ChartLine>{{{50, 110}, {300, 110}, kBlue},
                                                         {{300, 110}, {300, 355}, kBlue, 1, PenStyle::Dot},
                                                         {{300, 128}, {250, 83}, kBlue},
                                                         {{250, 83}, {200, 57}, kBlue}}));
    const auto circles = ItemsOf<ChartEllipse>(p);
    ASSERT_EQ(circles.size(), 4u);  // the equivalent point and three levels
    // Level 1 at (300, 128), 4 px each way.
    EXPECT_EQ(circles[1], (ChartEllipse{{296, 124, 304, 132}, kBlue, 1}));
    EXPECT_EQ(circles[3], (ChartEllipse{{196, 53, 204, 61}, kBlue, 1}));

    // A level above the static strength is red, even left of the curve's static part.
    c.curve.CurveLevelStress[3] = 1100;  // y = 44
    c.g.NLevel1[3] = 100;                // x = 150
    p = c.Picture();
    EXPECT_TRUE(HasLine(p, {250, 83}, {150, 44}, kRed));
    EXPECT_EQ(ItemsOf<ChartEllipse>(p)[3], (ChartEllipse{{146, 40, 154, 48}, kRed, 1}));
    // A level above the S-N curve is red: 600 MPa at the knee, where the curve is at 500 MPa.
    c.g.NLevel1[2] = 1e6;
    p = c.Picture();
    EXPECT_TRUE(HasLine(p, {300, 128}, {350, 83}, kRed));
    EXPECT_EQ(ItemsOf<ChartEllipse>(p)[2].Colour, kRed);
    EXPECT_EQ(ItemsOf<ChartEllipse>(p)[1].Colour, kBlue);
}

// Level 1 is the second ellipse drawn, and 1e7 cycles lies one decade past the 1e6 knee, where the
// Haibach exponent sets the curve.
TEST(CoursesChart, LevelBelowTheKneeIsJudgedWithTheHaibachExponent) {
    ChartCase c;
    // 450 MPa at 1e7 cycles: the Haibach curve gives 500 (0.1)^(1/11) = 405 MPa, so the level is
    // above it; with the main exponent 6 it would be 340 MPa, also above; with 40 it is 472 MPa.
    c.curve.CurveLevelStress[1] = 450;
    c.g.NLevel1[1] = 1e7;
    EXPECT_EQ(ItemsOf<ChartEllipse>(c.Picture())[1].Colour, kRed);
    c.curve.CurveExponentHaibach = 40;
    EXPECT_EQ(ItemsOf<ChartEllipse>(c.Picture())[1].Colour, kBlue);
}

// Cumulative points take x from NLevel2: x(111000) = 50 + 50 * 5.0453 = 302, x(11000) = 252,
// x(1000) = 200. Their circles have radius 3 and pen width 4. Both kinds together give 3 + 3 + 1 =
// 7 ellipses. A first level with no stress removes every level's point and leaves only the
// equivalent one.
TEST(CoursesChart, CumulativeSpectrumUsesWideDotsAndNeedsAPositiveFirstLevel) {
    ChartCase c;
    c.shown = SpectrumShown::Cumulative;
    ChartPicture p = c.Picture();
    EXPECT_TRUE(HasLine(p, {302, 128}, {252, 83}, kBlue));
    EXPECT_TRUE(HasLine(p, {252, 83}, {200, 57}, kBlue));
    auto circles = ItemsOf<ChartEllipse>(p);
    ASSERT_EQ(circles.size(), 4u);
    // Level 1 by cumulative cycles, centred at (302, 128), 3 px each way.
    EXPECT_EQ(circles[1], (ChartEllipse{{299, 125, 305, 131}, kBlue, 4}));

    c.shown = SpectrumShown::Both;
    EXPECT_EQ(ItemsOf<ChartEllipse>(c.Picture()).size(), 7u);

    c.curve.CurveLevelStress[1] = 0;
    c.shown = SpectrumShown::Cumulative;
    EXPECT_EQ(ItemsOf<ChartEllipse>(c.Picture()).size(), 1u);
}

// Wheel cases scale the pinion's cumulative cycles by z1 / |z2| = 20 / 40, giving x(55500) = 287,
// x(5500) = 237 and x(500) = 185. Class cycles are the differences of neighbouring cumulative
// ones, e.g. 55500 - 5500 = 50000 at x = 285. The wheel's items are all green, and no blue line
// remains.
TEST(CoursesChart, WheelCasesReferTheCyclesToTheWheel) {
    ChartCase c;
    c.g.StressCase = "KO";
    c.g.z2 = -40;  // internal wheel: the magnitude counts
    c.g.NF2ekv = 1e5;
    c.g.SigmaF2ekv = 400;
    c.g.SF2 = 2;
    // Cumulative cycles halved: 55500, 5500, 500; class cycles rebuilt: 50000, 5000, 500.
    ChartPicture p = c.Picture();
    EXPECT_TRUE(HasLine(p, {285, 128}, {235, 83}, kGreen));
    EXPECT_TRUE(HasLine(p, {235, 83}, {185, 57}, kGreen));
    EXPECT_TRUE(HasLine(p, {50, 110}, {300, 110}, kGreen));
    c.shown = SpectrumShown::Cumulative;
    p = c.Picture();
    EXPECT_TRUE(HasLine(p, {287, 128}, {237, 83}, kGreen));
    EXPECT_TRUE(HasLine(p, {237, 83}, {185, 57}, kGreen));
    EXPECT_TRUE(LinesOf(p, kBlue).empty());
}

// Approximate methodics place the equivalent load FtFe1 on the stress scale at x(NFe1), and draw
// no clip, no curve and no red level.
TEST(CoursesChart, ApproximateMethodicsDrawLoadsWithoutTheCurve) {
    ChartCase c;
    c.g.CalcMethodics = kMethodicsEqA2;
    c.g.NFe1 = 1e5;
    c.g.FtFe1 = 400;  // the equivalent load at x(1e5) = 300, y(400) = 110
    c.g.KAF1 = 1.23456;
    c.curve.CurveLevelStress[3] = 1100;  // above the static value: no red without a curve
    ChartPicture p = c.Picture();
    EXPECT_TRUE(ItemsOf<ChartClip>(p).empty());
    EXPECT_TRUE(LinesOf(p, ui::clPurple).empty());
    EXPECT_FALSE(HasLine(p, {350, 95}, {620, 95}, kBlack));
    EXPECT_TRUE(LinesOf(p, kRed).empty());
    // The dotted drop at the largest level, y(1100) = 44.
    EXPECT_TRUE(HasLine(p, {350, 44}, {350, 355}, kBlack, 1, PenStyle::Dot));
    EXPECT_TRUE(HasLine(p, {50, 110}, {300, 110}, kBlue));
    // Spectrum lines are solid in the case colour.
    EXPECT_TRUE(HasLine(p, {300, 128}, {250, 83}, kBlue));
    // Axis symbol: force F with the subscript t, no sigma.
    EXPECT_NE(FindText(p, "F", 0, 13), nullptr);
    EXPECT_NE(FindText(p, "t", 10, 26), nullptr);
    EXPECT_EQ(FindText(p, "s", 4, 13), nullptr);
    // Legend: cycles and application factor instead of the stresses.
    EXPECT_EQ(TextsAt(p, 491, 10), std::vector<std::string>{"N"});
    EXPECT_EQ(TextsAt(p, 505, 16), std::vector<std::string>{"Fe1"});
    EXPECT_EQ(TextsAt(p, 532, 10), std::vector<std::string>{"=1E+5"});
    EXPECT_EQ(TextsAt(p, 496, 38), std::vector<std::string>{"K"});
    EXPECT_EQ(TextsAt(p, 510, 46), std::vector<std::string>{"A"});
    EXPECT_EQ(TextsAt(p, 532, 40), std::vector<std::string>{"=1.235"});
    EXPECT_TRUE(TextsAt(p, 491, 2).empty());
    EXPECT_TRUE(TextsAt(p, 342, 40).empty());  // no permissible load

    // Torques replace forces: the symbol becomes T at x = 7, and the subscript t is not written.
    c.g.LoadAsForce = false;
    c.g.TFe1 = 400;
    p = c.Picture();
    EXPECT_NE(FindText(p, "T", 7, 13), nullptr);
    EXPECT_EQ(FindText(p, "t", 10, 26), nullptr);
    EXPECT_TRUE(HasLine(p, {50, 110}, {300, 110}, kBlue));
}

// One load places a single point at the required cycles NL1 or NL2 and the case's stress, with no
// spectrum: x(1e7) = 50 + 7 * 50 = 400, x(1e4) = 250.
TEST(CoursesChart, OneLoadShowsThePointAtTheRequiredCyclesAndNoSpectrum) {
    ChartCase c;
    c.g.LoadInputMethod = kOneLevelLoading;
    c.g.CalcMethodics = kMethodicsHaibach;
    c.g.HypothesisHaibach = true;
    c.g.NL1 = 1e7;  // x = 400
    c.g.NL2 = 1e4;  // x = 250
    c.g.CaseEquivalent = 400;
    c.g.SigmaF1 = 400;
    c.g.SigmaF2 = 380;
    c.g.SF2 = 1.5;
    ChartPicture p = c.Picture();
    EXPECT_TRUE(HasLine(p, {50, 110}, {400, 110}, kBlue));
    EXPECT_EQ(ItemsOf<ChartEllipse>(p).size(), 1u);
    EXPECT_EQ(TextsAt(p, 312, 16), std::vector<std::string>{"jm"});
    EXPECT_EQ(TextsAt(p, 507, 18), std::vector<std::string>{"F1"});
    EXPECT_EQ(TextsAt(p, 540, 10), std::vector<std::string>{"=400.0 [MPa]"});
    EXPECT_TRUE(TextsAt(p, 342, 40).empty());  // no permissible load for one load
    EXPECT_EQ(p.Caption, "Calculation by Haibach");

    // KO switches to the wheel: NL2, SigmaF2 and green.
    c.g.StressCase = "KO";
    p = c.Picture();
    EXPECT_TRUE(HasLine(p, {50, 110}, {250, 110}, kGreen));
    EXPECT_EQ(TextsAt(p, 507, 18), std::vector<std::string>{"F2"});
    EXPECT_EQ(TextsAt(p, 540, 10), std::vector<std::string>{"=380.0 [MPa]"});

    // One load with an approximate methodics writes the one-load subscript as well.
    c.g.CalcMethodics = kMethodicsFigA3;
    EXPECT_EQ(TextsAt(c.Picture(), 507, 18), std::vector<std::string>{"F2"});
}

// In the legend, the equivalent and permissible loads stand at x = 342 and the equivalent and
// reference stresses at x = 540. Each value has one decimal and a unit, and each symbol and
// subscript is a separate text.
TEST(CoursesChart, LegendOfASpectrumWithForcesAndWithTorques) {
    ChartCase c;
    ChartPicture p = c.Picture();
    EXPECT_EQ(TextsAt(p, 298, 9), std::vector<std::string>{"F"});
    EXPECT_EQ(TextsAt(p, 310, 16), std::vector<std::string>{"tFe1"});
    EXPECT_EQ(TextsAt(p, 342, 10), std::vector<std::string>{"=12345.7 [N]"});
    EXPECT_EQ(TextsAt(p, 275, 39), std::vector<std::string>{"F"});
    EXPECT_EQ(TextsAt(p, 285, 46), std::vector<std::string>{"tFPref1"});
    EXPECT_EQ(TextsAt(p, 342, 40), std::vector<std::string>{"=23456.8 [N]"});
    EXPECT_EQ(TextsAt(p, 491, 2), std::vector<std::string>{"s"});
    EXPECT_EQ(TextsAt(p, 507, 18), std::vector<std::string>{"Fe1"});
    EXPECT_EQ(TextsAt(p, 540, 10), std::vector<std::string>{"=400.0 [MPa]"});
    EXPECT_EQ(TextsAt(p, 474, 30), std::vector<std::string>{"s"});
    EXPECT_EQ(TextsAt(p, 489, 46), std::vector<std::string>{"FPref1"});
    EXPECT_EQ(TextsAt(p, 540, 40), std::vector<std::string>{"=500.0 [MPa]"});
    // Fonts and colours: symbols in the case colour, sigma in the Symbol font, values black.
    EXPECT_EQ(FindText(p, "F", 298, 9)->Font.Color, kBlue);
    EXPECT_EQ(FindText(p, "F", 298, 9)->Font.Name, "Courier New");
    EXPECT_EQ(FindText(p, "F", 298, 9)->Font.PixelSize, 19);  // 14 pt
    EXPECT_EQ(FindText(p, "s", 491, 2)->Font.Name, "Symbol");
    EXPECT_EQ(FindText(p, "tFe1", 310, 16)->Font.PixelSize, 13);  // 10 pt
    EXPECT_EQ(FindText(p, "=12345.7 [N]", 342, 10)->Font.Color, kBlack);
    EXPECT_EQ(FindText(p, "=12345.7 [N]", 342, 10)->Font.PixelSize, 16);  // 12 pt

    // KD with torques is contact of the wheel, so subscripts use H and 2, units become Nm, and the
    // symbol turns green. 321.04 shows as =321.0.
    c.g.StressCase = "KD";
    c.g.LoadAsForce = false;
    c.g.THe2 = 321.04;
    c.g.THP2 = 654.35;
    c.g.SigmaH2ekv = 1234.56;
    c.g.SigmaHP2ref = 1500;
    p = c.Picture();
    EXPECT_EQ(TextsAt(p, 298, 9), std::vector<std::string>{"T"});
    EXPECT_EQ(TextsAt(p, 312, 16), std::vector<std::string>{"He2"});
    EXPECT_EQ(TextsAt(p, 342, 10), std::vector<std::string>{"=321.0 [Nm]"});
    EXPECT_EQ(TextsAt(p, 279, 39), std::vector<std::string>{"T"});
    EXPECT_EQ(TextsAt(p, 291, 46), std::vector<std::string>{"HPref2"});
    EXPECT_EQ(TextsAt(p, 342, 40), std::vector<std::string>{"=654.4 [Nm]"});
    EXPECT_EQ(TextsAt(p, 507, 18), std::vector<std::string>{"He2"});
    EXPECT_EQ(TextsAt(p, 540, 10), std::vector<std::string>{"=1234.6 [MPa]"});
    EXPECT_EQ(TextsAt(p, 489, 46), std::vector<std::string>{"HPref2"});
    EXPECT_EQ(TextsAt(p, 540, 40), std::vector<std::string>{"=1500.0 [MPa]"});
    EXPECT_EQ(FindText(p, "T", 298, 9)->Font.Color, kGreen);
}

// Long loads push the stresses right so that no unit runs into the sigma beside it, and the
// stresses stay inside the chart (widths of the fonts on the screen).
TEST(CoursesChart, LegendUnitsKeepClearOfTheSymbolsBesideThem) {
    // The text widths are measured with QFontMetrics, so the outcome depends on the fonts
    // available where the test runs. Only texts with y up to 60 are legend rows: loads at x = 342,
    // sigmas right of them, and stresses by their [MPa] unit.
    ChartCase c;
    c.g.StressCase = "PD";
    c.g.LoadAsForce = false;
    c.g.THe1 = 98765.43;
    c.g.THP1 = 123456.78;
    c.g.SigmaH1ekv = 1234.56;
    c.g.SigmaHP1ref = 1411.2;
    const ChartPicture p = c.Picture();
    // The pixel where a text stops: its x plus the advance of its string in its own font.
    const auto end = [](const ChartText& t) {
        return t.At.X + QFontMetrics(ui::ToQFont(t.Font)).horizontalAdvance(QString::fromStdString(t.Text));
    };
    std::vector<ChartText> loads, sigmas, stresses;
    for (const ChartText& t : ItemsOf<ChartText>(p)) {
        if (t.At.Y > 60) continue;
        if (t.At.X == 342) loads.push_back(t);
        if (t.Text == "s" && t.At.X > 342) sigmas.push_back(t);
        if (t.Text.find("[MPa]") != std::string::npos) stresses.push_back(t);
    }
    ASSERT_EQ(loads.size(), 2u);
    ASSERT_EQ(sigmas.size(), 2u);
    ASSERT_EQ(stresses.size(), 2u);
    EXPECT_EQ(loads[1].Text, "=123456.8 [Nm]");
    for (const ChartText& load : loads)
        for (const ChartText& sigma : sigmas) EXPECT_LT(end(load), sigma.At.X) << load.Text;
    // p.Width is the right edge that no stress text may pass.
    for (const ChartText& stress : stresses) EXPECT_LE(end(stress), p.Width) << stress.Text;
}

// The cycles-axis unit at (628, 376) follows the spectrum shown: n for class, N for cumulative,
// n,N for both. The stress subscript and the colour follow the case: F1 blue for PO, H2 green for
// KD.
TEST(CoursesChart, AxisTextsByCaseAndSpectrum) {
    ChartCase c;
    ChartPicture p = c.Picture();
    EXPECT_NE(FindText(p, "log", 590, 376), nullptr);
    EXPECT_NE(FindText(p, "log", 4, 0), nullptr);
    EXPECT_EQ(TextsAt(p, 628, 376), std::vector<std::string>{"n"});
    EXPECT_EQ(FindText(p, "s", 4, 13)->Font.Color, kBlue);
    EXPECT_NE(FindText(p, "N", 334, 369), nullptr);
    EXPECT_EQ(TextsAt(p, 20, 26), std::vector<std::string>{"F1"});
    EXPECT_EQ(TextsAt(p, 349, 375), std::vector<std::string>{"Flim1"});
    c.shown = SpectrumShown::Cumulative;
    EXPECT_EQ(TextsAt(c.Picture(), 628, 376), std::vector<std::string>{"N"});
    c.shown = SpectrumShown::Both;
    c.g.StressCase = "KD";
    p = c.Picture();
    EXPECT_EQ(TextsAt(p, 628, 376), std::vector<std::string>{"n,N"});
    EXPECT_EQ(TextsAt(p, 20, 26), std::vector<std::string>{"H2"});
    EXPECT_EQ(TextsAt(p, 349, 375), std::vector<std::string>{"Hlim2"});
    EXPECT_EQ(FindText(p, "s", 4, 13)->Font.Color, kGreen);
}

// caption writes into the shared case, so the life-form flags set below stay in force for the
// later calls. With LifeFormActive, LifeFromSafety true gives Miner the service-life caption and
// false gives Haibach the safety-factor caption. Approximate methodics keep their own caption
// either way.
TEST(CoursesChart, CaptionByMethodicsLoadInputAndServiceLife) {
    ChartCase c;
    const auto caption = [&](std::int16_t methodics, std::int16_t input) {
        c.g.CalcMethodics = methodics;
        c.g.LoadInputMethod = input;
        return c.Picture().Caption;
    };
    EXPECT_EQ(caption(kMethodicsFigA3, kMultilevelLoading),
              "Approximate calculation of an equivalent load and a factor Ka by ISO 6336/6 - fig. A.3");
    EXPECT_EQ(caption(kMethodicsEqA2, kMultilevelLoading),
              "Approximate calculation of an equivalent load and a factor Ka by ISO 6336/6 - equation A.2");
    EXPECT_EQ(caption(kMethodicsMiner, kOneLevelLoading), "Calculation by Miner");
    EXPECT_EQ(caption(kMethodicsMiner, kMultilevelLoading),
              "Precise calculation of an equivalent load and stress by Miner");
    EXPECT_EQ(caption(kMethodicsHaibach, kOneLevelLoading), "Calculation by Haibach");
    EXPECT_EQ(caption(kMethodicsHaibach, kMultilevelLoading),
              "Precise calculation of an equivalent load and stress by Haibach");
    EXPECT_EQ(caption(kMethodicsHaibach, kDirectEquivalentLoad), "Direct input of an equivalent load");
    EXPECT_EQ(caption(kNoMethodics, kOneLevelLoading), "");  // none: the caption stays
    c.g.LifeFormActive = true;
    c.g.LifeFromSafety = true;
    EXPECT_EQ(caption(kMethodicsMiner, kMultilevelLoading), "Calculation of service life by Miner's hypothesis");
    c.g.LifeFromSafety = false;
    EXPECT_EQ(caption(kMethodicsHaibach, kMultilevelLoading), "Calculation of a safety factor by Haibach's hypothesis");
    EXPECT_EQ(caption(kMethodicsEqA2, kMultilevelLoading),
              "Approximate calculation of an equivalent load and a factor Ka by ISO 6336/6 - equation A.2");
}

// Each invalid scale leaves only the six axis lines, the legend and the axis texts, with no
// ellipse and no clip. The cases checked are a knee of 1 cycle, a static stress of 10, a NaN
// static stress and a knee of minus infinity.
TEST(CoursesChart, InvalidScalesLeaveAxesTextsAndLegendOnly) {
    const auto onlyAxes = [](const ChartPicture& p) {
        EXPECT_EQ(ItemsOf<ChartLine>(p).size(), 6u);  // two axes and their arrows
        EXPECT_TRUE(ItemsOf<ChartEllipse>(p).empty());
        EXPECT_TRUE(ItemsOf<ChartClip>(p).empty());
        EXPECT_EQ(TextsAt(p, 342, 10), std::vector<std::string>{"=12345.7 [N]"});
        EXPECT_NE(FindText(p, "log", 590, 376), nullptr);
    };
    ChartCase c;
    c.curve.CurveKneeCycles = 1;
    onlyAxes(c.Picture());
    c.curve.CurveKneeCycles = 1e6;
    c.curve.CurveStaticStress = 10;
    onlyAxes(c.Picture());
    c.curve.CurveStaticStress = std::numeric_limits<double>::quiet_NaN();
    onlyAxes(c.Picture());
    c.curve.CurveStaticStress = 1000;
    c.curve.CurveKneeCycles = -std::numeric_limits<double>::infinity();
    onlyAxes(c.Picture());
}

// A level stress of 0 or infinite level cycles removes the whole spectrum but keeps the curve and
// the equivalent point. A NaN limit stress removes the knee: no purple tail and no line starting
// at x = 350 except the decade tick, while the static part stays.
TEST(CoursesChart, ValuesWithoutALogarithmDropOnlyWhatNeedsThem) {
    ChartCase c;
    c.curve.CurveLevelStress[2] = 0;
    ChartPicture p = c.Picture();
    EXPECT_EQ(ItemsOf<ChartEllipse>(p).size(), 1u);  // the equivalent point, no spectrum
    EXPECT_TRUE(HasLine(p, {350, 95}, {620, 95}, kBlack));

    // Each sub-case starts from a fresh ChartCase, so earlier changes do not carry over.
    c = ChartCase();
    c.g.NLevel1[1] = std::numeric_limits<double>::infinity();
    EXPECT_EQ(ItemsOf<ChartEllipse>(c.Picture()).size(), 1u);

    c = ChartCase();
    c.curve.CurveLimitStress = std::numeric_limits<double>::quiet_NaN();
    p = c.Picture();
    EXPECT_TRUE(LinesOf(p, ui::clPurple).empty());
    EXPECT_TRUE(HasLine(p, {50, 50}, {200, 50}, kBlack));  // the static line needs no knee
    for (const ChartLine& l : ItemsOf<ChartLine>(p))
        if (l.From.X == 350) {
            EXPECT_EQ(l.From.Y, 350);  // only the decade tick under the knee
        }

    // Wheel cycles of a pair without a wheel tooth number cannot be placed.
    c = ChartCase();
    c.g.StressCase = "KO";
    c.g.z2 = 0;
    EXPECT_TRUE(ItemsOf<ChartEllipse>(c.Picture()).size() <= 1u);
}

// The same format string as the case's LargeNumberFormat. 3e6 and 123456 are written in exponent
// form with up to three decimals, 99999 plainly, and smaller values are padded with leading
// spaces, 2.5 also getting two decimals.
TEST(CoursesValue, CountsAsTheLegendShowsThem) {
    const std::string format = "#.###E+0;";
    EXPECT_EQ(FormatCoursesValue(3e6, format), "3E+6");
    EXPECT_EQ(FormatCoursesValue(123456, format), "1.235E+5");
    EXPECT_EQ(FormatCoursesValue(99999, format), "99999");
    EXPECT_EQ(FormatCoursesValue(500, format), "  500");
    EXPECT_EQ(FormatCoursesValue(2.5, format), "    2.50");
}

}  // namespace
}  // namespace karvelo::test
