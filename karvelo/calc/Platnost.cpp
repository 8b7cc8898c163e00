/*
 * Judges a calculated case against the scope limits of ISO 6336 and fills numbered validity slots,
 * each with a kind mark (ValidityKinds, nonzero when the restriction applies), a code and a
 * message text. CheckValidityRestrictions resets the slots, composes every slot's message whether
 * or not it will apply, marks the restrictions the case meets, then counts the marked slots. For a
 * spectrum whose level factors are computed, the dynamic factor and transverse load factor slots
 * are marked level by level through CheckKvValidityAtLevel and CheckKHalphaValidityAtLevel, and
 * the reset leaves those marks standing. Marks are only ever set to 1 here, never cleared, so a
 * restriction met by any level stays marked.
 */
#include "karvelo/calc/Platnost.h"

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string>
#include <string_view>

#include "karvelo/calc/Global.h"
#include "karvelo/calc/Vypocty1.h"
#include "runtime/NumText.h"

namespace karvelo {

// Set only by CheckStandardBasicRack; the method C check refreshes it just before slot 28 reads
// it.
bool StandardBasicRack = false;

namespace {

// Closes every slot text, after its reference line or, without one, after the message itself.
const std::string kSeparator(40, '_');
constexpr const char* kRef1Page1 = "See  ISO 6336/1 page 1.";
constexpr const char* kRef3Page1 = "See  ISO 6336/3 page 1.";
constexpr const char* kRefKvB = "See  ISO 6336/1 page 23.";
constexpr const char* kRefKvC = "See ISO 6336/1 page 34.";

// The limits are written in degrees and compared with angles held in radians, e.g. Deg(25) is
// about 0.4363.
constexpr double Deg(double degrees) { return degrees * kPi / 180; }

// A value in the messages: three decimals, no padding.
std::string Num(double x) { return rt::Str(x, 1, 3); }
// Angles are held in radians but shown in degrees, e.g. pi/4 reads as 45.
std::string Angle(double radians) { return Num(radians * 180 / kPi); }

// alfawn = arctan(tan(alfawt) cos(betaw)) with tan(betaw) = tan(beta) dw1 / d1.
double NormalWorkingPressureAngle() {
    // betaw uses the ratio of working to reference diameter; with beta 0, betaw is 0 and alfawn
    // equals alfawt.
    const GlobalData& g = G;
    const double betaw = std::atan(std::tan(g.beta) * g.dw1 / g.d1);
    return std::atan(std::tan(g.alfawt) * std::cos(betaw));
}

// True for a multilevel case with SpectrumLevelsShown unset: only then do the per-level checks act
// and do the level slot marks survive the reset.
bool SpectrumWithLevelFactors() { return G.LoadInputMethod == kMultilevelLoading && !G.SpectrumLevelsShown; }

// Slot text from its pieces, followed by its reference line and the separator (without a
// reference, by the separator only).  Written into the slot's own string, whose buffer stays from
// one calculation to the next.
void Put(int slot, int code, const char* reference, std::initializer_list<std::string_view> pieces) {
    // Sets the code but not the kind, so every message is ready even for a slot that stays
    // unmarked. E.g. pieces {"a", "b"} with a reference give "ab\r", the reference, "\r" and the
    // separator.
    GlobalData& g = G;
    g.ValidityCodes[slot] = static_cast<std::int16_t>(code);
    std::string& text = g.ValidityMessages[slot];
    text.clear();
    for (std::string_view piece : pieces) text += piece;
    text += '\r';
    if (reference) {
        text += reference;
        text += '\r';
    }
    text += kSeparator;
}

// Speed, load and velocity terms of the dynamic factor restrictions.
struct KvTerms {
    double V = 0;     // (v z1 / 100) sqrt(u^2 / (1 + u^2)) [m/s]
    double N = 0;     // speed ratio n1 / nE1
    double load = 0;  // transverse load per face width [N/mm]
};

// The Kv terms of one load at a pinion speed and tangential force. A zero nE1 or face width gives
// a term of 0 instead of a division by zero. E.g. v 5 m/s, z1 20, u 2: V = 5*20/100*sqrt(4/5),
// about 0.894.
KvTerms TermsFor(double speed, double force) {
    const GlobalData& g = G;
    KvTerms t;
    const double v = PitchLineVelocity(speed);
    t.V = v * g.z1 / 100 * std::sqrt(g.u * g.u / (1 + g.u * g.u));
    t.N = g.nE1 != 0 ? speed / g.nE1 : 0.0;
    t.load = g.b > 0 ? force / g.b : 0.0;
    return t;
}

// Marks the slots of the Kv method in use: 20 to 26 for ISO-B, 27 to 30 for ISO-C. Called once per
// level, it leaves a slot marked if any level met it.
void MarkKvSlots(const KvTerms& t) {
    GlobalData& g = G;
    auto mark = [&](int slot, bool holds) {
        if (holds) g.ValidityKinds[slot] = 1;
    };
    if (!g.MethodC) {
        mark(20, t.V < 3);
        // The resonance windows lie within 0.01 of 1/2 and 1 and within 0.32 to 0.34 for 1/3. Slot
        // 24 is the main range from NS (exclusive) up to Nupper.
        mark(21, t.N > 0.49 && t.N < 0.51);
        mark(22, t.N > 0.32 && t.N < 0.34);
        mark(23, t.N > 0.99 && t.N < 1.01);
        mark(24, g.NS < t.N && t.N <= g.Nupper);
        // Slot 25 holds within 0.01 of 2, 3, 4 or 5, e.g. N 2.995 marks it and 2.5 does not.
        for (int m = 2; m <= 5; ++m) mark(25, t.N > m - 0.01 && t.N < m + 0.01);
        mark(26, t.load < 50);
    } else {
        // Brings StandardBasicRack up to date with the rack data as it stands before slot 28 reads
        // it.
        CheckStandardBasicRack();
        mark(27, t.V >= 10);
        mark(28, !StandardBasicRack);
        mark(29, g.beta > Deg(30));
        mark(30, g.z1 > 49);
    }
}

// The texts of a velocity scope of Kv: for a spectrum's levels, for the one load (with its value
// and the bound it passes), and the other method.
struct KvVelocityTexts {
    const char* levels;
    const char* single;
    const char* bound;
    const char* otherMethod;
};

// A velocity scope of Kv in its slot: the spectrum's text, or the one load's with its value.
void PutKvVelocityScope(int slot, const char* reference, const KvTerms* single, const char* P,
                        const KvVelocityTexts& t) {
    // A spectrum has no single velocity to show, so the caller passes nullptr and the levels' text
    // is used without a value.
    if (!single)
        Put(slot, 5, reference, {t.levels, "\rEnter factor Kv directly ", P, t.otherMethod});
    else
        Put(slot, 5, reference,
            {t.single, "\rValue (v * z1)/100*sqrt(u * u/(1+u * u)) = ", Num(single->V), t.bound,
             "\rEnter factor Kv directly ", P, t.otherMethod});
}

// Composes every slot's text and code from the case as it stands. The spectrum wording names
// "(some one)" level and Kv(i) and points to the spectrum inputs for direct factors; the one-load
// wording points to the Other factors window. Codes are set per slot, e.g. 3 for the resonance
// notes 21 to 25 and 6 for the transverse load factors.
void ComposeMessages(const KvTerms& single) {
    const GlobalData& g = G;
    const bool spectrum = g.LoadInputMethod == kMultilevelLoading;
    const char* S = spectrum ? "(some one) " : "";
    const char* I = spectrum ? "(i)" : "";
    const char* P = spectrum ? "(in spectrum inputs)" : "(window Other factors)";
    const std::string epsalfa = Num(g.epsalfa);
    const std::string beta = Angle(g.beta);

    // With a helix angle the text also shows Epsilonalfan, the value that slot 1 is marked on.
    if (g.beta == 0)
        Put(1, 4, kRef1Page1,
            {"Coefficient Epsilonalfa >= 2.5 - formulae in ISO 6336 are not applicable.\rEpsilonalfa = ", epsalfa});
    else
        Put(1, 4, kRef1Page1,
            {"Coefficient Epsilonalfan >= 2.5 - formulae in ISO 6336 are not applicable.\rEpsilonalfa = ", epsalfa,
             "        Epsilonalfan = ", Num(g.epsalfan)});
    Put(2, 4, "See  ISO 6336/1 page 1,   ISO 6336/2 page 3.",
        {"Coefficient Epsilonalfa < 1 - formulae in ISO 6336 are not applicable.\rEpsilonalfa = ", epsalfa,
         "              Epsilonbeta = ", Num(g.epsbeta)});
    Put(3, 4, kRef1Page1,
        {"Normal working pressure angle Alfawn > 25° - Alfawn = ", Angle(NormalWorkingPressureAngle()),
         "°\rResults will need to be confirmed by experience."});
    Put(4, 4, kRef1Page1,
        {"Helix angle at ref. cylinder Beta > 25° - Beta = ", beta,
         "°\rResults will need to be confirmed by experience."});
    Put(5, 4, kRef1Page1, {"Pinion teeth are pointed - formulae in ISO 6336 are not applicable.\rsa1 = ", Num(g.sa1)});
    Put(6, 4, kRef1Page1, {"Wheel teeth are pointed - formulae in ISO 6336 are not applicable.\rsa2 = ", Num(g.sa2)});
    Put(7, 4, kRef3Page1,
        {"Insufficient pinion rim thickness - formulae in ISO 6336 are not applicable.\rsR1 <= ht1/2 (", Num(g.sR1),
         " < ", Num(g.ht1 / 2), ")"});
    // An internal pair judges the wheel rim against 1.75 mn instead of half the tooth depth, e.g.
    // mn 4 gives 7, matching the bound MarkRestrictions uses.
    if (g.GearingType != kInternalPair)
        Put(8, 4, kRef3Page1,
            {"Insufficient wheel rim thickness - formulae in ISO 6336 are not applicable.\rsR2 <= ht2/2 (", Num(g.sR2),
             " < ", Num(g.ht2 / 2), ")"});
    else
        Put(8, 4, "See  ISO 6336/1 page 3.",
            {"Insufficient wheel rim thickness - formulae in ISO 6336 are not applicable.\rsR2 <= 1.75 * mn (",
             Num(g.sR2), " < ", Num(1.75 * g.mn), ")"});
    Put(9, 5, "See  ISO 6336/3 page 8.",
        {"Pinion root rounding radius rofP1 must be grater than 0.\rInvalid calculation of the factor YF1.\r"
         "Enter factor YF1 directly (window Other factors)."});
    Put(10, 5, "See  ISO 6336/3 page 8.",
        {"Wheel root rounding radius rofP1 must be grater than 0.\rInvalid calculation of the factor YF2.\r"
         "Enter factor YF2 directly (window Other factors)."});
    // Pinion then wheel: slots 11 and 12 take the qs range, slots 13 and 14 the tg/rog quotient.
    // The quotient is shown as 0 where rog is 0, which slots 13 and 14 never mark.
    for (int gear = 1; gear <= 2; ++gear) {
        const char* n = gear == 1 ? "1" : "2";
        const double qs = gear == 1 ? g.qs1 : g.qs2;
        Put(10 + gear, 5, "See  ISO 6336/3 page 14.",
            {"Value of qs", n, " must lay in the range  1 <= qs", n, " < 8.\rqs", n, " = ", Num(qs),
             " - invalid calculation of the factor YS", n, ".\rEnter factor YS", n, " directly (window Other factors)."});
        const double tg = gear == 1 ? g.tg1 : g.tg2;
        const double rog = gear == 1 ? g.Rog1 : g.Rog2;
        Put(12 + gear, 5, "See  ISO 6336/3 page 15.",
            {"Quotient   tg", n, " / rog", n, "   must be smaller than 4.\rtg", n, " / rog", n, " = ",
             Num(rog != 0 ? tg / rog : 0.0), " - invalid calculation of the factor YSg", n, ".\rEnter factor YSg", n,
             " directly (window Other factors)."});
    }
    Put(15, 5, "See  ISO 6336/1 page 71.",
        {"Helix angle at ref. cylinder Beta > 45° - invalid calculation of teeth stiffness.\rBeta = ", beta,
         "°\rEnter stiffness directly in the window Dimensions."});
    Put(16, 4, "See  ISO 6336/1 page 72.",
        {"Shifting coeff. are out of the range - invalid calculation of teeth stiffness.\r"
         "Apply x1 >= x2 and  -0.5 <= x1+x2 <= 2.0 simultaneously.\r"
         "Enter stiffness directly in the window Dimensions."});
    Put(17, 4, "See  ISO 6336/3 page 16.",
        {"Helix angle at ref. cylinder Beta > 25° - value of the factor Ybeta must be proved.\rBeta = ", beta, "°"});

    // Dynamic factor, method B.
    PutKvVelocityScope(20, kRefKvB, spectrum ? nullptr : &single, P,
                       {"Pitch line velocity for calculation of Kv(i) on some levels is small - \r"
                        "calculation of Kv by ISO-B is invalid.",
                        "Pitch line velocity for calculation of Kv is small - calculation of Kv by ISO-B is invalid.",
                        " is smaller than 3.", ", or use method ISO-C."});
    // The resonance notes have no reference line; their page is given in the text itself.
    Put(21, 3, nullptr,
        {"Pinion speed ", S, "is one half of the resonance speed -\rfactor Kv", I,
         " can be greater than calculated one. See ISO 6336/1 page 24."});
    Put(22, 3, nullptr,
        {"Pinion speed ", S, "is one third of the resonance speed -\rfactor Kv", I,
         " can be greater than calculated one. See ISO 6336/1 page 24."});
    Put(23, 3, nullptr,
        {"Pinion speed ", S,
         "matches the resonance speed -\roperation in this speed should be avoided. See ISO 6336/1 page 24."});
    Put(24, 3, nullptr,
        {"Pinion speed ", S,
         "is in the main resonance range -\roperation in this range should be avoided. See ISO 6336/1 page 27."});
    Put(25, 3, nullptr,
        {"Pinion sped ", S,
         "is an integer multiple of the resonance speed -\rKv may be bigger one. See ISO 6336/1 page 24 and 25"});
    Put(26, 4, "See ISO 6336/1 page 24.",
        {"Additional vibrations or eventually separation of working tooth flanks\rcan occur for this small load.",
         spectrum ? " It is valid fore some levels." : ""});

    // Dynamic factor, method C.
    PutKvVelocityScope(27, kRefKvC, spectrum ? nullptr : &single, P,
                       {"Pitch line velocity for calculation of Kv(i) on some level is big -\r"
                        "calculation of Kv by ISO-C is invalid.",
                        "Pitch line velocity for calculation of Kv is big - calculation of Kv by ISO-C is invalid.",
                        " is greater than 10.", ", or use method ISO-B."});
    Put(28, 4, kRefKvC,
        {"Basic rack profile is not as specified in ISO 53 - calcul. of Kv by ISO-C is invalid.\r"
         "Enter factor Kv directly ",
         P, ", or use method ISO-B"});
    Put(29, 4, kRefKvC,
        {"Helix angle at ref. cylinder Beta > 30° - calculation of Kv by ISO-C is invalid.\r"
         "Enter factor Kv directly ",
         P, ", or use method ISO-B"});
    Put(30, 4, kRefKvC,
        {"Pinion teeth number is greater than 49 - calculation of Kv by ISO-C is invalid.\r"
         "Enter factor Kv directly ",
         P, ", or use method ISO-B"});

    // Transverse load factors.
    constexpr const char* kMoreAccurate =
        "\rIt is good to choose more accurate gears (smaller deviations of fpb),\ror enter factor ";
    // Slot 35 holds KHalfa and 36 holds KFalfa. For a spectrum no single value is shown, because
    // each level has its own.
    for (int slot = 35; slot <= 36; ++slot) {
        const char* K = slot == 35 ? "KHalfa" : "KFalfa";
        const double value = slot == 35 ? g.KHalfa : g.KFalfa;
        if (spectrum)
            Put(slot, 6, "See ISO 6336/1 page 66.",
                {"Factor ", K, "(i) on all levels should not be greater than Epsilonalfa = ", epsalfa, kMoreAccurate,
                 K, " directly ", P, "."});
        else
            Put(slot, 6, "See ISO 6336/1 page 66.",
                {"Factor ", K, " should not be greater than Epsilonalfa\r", K, " = ", Num(value),
                 " > Epsilonalfa = ", epsalfa, kMoreAccurate, K, " directly ", P, "."});
    }
}

// Marks the slots the case meets from its geometry and the one load. Marks are only set, so level
// marks kept through the reset survive.
void MarkRestrictions(const KvTerms& single) {
    GlobalData& g = G;
    auto mark = [&](int slot, bool holds) {
        if (holds) g.ValidityKinds[slot] = 1;
    };
    const bool external = g.GearingType != kInternalPair;
    const double alfawn = NormalWorkingPressureAngle();

    // Slots 1 and 2 are both judged on epsalfan.
    mark(1, g.epsalfan >= 2.5);
    mark(2, g.epsalfan < 1);
    mark(3, alfawn > Deg(25));
    mark(4, g.beta > Deg(25));
    // A pointed tooth has a top land below 0.02 mn, e.g. with mn 5, an sa1 under 0.1 marks slot 5.
    mark(5, g.sa1 / g.mn < 0.02);
    mark(6, g.sa2 / g.mn < 0.02);
    mark(7, g.ht1 / 2 >= g.sR1);
    mark(8, external ? g.ht2 / 2 >= g.sR2 : 1.75 * g.mn >= g.sR2);
    // A factor given directly is not judged, and the wheel's YF, YS and YSg checks apply to
    // external pairs only.
    mark(9, !g.YF1Direct && g.RofP1 <= 0);
    mark(10, !g.YF2Direct && external && g.RofP2 <= 0);
    mark(11, !g.YS1Direct && (g.qs1 < 1 || g.qs1 >= 8));
    mark(12, !g.YS2Direct && external && (g.qs2 < 1 || g.qs2 >= 8));
    // The Rog > 0 test keeps the quotient from dividing by zero or by a negative radius.
    mark(13, g.Rog1 > 0 && !g.YSg1Direct && g.tg1 / g.Rog1 >= 4);
    mark(14, g.Rog2 > 0 && !g.YSg2Direct && external && g.tg2 / g.Rog2 >= 4);
    mark(15, !g.cDirect && g.beta > Deg(45));
    // The stiffness range is x1 >= x2 with -0.5 <= x1+x2 <= 2, e.g. x1 0.3 and x2 0.5 mark slot
    // 16.
    mark(16, !g.cDirect && (g.x1 < g.x2 || g.x1 + g.x2 < -0.5 || g.x1 + g.x2 > 2));
    mark(17, g.beta > Deg(25));
    // The dynamic factor slots judge a Kv computed for this case; equivalent loads given directly
    // take their own Kv (no resonance speed of theirs is known).
    const bool kvComputed = g.LoadInputMethod == kOneLevelLoading ||
                            (g.LoadInputMethod == kDirectEquivalentLoad && g.CalcMethodics < kMethodicsMiner);
    // A Kv given directly is not judged.
    if (kvComputed && !g.KvDirect) MarkKvSlots(single);
    // For a spectrum, slots 35 and 36 are judged level by level in CheckKHalphaValidityAtLevel
    // instead.
    mark(35, g.LoadInputMethod != kMultilevelLoading && !g.KHalfaDirect && g.KHalfa > g.epsalfa);
    mark(36, g.LoadInputMethod != kMultilevelLoading && !g.KFalfaDirect && g.KFalfa > g.epsalfa);
}

}  // namespace

// Sets StandardBasicRack when both gears' racks have haP about 1, caP about 0.25 and rofP in [0,
// 0.381), and alfan is 20 degrees, each within a small window.
void CheckStandardBasicRack() {
    const GlobalData& g = G;
    auto standard = [](double haP, double caP, double rofP) {
        return haP > 0.99 && haP < 1.01 && caP > 0.24 && caP < 0.26 && rofP >= 0 && rofP < 0.381;
    };
    StandardBasicRack = standard(g.haP1, g.caP1, g.RofP1) && standard(g.haP2, g.caP2, g.RofP2) &&
                        g.alfan > Deg(19.99) && g.alfan < Deg(20.01);
}

void CheckValidityRestrictions() {
    // Order matters: the slots are cleared first, the messages are composed before the marks so
    // that each marked slot has its text, and the count comes last.
    GlobalData& g = G;
    const bool keepLevelMarks = SpectrumWithLevelFactors();
    for (int slot = 1; slot <= kValiditySlots; ++slot) {
        if (!(keepLevelMarks && IsLevelValiditySlot(slot))) g.ValidityKinds[slot] = 0;
        g.ValidityCodes[slot] = 0;
        g.ValidityMessages[slot].clear();
    }
    // The one load's terms use the pinion speed n1 and the tangential force Ftjm times KA;
    // TermsFor turns the force into a load per face width.
    const KvTerms single = TermsFor(g.n1, g.Ftjm * g.KA);
    ComposeMessages(single);
    MarkRestrictions(single);
    // Only slots 1 to 36 are counted.
    g.ValidityCount = 0;
    for (int slot = 1; slot <= 36; ++slot)
        if (g.ValidityKinds[slot] != 0) ++g.ValidityCount;
}

bool IsLevelValiditySlot(int slot) { return (slot >= 20 && slot <= 30) || slot == 35 || slot == 36; }

void ClearLevelValidityMarks() {
    // The marks are only ever set, so clearing the level slots is the one way their marks start
    // afresh.
    for (int slot = 1; slot <= kValiditySlots; ++slot)
        if (IsLevelValiditySlot(slot)) G.ValidityKinds[slot] = 0;
}

void CheckKvValidityAtLevel(int Level) {
    // Judges Kv at this level's own speed and force, not times KA. Outside a spectrum with level
    // factors it does nothing.
    if (!SpectrumWithLevelFactors()) return;
    MarkKvSlots(TermsFor(G.n1Level[Level], G.FtLevel[Level]));
}

void CheckKHalphaValidityAtLevel(int Level) {
    GlobalData& g = G;
    if (!SpectrumWithLevelFactors()) return;
    // Marks slot 35 or 36 where this level's factor exceeds epsalfa and is not given directly;
    // like every mark here, it is never cleared.
    if (!g.KHalfaDirect && g.KHalfaLevel[Level] > g.epsalfa) g.ValidityKinds[35] = 1;
    if (!g.KFalfaDirect && g.KFalfaLevel[Level] > g.epsalfa) g.ValidityKinds[36] = 1;
}

}  // namespace karvelo
