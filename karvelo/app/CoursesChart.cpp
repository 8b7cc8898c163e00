/*
 * Turns the global data and one case's chart variables into a ChartPicture, then replays it on a
 * canvas. CoursesDrawing fixes the stress case, its colour, the logarithmic scales, the level
 * count and the case's S-N curve in its constructor. Build then appends items in drawing order and
 * sets the caption: axis texts, legend and axes always, and ticks, curve, equivalent point,
 * hypothesis line and spectra only when the scale is valid. CoursesScale gives no place to a value
 * without a usable logarithm or one too far out, so anything that needs it is skipped.
 * PaintChartPicture switches pen, brush, font or clip per item.
 */
#include "karvelo/app/CoursesChart.h"

#include <algorithm>
#include <cmath>

#include "karvelo/app/Prubehy_jedn.h"
#include "karvelo/app/StressCases.h"
#include "karvelo/calc/MaterialClasses.h"
#include "karvelo/calc/Pripustna_napeti_N.h"
#include "runtime/NumText.h"
#include "runtime/Rounding.h"
#include "ui/Canvas.h"

namespace karvelo {

namespace {

using OptPoint = std::optional<ui::Point>;

constexpr int kOriginX = 50;   // the load axis, also lg N = 0
constexpr int kOriginY = 350;  // the cycles axis, also lg S = 1
// The knee's x: lg(knee cycles) · ScaleX is 300 by the scale's definition, so the knee lands 300
// pixels right of the origin.
constexpr int kKneeX = 350;
constexpr int kEndX = 620;   // end of the endurance and hypothesis lines
constexpr int kDropY = 355;  // dotted drops end below the cycles axis
// Left, top, right, bottom: the S-N curve items stay right of the load axis and above the cycles
// axis, out to the picture's default width of 682.
constexpr ui::Rect kCurveClip{50, 10, 682, 350};
// Coordinates farther out than this are not drawn (they could not be seen and would not fit).
constexpr double kFarCoordinate = 1e6;

// Truncation toward zero is exact here because every caller passes a value already rounded; NaN,
// infinities and anything beyond ±1e6 give no coordinate.
std::optional<int> Coordinate(double v) {
    if (!std::isfinite(v) || std::fabs(v) > kFarCoordinate) return std::nullopt;
    return static_cast<int>(v);
}

ui::Font Courier(int points, ui::Color colour) {
    ui::Font f;
    f.Name = "Courier New";
    f.SetSize(points);
    f.Style = ui::fsBold;
    f.Color = colour;
    return f;
}

// Same size, bold style and colour as Courier; the "s" texts drawn in this font appear as the
// Greek sigma used for stresses.
ui::Font Symbol(int points, ui::Color colour) {
    ui::Font f = Courier(points, colour);
    f.Name = "Symbol";
    return f;
}

// No point when either coordinate is missing; Line and At pass that on, so nothing that depends on
// the point is drawn.
OptPoint Pt(std::optional<int> x, std::optional<int> y) {
    if (!x || !y) return std::nullopt;
    return ui::Point{*x, *y};
}

// Builds the chart in the order PaintBox1Paint draws it.
class CoursesDrawing {
public:
    // Members are initialised in declaration order, so sn_ (declared after g_, curve_ and case_)
    // is built by Curve() from values already set. levels_ is clamped to 0..kMaxLevels, which
    // keeps every level loop below inside the level arrays.
    CoursesDrawing(const GlobalData& g, const CoursesChartData& curve, SpectrumShown shown)
        : g_(g),
          curve_(curve),
          shown_(shown),
          case_(CaseFromCode(g.StressCase)),
          caseColour_(CaseColour(case_)),
          scale_(ComputeLogScale(curve)),
          levels_(std::clamp<int>(g.LevelCount, 0, kMaxLevels)),
          sn_(Curve()) {}

    // Items are appended in painting order, so later items cover earlier ones, and the clip that
    // DrawCurve pushes holds for every item after it.
    ChartPicture Build() {
        DrawAxisTexts();
        DrawCoursesLegend();
        Line(ui::Point{40, kOriginY}, ui::Point{640, kOriginY});
        DrawArrowRight({640, kOriginY});
        Line(ui::Point{kOriginX, 358}, ui::Point{kOriginX, 10});
        DrawArrowUp({kOriginX, 10});
        if (scale_.Valid) {
            DrawCyclesAxis();
            DrawLoadAxis();
            if (g_.CalcMethodics >= kMethodicsMiner) DrawCurve();
            // The approximate methodics, numbered below kMethodicsMiner, draw no curve, only a
            // dotted drop at the knee from the last level's load; with no levels that load is 0,
            // has no place, and the line is skipped.
            if (g_.CalcMethodics < kMethodicsMiner) {
                const double last = levels_ > 0 ? curve_.CurveLevelStress[levels_] : 0;
                Line(Pt(kKneeX, scale_.Y(last)), ui::Point{kKneeX, kDropY}, ui::clBlack, 1, ui::PenStyle::Dot);
            }
            if (g_.CaseEquivalent > 0) DrawEquivalentPoint();
            if (g_.CalcMethodics >= kMethodicsMiner) DrawHypothesisLine();
            // Class draws only the class spectrum, Cumulative only the cumulative one, and Both
            // draws the class spectrum first, then the cumulative one over it.
            if (shown_ != SpectrumShown::Cumulative) DrawSpectrum(false);
            if (shown_ != SpectrumShown::Class) DrawSpectrum(true);
        }
        picture_.Caption = Caption();
        // picture_ is moved out, so a drawing yields its full picture once; BuildCoursesPicture
        // uses a fresh temporary for each call.
        return std::move(picture_);
    }

private:
    // ---- items
    void Line(OptPoint from, OptPoint to, ui::Color colour = ui::clBlack, int width = 1,
              ui::PenStyle style = ui::PenStyle::Solid) {
        // Zero-length lines are dropped as well as lines with a missing end.
        if (from && to && !(*from == *to)) picture_.Items.push_back(ChartLine{*from, *to, colour, width, style});
    }
    // The box spans centre ± radius; with the exclusive right and bottom of ChartEllipse, centre
    // (100, 200) and radius 3 give the box 97, 197, 103, 203.
    void Circle(const ui::Point& centre, int radius, ui::Color colour, int width) {
        picture_.Items.push_back(
            ChartEllipse{{centre.X - radius, centre.Y - radius, centre.X + radius, centre.Y + radius}, colour, width});
    }
    void Text(int x, int y, const std::string& text, const ui::Font& font) {
        picture_.Items.push_back(ChartText{{x, y}, text, font});
    }
    OptPoint At(double cycles, double stress) const { return Pt(scale_.X(cycles), scale_.Y(stress)); }

    // ---- marks at a point
    void DrawArrowUp(ui::Point p) {
        // Two strokes 13 pixels back along the axis and 5 pixels to either side form the arrow
        // head at p.
        Line(p, ui::Point{p.X + 5, p.Y + 13});
        Line(p, ui::Point{p.X - 5, p.Y + 13});
    }
    void DrawArrowRight(ui::Point p) {
        Line(p, ui::Point{p.X - 13, p.Y + 5});
        Line(p, ui::Point{p.X - 13, p.Y - 5});
    }
    // The cycles tick reaches 5 pixels below the axis and 2 above; the load tick below reaches 2
    // right and 4 left.
    void DrawTickX(ui::Point p) {
        Line(p, ui::Point{p.X, p.Y + 5});
        Line(p, ui::Point{p.X, p.Y - 2});
    }
    void DrawTickY(ui::Point p) {
        Line(p, ui::Point{p.X + 2, p.Y});
        Line(p, ui::Point{p.X - 4, p.Y});
    }

    // ---- texts
    const char* Subscript(const char* po, const char* pd, const char* ko, const char* kd) const {
        // Every call passes its four texts in the pattern F1, H1, F2, H2; PickText chooses one by
        // case_.
        return PickText(case_, po, pd, ko, kd);
    }

    void DrawAxisTexts() {
        // The approximate methodics plot loads, so the load axis is labelled F with subscript t,
        // or T; Miner and Haibach plot stresses and label it with sigma. The cycles label follows
        // the spectrum shown: n for class, N for cumulative, n,N for both.
        const bool approximate = g_.CalcMethodics < kMethodicsMiner;
        Text(590, 376, "log", Courier(12, ui::clBlack));
        const char* cycles = shown_ == SpectrumShown::Class ? "n" : shown_ == SpectrumShown::Cumulative ? "N" : "n,N";
        Text(628, 376, cycles, Courier(12, caseColour_));
        Text(4, 0, "log", Courier(12, ui::clBlack));
        if (!approximate) {
            Text(4, 13, "s", Symbol(16, caseColour_));
        } else if (g_.LoadAsForce) {
            Text(0, 13, "F", Courier(14, caseColour_));
            Text(10, 26, "t", Courier(12, caseColour_));
        } else {
            Text(7, 13, "T", Courier(14, caseColour_));
        }
        Text(334, 369, "N", Courier(14, caseColour_));
        Text(20, 26, Subscript("F1", "H1", "F2", "H2"), Courier(10, caseColour_));
        Text(349, 375, Subscript("Flim1", "Hlim1", "Flim2", "Hlim2"), Courier(10, caseColour_));
    }

    // One legend line: symbol, subscript and "=" value, dx pixels right of its place.
    void LegendItem(int sx, int sy, const std::string& symbol, const ui::Font& symbolFont, int bx, int by,
                    const std::string& subscript, int vx, int vy, const std::string& value, int dx = 0) {
        Text(sx + dx, sy, symbol, symbolFont);
        Text(bx + dx, by, subscript, Courier(10, caseColour_));
        Text(vx + dx, vy, "=" + value, Courier(12, ui::clBlack));
    }

    // Width of a legend value ("=" and the value) in the monospaced font of size 12: every
    // character 0.6 of the font height, rounded up as the screen fonts are.
    static int ValueWidth(const std::string& value) {
        // 0.6 of the pixel size, rounded up: with a pixel size of 16, (96 + 9) / 10 = 10 pixels
        // per character, so "=" with "1234.5 [N]" takes 11 · 10 = 110 pixels.
        const int advance = (Courier(12, ui::clBlack).PixelSize * 6 + 9) / 10;
        return int(value.size() + 1) * advance;
    }

    void DrawCoursesLegend() {
        const bool force = g_.LoadAsForce;
        const std::string unit = force ? " [N]" : " [Nm]";
        const std::string load = force ? "F" : "T";
        const auto stressText = [](double v) { return rt::Str(v, 1, 1) + " [MPa]"; };

        const double equivalent = force ? PickCase(case_, g_.FtFe1, g_.FtHe1, g_.FtFe2, g_.FtHe2)
                                        : PickCase(case_, g_.TFe1, g_.THe1, g_.TFe2, g_.THe2);
        const std::string loadValue = rt::Str(equivalent, 1, 1) + unit;
        // The permissible load line appears only for the load input methods numbered above
        // one-level loading, and only with Miner or Haibach.
        const bool permissible = g_.LoadInputMethod > kOneLevelLoading && g_.CalcMethodics >= kMethodicsMiner;
        const std::string permissibleValue = rt::Str(force ? PickCase(case_, g_.FtFP1, g_.FtHP1, g_.FtFP2, g_.FtHP2)
                                                           : PickCase(case_, g_.TFP1, g_.THP1, g_.TFP2, g_.THP2),
                                                     1, 1) +
                                             unit;

        const bool stresses = g_.CalcMethodics >= kMethodicsMiner;
        const bool one = g_.LoadInputMethod == kOneLevelLoading;
        // Index 0 is the upper right value and index 1 the lower one: under Miner and Haibach the
        // one-level or equivalent stress, then the reference permissible stress; otherwise the
        // equivalent cycles, then KA.
        const std::string rightValues[2] = {
            stresses ? stressText(one ? PickCase(case_, g_.SigmaF1, g_.SigmaH1, g_.SigmaF2, g_.SigmaH2)
                                      : PickCase(case_, g_.SigmaF1ekv, g_.SigmaH1ekv, g_.SigmaF2ekv, g_.SigmaH2ekv))
                     : FormatCoursesValue(PickCase(case_, g_.NFe1, g_.NHe1, g_.NFe2, g_.NHe2), g_.LargeNumberFormat),
            stresses ? stressText(PickCase(case_, g_.Sigmafpb1ref, g_.SigmaHP1ref, g_.Sigmafpb2ref, g_.SigmaHP2ref))
                     : rt::Str(PickCase(case_, g_.KAF1, g_.KAH1, g_.KAF2, g_.KAH2), 1, 3)};

        // Long loads push the stresses (or the cycles) right, as far as the chart allows, so
        // that a unit never runs into the symbol beside it.
        constexpr int kGap = 8;
        // The left values start at x 342, and leftEnd is the right edge of the wider one. dx moves
        // the right column far enough to leave kGap pixels after leftEnd, but never past 2 pixels
        // inside the picture and never left. With 10-pixel characters, the load "123456.7 [N]"
        // ends at 342 + 130 = 472, so 472 + 8 - 474 = 6; the stress "123.4 [MPa]" ends at 540 +
        // 120 = 660, leaving 682 - 2 - 660 = 20; dx is 6.
        const int leftEnd = 342 + std::max(ValueWidth(loadValue), permissible ? ValueWidth(permissibleValue) : 0);
        // The leftmost symbol of the right column: the lower sigma at 474, or the N at 491.
        const int rightStart = stresses ? 474 : 491;
        const int valueLeft = stresses ? 540 : 532;
        const int rightEnd = valueLeft + std::max(ValueWidth(rightValues[0]), ValueWidth(rightValues[1]));
        const int dx = std::max(0, std::min(leftEnd + kGap - rightStart, picture_.Width - 2 - rightEnd));

        // One-level loading labels the load with subscript jm; the other methods use the
        // equivalent-load subscripts, which differ between forces and torques.
        if (one)
            LegendItem(298, 9, load, Courier(14, caseColour_), 312, 16, "jm", 342, 10, loadValue);
        else if (force)
            LegendItem(298, 9, load, Courier(14, caseColour_), 310, 16, Subscript("tFe1", "tHe1", "tFe2", "tHe2"), 342,
                       10, loadValue);
        else
            LegendItem(298, 9, load, Courier(14, caseColour_), 312, 16, Subscript("Fe1", "He1", "Fe2", "He2"), 342, 10,
                       loadValue);

        if (permissible) {
            if (force)
                LegendItem(275, 39, "F", Courier(14, caseColour_), 285, 46,
                           Subscript("tFPref1", "tHPref1", "tFPref2", "tHPref2"), 342, 40, permissibleValue);
            else
                LegendItem(279, 39, "T", Courier(14, caseColour_), 291, 46,
                           Subscript("FPref1", "HPref1", "FPref2", "HPref2"), 342, 40, permissibleValue);
        }

        if (stresses) {
            LegendItem(491, 2, "s", Symbol(16, caseColour_), 507, 18,
                       one ? Subscript("F1", "H1", "F2", "H2") : Subscript("Fe1", "He1", "Fe2", "He2"), 540, 10,
                       rightValues[0], dx);
            LegendItem(474, 30, "s", Symbol(16, caseColour_), 489, 46,
                       Subscript("FPref1", "HPref1", "FPref2", "HPref2"), 540, 40, rightValues[1], dx);
        } else {
            LegendItem(491, 10, "N", Courier(14, caseColour_), 505, 16, Subscript("Fe1", "He1", "Fe2", "He2"), 532, 10,
                       rightValues[0], dx);
            LegendItem(496, 38, "K", Courier(14, caseColour_), 510, 46, "A", 532, 40, rightValues[1], dx);
            if (one) Text(507 + dx, 18, Subscript("F1", "H1", "F2", "H2"), Courier(10, caseColour_));
        }
    }

    // ---- axes
    void DrawCyclesAxis() {
        // Decade ticks at lg N = 1..11, or 1..12 when the knee lies at 2e6 cycles or more. With
        // the knee at 1e7, ScaleX = 300 / 7 ≈ 42.86, so tick 7 falls on the knee at x 350 and tick
        // 12 at 50 + 514 = 564.
        const int decades = curve_.CurveKneeCycles < 2000000 ? 11 : 12;
        for (int i = 1; i <= decades; ++i) {
            const std::optional<int> x = Coordinate(rt::Round(i * scale_.ScaleX + kOriginX));
            if (!x) continue;
            DrawTickX({*x, kOriginY});
            Text(*x - 3, 356, std::to_string(i), Courier(12, ui::clBlack));
        }
    }

    void DrawLoadAxis() {
        const double s = curve_.CurveLimitStress;
        // Tick i marks lg S = i, and the count grows by one per decade of the knee stress: 400
        // gives 2 ticks (S = 10 at y 350 and S = 100), and 5000 gives 3.
        const int decades = s <= 60 ? 1 : s <= 600 ? 2 : s <= 6000 ? 3 : s <= 60000 ? 4 : s <= 600000 ? 5 : 6;
        for (int i = 1; i <= decades; ++i) {
            const std::optional<int> y = Coordinate(rt::Round(kOriginY - (i - 1) * scale_.ScaleY));
            if (!y) continue;
            DrawTickY({kOriginX, *y});
            Text(35, *y - 8, std::to_string(i), Courier(12, ui::clBlack));
        }
    }

    // ---- the S-N curve (Miner, Haibach)
    bool PittingCurve() const {
        return (case_ == StressCaseId::PD && g_.PittingAllowed1) || (case_ == StressCaseId::KD && g_.PittingAllowed2);
    }
    // The case's S-N curve as the results read it: from its static end through the knee at 1e7
    // cycles where pitting is permissible and the curve has one (sn_, built once for the drawing).
    SnCurve Curve() const {
        const CoursesChartData& c = curve_;
        // A case without permissible pitting passes 0 as the pitting knee stress.
        return CurveThroughPoints(c.CurveStaticStress, c.CurveStaticCycles, PittingCurve() ? c.CurvePittingKneeStress : 0,
                                  kPittingKneeCycles, c.CurveLimitStress, c.CurveKneeCycles, c.CurveExponentHaibach);
    }

    // The drawing order is: the static stress tick; the clip to kCurveClip; the sloping part from
    // the static end through the pitting knee (when sn_ has one) to the knee; the knee's dotted
    // drop; the static plateau from the load axis; and the endurance line to x 620. The clip is
    // not released here, so the equivalent point, hypothesis line and spectra added later are
    // clipped too. PaintChartPicture releases it after the last item.
    void DrawCurve() {
        const std::optional<int> yStatic = scale_.Y(curve_.CurveStaticStress);
        const OptPoint knee = Pt(kKneeX, scale_.Y(curve_.CurveLimitStress));
        const OptPoint staticEnd = At(curve_.CurveStaticCycles, curve_.CurveStaticStress);
        if (yStatic) DrawTickY({kOriginX, *yStatic});
        picture_.Items.push_back(ChartClip{kCurveClip});
        if (sn_.HasKnee()) {
            const OptPoint pitting = At(sn_.nknee, sn_.knee);
            Line(staticEnd, pitting);
            Line(pitting, knee);
        } else {
            Line(staticEnd, knee);
        }
        Line(knee, ui::Point{kKneeX, kDropY}, ui::clBlack, 1, ui::PenStyle::Dot);
        Line(Pt(kOriginX, yStatic), staticEnd);
        Line(knee, Pt(kEndX, scale_.Y(curve_.CurveLimitStress)));
    }

    // The continuation beyond the knee: the curve by the hypothesis, horizontal by Miner.
    void DrawHypothesisLine() {
        const OptPoint knee = Pt(kKneeX, scale_.Y(curve_.CurveLimitStress));
        // The cycles at x 620 come from inverting X: 10^((620 - 50) / ScaleX). With the knee at
        // 1e7 that is 10^13.3, about 2e13 cycles. The line runs straight from the knee to the
        // hypothesis stress there, twice as wide as the others.
        const double endCycles = std::pow(10.0, (kEndX - kOriginX) / scale_.ScaleX);
        const double endStress = static_cast<double>(sn_.StressToFail(endCycles, g_.HypothesisHaibach));
        Line(knee, Pt(kEndX, scale_.Y(endStress)), kHypothesisColour, 2);
    }

    // ---- the equivalent point
    void DrawEquivalentPoint() {
        // Later assignments override earlier ones. Miner and Haibach start from the equivalent
        // cycles and stress; any input method other than multilevel replaces them with the gear's
        // NL and CaseEquivalent. The approximate methodics then replace both with the equivalent
        // cycles and load, so one-level loading under them plots NFe or NHe, not NL.
        const bool wheel = IsWheelCase(case_);
        ui::Color colour = caseColour_;
        double cycles = 0, stress = 0;
        if (g_.CalcMethodics >= kMethodicsMiner) {
            cycles = PickCase(case_, g_.NF1ekv, g_.NH1ekv, g_.NF2ekv, g_.NH2ekv);
            stress = PickCase(case_, g_.SigmaF1ekv, g_.SigmaH1ekv, g_.SigmaF2ekv, g_.SigmaH2ekv);
        }
        if (g_.LoadInputMethod != kMultilevelLoading) {
            cycles = wheel ? g_.NL2 : g_.NL1;
            stress = g_.CaseEquivalent;
        }
        if (g_.CalcMethodics < kMethodicsMiner) {
            cycles = PickCase(case_, g_.NFe1, g_.NHe1, g_.NFe2, g_.NHe2);
            stress = g_.LoadAsForce ? PickCase(case_, g_.FtFe1, g_.FtHe1, g_.FtFe2, g_.FtHe2)
                                    : PickCase(case_, g_.TFe1, g_.THe1, g_.TFe2, g_.THe2);
        }
        // Under Miner and Haibach, a safety factor of 1 or less, or NaN, marks the point red.
        if (g_.CalcMethodics >= kMethodicsMiner && !(PickCase(case_, g_.SF1, g_.SH1, g_.SF2, g_.SH2) > 1))
            colour = kFailureColour;
        // Only a positive stress and cycle number are drawn: a horizontal from the load axis, a
        // circle of radius 3, and a dotted drop in the case colour.
        if (!(stress > 0 && cycles > 0)) return;
        const OptPoint p = At(cycles, stress);
        if (!p) return;
        Line(ui::Point{kOriginX, p->Y}, p, colour);
        Circle(*p, 3, colour, 1);
        Line(p, ui::Point{p->X, kDropY}, caseColour_, 1, ui::PenStyle::Dot);
    }

    // ---- the spectrum
    // Red for a level above the static strength or above the S-N curve, continued below the knee
    // with the Haibach exponent (Miner and Haibach only).
    ui::Color LevelColour(double stress, double cycles) const {
        if (g_.CalcMethodics < kMethodicsMiner) return caseColour_;
        // A level lasting more cycles than the curve allows at its stress is red; under the
        // approximate methodics every level keeps the case colour.
        return cycles > sn_.CyclesToFailure(stress, true) ? kFailureColour : caseColour_;
    }

    // Class (cumulative false) or cumulative cycles of the levels, ascending; referred to the
    // wheel for the wheel cases.
    TLevelArray LevelCycles(bool cumulative) const {
        // Pinion cases use the stored columns directly: NLevel1 as class cycles, NLevel2 as
        // cumulative. Wheel cases scale the cumulative pinion cycles by z1/|z2|, and the fabs
        // keeps the negative z2 of internal gearing from flipping the sign. Each class is the
        // difference to the next level, and the last level's class is its cumulative value.
        // Example: z1 20, z2 -40 and cumulative 4000 and 1000 give 2000 and 500, so the classes
        // are 1500 and 500.
        if (!IsWheelCase(case_)) return cumulative ? g_.NLevel2 : g_.NLevel1;
        TLevelArray cum{}, cls{};
        for (int i = 1; i <= levels_; ++i) cum[i] = g_.NLevel2[i] * g_.z1 / std::fabs(g_.z2);
        for (int i = 1; i <= levels_; ++i) cls[i] = i < levels_ ? cum[i] - cum[i + 1] : cum[i];
        return cumulative ? cum : cls;
    }

    void DrawSpectrum(bool cumulative) {
        // Only multilevel loading with at least one level has a spectrum; the cumulative one also
        // needs a positive first level stress.
        if (g_.LoadInputMethod != kMultilevelLoading || levels_ < 1) return;
        if (cumulative && !(curve_.CurveLevelStress[1] > 0)) return;
        const TLevelArray cycles = LevelCycles(cumulative);
        std::vector<ui::Point> points;
        // Every place is found first, so a single level without one suppresses the whole polyline
        // and its circles rather than leaving a gap.
        for (int i = 1; i <= levels_; ++i) {
            const OptPoint p = At(cycles[i], curve_.CurveLevelStress[i]);
            if (!p) return;  // a level without a place: no polyline
            points.push_back(*p);
        }
        for (int i = 1; i <= levels_; ++i) {
            const ui::Color colour = LevelColour(curve_.CurveLevelStress[i], cycles[i]);
            const ui::Point& p = points[i - 1];
            // The segment reaching level i takes level i's colour; cumulative points get a thick
            // circle of radius 3, class points a thin one of radius 4.
            if (i > 1) Line(points[i - 2], p, colour);
            if (cumulative)
                Circle(p, 3, colour, 4);
            else
                Circle(p, 4, colour, 1);
        }
    }

    // ---- the window caption
    std::string Caption() const {
        // The caption comes from the methodics and the load input method. Direct input of an
        // equivalent load overrides it, and an open service life window overrides both for Miner
        // and Haibach, with LifeFromSafety selecting "of service life". Combinations not listed
        // leave it empty, which keeps the window caption as it is.
        std::string caption;
        const int method = g_.LoadInputMethod;
        switch (g_.CalcMethodics) {
            case kMethodicsFigA3:
                caption = "Approximate calculation of an equivalent load and a factor Ka by ISO 6336/6 - fig. A.3";
                break;
            case kMethodicsEqA2:
                caption = "Approximate calculation of an equivalent load and a factor Ka by ISO 6336/6 - equation A.2";
                break;
            case kMethodicsMiner:
                if (method == kOneLevelLoading) caption = "Calculation by Miner";
                if (method == kMultilevelLoading)
                    caption = "Precise calculation of an equivalent load and stress by Miner";
                break;
            case kMethodicsHaibach:
                if (method == kOneLevelLoading) caption = "Calculation by Haibach";
                if (method == kMultilevelLoading)
                    caption = "Precise calculation of an equivalent load and stress by Haibach";
                break;
            default: break;
        }
        if (method == kDirectEquivalentLoad) caption = "Direct input of an equivalent load";
        if (g_.LifeFormActive) {
            const std::string what = g_.LifeFromSafety ? "of service life" : "of a safety factor";
            if (g_.CalcMethodics == kMethodicsMiner) caption = "Calculation " + what + " by Miner's hypothesis";
            if (g_.CalcMethodics == kMethodicsHaibach) caption = "Calculation " + what + " by Haibach's hypothesis";
        }
        return caption;
    }

    const GlobalData& g_;
    const CoursesChartData& curve_;
    SpectrumShown shown_;
    StressCaseId case_;
    ui::Color caseColour_;
    CoursesScale scale_;
    int levels_;
    SnCurve sn_;
    ChartPicture picture_;
};

}  // namespace

// Example: with the knee at 1e7, N = 1e6 lies at 50 + round(6 · 42.86) = 307. Zero, negative and
// NaN cycles fail cycles > 0 and get no place, as does any value while the scale is invalid.
std::optional<int> CoursesScale::X(double cycles) const {
    if (!Valid || !(cycles > 0)) return std::nullopt;
    return Coordinate(kOriginX + rt::Round(std::log10(cycles) * ScaleX));
}

// Example: a static stress of 1000 gives ScaleY = 300 / 2 = 150, so S = 100 lies at 350 - 150 =
// 200 and S = 1000 at 50.
std::optional<int> CoursesScale::Y(double stress) const {
    if (!Valid || !(stress > 0)) return std::nullopt;
    return Coordinate(kOriginY - rt::Round((std::log10(stress) - 1) * ScaleY));
}

CoursesScale ComputeLogScale(const CoursesChartData& curve) {
    CoursesScale s;
    const double knee = curve.CurveKneeCycles, stat = curve.CurveStaticStress;
    // The negated test also rejects NaN; an invalid scale keeps both factors at 0 and Valid false,
    // so X and Y give no place at all.
    if (!(knee > 1 && stat > 10 && std::isfinite(knee) && std::isfinite(stat))) return s;
    s.ScaleY = 300 / (std::log10(stat) - 1);
    s.ScaleX = 300 / std::log10(knee);
    s.Valid = std::isfinite(s.ScaleX) && std::isfinite(s.ScaleY);
    return s;
}

std::string FormatCoursesValue(double x, const std::string& largeFormat) { return FormatDamageValue(x, largeFormat); }

// A temporary drawing per call, so each picture is built from fresh state.
ChartPicture BuildCoursesPicture(const GlobalData& g, const CoursesChartData& curve, SpectrumShown shown) {
    return CoursesDrawing(g, curve, shown).Build();
}

// The clip is released first so that a clip left on the canvas cannot cut the background. Ellipses
// and texts use the background brush, which fills circles and text cells with the background
// colour. Lines set their own pen, and a clip item without a box releases the clip.
void PaintChartPicture(const ChartPicture& picture, ui::Canvas& canvas) {
    canvas.ResetClip();
    canvas.Brush = {picture.Background, ui::BrushStyle::Solid};
    canvas.Pen = {ui::clBlack, 1, ui::PenStyle::Solid};
    canvas.FillRect({0, 0, picture.Width, picture.Height});
    for (const ChartItem& item : picture.Items) {
        if (const auto* l = std::get_if<ChartLine>(&item)) {
            canvas.Pen = {l->Colour, l->Width, l->Style};
            canvas.MoveTo(l->From.X, l->From.Y);
            canvas.LineTo(l->To.X, l->To.Y);
        } else if (const auto* e = std::get_if<ChartEllipse>(&item)) {
            canvas.Pen = {e->Colour, e->Width, ui::PenStyle::Solid};
            canvas.Brush = {picture.Background, ui::BrushStyle::Solid};
            canvas.Ellipse(e->Box.Left, e->Box.Top, e->Box.Right, e->Box.Bottom);
        } else if (const auto* t = std::get_if<ChartText>(&item)) {
            canvas.Font = t->Font;
            canvas.Brush = {picture.Background, ui::BrushStyle::Solid};
            canvas.TextOut(t->At.X, t->At.Y, t->Text);
        } else if (const auto* c = std::get_if<ChartClip>(&item)) {
            if (c->Box)
                canvas.SetClipRect(*c->Box);
            else
                canvas.ResetClip();
        }
    }
    canvas.ResetClip();
}

}  // namespace karvelo
