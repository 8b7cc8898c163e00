#include "ostrimo/calc/Soubory.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ostrimo/calc/Geometricke_vypocty.h"
#include "ostrimo/calc/Global.h"
#include "ostrimo/calc/Protub.h"
#include "runtime/NumText.h"
#include "runtime/Notice.h"

namespace ostrimo {

rt::TextFile DataFile;

namespace {

const char* const kSeparator = "---------------------------";  // 27 hyphens
const char* const kTestDimensionsTitle = "Test dimensions -";
const char* const kToolsTitle = "Tools -";

// ---------------------------------------------------------------- writer

// Where the writer's lines go: the data file, or the lines the case keeps (KeepDataFileValues).
std::vector<std::string>* g_keptLines = nullptr;

void WriteLine(const std::string& line) {
    if (g_keptLines)
        g_keptLines->push_back(line);
    else
        DataFile.WriteLn(line);
}
// A value not computed is kept as 0 (and so is a result that is no number, of a check refused).
void WriteReal(double v) { WriteLine(rt::Str(Computed(v) && std::isfinite(v) ? v : 0.0, 14, 12)); }
void WriteFlag(bool f) { WriteLine(f ? "1" : "0"); }
void WriteInteger(long long i) { WriteLine(rt::Str(i)); }

// Exactly one line for the thinned gears, whatever the three options hold.
const char* ThinningChoice() {
    if (G.ThinBothWheels) return "1";
    if (G.ThinPinionOnly) return "2";
    if (G.ThinWheelOnly) return "3";
    return "1";
}

// ---------------------------------------------------------------- reader

// A file the reader refuses: the line and what is wrong with it.
struct Malformed {
    std::string cause;
};

// A value read that the main dialog's validators would refuse, and the rule it breaks in their
// words.
struct Refusal {
    const double* value;
    std::string rule;
};

class CaseReader {
public:
    // `name` is the file's, for the cause of a refusal.
    CaseReader(GlobalData& g, const std::vector<std::string>& lines, std::string name = std::string())
        : g_(g), lines_(lines), name_(std::move(name)) {}

    void Read();
    // Refuses the file for a value read, naming its line and what it holds.
    [[noreturn]] void Refuse(const Refusal& refusal) const;

private:
    bool End() const { return next_ >= lines_.size(); }
    std::string Line() {
        if (End()) throw Malformed{rt::MissingLine(name_, lines_.size())};
        return lines_[next_++];
    }
    // Refuses the line read last.
    [[noreturn]] void Fail(const std::string& what) const {
        throw Malformed{rt::AtLine(static_cast<int>(next_), name_, what)};
    }
    // A number of type T (rt::Val's syntax: leading blanks, nothing after the number).
    template <typename T>
    T Number(const char* what) {
        const std::string line = Line();
        T v{};
        int code = 0;
        rt::Val(line, v, code);
        if (code != 0) Fail(rt::InsteadOf(line, what));
        return v;
    }
    double Real() { return Number<double>("a number"); }
    // A real the validators judge: its line is kept.
    void Real(double& v) {
        v = Real();
        lineOf_[&v] = next_;
    }
    std::int32_t Integer() { return Number<std::int32_t>("a whole number"); }
    std::int16_t ShortInteger() { return Number<std::int16_t>("a whole number from -32768 to 32767"); }
    bool Flag() { return Line() == "1"; }
    // The file's last line, which a file may lack: read as empty.
    std::string LastLine() { return End() ? std::string() : Line(); }
    void Skip(int lines) {
        for (int i = 0; i < lines; ++i) Line();
    }

    GlobalData& g_;
    const std::vector<std::string>& lines_;
    std::string name_;
    std::size_t next_ = 0;
    std::map<const double*, std::size_t> lineOf_;  // 1-based
};

void CaseReader::Refuse(const Refusal& refusal) const {
    const auto at = lineOf_.find(refusal.value);
    if (at == lineOf_.end()) throw Malformed{name_ + " holds a value that breaks the rule: " + refusal.rule};
    const std::string& line = lines_[at->second - 1];
    const std::size_t first = line.find_first_not_of(' '), last = line.find_last_not_of(' ');
    throw Malformed{rt::AtLine(static_cast<int>(at->second), name_,
                               "holds " + line.substr(first, last - first + 1) + ": " + refusal.rule)};
}

// The test dimensions that the file keeps as 0 because they were not computed: a span, ball,
// dimension over balls or contact diameter that is no length, and the chords with their ranges
// (where 0 can be a value) when the check computed none of the test dimensions.
void ForgetTestDimensionsKeptAsZero(GlobalData& g) {
    double* const lengths[] = {&g.W1, &g.W2, &g.dt1, &g.dt2, &g.M1, &g.M2, &g.dM1, &g.dM2};
    for (double* v : lengths)
        if (!(*v > 0)) *v = kNotComputed;
    double* const chords[] = {
        &g.sc1, &g.sc2, &g.ChordMin1,       &g.ChordMin2,       &g.ChordMax1,       &g.ChordMax2,
        &g.hc1, &g.hc2, &g.ChordHeightMin1, &g.ChordHeightMin2, &g.ChordHeightMax1, &g.ChordHeightMax2};
    const auto notComputed = [](double* v) { return !Computed(*v); };
    const auto zero = [](double* v) { return *v == 0; };
    if (g.zw1 == 0 && g.zw2 == 0 && std::ranges::all_of(lengths, notComputed) && std::ranges::all_of(chords, zero))
        for (double* v : chords) *v = kNotComputed;
}

void CaseReader::Read() {
    GlobalData& g = g_;
    const std::int32_t type = Integer();
    if (type < kExternalGearing || type > kRackMateType)
        Fail("holds the gearing type " + std::to_string(type) + " outside 1..4");
    g.RackMate = type == kRackMateType;
    g.GearingType = g.RackMate ? kExternalGearing : type;

    g.BacklashByExtraAmc = Flag();
    g.BacklashByShifting = Flag();
    g.BacklashByThinning = Flag();
    if (g.BacklashByThinning) {
        const std::string choice = Line();
        if (choice != "1" && choice != "2" && choice != "3")
            Fail(rt::InsteadOf(choice, "the thinning choice 1, 2 or 3"));
        g.ThinBothWheels = choice == "1";
        g.ThinPinionOnly = choice == "2";
        g.ThinWheelOnly = choice == "3";
    }
    Real(g.mn);
    Real(g.z1);
    Real(g.z2);
    if (g.GearingType == kBevelGearing) {
        g.z1Bevel = g.z1;
        g.z2Bevel = g.z2;
    }
    Real(g.betaDeg);
    g.beta = DegToRad(g.betaDeg);
    for (double* v : {&g.b, &g.xsum, &g.x1, &g.x2, &g.aw}) Real(*v);
    if (g.BacklashByShifting) {
        g.awBacklash = Real();
        g.alfawtBacklash = DegToRad(Real());
    }
    if (g.BacklashByExtraAmc) {
        g.xsumBacklash = Real();
        g.xsumNoBacklash = Real();
    }
    Real(g.alfawtDeg);
    g.alfawt = DegToRad(g.alfawtDeg);
    for (double* v : {&g.jn, &g.k, &g.haP1, &g.haP2, &g.cP1, &g.cP2, &g.rofP1, &g.rofP2, &g.alfaP}) Real(*v);
    g.alfan = DegToRad(g.alfaP);
    Real(g.da1);
    Real(g.RackMate ? g.ha2 : g.da2);
    if (g.GearingType == kInternalGearing) {
        g.z0 = Integer();
        g.x0 = Real();
        g.rof0 = Real();
        g.roa0 = Real();
        g.FellowMaxOperatingHeight = Flag();
        g.FellowFullyRoundedTip = Flag();
    }
    g.TipDiameter1Given = Flag();
    g.TipDiameter2Given = Flag();
    g.AmcUndivided = Flag();
    g.BacklashCreated = Flag();
    const std::int32_t lastInput = Integer();
    if (lastInput < kNoComputingInput || lastInput > kAlfawtInput)
        Fail("holds the computing input " + std::to_string(lastInput) + " outside 0..10");
    g.LastComputingInput = static_cast<std::int16_t>(lastInput);
    g.RoundedRoot = Flag();
    if (g.GearingType == kBevelGearing) {
        Real(g.SigmaDeg);
        g.Sigma = DegToRad(g.SigmaDeg);
    }

    Skip(2);  // separator and "Test dimensions -"
    g.ChordConstant1 = Flag();
    g.ChordConstant2 = Flag();
    g.ChordOnReference1 = Flag();
    g.ChordOnReference2 = Flag();
    g.ChordChosen1 = Flag();
    g.ChordChosen2 = Flag();
    for (double* v : {&g.sc1, &g.sc2, &g.ChordMin1, &g.ChordMin2, &g.ChordMax1, &g.ChordMax2, &g.hc1, &g.hc2,
                      &g.ChordHeightMin1, &g.ChordHeightMin2, &g.ChordHeightMax1, &g.ChordHeightMax2})
        *v = Real();
    g.zw1 = ShortInteger();
    g.zw2 = ShortInteger();
    for (double* v : {&g.W1, &g.W2, &g.dt1, &g.dt2, &g.M1, &g.M2, &g.dM1, &g.dM2}) *v = Real();
    ForgetTestDimensionsKeptAsZero(g);

    Skip(2);  // separator and "Tools -"
    g.Chamfer1 = Flag();
    g.Chamfer2 = Flag();
    g.Protuberance1 = Flag();
    g.Protuberance2 = Flag();
    for (double* v :
         {&g.ToolAddendumFactor1, &g.ToolAddendumFactor2, &g.ToolCrestRadiusFactor1, &g.ToolCrestRadiusFactor2,
          &g.ChamferHeightFactor1, &g.ChamferHeightFactor2, &g.ChamferAngle1, &g.ChamferAngle2, &g.ProtuberanceAngle1,
          &g.ProtuberanceAngle2, &g.haP01, &g.haP02, &g.ProtuberanceSize1, &g.ProtuberanceSize2})
        *v = Real();
    g.ChamferAngleDeg1 = RadToDeg(g.ChamferAngle1);
    g.ChamferAngleDeg2 = RadToDeg(g.ChamferAngle2);
    if (g.BacklashByThinning) g.ThinByRegrinding = LastLine() != "1";

    // the bases the backlash methods return to: the file keeps the sum without backlash
    g.x1BeforeBacklash = g.x1;
    g.awNoBacklash = g.aw;
    if (!g.BacklashByExtraAmc) g.xsumNoBacklash = g.xsum;
}

// The first value the main dialog's validators would refuse, or a value the case cannot hold at
// all.  Values a computation may have set (the sum of AMC, the coefficients, the centre distance
// and the working angle that were not the last computing input) are held to their sign only, and
// the tip diameters that were not given not at all: the program saves them as it computed them,
// and computes them again when the file is opened.
std::optional<Refusal> RefusedByTheValidators(const GlobalData& g) {
    constexpr double kRounding = 1e-9;  // the file keeps 12 decimals
    const bool internal = g.GearingType == kInternalGearing, bevel = g.GearingType == kBevelGearing, rack = g.RackMate;
    auto within = [](double x, double low, double high) { return x >= low && x <= high; };
    auto limit = [](double x) { return rt::Str(x, 6, 4); };
    if (!(g.mn > 0)) return Refusal{&g.mn, "Normal module must be greater than 0"};
    if (!(g.b > 0)) return Refusal{&g.b, "Facewidth must be greater than 0"};
    if (!(g.z1 >= 4)) return Refusal{&g.z1, "Pinion teeth number must be greater than 3"};
    if (internal && !(g.z2 <= -4)) return Refusal{&g.z2, "Teeth number for the annular gear must be less than -3"};
    if (rack && !(g.z2 > 5000)) return Refusal{&g.z2, "Teeth number of a rack must be greater than 5000"};
    if (!internal && !rack && !(g.z2 >= 4)) return Refusal{&g.z2, "Wheel teeth number must be greater than 3"};
    if ((internal || bevel) && std::fabs(g.z2) < g.z1)  // the pinion is the smaller gear
        return Refusal{&g.z2, "Pinion teeth number must be less (or equal) than teeth number of wheel"};
    if (!(g.betaDeg >= 0 && g.betaDeg < 90))  // the helix search may pass the typed 80
        return Refusal{&g.betaDeg, std::string(bevel ? "Teeth inclination angle at mean of the facewidth"
                                                     : "Helix angle at reference cylinder \xC3\x9F") +
                                       " must be from 0 to less than 90\xC2\xB0"};
    if (!(g.alfaP > 0 && g.alfaP <= 50))
        return Refusal{&g.alfaP, "Normal rack flank angle must be from 0 to 50\xC2\xB0"};
    if (!(g.jn >= 0)) return Refusal{&g.jn, "Backlash must be positive"};
    if (!(g.jn <= g.mn)) return Refusal{&g.jn, "Backlash must be smaller than normal module"};
    if (bevel && !(g.SigmaDeg > 0 && g.SigmaDeg < 180))
        return Refusal{&g.SigmaDeg, "Gearing shafts angle must be greater than 0 and less than 180\xC2\xB0"};
    // Basic rack: addendum and clearance within a quarter pitch, the root radius within a full
    // rounding (negative ones only get a warning).
    const double quarter = std::numbers::pi / 4 / std::tan(g.alfan);
    const struct {
        const double& value;
        double other;
        const char* rule;
    } factors[] = {
        {g.haP1, g.cP1, "Pinion addendum (proportion height) ha1* must be from 0 to "},
        {g.haP2, g.cP2, "Wheel addendum (proportion height) ha2* must be from 0 to "},
        {g.cP1, g.haP1, "Pinion tip clearance (proportion height) c1* must be from 0 to "},
        {g.cP2, g.haP2, "Wheel tip clearance (proportion height) c2* must be from 0 to "},
    };
    for (const auto& f : factors)
        if (!within(f.value, 0, quarter - f.other + kRounding))
            return Refusal{&f.value, f.rule + limit(quarter - f.other)};
    const auto rootRadiusMax = [&](double toolAddendum) { return FullRoundedRootRadius(g.alfan, toolAddendum); };
    if (!g.Protuberance1 && !(g.rofP1 <= rootRadiusMax(g.haP2 + g.cP2) + 0.0001))
        return Refusal{&g.rofP1, "Pinion root rounding radius (proportion size) must be from 0 to " +
                                     limit(rootRadiusMax(g.haP2 + g.cP2))};
    if (!internal && !g.Protuberance2 && !(g.rofP2 <= rootRadiusMax(g.haP1 + g.cP1) + 0.0001))
        return Refusal{&g.rofP2, "Wheel root rounding radius (proportion size) must be from 0 to " +
                                     limit(rootRadiusMax(g.haP1 + g.cP1))};
    // Tip diameters typed (a rack's addendum)
    if (g.TipDiameter1Given && !(g.da1 > 0)) return Refusal{&g.da1, "Pinion tip diameter must be greater than 0"};
    if (rack) {
        if (!within(g.ha2, 0, g.mn * quarter + kRounding))
            return Refusal{&g.ha2, "Rack addendum must be from 0 to " + limit(g.mn * quarter) + " mm"};
    } else if (g.TipDiameter2Given && internal && !(g.da2 < 0)) {
        return Refusal{&g.da2, "Wheel tip diameter must be negative"};
    } else if (g.TipDiameter2Given && !internal && !(g.da2 > 0)) {
        return Refusal{&g.da2, "Wheel tip diameter must be greater than 0"};
    }
    switch (g.LastComputingInput) {
        case kNoComputingInput:
        case kXsumInput:
            if (!within(g.xsum, -15, 10))
                return Refusal{&g.xsum, "Sum of Addendum Modification Coefficients x1+x2 must be from -15 to 10"};
            break;
        case kX1Input:
            if (!within(g.x1, -15, 8))
                return Refusal{&g.x1, "Pinion Addendum Modification Coefficient x1 must be from -15 to 8"};
            break;
        case kX2Input:
            if (!within(g.x2, -15, 8))
                return Refusal{&g.x2, "Wheel Addendum Modification Coefficient x2 must be from -15 to 8"};
            break;
        case kAwInput:
            if (!bevel && !rack && internal && !(g.aw < 0))
                return Refusal{&g.aw, "Working centre distance a must be negative"};
            if (!bevel && !rack && !internal && !(g.aw > 0))
                return Refusal{&g.aw, "Working centre distance a must be greater than 0"};
            break;
        case kAlfawtInput:
            if (!(g.alfawtDeg > 0))
                return Refusal{&g.alfawtDeg, "Working transverse pressure angle must be greater than 0"};
            break;
        default: break;
    }
    return std::nullopt;
}

// The lines of the case, to the file or to the lines the case keeps.
void WriteCaseLines() {
    WriteInteger(G.RackMate ? kRackMateType : G.GearingType);
    WriteFlag(G.BacklashByExtraAmc);
    WriteFlag(G.BacklashByShifting);
    WriteFlag(G.BacklashByThinning);
    if (G.BacklashByThinning) WriteLine(ThinningChoice());
    WriteReal(G.mn);
    WriteReal(G.GearingType == kBevelGearing ? G.z1Bevel : G.z1);
    WriteReal(G.GearingType == kBevelGearing ? G.z2Bevel : G.z2);
    WriteReal(G.betaDeg);
    for (double v : {G.b, G.xsum, G.x1, G.x2, G.aw}) WriteReal(v);
    if (G.BacklashByShifting) {
        WriteReal(G.awBacklash);
        WriteReal(RadToDeg(G.alfawtBacklash));
    }
    if (G.BacklashByExtraAmc) {
        WriteReal(G.xsumBacklash);
        WriteReal(G.xsumNoBacklash);
    }
    WriteReal(G.alfawtDeg);
    for (double v : {G.jn, G.k, G.haP1, G.haP2, G.cP1, G.cP2, G.rofP1, G.rofP2, G.alfaP, G.da1}) WriteReal(v);
    WriteReal(G.RackMate ? G.ha2 : G.da2);
    if (G.GearingType == kInternalGearing) {
        WriteInteger(G.z0);
        for (double v : {G.x0, G.rof0, G.roa0}) WriteReal(v);
        WriteFlag(G.FellowMaxOperatingHeight);
        WriteFlag(G.FellowFullyRoundedTip);
    }
    for (bool f : {G.TipDiameter1Given, G.TipDiameter2Given, G.AmcUndivided, G.BacklashCreated}) WriteFlag(f);
    WriteInteger(G.LastComputingInput);
    WriteFlag(G.RoundedRoot);
    if (G.GearingType == kBevelGearing) WriteReal(G.SigmaDeg);

    WriteLine(kSeparator);
    WriteLine(kTestDimensionsTitle);
    for (bool f :
         {G.ChordConstant1, G.ChordConstant2, G.ChordOnReference1, G.ChordOnReference2, G.ChordChosen1, G.ChordChosen2})
        WriteFlag(f);
    for (double v : {G.sc1, G.sc2, G.ChordMin1, G.ChordMin2, G.ChordMax1, G.ChordMax2, G.hc1, G.hc2, G.ChordHeightMin1,
                     G.ChordHeightMin2, G.ChordHeightMax1, G.ChordHeightMax2})
        WriteReal(v);
    WriteInteger(G.zw1);
    WriteInteger(G.zw2);
    for (double v : {G.W1, G.W2, G.dt1, G.dt2, G.M1, G.M2, G.dM1, G.dM2}) WriteReal(v);

    WriteLine(kSeparator);
    WriteLine(kToolsTitle);
    for (bool f : {G.Chamfer1, G.Chamfer2, G.Protuberance1, G.Protuberance2}) WriteFlag(f);
    for (double v :
         {G.ToolAddendumFactor1, G.ToolAddendumFactor2, G.ToolCrestRadiusFactor1, G.ToolCrestRadiusFactor2,
          G.ChamferHeightFactor1, G.ChamferHeightFactor2, G.ChamferAngle1, G.ChamferAngle2, G.ProtuberanceAngle1,
          G.ProtuberanceAngle2, G.haP01, G.haP02, G.ProtuberanceSize1, G.ProtuberanceSize2})
        WriteReal(v);
    if (G.BacklashByThinning) WriteLine(G.ThinByRegrinding ? "0" : "1");
}

}  // namespace

void WriteGeometryDataFile() {
    WriteCaseLines();

    // the radians agree with the degrees just saved
    G.beta = DegToRad(G.betaDeg);
    G.alfawt = DegToRad(G.alfawtDeg);
    G.alfan = DegToRad(G.alfaP);
    if (G.GearingType == kBevelGearing) G.Sigma = DegToRad(G.SigmaDeg);
}

void KeepDataFileValues() {
    std::vector<std::string> lines;
    g_keptLines = &lines;
    WriteCaseLines();
    g_keptLines = nullptr;
    GlobalData kept = G;
    try {
        CaseReader(kept, lines).Read();
    } catch (const Malformed&) {
        return;  // the writer's own lines always read back
    }
    G = std::move(kept);
}

void ComputeFromDataFileValues() {
    GlobalData& g = G;
    if (g.Protuberance1) g.ProtuberanceImpossible1 = !ComputeProtuberanceFlankShift1();
    if (g.Protuberance2) g.ProtuberanceImpossible2 = !ComputeProtuberanceFlankShift2();
    if (g.GearingType == kBevelGearing) ComputeBevelGearDimensions();
    ComputeFromLastComputingInput();
    if (!g.RackMate) return ComputeGearPairDimensions();
    ComputeRackPairDimensions();
    g.alfawt = g.alfat;  // a pinion meshes with its rack at the transverse pressure angle
    g.alfawtDeg = RadToDeg(g.alfawt);
}

namespace {

// What a file is read into: the program's defaults of its gearing type, so that nothing the
// file does not hold is left from the case before; the angle display and the field
// protocol's texts belong to the windows and stay.
GlobalData StartOfARead(const std::vector<std::string>& lines) {
    std::int32_t type = kExternalGearing;
    int code = 0;
    if (!lines.empty()) rt::Val(lines.front(), type, code);
    GlobalData current = std::move(G);
    G = GlobalData{};
    G.GearingType = type == kInternalGearing || type == kBevelGearing ? type : kExternalGearing;
    SetDefaultGearData();
    GlobalData start = std::move(G);
    G = std::move(current);
    start.AngleFormatDMS = G.AngleFormatDMS;
    start.BacklashValidatedByClick = G.BacklashValidatedByClick;
    start.OldText = G.OldText;
    start.WorkText = G.WorkText;
    start.EditionCaption = G.EditionCaption;
    return start;
}

}  // namespace

bool ReadGeometryDataFile() {
    std::vector<std::string> lines;
    while (!DataFile.Eof()) lines.push_back(DataFile.ReadLn());
    GlobalData read = StartOfARead(lines);
    try {
        CaseReader reader(read, lines, DataFile.Name());
        reader.Read();
        if (const std::optional<Refusal> refusal = RefusedByTheValidators(read)) reader.Refuse(*refusal);
    } catch (const Malformed& e) {
        rt::MessageBox(std::string(kDataFileError) + "\r\r" + e.cause + ".", kErrorCaption, rt::MB_OK);
        return false;
    }
    read.ValCode = 0;
    read.DataFileLoaded = true;
    G = std::move(read);
    return true;
}

}  // namespace ostrimo
