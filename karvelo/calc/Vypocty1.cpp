/*
 * Computes the load-independent inputs of the gear load factors (forces, effective face widths,
 * tooth stiffness, reduced mass) and the single-load factors Kv, KFbeta, KHalfa and KFalfa, all
 * reading and writing the shared global record G. Stiffness runs the contact ratios itself. Kv
 * method B chains reduced mass, stiffness and the Cv/B coefficients, and those run the transverse
 * running-in allowance, which recomputes the allowable deviations and the accuracy-range check.
 * The guards at the end clear ResumeCalculation and show at most one message, so callers test it
 * or the returned bool before going on. The per-level routines take speed and load per width as
 * arguments, so a spectrum can call them once per level.
 */
#include "karvelo/calc/Vypocty1.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "karvelo/calc/Epsilon.h"
#include "karvelo/calc/Global.h"
#include "karvelo/calc/MaterialClasses.h"
#include "karvelo/calc/Rozmery.h"
#include "karvelo/calc/WindowHooks.h"
#include "runtime/Notice.h"

namespace karvelo {

namespace {

// Largest helix angle of ISO 1328-1, formed as the degree inputs are stored.
const double kMaxHelixAngle = 45 * std::numbers::pi / 180;

// True when SpectrumByDamage holds for the record or the equivalent loads are entered directly;
// the forces then come from the four per-case equivalent loads instead of the nominal one.
bool EquivalentLoadMode() {
    const GlobalData& g = G;
    return SpectrumByDamage(g) || g.LoadInputMethod == kDirectEquivalentLoad;
}

// The member of the pair with the larger absolute value; the wheel's on a tie.
double LargerDeviation(double pinion, double wheel) { return std::fabs(pinion) > std::fabs(wheel) ? pinion : wheel; }

// Gear blank factor CR of one gear.
double BlankFactor(double bs, double bw, double sR, double mn) {
    // The web-to-face ratio is clamped to 0.2 .. 1.2 and the rim ratio to at least 1. For example,
    // bs/bw = 1 gives log 1 = 0 and CR = 1 for any rim. With bs/bw = 0.2 and sR/mn = 1: 1 - 1.609
    // / (5 * 1.221) = 0.736.
    double ratio = bs / bw;
    if (ratio < 0.2) ratio = 0.2;
    if (ratio >= 1.2) ratio = 1.2;
    double rim = sR / mn;
    if (rim < 1) rim = 1;
    return 1 + std::log(ratio) / (5 * std::exp(rim / 5));
}

// Flexibility q' of the pair [mm.um/N].
double ToothFlexibility() {
    const GlobalData& g = G;
    // An internal pair drops the wheel's 1/zn2 terms and keeps only -0.00193 x2. For example, an
    // external pair with zn1 = zn2 = 20 and no shifts gives 0.04723 + 0.00778 + 0.01290 = 0.0679,
    // so 1/q' is about 14.7.
    const double pinionPart = 0.04723 + 0.15551 / g.zn1 - (0.11654 / g.zn1 + 0.00635) * g.x1;
    const double squares = 0.00529 * g.x1 * g.x1 + 0.00182 * g.x2 * g.x2;
    if (g.GearingType == kInternalPair) return pinionPart - 0.00193 * g.x2 + squares;
    return pinionPart + 0.25791 / g.zn2 - (0.24188 / g.zn2 + 0.00193) * g.x2 + squares;
}

// Constants of method C for the helical (true) or the spur table.
void SelectKvMethodCConstantsFor(bool helical) {
    // K1 by the larger accuracy grade 2 .. 11.
    static constexpr double kHelical[] = {1.9, 3.5, 6.7, 13.3, 23.9, 34.8, 47.0, 68.2, 91.4, 130.3};
    static constexpr double kSpur[] = {2.1, 3.9, 7.5, 14.9, 26.8, 39.1, 52.8, 76.6, 102.6, 146.3};
    GlobalData& g = G;
    // The coarser grade of the pair decides and is clamped so that Q - 2 indexes the 10 table
    // entries. For example, IT1 = 6 and IT2 = 7 give Q = 7 and helical K1 = 34.8.
    int Q = std::max(g.IT1, g.IT2);
    if (Q < 2) Q = 2;
    if (Q > 11) Q = 11;  // the accuracy window accepts 2 .. 11; a coarser grade read from a file takes 11
    g.K1 = helical ? kHelical[Q - 2] : kSpur[Q - 2];
    g.K2 = helical ? 0.0087 : 0.0193;
    // vzfactor must already be set for the current speed; vzfactor = 1 gives K3 = 1.714.
    g.K3 = g.vzfactor <= 0.2 ? 2.0 : 2.071 - 0.357 * g.vzfactor;
}

double KvMethodCFormula() {
    const GlobalData& g = G;
    // For example, K1 = 34.8, FtKAb = 200, K2 = 0.0087, vzfactor = 1 and K3 = 1.714 give (0.174 +
    // 0.0087) * 1.714 + 1 = 1.313.
    return (g.K1 / g.FtKAb + g.K2) * g.vzfactor * g.K3 + 1;
}

void FloorKv(double& kv) {
    // A Kv entered directly is left as it is; only a computed one is raised to 1.
    if (!G.KvDirect && kv < 1) kv = 1;
}

// One message of the accuracy-range check, once in an action of the user: the note, the heading
// and the violated range lines, then the accuracy window with the focus on the given fields in
// turn (the last one keeps it).
void ReportAccuracyRange(const std::string& note, const std::string& lines, const std::vector<int>& focus) {
    const std::string text = note + "Some of gears dimensions are out of range given by ISO 1328-1 :\r" + lines;
    // FirstReport decides whether this text is shown in the current user action; a repeat returns
    // without a box or a focus change.
    if (!win::AccuracyWindowScope::FirstReport(text)) return;
    rt::MessageBox(text, "Information", rt::MB_OK | rt::MB_ICONINFORMATION);
    for (int edit : focus) win::FocusAccuracyField(edit);
    win::ShowAccuracyForm();
}

}  // namespace

// ---- Forces, face widths, stiffness, reduced mass

void ComputeForcesFromTorques() {
    GlobalData& g = G;
    if (NominalLoadIsInput(g)) {
        // A torque in Nm at the pinion diameter in mm: 100 Nm at d1 = 50 mm gives 4000 N. With
        // LoadAsForce the entered Ftjm stays.
        if (!g.LoadAsForce) g.Ftjm = 2000 * g.Tjm / g.d1;
        g.FtF = g.Ftjm;
        g.Ft = g.Ftjm;
        // Only a load with both force and torque at zero stops the calculation.
        if (g.Ftjm == 0 && g.Tjm == 0) {
            rt::ShowMessage("There are no loading data.");
            g.ResumeCalculation = false;
        }
    } else if (EquivalentLoadMode()) {
        if (!g.LoadAsForce) {
            g.FtFe1 = 2000 * g.TFe1 / g.d1;
            g.FtHe1 = 2000 * g.THe1 / g.d1;
            g.FtFe2 = 2000 * g.TFe2 / g.d1;
            g.FtHe2 = 2000 * g.THe2 / g.d1;
        }
        // Bending uses the larger of the two bending equivalents and contact the larger of the two
        // contact equivalents.
        g.FtF = g.FtFe1 > g.FtFe2 ? g.FtFe1 : g.FtFe2;
        g.Ft = g.FtHe1 > g.FtHe2 ? g.FtHe1 : g.FtHe2;
        // The Used copies take the zero substitution below, while FtFe1 .. FtHe2 keep their
        // entered or converted values.
        g.FtFe1Used = g.FtFe1;
        g.FtFe2Used = g.FtFe2;
        g.FtHe1Used = g.FtHe1;
        g.FtHe2Used = g.FtHe2;
        // A case without a load of its own is computed with a large nominal force, except a case
        // of a spectrum, whose evaluation gives its load: it keeps no load until then.
        for (double* f : {&g.FtF, &g.Ft})
            if (*f == 0) *f = 125000;
        if (g.LoadInputMethod != kMultilevelLoading)
            for (double* f : {&g.FtFe1Used, &g.FtFe2Used, &g.FtHe1Used, &g.FtHe2Used})
                if (*f == 0) *f = 125000;
        // The larger of the bending and contact forces is the load that Kv and KHalpha use as
        // Ftjm.
        g.Ftjm = std::max(g.FtF, g.Ft);
    }
}

void ComputeEffectiveFaceWidths() {
    GlobalData& g = G;
    const double mn = g.mn;
    if (g.db >= 0) {
        // The common width is the pinion's width less the offset. For example, b1 = 50, b2 = 60,
        // db = 5 and mn = 3 give b = 45 and bF1 = bF2 = min(48, width) = 48: each bending width
        // adds at most one module of overhang and never exceeds the gear's own width.
        if (g.b1 <= g.b2 || g.b1 <= g.b2 + g.db) {
            g.b = g.b1 - g.db;
            g.bF1 = std::min(g.b + mn, g.b1);
            g.bF2 = std::min(g.b + mn, g.b2);
        } else {
            // The wheel lies wholly within the pinion's width.
            g.b = g.b2;
            g.bF2 = g.b2;
            // For example, b1 = 80, b2 = 50, db = 10 and mn = 3 give bF1 = 50 + 3 + min(3, 20) =
            // 56.
            g.bF1 = g.b2 + std::min(g.db, mn) + std::min(mn, g.b1 - g.b2 - g.db);
        }
    } else {
        const double offset = std::fabs(g.db);
        if (g.b1 >= g.b2 || g.b2 <= g.b1 + offset) {
            g.b = g.b2 - offset;
            g.bF2 = std::min(g.b + mn, g.b2);
            g.bF1 = std::min(g.b + mn, g.b1);
        } else {
            // The pinion lies wholly within the wheel's width.
            g.b = g.b1;
            g.bF1 = g.b1;
            g.bF2 = g.b1 + std::min(offset, mn) + std::min(mn, g.b2 - g.b1 - offset);
        }
    }
    g.bFmin = g.bF1 < g.bF2 ? g.bF1 : g.bF2;
}

void ComputeToothStiffness() {
    ComputeContactRatios();
    GlobalData& g = G;
    // Basic rack factor CB; the dedendum of the rack is haP + caP of the same gear.
    const double alphaDeg = g.alfan * 180 / kPi;
    // alfan is in radians; at 20 degrees the angle term is 1.
    const double angleTerm = 1 - 0.02 * (20 - alphaDeg);
    // A dedendum haP + caP of 1.25 gives 1; a dedendum of 1.4 gives 1 - 0.075 = 0.925 before the
    // angle term.
    const double CB1 = (1 + 0.5 * (1.25 - (g.haP1 + g.caP1))) * angleTerm;
    const double CB2 = (1 + 0.5 * (1.25 - (g.haP2 + g.caP2))) * angleTerm;
    const double CB = (CB1 + CB2) / 2;
    // The smaller blank factor of the two gears governs the pair.
    const double CR = std::min(BlankFactor(g.bs1, g.b1, g.sR1, g.mn), BlankFactor(g.bs2, g.b2, g.sR2, g.mn));
    if (!g.cDirect) {
        const double flexibility = ToothFlexibility();
        // The negated test also catches a NaN flexibility. The return skips cgammaAlpha and
        // cgammaBeta, so they keep their earlier values.
        if (!(flexibility > 0)) {
            StopCalculation(
                "Tooth stiffness c' can not be calculated for these gears.\r"
                "Enter stiffness directly in the window Dimensions.");
            return;
        }
        // The harmonic mean of the two moduli; two steels of 206000 make the last quotient 1.
        const double Eeq = 2 * g.E1 * g.E2 / (g.E1 + g.E2);
        g.cprime = (1 / flexibility) * 0.8 * CR * CB * std::cos(g.beta) * Eeq / 206000;
    }
    // For example, epsalfa = 1.6 gives 1.45 c'; below 1.2 the result is divided by 1.05 as well.
    g.cgammaAlpha = (0.75 * g.epsalfa + 0.25) * g.cprime;
    if (g.epsalfa < 1.2) g.cgammaAlpha = g.cgammaAlpha / 1.05;
    g.cgammaBeta = 0.85 * g.cgammaAlpha;
}

void ComputeReducedMass() {
    GlobalData& g = G;
    // dm is the mean of the root and tip diameters; q is the bore (df - 2 sR) over dm and is 0 for
    // a full gear.
    const double dm1 = (g.df1 + g.da1) / 2;
    const double dm2 = (g.df2 + g.da2) / 2;
    const double q1 = g.FullPinion ? 0 : (g.df1 - 2 * g.sR1) / dm1;
    const double q2 = g.FullWheel ? 0 : (g.df2 - 2 * g.sR2) / dm2;
    const double ratio = g.z2 / g.z1;
    const double pinionTerm = 1 / ((1 - std::pow(q1, 4)) * g.ro_steel1 * 1e-9);
    const double wheelDenominator = (1 - std::pow(q2, 4)) * g.ro_steel2 * 1e-9 * ratio * ratio;
    double denominator = pinionTerm + 1 / wheelDenominator;
    // The ring of an internal wheel (bore ratio above 1) gives a negative wheel term; where it would
    // make the reduced mass infinite, zero or negative the ring is taken as rigid.
    if (wheelDenominator == 0 || !(denominator > 0)) denominator = pinionTerm;
    // mred = (pi/8) (dm1/db1)^2 dm1^2 / denominator, with the wheel term referred to the pinion
    // through the tooth ratio squared.
    g.mred = (kPi / 8) * Sq(dm1 / g.db1) * Sq(dm1) / denominator;
}

// ---- Accuracy range

void CheckAccuracyRange(std::string_view Kind) {
    GlobalData& g = G;
    // Each range line stays empty while its dimension is within range, so the concatenations below
    // list only the violated ranges.
    const bool widthOut = g.b < 4 || g.b > 1200;
    const bool pinionOut = g.d1 < 5 || g.d1 > 15000;
    const bool wheelOut = std::fabs(g.d2) < 5 || std::fabs(g.d2) > 15000;
    const bool moduleOut = g.mn < 0.5 || g.mn > 70;
    // beta is in radians here, as kMaxHelixAngle is.
    const bool helixOut = g.beta > kMaxHelixAngle;
    const char* widthLine = widthOut ? "- allowable facewidth bwh         4.....1200 mm\r" : "";
    const char* pinionLine = pinionOut ? "- allowable pinion reference diameter    5.....15000 mm\r" : "";
    const char* wheelLine = wheelOut ? "- allowable wheel reference diameter       5.....15000 mm\r" : "";
    const char* moduleLine = moduleOut ? "- allowable normal module mn     0,5.....70 mm\r" : "";
    const char* helixLine = helixOut ? "- admissible helix angle at the reference circle beta - 45 degree\r" : "";

    // Each branch reports only when the matching Measured flag is set. Several branches can fire
    // in one call, each with its own message and focus.
    if (Kind == "fpb+ffalfa") {
        if (pinionOut && g.fpr1Measured) {
            g.fpb1UseDirect = true;
            ReportAccuracyRange("Value from the direct input will be used for the deviation fpb1.\r\r", pinionLine,
                                {3});
        }
        if (wheelOut && g.fpr2Measured) {
            g.fpb2UseDirect = true;
            ReportAccuracyRange("Value from the direct input will be used for the deviation fpb2.\r\r", wheelLine, {4});
        }
        if ((widthOut || helixOut) && (g.fpr1Measured || g.fpr2Measured)) {
            g.fpb1UseDirect = g.fpb2UseDirect = true;
            ReportAccuracyRange("Values from the direct input will be used for the deviations fpb1,2.\r\r",
                                std::string(widthLine) + helixLine, {g.fpr1Measured ? 3 : 4});
        }
        if (moduleOut && (g.fpr1Measured || g.fpr2Measured || g.ffalfa1Measured || g.ffalfa2Measured)) {
            g.fpb1UseDirect = g.fpb2UseDirect = g.ffalfa1UseDirect = g.ffalfa2UseDirect = true;
            // The fields are focused in the order pinion pitch, wheel pitch, pinion profile, wheel
            // profile, so the last measured one keeps the focus.
            std::vector<int> focus;
            if (g.fpr1Measured) focus.push_back(3);
            if (g.fpr2Measured) focus.push_back(4);
            if (g.ffalfa1Measured) focus.push_back(7);
            if (g.ffalfa2Measured) focus.push_back(8);
            ReportAccuracyRange(
                "Values from the direct input will be used for the deviations fpb1,2 and ffalfa1,2.\r\r",
                std::string(pinionLine) + moduleLine + helixLine, focus);
        }
    } else if (Kind == "fHbeta") {
        // Focusing a helix deviation field makes the helix fields visible.
        if (pinionOut && g.fHbeta1Measured) {
            g.fHbeta1UseDirect = true;
            ReportAccuracyRange("Value from the direct input will be used for the deviation fHbeta1.\r\r", pinionLine,
                                {5});
        }
        if (wheelOut && g.fHbeta2Measured) {
            g.fHbeta2UseDirect = true;
            ReportAccuracyRange("Value from the direct input will be used for the deviation fHbeta2.\r\r", wheelLine,
                                {6});
        }
        if ((widthOut || helixOut) && (g.fHbeta1Measured || g.fHbeta2Measured)) {
            g.fHbeta1UseDirect = g.fHbeta2UseDirect = true;
            ReportAccuracyRange("Values from the direct input will be used for the deviations fHbeta1,2.\r\r",
                                std::string(widthLine) + helixLine, {g.fHbeta1Measured ? 5 : 6});
        }
    }
}

// ---- Running-in allowances

RunningInGroup RunningInGroupOf(const std::string& code) {
    // The classes are tested in the order A, B, C, and the first match wins.
    if (IsOneOfClasses(code, kStructuralAndThroughHardened)) return RunningInGroup::A;
    if (IsOneOfClasses(code, kGreyAndFerriticCastIron)) return RunningInGroup::B;
    if (IsOneOfClasses(code, kSurfaceHardenedAndNitrided)) return RunningInGroup::C;
    return RunningInGroup::None;
}

double ComputeRunningInAllowance(const std::string& materialCode, double deviation, double SigmaHlim, double v,
                                 const RunningInRule& rule) {
    // Groups A and B at speeds up to 5 m/s have no cap, so limited stays false.
    double y = 0;
    double limit = 0;
    bool limited = false;
    switch (RunningInGroupOf(materialCode)) {
        case RunningInGroup::A:
            // Group A scales with the deviation over SigmaHlim. With the transverse rule, 20 um at
            // SigmaHlim 1600 gives 160 * 20 / 1600 = 2 um, below the cap of 12800 / 1600 = 8 at 5
            // < v <= 10.
            y = rule.factorA * deviation / SigmaHlim;
            if (v > 5 && v <= 10) limit = rule.capA10 / SigmaHlim, limited = true;
            if (v > 10) limit = rule.capAabove / SigmaHlim, limited = true;
            break;
        case RunningInGroup::B:
            // With the transverse rule, 20 um gives 5.5 um, capped at 22 (up to 10 m/s) or 11
            // (above).
            y = rule.factorB * deviation;
            if (v > 5 && v <= 10) limit = rule.capB10, limited = true;
            if (v > 10) limit = rule.capBabove, limited = true;
            break;
        case RunningInGroup::C:
            // With the transverse rule, 20 um gives 1.5 um, under the cap of 3 at any speed.
            y = rule.factorC * deviation;
            limit = rule.capC, limited = true;
            break;
        case RunningInGroup::None: return 0;
    }
    if (limited && y > limit) y = limit;
    return y;
}

void ComputeTransverseRunningInAllowance(std::string_view Kind, int Level) {
    GlobalData& g = G;
    // g.v is overwritten with this speed's velocity, and later readers of v see it.
    const double n = g.LoadInputMethod == kMultilevelLoading ? g.n1Level[Level] : g.n1;
    g.v = PitchLineVelocity(n);
    // The deviations are recomputed on every call, and the range check may then switch fpb and
    // ffalfa to their direct values.
    ComputeAllowableDeviations();
    CheckAccuracyRange("fpb+ffalfa");
    double deviation;
    if (Kind == "Profil") {
        deviation = LargerDeviation(g.ffalfa1, g.ffalfa2);
        g.ffalfamax = deviation;  // fpbmax keeps the pitch value
    } else {
        // fpbmax takes the larger-magnitude value of fp1 and fp2.
        deviation = LargerDeviation(g.fp1, g.fp2);
        g.fpbmax = deviation;
    }
    g.yalfa1 = ComputeRunningInAllowance(g.MaterialCode1, deviation, g.SigmaHlim1, g.v, kTransverseRunningIn);
    g.yalfa2 = ComputeRunningInAllowance(g.MaterialCode2, deviation, g.SigmaHlim2, g.v, kTransverseRunningIn);
    // Both gears use the same deviation, each with its own material and SigmaHlim; yalfa is their
    // mean.
    g.yalfa = (g.yalfa1 + g.yalfa2) / 2;
}

// ---- Dynamic factor

void ComputeKvCoefficientsFor(double w, int level) {
    GlobalData& g = G;
    const double eg = g.epsgama;
    g.Cv1 = 0.32;
    g.Cv5 = 0.47;
    // For example, eg = 2.5 gives Cv2 = 0.259, Cv3 = 0.102, Cv4 = 0.420 and Cv6 = 0.158.
    if (eg > 2) {
        g.Cv2 = 0.57 / (eg - 0.3);
        g.Cv3 = 0.096 / (eg - 1.56);
        g.Cv4 = (0.57 - 0.05 * eg) / (eg - 1.44);
        g.Cv6 = 0.12 / (eg - 1.74);
    } else {
        g.Cv2 = 0.34;
        g.Cv3 = 0.23;
        g.Cv4 = 0.90;
        g.Cv6 = 0.47;
    }
    // The sine blend is continuous: eg = 1.5 gives 0.75, eg = 2 gives 0.875 and eg = 2.5 gives
    // 1.0.
    if (eg <= 1.5)
        g.Cv7 = 0.75;
    else if (eg <= 2.5)
        g.Cv7 = 0.125 * std::sin(kPi * (eg - 2)) + 0.875;
    else
        g.Cv7 = 1.0;

    // Each call overwrites yalfa, so the profile allowance is read before the pitch call; each
    // call also sets its own fpbmax or ffalfamax.
    ComputeTransverseRunningInAllowance("Profil", level);
    const double yf = g.yalfa;
    ComputeTransverseRunningInAllowance("Roztec", level);
    const double yp = g.yalfa;
    // For example, c' = 14, fpbmax = 10, yp = 2 and w = 200 give Bp = 14 * 8 / 200 = 0.56.
    g.Bp = g.cprime * (g.fpbmax - yp) / w;
    g.Bf = g.cprime * (g.ffalfamax - yf) / w;
    // For example, SigmaHlim = 1500 gives (15.46 - 18.45)^2 / 18 + 1.5 = 1.995.
    const double Ca1 = Sq(g.SigmaHlim1 / 97 - 18.45) / 18 + 1.5;
    const double Ca2 = Sq(g.SigmaHlim2 / 97 - 18.45) / 18 + 1.5;
    g.Bk = std::fabs(1 - g.cprime * ((Ca1 + Ca2) / 2) / w);
    // When either gear's grade is coarser than 5, Bk is fixed at 1.
    if (g.IT1 > 5 || g.IT2 > 5) g.Bk = 1;
}

// The load per width is KA Ftjm / b, with level 1's running-in speed.
void ComputeKvCoefficients() { ComputeKvCoefficientsFor(G.KA * G.Ftjm / G.b, 1); }

double ComputeKvMethodBFor(double n, double w, int level) {
    GlobalData& g = G;
    // Without mredISO the masses come from the moments of inertia per unit face width, referred to
    // the base radii.
    if (g.mredISO) {
        ComputeReducedMass();
    } else {
        if (!g.JDirect) ComputeGearMassAndInertia();
        const double J1s = g.J1 / g.b1;
        const double J2s = g.J2 / g.b2;
        g.mred = J1s * J2s / (Sq(g.db2 / 2) * J1s + Sq(g.db1 / 2) * J2s);
    }
    // The stiffness must precede the coefficients, because Bp, Bf and Bk use cprime.
    ComputeToothStiffness();
    ComputeKvCoefficientsFor(w, level);
    g.nE1 = 30000 / (kPi * g.z1) * std::sqrt(g.cgammaAlpha / g.mred);
    g.Nupper = 1.15;
    // Lower bound of the main resonance range (ISO 6336-1): 0.5 + 0.35 sqrt(w / 100) below 100 N/mm.
    g.NS = w >= 100 ? 0.85 : 0.5 + 0.35 * std::sqrt(w / 100);
    // Four speed ranges: subcritical (linear in N), main resonance up to 1.15, a linear blend up
    // to 1.5 that equals the main-resonance value at 1.15 and the supercritical value at 1.5, and
    // supercritical.
    const double N = n / g.nE1;
    const double mainResonance = g.Cv1 * g.Bp + g.Cv2 * g.Bf + g.Cv4 * g.Bk + 1;
    const double supercritical = g.Cv5 * g.Bp + g.Cv6 * g.Bf + g.Cv7;
    if (N <= g.NS) return N * (g.Cv1 * g.Bp + g.Cv2 * g.Bf + g.Cv3 * g.Bk) + 1;
    if (N <= 1.15) return mainResonance;
    if (N < 1.5) return supercritical + (mainResonance - supercritical) * (1.5 - N) / 0.35;
    return supercritical;
}

void ComputeKvMethodB() {
    GlobalData& g = G;
    ComputeEffectiveFaceWidths();  // the load per face width of this pair
    // A common width of 0 or less stops before any division by b.
    if (!CheckCommonFaceWidth()) return;
    double kv = ComputeKvMethodBFor(g.n1, g.Ftjm * g.KA / g.b, 1);
    FloorKv(kv);
    g.Kv = kv;
    StopUnlessFinite(g.Kv, "The dynamic factor Kv");
}

// A positive overlap ratio selects the helical table.
void SelectKvMethodCConstants() { SelectKvMethodCConstantsFor(G.epsbeta > 0); }

double ComputeKvMethodCFor(double v, double loadPerWidth) {
    GlobalData& g = G;
    // For example, v = 10, z1 = 20 and u = 2 give 2 * sqrt(0.8) = 1.789.
    g.vzfactor = (v * g.z1 / 100) * std::sqrt(g.u * g.u / (1 + g.u * g.u));
    g.FtKAb = loadPerWidth;
    SelectKvMethodCConstants();
    double kv = KvMethodCFormula();
    // For example, epsbeta = 0.5, spur 1.40 and helical 1.30 give 1.35. After the blend, K1 .. K3
    // in G hold the spur constants.
    if (g.epsbeta > 0 && g.epsbeta < 1) {
        const double helical = kv;
        SelectKvMethodCConstantsFor(false);
        const double spur = KvMethodCFormula();
        kv = spur - g.epsbeta * (spur - helical);
    }
    return kv;
}

void ComputeKvMethodC() {
    GlobalData& g = G;
    ComputeEffectiveFaceWidths();  // the load per face width of this pair
    if (!CheckCommonFaceWidth()) return;
    ComputeContactRatios();  // the overlap ratio of this pair, which chooses the constants
    g.v = PitchLineVelocity(g.n1);
    double kv = ComputeKvMethodCFor(g.v, g.Ftjm * g.KA / g.b);
    FloorKv(kv);
    g.Kv = kv;
    StopUnlessFinite(g.Kv, "The dynamic factor Kv");
}

// ---- Face load factor for bending, transverse load factors

double ComputeKFbetaExponent() {
    GlobalData& g = G;
    // For an internal wheel the root diameter exceeds the tip diameter, hence the absolute value.
    const double h1 = (g.da1 - g.df1) / 2;
    const double h2 = std::fabs(g.df2 - g.da2) / 2;
    double r = std::min(g.bF1 / h1, g.bF2 / h2);
    // For example, r = 3 gives NF = 1 / 1.444 = 0.692 and r = 10 gives 0.901.
    if (r < 3) r = 3;
    g.NF = 1 / (1 + 1 / r + Sq(1 / r));
    return g.NF;
}

void ComputeKFbeta() {
    GlobalData& g = G;
    if (g.KFbetaDirect) return;
    // For example, KHbeta 1.5 and NF 0.9 give 1.5^0.9 = 1.44.
    g.KFbeta = std::pow(g.KHbeta, ComputeKFbetaExponent());
    StopUnlessFinite(g.KFbeta, "The face load factor KFbeta");
}

double ComputeTransverseDeviationQuotient(double w, int level) {
    GlobalData& g = G;
    const double P1 = std::max(g.fp1, g.ffalfa1);
    const double P2 = std::max(g.fp2, g.ffalfa2);
    // The gear with the larger single deviation decides, and the wheel decides on a tie. Pitch is
    // chosen when that gear's fp is at least its ffalfa.
    const bool pitch = P2 >= P1 ? g.fp2 >= g.ffalfa2 : g.fp1 >= g.ffalfa1;
    ComputeTransverseRunningInAllowance(pitch ? "Roztec" : "Profil", level);
    // The deviation of the kind that decides, computed just now for this pair.
    const double deviation = pitch ? g.fpbmax : g.ffalfamax;
    // For example, cgammaAlpha 20, deviation 10, yalfa 2 and w 200 give q = 0.8.
    return g.cgammaAlpha * (deviation - g.yalfa) / w;
}

void ComputeTransverseFactorValues(double q, double& KHa, double& KFa) {
    const GlobalData& g = G;
    const double eg = g.epsgama;
    // For example, eg = 1.6 and q = 0.8 give 0.8 * (0.9 + 0.32) = 0.976, which the floor below
    // raises to 1.
    const double K = eg > 2 ? 0.9 + 0.4 * std::sqrt(2 * (eg - 1) / eg) * q : (eg / 2) * (0.9 + 0.4 * q);
    KHa = std::min(K, eg / (g.epsalfa * g.Zepsilon * g.Zepsilon));
    if (KHa < 1) KHa = 1;
    KFa = std::min(K, eg / (0.25 * g.epsalfa + 0.75));
    if (KFa < 1) KFa = 1;
}

void ComputeKHalpha() {
    GlobalData& g = G;
    ComputeToothStiffness();
    ComputeAllowableDeviations();
    CheckAccuracyRange("fpb+ffalfa");
    if (!CheckCommonFaceWidth()) return;
    // Kv and KHbeta must already be set, because w includes both.
    const double q = ComputeTransverseDeviationQuotient(g.Ftjm * g.KA * g.Kv * g.KHbeta / g.b, 1);
    // The factors not entered are reset to 1 first, so a spectrum or equivalent-load run leaves
    // them at 1.
    if (!g.KFalfaDirect) g.KFalfa = 1;
    if (!g.KHalfaDirect) g.KHalfa = 1;
    // A spectrum takes its transverse factors per level.
    if (g.LoadInputMethod != kOneLevelLoading) return;
    if (g.KHalfaDirect && g.KFalfaDirect) return;
    double KHa = 1, KFa = 1;
    ComputeTransverseFactorValues(q, KHa, KFa);
    if (!g.KHalfaDirect) g.KHalfa = KHa;
    if (!g.KFalfaDirect) g.KFalfa = KFa;
    // KFalfa is checked only when KHalfa is finite, so at most one message is shown.
    if (StopUnlessFinite(g.KHalfa, "The transverse load factor KHalfa"))
        StopUnlessFinite(g.KFalfa, "The transverse load factor KFalfa");
}

// ---- Guards

void StopCalculation(const std::string& text) {
    // Only the first stop shows its text; later stops in the same run are silent.
    if (G.ResumeCalculation) rt::ShowMessage(text);
    G.ResumeCalculation = false;
}

bool StopUnlessFinite(double value, std::string_view what) {
    if (std::isfinite(value)) return true;
    StopCalculation(std::string(what) + " can not be calculated from these input data.");
    return false;
}

bool StopUnlessPositive(double value, std::string_view what) {
    // A NaN also fails the test.
    if (value > 0) return true;
    StopCalculation(std::string(what) + " can not be calculated from these input data.");
    return false;
}

// For example, d1 = 50 mm and n = 1500 1/min give 3.93 m/s.
double PitchLineVelocity(double n) { return kPi * G.d1 * n / 60000; }

bool LevelCountInRange() { return G.LevelCount >= 1 && G.LevelCount <= kMaxLevels; }

bool CheckLevelCount() {
    if (LevelCountInRange()) return true;
    StopCalculation("The number of load levels must be from 1 to 20.");
    return false;
}

bool CheckCommonFaceWidth() {
    // A NaN width also fails the test and stops the calculation.
    if (G.b > 0) return true;
    StopCalculation("Common facewidth b must be greater than 0 - the faces of the gears do not overlap.");
    return false;
}

}  // namespace karvelo
