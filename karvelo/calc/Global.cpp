/*
 * Holds the global case data G and the routines that set it up and derive values from it.
 * SetBuiltInCase and SetDefaultInputs fill every input of a new case, while SetUnstoredInputs and
 * DeriveUnstoredInputs set values the case file does not carry. StartUpCase returns either the
 * recorded start-up case or a freshly built one without disturbing G, and StartMethodCAnew and
 * CarryProgramState copy chosen groups of fields between cases. The tolerance routines derive the
 * allowed deviations from the quality grades, with a one-entry cache keyed on the exact input
 * bits. The DirectFactor table ties each entered load factor to its level column and equivalent,
 * and RememberOneLevelLoad, KeepFactorsGivenSince and TakeOneLevelLoad keep a one-level load and
 * its factors while multilevel loading is in use.
 */
#include "karvelo/calc/Global.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>

#include "karvelo/calc/Geometrie.h"
#include "karvelo/calc/MaterialClasses.h"
#include "runtime/NumText.h"

namespace karvelo {

// The one global case that the calculation and window code read and write.
GlobalData G;
rt::TextFile CaseFile;

// Forwards to the const overload and removes const, so both overloads share one column map.
TLevelArray& TSpectrumLevels::SpectrumColumn(int k) {
    return const_cast<TLevelArray&>(static_cast<const TSpectrumLevels&>(*this).SpectrumColumn(k));
}

// Columns are numbered 1..7; any other k throws std::out_of_range.
const TLevelArray& TSpectrumLevels::SpectrumColumn(int k) const {
    switch (k) {
        case 1: return SpectrumCol1;
        case 2: return KHbetaLevel;
        case 3: return SpectrumCol3;
        case 4: return KFbetaLevel;
        case 5: return KvLevel;
        case 6: return KHalfaLevel;
        case 7: return KFalfaLevel;
    }
    throw std::out_of_range("spectrum column " + std::to_string(k) + " outside 1..7");
}

ShortString& TMaterialStrings::MaterialString(int k) {
    return const_cast<ShortString&>(static_cast<const TMaterialStrings&>(*this).MaterialString(k));
}

// Strings are numbered 1..14; any other k throws std::out_of_range.
const ShortString& TMaterialStrings::MaterialString(int k) const {
    switch (k) {
        case 1: return MaterialCode1;
        case 2: return MaterialCode2;
        case 3: return MaterialForm1;
        case 4: return MaterialForm2;
        case 5: return QualityGrade1;
        case 6: return QualityGrade2;
        case 7: return HardnessUnit1;
        case 8: return HardnessUnit2;
        case 9: return StressCase;
        case 10: return KHbetaCase;
        case 11: return KHbetaCase2;
        case 12: return ContactInfluence;
        case 13: return KHbetaMethod;
        case 14: return KHbetaCalcVariant;
    }
    throw std::out_of_range("material string " + std::to_string(k) + " outside 1..14");
}

Extended ComputeCheckedTan(Extended x) { return gear::CheckedTan(x); }
Extended ComputeCheckedArcCos(Extended x) { return gear::CheckedArcCos(x); }
Extended ComputeCheckedArcSin(Extended x) { return gear::CheckedArcSin(x); }

namespace {

// base^e by repeated multiplication (a negative e gives the reciprocal).
Extended IntPower(Extended base, int e) {
    Extended p = 1;
    // Multiplies |e| times, so e = 0 gives 1; IntPower(10, 2) is 100 and IntPower(10, -1) is 1 /
    // 10.
    for (int i = 0; i < (e < 0 ? -e : e); ++i) p *= base;
    return e < 0 ? 1 / p : p;
}

// Grade factor sqrt(2)^(Q - 5) of ISO 1328-1.
Extended GradeFactor(std::int16_t Q) { return IntPower(std::sqrt(Extended{2}), Q - 5); }

}  // namespace

// Rounds half up by adding 0.5 and truncating: RoundToDigits(1, 3.14) gives trunc(31.9) / 10 =
// 3.1.
double RoundToDigits(std::int32_t n, double x) {
    const Extended p10 = IntPower(10, n);
    return static_cast<double>(std::trunc(static_cast<Extended>(x) * p10 + 0.5L) / p10);
}

// Above 10 rounds to whole units, from 5 to 10 inclusive to half units, below 5 to one decimal;
// 7.3 gives 7.5, 7.8 gives 8, and a negative x is rounded by its magnitude.
double RoundTolerance(double x) {
    x = std::fabs(x);
    if (x > 10) return RoundToDigits(0, x);
    if (x >= 5) {
        const double i = std::trunc(x);
        const double f = x - i;
        if (f < 0.25) return i;
        if (f < 0.75) return i + 0.5;
        return i + 1;
    }
    return RoundToDigits(1, x);
}

// With Q 8, d 80 and mn 4: (0.08 + 1.6 + 5) * 2^1.5 = 18.89, which RoundTolerance makes 19.
double ComputeSinglePitchTolerance(std::int16_t Q, double d, double mn) {
    return static_cast<double>((0.001L * std::fabs(d) + 0.4L * mn + 5) * GradeFactor(Q));
}

// With Q 8 and mn 4: (2.2 + 5) * 2.828 = 20.36, rounded to 20.
double ComputeProfileFormTolerance(std::int16_t Q, double mn) {
    return static_cast<double>((0.55L * mn + 5) * GradeFactor(Q));
}

// With Q 8, d 80 and b 60: (0.447 + 2.711 + 4) * 2.828 = 20.25, rounded to 20; with d 160 it is
// 20.77, rounded to 21.
double ComputeHelixSlopeTolerance(std::int16_t Q, double d, double b) {
    return static_cast<double>(
        (0.05L * std::sqrt(static_cast<Extended>(std::fabs(d))) + 0.35L * std::sqrt(static_cast<Extended>(b)) + 4) *
        GradeFactor(Q));
}

namespace {

// The rounded tolerances of both gears with the grades and dimensions they follow from.  The
// spectrum's level routines ask for them several times a level, with the same inputs: the last
// ones are taken again while every input is the same to the bit.
struct RoundedTolerances {
    std::int16_t IT1 = 0, IT2 = 0;
    std::array<std::uint64_t, 4> dimensions{};  // d1, d2, mn, b
    double fp1 = 0, fp2 = 0, ffalfa1 = 0, ffalfa2 = 0, fHbeta1 = 0, fHbeta2 = 0;
};

const RoundedTolerances& TolerancesOf(const GlobalData& g) {
    static std::optional<RoundedTolerances> last;
    // Compared by bit pattern, so 0.0 and -0.0 count as different inputs and a NaN matches itself.
    const std::array<std::uint64_t, 4> dimensions{std::bit_cast<std::uint64_t>(g.d1), std::bit_cast<std::uint64_t>(g.d2),
                                                  std::bit_cast<std::uint64_t>(g.mn), std::bit_cast<std::uint64_t>(g.b)};
    // The returned reference points into the cache, which the next call with different inputs
    // overwrites.
    if (!last || last->IT1 != g.IT1 || last->IT2 != g.IT2 || last->dimensions != dimensions) {
        // The helix slope tolerance takes the common face width b for both gears.
        last = RoundedTolerances{g.IT1,
                                 g.IT2,
                                 dimensions,
                                 RoundTolerance(ComputeSinglePitchTolerance(g.IT1, g.d1, g.mn)),
                                 RoundTolerance(ComputeSinglePitchTolerance(g.IT2, g.d2, g.mn)),
                                 RoundTolerance(ComputeProfileFormTolerance(g.IT1, g.mn)),
                                 RoundTolerance(ComputeProfileFormTolerance(g.IT2, g.mn)),
                                 RoundTolerance(ComputeHelixSlopeTolerance(g.IT1, g.d1, g.b)),
                                 RoundTolerance(ComputeHelixSlopeTolerance(g.IT2, g.d2, g.b))};
    }
    return *last;
}

}  // namespace

void ComputeAllowableDeviations() {
    GlobalData& g = G;
    const RoundedTolerances& t = TolerancesOf(g);
    // A set flag takes the rounded computed tolerance; a cleared flag takes the act value as it
    // stands.
    g.fp1 = g.fpr1Measured ? t.fp1 : g.fpr1act;
    g.fp2 = g.fpr2Measured ? t.fp2 : g.fpr2act;
    g.ffalfa1 = g.ffalfa1Measured ? t.ffalfa1 : g.ffalfa1act;
    g.ffalfa2 = g.ffalfa2Measured ? t.ffalfa2 : g.ffalfa2act;
    g.fHbeta1 = g.fHbeta1Measured ? t.fHbeta1 : g.fHbeta1act;
    g.fHbeta2 = g.fHbeta2Measured ? t.fHbeta2 : g.fHbeta2act;
}

void SetUnstoredInputs(GlobalData& g) {
    // These are written without regard to the case, so each call resets the cutter, the static
    // curve ends and the required safety factors.
    g.z0 = 25;
    g.x0 = 0;
    g.Protub1 = g.Protub2 = 0;
    g.PinionShrinkFitted = true;
    // The static ends of the S-N curves of the case-hardened steel the materials window starts with
    g.ZNT1stat = g.ZNT2stat = 1.6;
    g.YNT1stat = g.YNT2stat = 2.5;
    g.NLstatH1 = g.NLstatH2 = kContactStaticCycles;
    g.NLstatF1 = g.NLstatF2 = 1000;
    // The service life for required safety factors of 1
    g.LifeFromSafety = true;
    g.LifeInHours = false;
    g.SF1required = g.SH1required = g.SF2required = g.SH2required = 1;
}

void DeriveUnstoredInputs(GlobalData& g) {
    // For an internal pair the cutter tooth count z0 is fitted to the wheel before the material
    // lambdas run.
    if (g.GearingType == kInternalPair) FitCutterToInternalWheel(g);
    // The level loads are held in the unit of the case's loads: forces are not taken as torques.
    SetSpectrumLoadUnit(g, g.LoadAsForce);
    const auto gear = [](const std::string& code, bool pitting, std::int16_t& listEntry, double& ZNT, double& NLstatH,
                         double& NLstatF) {
        const MaterialClass& cls = MaterialClassOf(code);
        // An unknown code gives a negative index and leaves the class entry as it was.
        if (const int index = MaterialClassIndex(code); index >= 0) listEntry = static_cast<std::int16_t>(index);
        // A class without a positive ZNTstat keeps the ZNT already held, while NFstat always
        // replaces NLstatF.
        if (cls.ZNTstat > 0) ZNT = cls.ZNTstat;
        NLstatF = cls.NFstat;
        NLstatH = pitting ? kPittingStaticCycles : kContactStaticCycles;
    };
    gear(g.MaterialCode1, g.PittingAllowed1, g.MaterialClass1, g.ZNT1stat, g.NLstatH1, g.NLstatF1);
    gear(g.MaterialCode2, g.PittingAllowed2, g.MaterialClass2, g.ZNT2stat, g.NLstatH2, g.NLstatF2);
    // "Other material": the static ends where the typed exponents put them, as the materials window
    // derives them.
    const auto other = [](const std::string& code, double& NLstatH, double NHlim, double ZNT, double qH,
                          double& NLstatF, double NFlim, double Rm, double SigmaFlim, double YST, double qF) {
        // Runs after the gear lambda, so the ZNT used here may already be the class's value.
        if (code != kOtherMaterial) return;
        NLstatH = NHlim / std::pow(ZNT, qH);
        // When OtherMaterialYNT fails, NLstatF keeps the class value set above.
        if (double YNT = 0; OtherMaterialYNT(Rm, SigmaFlim, YST, YNT)) NLstatF = NFlim / std::pow(YNT, qF);
    };
    other(g.MaterialCode1, g.NLstatH1, g.NHlim1, g.ZNT1stat, g.qH1, g.NLstatF1, g.NFlim1, g.Rm1, g.SigmaFlim1, g.YST1,
          g.qF1);
    other(g.MaterialCode2, g.NLstatH2, g.NHlim2, g.ZNT2stat, g.qH2, g.NLstatF2, g.NFlim2, g.Rm2, g.SigmaFlim2, g.YST2,
          g.qF2);
    // A case not by Haibach holds no exponents below the endurance limits: those the materials
    // window gives its curves.
    if (!g.HypothesisHaibach) {
        g.qH_1 = HaibachTailExponent(g.NHlim1);
        g.qH_2 = HaibachTailExponent(g.NHlim2);
        g.qF_1 = HaibachTailExponent(g.NFlim1);
        g.qF_2 = HaibachTailExponent(g.NFlim2);
    }
}

bool FitCutterToInternalWheel(GlobalData& g) {
    // Only a wheel with no more teeth than the current cutter is changed; otherwise z0 stays and
    // false is returned.
    const double z = std::fabs(g.z2);
    if (z > g.z0) return false;
    // Each smaller threshold overwrites the one before, so the last true test wins: z 22 gives 15,
    // and z 12 gives z - 2 = 10.
    if (z < 50) g.z0 = 30;
    if (z < 45) g.z0 = 25;
    if (z < 40) g.z0 = 23;
    if (z < 35) g.z0 = 20;
    if (z < 30) g.z0 = 18;
    if (z < 25) g.z0 = 15;
    if (z < 20) g.z0 = 13;
    if (z < 18) g.z0 = 10;
    if (z < 15) g.z0 = z - 2;
    return true;
}

void SetDefaultInputs() {
    // GearingType is read here but not set, so the caller must set it first, as SetBuiltInCase
    // does.
    GlobalData& g = G;
    // Number texts always use '.' as the decimal separator (runtime/NumText), nothing to set.

    g.LargeNumberFormat = "#.###E+0;";
    g.ExpFormat1 = "#.#E+0;";
    g.ExpFormat2 = "##E+0;";

    g.MaterialForPinion = true;

    // Geometry
    g.z1 = 20;
    g.z2 = 40;
    g.mn = 4;
    g.ad = 120;
    g.a = g.ad;
    g.da1 = 88;
    g.da2 = 168;
    g.haP1 = 1;
    g.haP2 = 1;
    g.caP1 = 0.25;
    g.caP2 = 0.25;
    g.RofP1 = 0.38;
    g.RofP2 = 0.38;
    g.alfan = rt::StoredReal(20 * std::numbers::pi / 180);  // 20 degrees as a data file holds it
    g.alfat = g.alfan;
    g.alfawt = g.alfan;
    g.beta = 0;
    g.x1 = 0;
    g.x2 = 0;
    g.xsum = 0;
    g.xlim = 0;
    // SetUnstoredInputs runs before the internal branch, which then overrides RofP2, z2, a and
    // da2.
    SetUnstoredInputs(g);
    g.x0x2crit = 0;
    if (g.GearingType == kInternalPair) {
        g.RofP2 = 0;
        g.z2 = -40;
        g.a = -7.5;
        g.da2 = -38;
    }
    // The ratio is taken after the internal branch: it is negative for an internal pair, as the
    // contact stress expects.
    g.u = g.z2 / g.z1;
    // With beta 0 the cosine cube is 1, so zn1 and zn2 equal z1 and z2.
    const double cosBeta3 = std::pow(std::cos(g.beta), 3);
    g.zn1 = g.z1 / cosBeta3;
    g.zn2 = g.z2 / cosBeta3;

    // Material data
    g.HV1 = g.HV2 = 730;
    g.HV1core = g.HV2core = 350;
    g.Rm1 = g.Rm2 = 1200;
    g.Re1 = g.Re2 = 850;
    g.E1 = g.E2 = 206000;
    g.Ny1 = g.Ny2 = 0.3;
    g.NHlim1 = g.NHlim2 = 50000000;
    g.NFlim1 = g.NFlim2 = 3000000;
    g.qH1 = g.qH2 = 13.222469;
    g.qF1 = g.qF2 = 8.73724908;
    g.SigmaHlim1 = g.SigmaHlim2 = 1500;

    // Dimensions and the KHbeta method C arrangement
    g.b1 = g.b2 = 60;
    g.b = 60;
    g.bFmin = 60;
    g.bs1 = g.bs2 = 60;
    g.db = 0;
    g.dh1 = 0;
    g.dh2 = 40;
    g.sR1 = 35;
    g.sR2 = 55;
    g.sd1 = g.sd2 = 0;
    g.s1 = 50;  // shaft data of method C that no case holds yet
    g.ShaftDataHeld = false;
    g.l1 = 200;
    g.dsh1 = 70;

    // Load and influence factors, forces
    g.KHbeta = 1;
    g.bcal = 0;
    g.Zepsilon = 1;
    g.ZB = 1;
    g.ZD = 1;
    g.KH = 1;
    g.KF = 1;
    g.n1 = 1000;
    g.Ft = 62500;
    g.FtF = 62500;
    g.KA = 1;
    g.Rog1 = g.Rog2 = 0;
    g.tg1 = g.tg2 = 0;
    g.KHalfa = 1;
    g.KFalfa = 1;
    g.KFbeta = 1;
    g.YX1 = g.YX2 = 1;
    g.YN1 = g.YN2 = 1;
    g.ZN1 = g.ZN2 = 1;

    // Selectors
    g.MaterialClass1 = g.MaterialClass2 = kCaseHardenedClass;
    g.IT1 = g.IT2 = 8;
    g.LevelCount = 5;
    g.CalcMethodics = kMethodicsHaibach;

    // Flags
    g.da1Given = g.da2Given = false;
    g.aGiven = false;
    g.sR1BelowMin = g.sR2BelowMin = false;
    g.KHbetaDirect = true;
    g.FullPinion = true;
    g.FullWheel = false;
    g.fpr1Measured = g.fpr2Measured = true;
    g.ffalfa1Measured = g.ffalfa2Measured = true;
    g.fHbeta1Measured = g.fHbeta2Measured = true;
    g.SpectrumInCycles = true;
    g.LoadAsForce = false;
    g.ResumeCalculation = true;
    g.SpectrumXMode = true;
    g.SpectrumAbsolute = true;
    g.SpectrumRatioToMax = false;
    g.SpectrumRatioMaxTo = false;
    g.SpectrumRatioToMin = false;
    // The spectrum loads are held in the load unit.
    SetSpectrumLoadUnit(g, g.LoadAsForce);
    g.cDirect = false;
    g.JDirect = false;
    g.mredISO = true;
    g.RogUsed = false;
    g.SigmaHlim1Direct = g.SigmaHlim2Direct = false;
    g.SigmaFlimb1Direct = g.SigmaFlimb2Direct = false;
    g.KFalfaDirect = false;
    g.KHalfaDirect = false;
    g.KFbetaDirect = false;
    g.KvDirect = false;
    g.MethodC = false;
    g.YF1Direct = g.YF2Direct = false;
    g.YS1Direct = g.YS2Direct = false;
    g.YN1Direct = g.YN2Direct = false;
    g.ZN1Direct = g.ZN2Direct = false;
    g.ZBDirect = false;
    g.ZDDirect = false;
    g.EquivKaFigA3 = false;
    g.EquivKaEqA2 = false;
    g.EquivMiner = false;
    g.EquivHaibach = false;

    // The example spectrum (levels 6..20 keep what they hold)
    const double cycles[] = {3000, 20000, 50000, 100000, 200000};
    const double loads[] = {7000, 6000, 5000, 1000, 800};
    for (int i = 1; i <= 5; ++i) {
        g.SpectrumX[i] = cycles[i - 1];
        g.SpectrumY[i] = loads[i - 1];
    }

    // Further quantities
    g.SigmaFlim1 = g.SigmaFlim2 = 430;
    g.RzH1 = g.RzH2 = 4.8;
    g.RzF1 = g.RzF2 = 20;
    g.YST1 = g.YST2 = 2;
    g.NL1 = 60000000;
    g.NL2 = 30000000;
    g.NL1h = g.NL2h = 1000;
    g.OilTemperature = 170;
    g.OilViscosity = 98.53;
    g.YF2 = 1;
    g.YSg1 = g.YSg2 = 1;
    g.YB1 = g.YB2 = 1;
    g.YDT = 1;
    g.sRmin1 = g.sRmin2 = 1.125 * g.mn;
    g.YdrelT1 = g.YdrelT2 = 1;
    g.YRrelT1 = g.YRrelT2 = 1;
    g.YdrelT1stat = g.YdrelT2stat = 1;
    g.YdrelT1ref = g.YdrelT2ref = 1;
    g.YRrelT1ref = g.YRrelT2ref = 1;
    g.YRrelT1stat = g.YRrelT2stat = 1;
    g.YX1ref = g.YX2ref = 1;
    g.YX1stat = g.YX2stat = 1;
    g.ZL = 1;
    g.ZR = 1;
    g.ZV = 1;
    g.ZX = 1;
    g.ZW = 1;
    g.qH_1 = g.qH_2 = 32.60122926;
    g.qF_1 = g.qF_2 = 49.91250338;
    g.ZLref = 1;
    g.ZLstat = 1;
    g.ZVref = 1;
    g.ZVstat = 1;
    g.ZRref = 1;
    g.ZRstat = 1;
    g.ZW2ref = 1;
    g.ZW2stat = 1;
    g.Ftjm = 62500;
    g.Tjm = 2500;
    g.FtHe1Used = g.FtHe2Used = 62500;
    g.FtFe1Used = g.FtFe2Used = 62500;
    g.KFbetaEkv = 1;
    g.KHbetaEkv = 1;
    g.KFalfaEkv = 1;
    g.KHalfaEkv = 1;
    g.Kv = 1;
    g.KvEkv = 1;
    g.sa1 = 2.77951;
    g.sa2 = 3.04265;
    g.ro_steel1 = g.ro_steel2 = 7830;
    g.cprime = 12.28985;
    g.J1 = 20;
    g.J2 = 40;
    g.R1 = g.R2 = 0;
    g.YM1ref = g.YM2ref = 1;
    g.YM1stat = g.YM2stat = 1;
    g.fsh = 0;
    g.fma = 0;
    g.fsh2 = 0;
    g.fca = 0;
    g.fbe = 0;
    g.fp1 = g.fp2 = 19;
    g.fpr1act = g.fpr2act = 0;
    g.fHbeta1 = 20;
    g.fHbeta2 = 21;
    g.fHbeta1act = g.fHbeta2act = 0;
    g.ffalfa1 = g.ffalfa2 = 20;
    g.ffalfa1act = g.ffalfa2act = 0;
    g.cbeta = 0;
    g.cI = 0;
    g.bred = 60;

    // Strings
    using namespace std::string_literals;
    g.MaterialCode1 = g.MaterialCode2 = "Eh"s;
    g.MaterialForm1 = g.MaterialForm2 = "wrought"s;
    g.QualityGrade1 = g.QualityGrade2 = "ML"s;
    g.HardnessUnit1 = g.HardnessUnit2 = "HV"s;
    g.StressCase = "PO"s;
    g.KHbetaCase = "a"s;
    g.KHbetaCase2 = "a"s;
    g.ContactInfluence = "compensatory"s;
    g.KHbetaMethod = "primo"s;
    g.KHbetaCalcVariant = "a"s;
    g.MatDesignation1 = g.MatDesignation2 = "14 220"s;
    g.MatName1 = g.MatName2 = "Case hardened steel"s;

    // Further selectors and flags
    g.LoadInputMethod = kOneLevelLoading;
    g.ArrangementNo = kNoArrangement;
    g.HelixModification = kNoHelixModification;
    g.ViscosityGiven = false;
    g.YSg1Direct = g.YSg2Direct = false;
    g.YdrelT1refDirect = g.YdrelT2refDirect = false;
    g.YdrelT1statDirect = g.YdrelT2statDirect = false;
    // Both twins: a surface factor left marked as entered would keep the default 1 in the new case.
    g.YRrelT1refDirect = g.YRrelT2refDirect = false;
    g.YX1refDirect = g.YX2refDirect = false;
    g.ZVrefDirect = false;
    g.ZLrefDirect = false;
    g.ZRrefDirect = false;
    g.ZepsilonDirect = false;
    g.YM1refDirect = g.YM2refDirect = false;
    g.YM1statDirect = g.YM2statDirect = false;
    g.ZW2statDirect = false;
    g.ZW2refDirect = false;
    g.PittingAllowed1 = g.PittingAllowed2 = false;
    g.LifeFormActive = false;
    g.LifeValid = false;
    g.SpectrumLevelsShown = true;
    g.OneLevel = TOneLevelLoad{};  // a new case has no one-level load of its own yet
    g.SpectrumMethodicsLeft = 0, g.SpectrumFtjmLeft = g.SpectrumTjmLeft = 0;
    g.SpectrumTableLeft = 0;
    g.GivenLoadsKept = TGivenLoads{};

    // Last: the per-level factor columns, the hypothesis and the damage flags
    for (int k = 1; k <= TSpectrumLevels::kColumns; ++k) g.SpectrumColumn(k).Fill(1.0);
    g.HypothesisHaibach = true;
    g.StaticF1Exceeded = g.StaticF2Exceeded = false;
    g.StaticH1Exceeded = g.StaticH2Exceeded = false;
}

void SetBuiltInCase() {
    // The type is set before SetDefaultInputs, whose internal branch depends on it.
    G.GearingType = kExternalPair;
    SetDefaultInputs();
    ComputeCentreDistanceFromShifts();
    ComputeGearDimensions();
}

namespace {

std::optional<GlobalData> g_startUpCase;

}  // namespace

// Keeps a full copy of G; StartUpCase returns it until ForgetStartUpCase drops it.
void RecordStartUpCase() { g_startUpCase = G; }

void ForgetStartUpCase() { g_startUpCase.reset(); }

GlobalData StartUpCase() {
    if (g_startUpCase) return *g_startUpCase;
    // SetBuiltInCase writes G, so G is moved aside, rebuilt from a fresh GlobalData and then put
    // back, leaving the caller's case unchanged.
    GlobalData current = std::move(G);
    G = GlobalData{};
    SetBuiltInCase();
    GlobalData builtIn = std::move(G);
    G = std::move(current);
    return builtIn;
}

// Copies the editing, window and session fields from one case to another and leaves every other
// field of to as it is.
void CarryProgramState(GlobalData& to, const GlobalData& from) {
    to.ValCode = from.ValCode;
    to.ActiveEdit = from.ActiveEdit;
    to.StrBuf1 = from.StrBuf1;
    to.StrBuf2 = from.StrBuf2;
    for (bool GlobalData::*pressed :
         {&GlobalData::ControlPressed1, &GlobalData::ControlPressed2, &GlobalData::ControlPressed3,
          &GlobalData::ControlPressed4, &GlobalData::ControlPressed5, &GlobalData::ControlPressed6})
        to.*pressed = from.*pressed;
    to.MaterialForPinion = from.MaterialForPinion;
    to.MaterialTableCancelled = from.MaterialTableCancelled;
    to.HelpPage = from.HelpPage;
    to.LifeFormActive = from.LifeFormActive;
    to.SavedFtjm = from.SavedFtjm;
    to.SavedTjm = from.SavedTjm;
    to.SavedSpectrumInCycles = from.SavedSpectrumInCycles;
    to.SavedLoadAsForce = from.SavedLoadAsForce;
    to.StressCase = from.StressCase;
    to.ResumeCalculation = from.ResumeCalculation;
    to.CalculationRunning = from.CalculationRunning;
    to.EditionText = from.EditionText;
}

void StartMethodCAnew(GlobalData& g) {
    // Without a recorded start-up case this builds the built-in case, so method C starts from its
    // values.
    const GlobalData start = StartUpCase();
    for (ShortString GlobalData::*s : {&GlobalData::KHbetaCalcVariant, &GlobalData::KHbetaCase,
                                       &GlobalData::KHbetaCase2, &GlobalData::ContactInfluence})
        g.*s = start.*s;
    g.HelixModification = start.HelixModification;
    for (double GlobalData::*x : {&GlobalData::s1, &GlobalData::l1, &GlobalData::dsh1, &GlobalData::s1l1Ratio,
                                  &GlobalData::cbeta, &GlobalData::cI, &GlobalData::bred, &GlobalData::fsh,
                                  &GlobalData::fma, &GlobalData::fsh2, &GlobalData::fca, &GlobalData::fbe})
        g.*x = start.*x;
    for (bool GlobalData::*f :
         {&GlobalData::s1l1Exceeded, &GlobalData::cbetaDirect, &GlobalData::cIDirect, &GlobalData::fshDirect,
          &GlobalData::fmaDirect, &GlobalData::fsh2Direct, &GlobalData::fcaDirect, &GlobalData::fbeDirect,
          &GlobalData::PinionShrinkFitted})
        g.*f = start.*f;
    // Cleared explicitly whatever the start-up case holds.
    g.ShaftDataHeld = false;
}

void ComputeLevelFactorProducts(GlobalData& g, int levels) {
    for (int i = 1; i <= levels; ++i) {
        // Per level: column 1 is the contact product and column 3 the bending product; KHbeta 1.2,
        // KHalfa 1.1 and Kv 1.05 give 1.386.
        g.SpectrumCol1[i] = g.KHbetaLevel[i] * g.KHalfaLevel[i] * g.KvLevel[i];
        g.SpectrumCol3[i] = g.KFbetaLevel[i] * g.KFalfaLevel[i] * g.KvLevel[i];
    }
}

void RunLevelsAt(GlobalData& g, double n) {
    // The count is clamped to at least 1, so level 1 is set even when LevelCount is 0.
    for (int j = 1; j <= std::clamp<int>(g.LevelCount, 1, kMaxLevels); ++j) g.n1Level[j] = n;
}

void DeriveSpectrumLives(GlobalData& g) {
    // An out-of-range LevelCount leaves every life unchanged.
    if (g.LevelCount < 1 || g.LevelCount > kMaxLevels) return;
    Extended S = 0;
    // In this mode the last level's value is taken as the total; otherwise the levels are summed.
    if (g.SpectrumXMode) {
        S = g.SpectrumX[g.LevelCount];
    } else {
        for (int i = 1; i <= g.LevelCount; ++i) S += g.SpectrumX[i];
    }
    g.NL1 = static_cast<double>(S);
    if (!g.SpectrumInCycles) {
        g.NL1h = static_cast<double>(S);
        g.NL2h = static_cast<double>(S);
    }
    // In cycles the wheel's life scales by the tooth ratio: 200000 * 20 / 40 = 100000; in hours
    // both gears get S.
    g.NL2 = g.SpectrumInCycles ? static_cast<double>(S * g.z1 / std::fabs(g.z2)) : static_cast<double>(S);
}

// Keeps the two flags opposite, so exactly one unit is set.
void SetSpectrumLoadUnit(GlobalData& g, bool forces) {
    g.SpectrumForces = forces;
    g.SpectrumTorques = !forces;
}

namespace {
// Binds an entered load factor, its entered flag, its per-level column and its equivalent, so one
// loop can handle all five factors.
struct DirectFactor {
    double GlobalData::*value;
    bool GlobalData::*direct;
    TLevelArray GlobalData::*levels;
    double GlobalData::*equivalent;
};
static constexpr DirectFactor kFactors[] = {
    {&GlobalData::KHbeta, &GlobalData::KHbetaDirect, &GlobalData::KHbetaLevel, &GlobalData::KHbetaEkv},
    {&GlobalData::KHalfa, &GlobalData::KHalfaDirect, &GlobalData::KHalfaLevel, &GlobalData::KHalfaEkv},
    {&GlobalData::KFbeta, &GlobalData::KFbetaDirect, &GlobalData::KFbetaLevel, &GlobalData::KFbetaEkv},
    {&GlobalData::KFalfa, &GlobalData::KFalfaDirect, &GlobalData::KFalfaLevel, &GlobalData::KFalfaEkv},
    {&GlobalData::Kv, &GlobalData::KvDirect, &GlobalData::KvLevel, &GlobalData::KvEkv},
};
}  // namespace

void SpreadDirectFactors(GlobalData& g) {
    // Valid lives keep their level factors untouched.
    if (g.LifeValid) return;
    const bool shownLevels = g.LoadInputMethod == kMultilevelLoading && g.SpectrumLevelsShown;
    // When the spectrum levels are shown, levels 1..LevelCount keep their own values and only the
    // levels above them take the entered value; otherwise every level does.
    const int own = shownLevels ? std::clamp<int>(g.LevelCount, 0, kMaxLevels) : 0;
    for (const DirectFactor& f : kFactors) {
        if (!(g.*f.direct)) continue;
        for (int j = own + 1; j <= kMaxLevels; ++j) (g.*f.levels)[j] = g.*f.value;
        g.*f.equivalent = g.*f.value;
    }
}

void DeriveEquivalentLoadFactors(GlobalData& g) {
    // An entered factor becomes its own equivalent, and any other factor's equivalent is reset to
    // 1.
    for (const DirectFactor& f : kFactors) g.*f.equivalent = g.*f.direct ? g.*f.value : 1.0;
}

int ShownCase(const GlobalData& g, bool contact) {
    // Gives -1 when the spectrum is not rated by damage; otherwise the gear with the lower safety
    // factor, with ties going to gear 1.
    if (!SpectrumByDamage(g)) return -1;
    return contact ? (g.SH2 < g.SH1 ? kCaseH2 : kCaseH1) : (g.SF2 < g.SF1 ? kCaseF2 : kCaseF1);
}

double ShownFactor(const GlobalData& g, double GlobalData::*factor, bool contact) {
    const int c = ShownCase(g, contact);
    // Without a shown case, and for any factor not in the table below, the case's own value is
    // returned.
    if (c < 0) return g.*factor;
    using D = GlobalData;
    using F = TLoadFactors;
    // KF and KH are the shown case's products as the stresses leave them.
    static constexpr std::pair<double D::*, double F::*> kMembers[] = {{&D::Kv, &F::Kv},
                                                                       {&D::KHbeta, &F::KHbeta},
                                                                       {&D::KHalfa, &F::KHalfa},
                                                                       {&D::KFbeta, &F::KFbeta},
                                                                       {&D::KFalfa, &F::KFalfa}};
    for (const auto& [own, member] : kMembers)
        if (own == factor) return g.CaseFactorsEkv[c].*member;
    return g.*factor;
}

void SetEquivalentLoadFactorsToOne(GlobalData& g) {
    for (double GlobalData::*k : kLoadFactors) g.*k = 1;
}

namespace {
// Lists KFalfa before KFbeta, while kFactors lists them the other way round, so
// KeepFactorsGivenSince finds positions by search rather than by table order.
constexpr bool GlobalData::*kDirectFlags[] = {&GlobalData::KHbetaDirect, &GlobalData::KHalfaDirect,
                                              &GlobalData::KFalfaDirect, &GlobalData::KFbetaDirect,
                                              &GlobalData::KvDirect};
// These keep the arrays of TOneLevelLoad the same size as the member lists that fill them.
static_assert(std::size(kLoadFactors) == std::tuple_size_v<decltype(TOneLevelLoad::Factors)>);
static_assert(std::size(kDirectFlags) == std::tuple_size_v<decltype(TOneLevelLoad::Direct)>);
}  // namespace

void DeriveNominalLoadPartner(GlobalData& g) {
    // Derives the partner of whichever load was entered: Ftjm 62500 with d1 80 gives Tjm 2500, and
    // the reverse.
    if (g.LoadAsForce)
        g.Tjm = g.Ftjm * g.d1 / 2000;
    else
        g.Ftjm = 2000 * g.Tjm / g.d1;
}

void RememberOneLevelLoad(GlobalData& g) {
    TOneLevelLoad& kept = g.OneLevel;
    kept.Held = true;
    kept.AsForce = g.LoadAsForce;
    // The load is kept in the unit current at this moment, and AsForce records which unit that is.
    kept.Load = g.LoadAsForce ? g.Ftjm : g.Tjm;
    for (std::size_t k = 0; k < std::size(kLoadFactors); ++k) kept.Factors[k] = g.*kLoadFactors[k];
    for (std::size_t k = 0; k < std::size(kDirectFlags); ++k) kept.Direct[k] = g.*kDirectFlags[k];
    kept.KHbetaMethod = g.KHbetaMethod;
}

void KeepFactorsGivenSince(GlobalData& g, const GlobalData& before) {
    TOneLevelLoad& kept = g.OneLevel;
    // Nothing is updated unless a one-level load is held and multilevel loading is in use.
    if (!kept.Held || g.LoadInputMethod == kOneLevelLoading) return;
    const auto index = [](const auto& members, auto member) {
        return static_cast<std::size_t>(std::find(std::begin(members), std::end(members), member) -
                                        std::begin(members));
    };
    for (const DirectFactor& f : kFactors) {
        // Only factors whose value or entered flag changed since before are written into the kept
        // load.
        if (g.*f.value == before.*f.value && g.*f.direct == before.*f.direct) continue;
        kept.Factors[index(kLoadFactors, f.value)] = g.*f.value;
        kept.Direct[index(kDirectFlags, f.direct)] = g.*f.direct;
    }
    if (g.KHbetaMethod != before.KHbetaMethod) kept.KHbetaMethod = g.KHbetaMethod;
}

bool TakeOneLevelLoad(GlobalData& g) {
    const TOneLevelLoad& kept = g.OneLevel;
    // With nothing held, false is returned and g is left unchanged.
    if (!kept.Held) return false;
    // Converted as a unit switch converts it, held as the data file holds it.
    const double factor = kept.AsForce ? g.d1 / 2000 : 2000 / g.d1;
    (g.LoadAsForce ? g.Ftjm : g.Tjm) = g.LoadAsForce == kept.AsForce ? kept.Load : rt::StoredReal(kept.Load * factor);
    DeriveNominalLoadPartner(g);
    for (std::size_t k = 0; k < std::size(kLoadFactors); ++k) g.*kLoadFactors[k] = kept.Factors[k];
    for (std::size_t k = 0; k < std::size(kDirectFlags); ++k) g.*kDirectFlags[k] = kept.Direct[k];
    g.KHbetaMethod = kept.KHbetaMethod;
    // Spreads the restored entered factors over the level columns and equivalents, unless the
    // lives are valid.
    SpreadDirectFactors(g);
    return true;
}

}  // namespace karvelo
