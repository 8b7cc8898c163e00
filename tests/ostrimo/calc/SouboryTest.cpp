/*
 * Tests the gear-geometry data file. Each test builds a case in the global G, writes it with
 * WriteGeometryDataFile into a scratch file and reads it back with ReadGeometryDataFile. The text
 * is split into CRLF lines so single items can be checked or altered. After a successful read, G
 * is compared with what ExpectedAfterOpen derives from the saved case. After a refused read, G
 * must equal its state before the read, and exactly one error box must name the line and the
 * cause. Kept mirrors the file's 12-decimal text, so expectations match the rounding the file
 * imposes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <numbers>
#include <optional>
#include <regex>
#include <sstream>
#include <tuple>
#include <unistd.h>
#include <utility>

#include "CoreTest.h"
#include "ScratchDir.h"
#include "ostrimo/calc/Global.h"
#include "ostrimo/calc/Soubory.h"
#include "runtime/NumText.h"

using namespace ostrimo;

namespace {

std::string ReadBytes(const std::string& path) {
    // Binary mode keeps the CR of each CRLF, so byte-for-byte comparisons see the exact line ends.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A final piece without a terminator is still kept, and a trailing terminator adds no empty line:
// "a\r\nb\r\n" and "a\r\nb" both give {"a","b"}, but "a\r\n\r\n" gives {"a",""}. An empty string
// gives no lines.
std::vector<std::string> SplitLines(const std::string& bytes, const std::string& end = "\r\n") {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t e = bytes.find(end, start);
        if (e == std::string::npos) e = bytes.size();
        lines.push_back(bytes.substr(start, e - start));
        start = e + end.size();
    }
    return lines;
}

// Every line, the last included, gets the terminator, so JoinLines(SplitLines(x)) gives back x for
// a file ending in CRLF. An empty vector gives an empty file, which the truncation test relies on.
std::string JoinLines(const std::vector<std::string>& lines, const std::string& end = "\r\n") {
    std::string out;
    for (const std::string& l : lines) out += l + end;
    return out;
}

// A real as the file keeps it: 12 decimals.
double Kept(double v) {
    // The parse status in code is ignored; the value is turned into text of width 14 with 12
    // decimals and parsed back. Non-finite values become 0, as the writer stores them (see
    // WriterKeepsTheFileReadable). Example: 123.456 gives "123.456000000000", which is wider than
    // 14, and parses back to 123.456.
    double r = 0;
    int code = 0;
    rt::Val(rt::Str(std::isfinite(v) ? v : 0.0, 14, 12), r, code);
    return r;
}

void Defaults(int gearingType) {
    // The whole state is replaced, and the type is set before SetDefaultGearData, so the defaults
    // laid down are those of that gearing type.
    G = GlobalData{};
    G.GearingType = gearingType;
    SetDefaultGearData();
}

class DataFileTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // Each test gets a fresh scratch directory, and its case file path is taken from it.
        scratch.emplace();
        path = scratch->File("case.dat");
    }
    void TearDown() override {
        CoreTest::TearDown();
        // The scratch directory is dropped only after the base teardown has run.
        scratch.reset();
    }

    void Save() {
        // Assign must precede Rewrite, and Close must follow the writer, so the file is complete
        // before any test reads it.
        DataFile.Assign(path);
        DataFile.Rewrite();
        WriteGeometryDataFile();
        DataFile.Close();
    }
    bool Open() {
        DataFile.Assign(path);
        DataFile.Reset();
        // The file is closed whatever the reader returns, so a refused file does not stay open
        // into the next read.
        const bool ok = ReadGeometryDataFile();
        DataFile.Close();
        return ok;
    }

    // Opening `bytes` is refused with the box naming `cause` (unless empty) and leaves the case as
    // it was; the cause shown.
    std::string ExpectRefused(const std::string& bytes, const std::string& what, const std::string& cause) {
        SCOPED_TRACE(what);
        WriteBytes(path, bytes);
        // The snapshot is taken before the read, so any item a refusing reader has already stored
        // shows up as a difference.
        const GlobalData before = G;
        notices.Clear();
        EXPECT_FALSE(Open());
        EXPECT_EQ(G, before);
        // The comma expression records a failure and still returns an empty cause when zero or
        // several boxes appear.
        if (notices.notices.size() != 1u) return ADD_FAILURE() << notices.notices.size() << " boxes", "";
        const rt::Notice& box = notices.notices[0];
        EXPECT_EQ(box.caption, "  Error !");
        EXPECT_EQ(box.flags, rt::MB_OK);
        const std::string text = "Error or incompatibility in the input data file\r\r";
        EXPECT_TRUE(box.text.starts_with(text) && box.text.ends_with(".")) << box.text;
        // The fixed prefix and the final full stop are cut off. Only the cause between them is
        // compared or returned.
        const std::string shown = box.text.substr(text.size(), box.text.size() - text.size() - 1);
        // An empty expected cause leaves the check to the caller, which parses the returned text
        // itself.
        if (!cause.empty()) {
            EXPECT_EQ(shown, cause);
        }
        return shown;
    }
    // The cause naming the line at `index`.
    std::string At(size_t index, const std::string& what) const {
        return "Line " + std::to_string(index + 1) + " of " + path + " " + what;
    }

    // The scratch directory is held in an optional so it can be created in SetUp and destroyed in
    // TearDown.
    std::optional<test_support::ScratchDir> scratch;
    std::string path;
};

// What the reader must make of a case `saved` opened after the state `before`: every
// item of the file as kept at 12 decimals, the radians of the degree values, the bases of
// the backlash methods, nothing else.
GlobalData ExpectedAfterOpen(const GlobalData& saved, const GlobalData& before) {
    // G is kept aside while Defaults builds the default state of the saved type. std::exchange
    // then restores G and hands the defaults to e, so this function leaves G as it found it.
    const GlobalData current = G;
    Defaults(saved.GearingType);  // read into the defaults of its type; the angle display stays
    GlobalData e = std::exchange(G, current);
    e.AngleFormatDMS = before.AngleFormatDMS;
    const bool bevel = saved.GearingType == kBevelGearing;
    e.GearingType = saved.GearingType;
    e.RackMate = saved.RackMate;
    e.BacklashByExtraAmc = saved.BacklashByExtraAmc;
    e.BacklashByShifting = saved.BacklashByShifting;
    e.BacklashByThinning = saved.BacklashByThinning;
    // The reader keeps only one thinning flag, with priority both wheels, then pinion, then wheel.
    // This matches WriterKeepsTheFileReadable, where pinion plus both reads back as both.
    if (saved.BacklashByThinning) {
        e.ThinBothWheels = saved.ThinBothWheels;
        e.ThinPinionOnly = saved.ThinPinionOnly && !saved.ThinBothWheels;
        e.ThinWheelOnly = saved.ThinWheelOnly && !saved.ThinBothWheels && !saved.ThinPinionOnly;
        e.ThinByRegrinding = saved.ThinByRegrinding;
    }
    // For a bevel case the file holds the entered teeth z1Bevel and z2Bevel. Both pairs therefore
    // end up with those values, and the shaft angle is set in degrees and radians.
    e.z1 = Kept(bevel ? saved.z1Bevel : saved.z1);
    e.z2 = Kept(bevel ? saved.z2Bevel : saved.z2);
    if (bevel) {
        e.z1Bevel = e.z1;
        e.z2Bevel = e.z2;
        e.SigmaDeg = Kept(saved.SigmaDeg);
        e.Sigma = DegToRad(e.SigmaDeg);
    }
    // clang-format off
    for (double GlobalData::*v :
         {&GlobalData::mn, &GlobalData::betaDeg, &GlobalData::b, &GlobalData::xsum, &GlobalData::x1, &GlobalData::x2,
          &GlobalData::aw, &GlobalData::alfawtDeg, &GlobalData::jn, &GlobalData::k, &GlobalData::haP1,
          &GlobalData::haP2, &GlobalData::cP1, &GlobalData::cP2, &GlobalData::rofP1, &GlobalData::rofP2,
          &GlobalData::alfaP, &GlobalData::da1, &GlobalData::sc1, &GlobalData::sc2, &GlobalData::ChordMin1,
          &GlobalData::ChordMin2, &GlobalData::ChordMax1, &GlobalData::ChordMax2, &GlobalData::hc1, &GlobalData::hc2,
          &GlobalData::ChordHeightMin1, &GlobalData::ChordHeightMin2, &GlobalData::ChordHeightMax1,
          &GlobalData::ChordHeightMax2, &GlobalData::W1, &GlobalData::W2, &GlobalData::dt1, &GlobalData::dt2,
          &GlobalData::M1, &GlobalData::M2, &GlobalData::dM1, &GlobalData::dM2, &GlobalData::ToolAddendumFactor1,
          &GlobalData::ToolAddendumFactor2, &GlobalData::ToolCrestRadiusFactor1, &GlobalData::ToolCrestRadiusFactor2,
          &GlobalData::ChamferHeightFactor1, &GlobalData::ChamferHeightFactor2, &GlobalData::ChamferAngle1,
          &GlobalData::ChamferAngle2, &GlobalData::ProtuberanceAngle1, &GlobalData::ProtuberanceAngle2,
          &GlobalData::haP01, &GlobalData::haP02, &GlobalData::ProtuberanceSize1, &GlobalData::ProtuberanceSize2})
        // clang-format on
        e.*v = Kept(saved.*v);
    // A rack mate's addendum takes the place of the wheel tip diameter in the file, so only one of
    // the two is read.
    if (saved.RackMate)
        e.ha2 = Kept(saved.ha2);
    else
        e.da2 = Kept(saved.da2);
    if (saved.BacklashByShifting) {
        e.awBacklash = Kept(saved.awBacklash);
        // The backlash working angle is stored in degrees. The expected radians come from the
        // degree value rounded to 12 decimals.
        e.alfawtBacklash = DegToRad(Kept(RadToDeg(saved.alfawtBacklash)));
    }
    if (saved.BacklashByExtraAmc) {
        e.xsumBacklash = Kept(saved.xsumBacklash);
        e.xsumNoBacklash = Kept(saved.xsumNoBacklash);
    }
    if (saved.GearingType == kInternalGearing) {
        // The cutter's teeth count is a whole number, so it is taken without rounding.
        e.z0 = saved.z0;
        e.x0 = Kept(saved.x0);
        e.rof0 = Kept(saved.rof0);
        e.roa0 = Kept(saved.roa0);
        e.FellowMaxOperatingHeight = saved.FellowMaxOperatingHeight;
        e.FellowFullyRoundedTip = saved.FellowFullyRoundedTip;
    }
    for (bool GlobalData::*f :
         {&GlobalData::TipDiameter1Given, &GlobalData::TipDiameter2Given, &GlobalData::AmcUndivided,
          &GlobalData::BacklashCreated, &GlobalData::RoundedRoot, &GlobalData::ChordConstant1,
          &GlobalData::ChordConstant2, &GlobalData::ChordOnReference1, &GlobalData::ChordOnReference2,
          &GlobalData::ChordChosen1, &GlobalData::ChordChosen2, &GlobalData::Chamfer1, &GlobalData::Chamfer2,
          &GlobalData::Protuberance1, &GlobalData::Protuberance2})
        e.*f = saved.*f;
    e.LastComputingInput = saved.LastComputingInput;
    e.zw1 = saved.zw1;
    e.zw2 = saved.zw2;
    e.beta = DegToRad(e.betaDeg);
    e.alfawt = DegToRad(e.alfawtDeg);
    e.alfan = DegToRad(e.alfaP);
    e.ChamferAngleDeg1 = RadToDeg(e.ChamferAngle1);
    e.ChamferAngleDeg2 = RadToDeg(e.ChamferAngle2);
    // The reader resets the starting points the backlash methods return to from the values just
    // read.
    e.x1BeforeBacklash = e.x1;  // the bases the backlash methods return to
    e.awNoBacklash = e.aw;
    // Without the extra-AMC method the file holds no xsumNoBacklash, and the expected value is the
    // read xsum.
    if (!saved.BacklashByExtraAmc) e.xsumNoBacklash = e.xsum;
    // A successful read leaves ValCode at 0 whatever it was before; OtherState sets it to 4 to
    // prove this.
    e.ValCode = 0;
    e.DataFileLoaded = true;
    return e;
}

// The case with its test dimensions not computed as 0, as the file keeps them, so that two cases
// compare (no NaN equals itself).
GlobalData Comparable(GlobalData g) {
    // clang-format off
    for (double* v : {&g.sc1, &g.sc2, &g.ChordMin1, &g.ChordMin2, &g.ChordMax1, &g.ChordMax2, &g.hc1, &g.hc2,
                      &g.ChordHeightMin1, &g.ChordHeightMin2, &g.ChordHeightMax1, &g.ChordHeightMax2, &g.W1, &g.W2,
                      &g.dt1, &g.dt2, &g.M1, &g.M2, &g.dM1, &g.dM2})
        // clang-format on
        if (!Computed(*v)) *v = 0;
    // Uncomputed test dimensions have been set to 0, matching the zeros the file stores for them.
    return g;
}

// The case as the main dialog's gearing-type radio leaves it (kRackMateType: a rack mate).
void WindowDefaults(int type) {
    // These are the values the main dialog sets per gearing type, so that a saved case passes the
    // reader's validation before any edit.
    G.aw = 30;
    // An internal gearing uses a negative wheel teeth count and a negative centre distance.
    if (type == kInternalGearing) G.z2 = -80, G.aw = -30;
    if (type == kBevelGearing) G.z1Bevel = 20, G.z2Bevel = 30;
    // A rack needs more than 5000 teeth, so 5001 is the smallest valid count.
    if (type == kRackMateType) G.RackMate = true, G.z2 = 5001, G.ha2 = 1.25;
    G.da1 = 22;
    G.da2 = type == kInternalGearing ? -78 : 42;
}

// A state unlike the saved ones, to read into.
void OtherState() {
    // A bevel default with rack mate, shifting and wheel-only thinning set makes any item the
    // reader fails to overwrite show up in the comparison.
    Defaults(kBevelGearing);
    G.mn = 7;
    G.z1 = G.z2 = G.da2 = G.ha2 = 55;
    G.RackMate = true;
    G.BacklashByShifting = true;
    G.ThinWheelOnly = true;
    G.ValCode = 4;
    G.d1 = 123;  // a derived value not in the file: the defaults' again
}

}  // namespace

TEST_F(DataFileTest, DefaultExternalCaseIsWrittenByteForByte) {
    // The expected list is the exact 83-line layout of an external default case: flags as bare
    // digits, reals with 12 decimals, and two labelled separator groups.
    Defaults(kExternalGearing);
    Save();
    // clang-format off
    const std::vector<std::string> expected = {
        "1", "0", "0", "1", "1",  // type, extra AMC, shifting, thinning; both wheels thinned
        "1.000000000000", "20.000000000000", "40.000000000000", "0.000000000000",  // mn, z1, z2, beta
        "10.000000000000", "0.000000000000", "0.000000000000", "0.000000000000", "0.000000000000",  // b .. aw
        "20.000000000000", "0.000000000000", "0.000000000000",  // working angle, jn, k
        "1.000000000000", "1.000000000000", "0.250000000000", "0.250000000000", "0.380000000000", "0.380000000000",
        "20.000000000000", "22.000000000000", "42.000000000000",  // alfaP, da1, da2
        "0", "0", "0", "0", "0", "0",  // given tips, AMC undivided, backlash created, last input, rounded root
        "---------------------------", "Test dimensions -",
        "1", "1", "0", "0", "0", "0",
        "0.000000000000", "0.000000000000", "0.000000000000", "0.000000000000", "0.000000000000", "0.000000000000",
        "0.000000000000", "0.000000000000", "0.000000000000", "0.000000000000", "0.000000000000", "0.000000000000",
        "0", "0",
        "0.000000000000", "0.000000000000", "0.000000000000", "0.000000000000", "0.000000000000", "0.000000000000",
        "0.000000000000", "0.000000000000",
        "---------------------------", "Tools -",
        "0", "0", "0", "0",
        "1.250000000000", "1.250000000000", "0.380000000000", "0.380000000000", "0.750000000000", "0.750000000000",
        "0.785398163397", "0.785398163397", "0.105644779623", "0.105644779623", "0.750000000000", "0.750000000000",
        "0.050000000000", "0.050000000000",
        "1",  // widened cutter
    };
    // clang-format on
    ASSERT_EQ(expected.size(), 83u);
    // Each line, the last one included, ends in CRLF.
    EXPECT_EQ(ReadBytes(path), JoinLines(expected));
}

TEST_F(DataFileTest, ExternalHelicalCaseRoundTrips) {
    Defaults(kExternalGearing);
    G.betaDeg = 12.5;
    G.x1 = 0.3;
    G.x2 = -0.1;
    G.xsum = 0.2;
    G.aw = 123.456;  // wider than 14 characters
    G.jn = 0.1;
    G.k = 0.012;
    G.da1 = 24.321;
    G.TipDiameter1Given = G.AmcUndivided = G.RoundedRoot = G.BacklashCreated = true;
    G.ThinBothWheels = false;
    G.ThinPinionOnly = true;
    G.ThinByRegrinding = true;
    G.LastComputingInput = kX1Input;
    G.ChordConstant2 = false;
    G.ChordChosen2 = true;
    G.sc1 = 1.5707963267948966;
    G.hc2 = 0.987654321;
    G.zw1 = 3;
    G.zw2 = 5;
    G.W1 = 7.654321;
    G.M2 = 45.678;
    G.Chamfer1 = G.Protuberance2 = true;
    G.ChamferAngle1 = DegToRad(40);
    Save();
    const GlobalData saved = G;
    EXPECT_EQ(saved.beta, DegToRad(12.5));  // the writer set the radians from the degrees
    // Index 13 holds aw; a value wider than 14 characters is written in full rather than cut.
    EXPECT_EQ(SplitLines(ReadBytes(path))[13], "123.456000000000");
    OtherState();
    const GlobalData before = G;
    ASSERT_TRUE(Open());
    // Comparable zeroes the uncomputed test dimensions of the read case, since NaN never compares
    // equal.
    EXPECT_EQ(Comparable(G), ExpectedAfterOpen(saved, before));
    EXPECT_NEAR(G.ChamferAngleDeg1, 40, 1e-9);
    EXPECT_NEAR(G.ChamferAngle2, std::numbers::pi / 4, 1e-12);
    EXPECT_FALSE(G.RackMate);  // the file's type 1 clears a rack mate
    EXPECT_TRUE(G.ThinPinionOnly);
    EXPECT_FALSE(G.ThinWheelOnly);
}

TEST_F(DataFileTest, InternalCaseAddsTheCutterLines) {
    Defaults(kInternalGearing);
    G.z2 = -80;
    G.aw = -30;
    G.da2 = -78.5;
    G.z0 = 25;
    G.x0 = 0.15;
    G.rof0 = 0.3;
    G.roa0 = 0.1;
    G.FellowFullyRoundedTip = true;
    Save();
    const GlobalData saved = G;
    const std::vector<std::string> lines = SplitLines(ReadBytes(path));
    // Six cutter lines are added to the 83: z0, x0, rof0, roa0 and the two fellow flags.
    EXPECT_EQ(lines.size(), 89u);
    // The cutter group starts straight after the wheel tip diameter at index 25, moving the later
    // lines down.
    EXPECT_EQ(lines[26], "25");
    EXPECT_EQ(lines[25], "-78.500000000000");
    OtherState();
    const GlobalData before = G;
    ASSERT_TRUE(Open());
    EXPECT_EQ(Comparable(G), ExpectedAfterOpen(saved, before));
}

TEST_F(DataFileTest, BevelCaseKeepsTheEnteredTeethAndTheShaftAngle) {
    Defaults(kBevelGearing);
    G.z1Bevel = 20;
    G.z2Bevel = 30;
    G.z1 = 22.36;  // virtual numbers: not saved
    G.z2 = 54.08;
    G.SigmaDeg = 75;
    G.Sigma = 0;
    Save();
    const GlobalData saved = G;
    // Saving derived Sigma from SigmaDeg, overwriting the 0 set above.
    EXPECT_EQ(saved.Sigma, DegToRad(75));
    const std::vector<std::string> lines = SplitLines(ReadBytes(path));
    // A bevel file is one line longer than an external one: the shaft angle at index 32.
    EXPECT_EQ(lines.size(), 84u);
    // Index 6 holds the entered 20 teeth, not the virtual 22.36.
    EXPECT_EQ(lines[6], "20.000000000000");
    EXPECT_EQ(lines[32], "75.000000000000");
    Defaults(kExternalGearing);
    const GlobalData before = G;
    ASSERT_TRUE(Open());
    EXPECT_EQ(Comparable(G), ExpectedAfterOpen(saved, before));
    EXPECT_EQ(G.z1, 20);
    EXPECT_EQ(G.z1Bevel, 20);
}

TEST_F(DataFileTest, RackMateIsSavedAsTypeFourWithTheRackAddendum) {
    Defaults(kExternalGearing);
    G.RackMate = true;
    G.z2 = 5001;  // a wheel above 5000 teeth is a rack
    G.ha2 = 1.2;
    G.da2 = 99;
    Save();
    const GlobalData saved = G;
    // The rack mate is marked only in the file's type 4; G keeps the external type.
    EXPECT_EQ(G.GearingType, kExternalGearing);
    const std::vector<std::string> lines = SplitLines(ReadBytes(path));
    EXPECT_EQ(lines[0], "4");
    // Index 25 holds the rack addendum where da2 would be.
    EXPECT_EQ(lines[25], "1.200000000000");
    Defaults(kExternalGearing);
    const GlobalData before = G;
    ASSERT_TRUE(Open());
    EXPECT_EQ(Comparable(G), ExpectedAfterOpen(saved, before));
    EXPECT_TRUE(G.RackMate);
    EXPECT_EQ(G.GearingType, kExternalGearing);
    EXPECT_EQ(G.ha2, 1.2);
    EXPECT_EQ(G.da2, 42);  // not in the file
}

TEST_F(DataFileTest, BacklashByShiftingAndByExtraAmcRoundTrip) {
    Defaults(kExternalGearing);
    G.BacklashByThinning = false;
    G.BacklashByShifting = true;
    G.awBacklash = 30.05;
    G.alfawtBacklash = DegToRad(20.4567);
    G.ThinByRegrinding = true;  // not saved without thinning
    Save();
    GlobalData saved = G;
    std::vector<std::string> lines = SplitLines(ReadBytes(path));
    EXPECT_EQ(lines.size(), 83u);  // no thinning lines, two shifting lines
    // The working-angle line holds the backlash angle in degrees.
    EXPECT_EQ(lines[14], "20.456700000000");
    OtherState();
    GlobalData before = G;
    ASSERT_TRUE(Open());
    EXPECT_EQ(Comparable(G), ExpectedAfterOpen(saved, before));
    // The radians come back within 1e-14 after the degree text rounding.
    EXPECT_NEAR(G.alfawtBacklash, DegToRad(20.4567), 1e-14);

    Defaults(kExternalGearing);
    G.BacklashByThinning = false;
    G.BacklashByExtraAmc = true;
    G.xsumBacklash = -0.1459;
    G.xsumNoBacklash = 0.5;
    Save();
    saved = G;
    lines = SplitLines(ReadBytes(path));
    EXPECT_EQ(lines.size(), 83u);
    // With extra AMC, index 13 holds the backlash sum of AMC.
    EXPECT_EQ(lines[13], "-0.145900000000");
    OtherState();
    before = G;
    ASSERT_TRUE(Open());
    EXPECT_EQ(Comparable(G), ExpectedAfterOpen(saved, before));
}

TEST_F(DataFileTest, ThinningOfTheWheelWithAWidenedCutterRoundTrips) {
    Defaults(kExternalGearing);
    G.ThinBothWheels = false;
    G.ThinWheelOnly = true;
    G.jn = 0.08;
    Save();
    const GlobalData saved = G;
    const std::vector<std::string> lines = SplitLines(ReadBytes(path));
    // Choice 3 in the thinning line means the wheel alone is thinned.
    EXPECT_EQ(lines[4], "3");
    // The last line is the thinning technology: "1" means a widened cutter, and it reads back as
    // no regrinding.
    EXPECT_EQ(lines.back(), "1");
    OtherState();
    const GlobalData before = G;
    ASSERT_TRUE(Open());
    EXPECT_EQ(Comparable(G), ExpectedAfterOpen(saved, before));
    EXPECT_TRUE(G.ThinWheelOnly);
    EXPECT_FALSE(G.ThinByRegrinding);
}

TEST_F(DataFileTest, WriterKeepsTheFileReadable) {
    Defaults(kExternalGearing);
    G.ThinPinionOnly = true;  // two thinning options set: still exactly one line
    G.W1 = std::numeric_limits<double>::quiet_NaN();
    G.M2 = -std::numeric_limits<double>::infinity();
    Save();
    const std::vector<std::string> lines = SplitLines(ReadBytes(path));
    ASSERT_EQ(lines.size(), 83u);
    // With both and pinion set, the one thinning line says both wheels.
    EXPECT_EQ(lines[4], "1");
    // A NaN or an infinity is written as zeros, so the file stays parseable.
    EXPECT_EQ(lines[54], "0.000000000000");  // W1
    EXPECT_EQ(lines[59], "0.000000000000");  // M2
    ASSERT_TRUE(Open());
    // A zero test dimension reads back as not computed.
    EXPECT_FALSE(Computed(G.W1));
    EXPECT_TRUE(G.ThinBothWheels);
    EXPECT_FALSE(G.ThinPinionOnly);
}

TEST_F(DataFileTest, ReadsLinesEndedByLineFeedOnly) {
    Defaults(kExternalGearing);
    G.betaDeg = 8;
    Save();
    const GlobalData saved = G;
    // The same lines, each ended by a bare line feed.
    WriteBytes(path, JoinLines(SplitLines(ReadBytes(path)), "\n"));
    Defaults(kExternalGearing);
    const GlobalData before = G;
    ASSERT_TRUE(Open());
    EXPECT_EQ(Comparable(G), ExpectedAfterOpen(saved, before));
}

// A file without its last line, the thinning technology, reads that line as empty; a file
// cut anywhere else is refused whole.
TEST_F(DataFileTest, TruncatedFileIsRefusedAtEveryLengthButWithoutItsLastLine) {
    Defaults(kInternalGearing);  // with the cutter group, thinned with a widened cutter
    G.z2 = -80;
    ASSERT_TRUE(G.BacklashByThinning && !G.ThinByRegrinding);
    Save();
    const GlobalData saved = G;
    const std::vector<std::string> lines = SplitLines(ReadBytes(path));
    ASSERT_EQ(lines.back(), "1");
    Defaults(kExternalGearing);
    // Differs from the saved internal case, so the check that a refused read changes nothing is
    // meaningful.
    G.x1 = 0.25;
    // Each prefix from 0 lines up to all but the last line is refused. The empty file has its own
    // message, and every other prefix names the first missing line.
    for (size_t n = 0; n + 1 < lines.size(); ++n)
        ExpectRefused(JoinLines({lines.begin(), lines.begin() + static_cast<long>(n)}), std::to_string(n) + " lines",
                      n == 0 ? path + " is empty" : At(n, "is missing: the file ends after line " + std::to_string(n)));
    // Without only the last line the file opens, and the missing technology reads as regrinding.
    WriteBytes(path, JoinLines({lines.begin(), lines.end() - 1}));
    const GlobalData before = G;
    ASSERT_TRUE(Open());
    GlobalData expected = ExpectedAfterOpen(saved, before);
    expected.ThinByRegrinding = true;
    EXPECT_EQ(Comparable(G), expected);
}

// A tip diameter the program computed is saved as computed, whatever its sign, and opens again.
TEST_F(DataFileTest, ComputedTipDiametersOpenWhateverTheirSign) {
    Defaults(kInternalGearing);
    // With TipDiameter1Given and TipDiameter2Given left unset, a negative pinion tip and a
    // positive annular-wheel tip are taken as computed and pass the sign rules.
    G.z2 = -71;
    G.da1 = -76.35;
    G.da2 = 12;
    Save();
    Defaults(kExternalGearing);
    ASSERT_TRUE(Open());
    EXPECT_EQ(G.da1, -76.35);
    EXPECT_EQ(G.da2, 12);
}

TEST_F(DataFileTest, MalformedItemsAreRefused) {
    Defaults(kExternalGearing);
    Save();
    const std::vector<std::string> good = SplitLines(ReadBytes(path));
    // Copies of the good file with one line replaced.
    auto with = [&](size_t index, const std::string& text) {
        std::vector<std::string> lines = good;
        lines[index] = text;
        return JoinLines(lines);
    };
    // A state distinct from the saved defaults, so a refused read that changed G would be caught.
    Defaults(kExternalGearing);
    G.mn = 3;
    const auto instead = [](const char* text, const char* what) {
        return "holds \"" + std::string(text) + "\" where " + what + " belongs";
    };
    // The line at fault, its text, the cause.
    const std::tuple<size_t, const char*, std::string> items[] = {
        {0, "0", "holds the gearing type 0 outside 1..4"},
        {0, "5", "holds the gearing type 5 outside 1..4"},
        {0, "x", instead("x", "a whole number")},
        {0, "1.0", instead("1.0", "a whole number")},
        {4, "4", instead("4", "the thinning choice 1, 2 or 3")},
        {5, "1.0x", instead("1.0x", "a number")},
        {5, "  0.0", "holds 0.0: Normal module must be greater than 0"},
        {6, "", "is blank where a number belongs"},
        {7, "1e999", instead("1e999", "a number")},
        {30, "6.5", instead("6.5", "a whole number")},
        {30, "11", "holds the computing input 11 outside 0..10"},
        {30, "-1", "holds the computing input -1 outside 0..10"},
        {52, "3.0", instead("3.0", "a whole number from -32768 to 32767")},
        {52, "40000", instead("40000", "a whole number from -32768 to 32767")},
    };
    // Each item replaces one line, and the box must name exactly that line and cause.
    for (const auto& [index, text, cause] : items) ExpectRefused(with(index, text), text, At(index, cause));

    Defaults(kBevelGearing);
    Save();
    std::vector<std::string> bevel = SplitLines(ReadBytes(path));
    // Index 32 exists only in a bevel file, so the shaft-angle line is checked on a bevel save.
    bevel[32] = "ninety";
    Defaults(kExternalGearing);
    ExpectRefused(JoinLines(bevel), "shaft angle", At(32, instead("ninety", "a number")));

    Defaults(kInternalGearing);
    Save();
    std::vector<std::string> internal = SplitLines(ReadBytes(path));
    // Index 26 holds the cutter teeth only in an internal file.
    internal[26] = "35.5";
    ExpectRefused(JoinLines(internal), "cutter teeth", At(26, instead("35.5", "a whole number")));
}

TEST_F(DataFileTest, AcceptsWhatTheNumberParserAllows) {
    Defaults(kExternalGearing);
    G.aw = 30;
    Save();
    std::vector<std::string> lines = SplitLines(ReadBytes(path));
    // Index 5 is the module, parsed with leading blanks and no decimals.
    lines[5] = "   2";       // leading blanks, no decimals
    // Index 8 is the helix angle, given in exponent form.
    lines[8] = "1.5E+0001";  // exponent form
    // Index 30 is the last computing input, and 9 selects the centre-distance input.
    lines[30] = "9";
    // Index 26 is the first tip-diameter flag; any text other than "1" clears it, overriding the
    // true set below.
    lines[26] = "yes";  // a flag is set only by "1"
    WriteBytes(path, JoinLines(lines));
    G.TipDiameter1Given = true;
    ASSERT_TRUE(Open());
    EXPECT_EQ(G.mn, 2);
    EXPECT_EQ(G.betaDeg, 15);
    EXPECT_EQ(G.LastComputingInput, kAwInput);
    EXPECT_FALSE(G.TipDiameter1Given);
}

// What the main dialog's validators refuse is refused on reading as well, the box naming the
// value's line, what it holds and the rule it breaks; the program's own files of every gearing
// type open.
TEST_F(DataFileTest, ValuesTheInputsPageRefusesAreRefused) {
    struct Case {
        int type;  // a gearing type or kRackMateType
        const char* what;
        void (*edit)();
        const char* rule;
    };
    const Case cases[] = {
        {kExternalGearing, "tool root radius 1e200", [] { G.rofP1 = 1e200; },
         "Pinion root rounding radius (proportion size) must be from 0 to 0.4719"},
        {kExternalGearing, "flank angle 0", [] { G.alfaP = 0; },
         "Normal rack flank angle must be from 0 to 50\xC2\xB0"},
        {kExternalGearing, "flank angle 50.0001", [] { G.alfaP = 50.0001; },
         "Normal rack flank angle must be from 0 to 50\xC2\xB0"},
        {kExternalGearing, "module 0", [] { G.mn = 0; }, "Normal module must be greater than 0"},
        {kExternalGearing, "pinion of 3 teeth", [] { G.z1 = 3; }, "Pinion teeth number must be greater than 3"},
        {kInternalGearing, "annular gear of -3 teeth", [] { G.z2 = -3; },
         "Teeth number for the annular gear must be less than -3"},
        {kRackMateType, "rack of 5000 teeth", [] { G.z2 = 5000; }, "Teeth number of a rack must be greater than 5000"},
        {kExternalGearing, "helix angle 90", [] { G.betaDeg = 90; },
         "Helix angle at reference cylinder \xC3\x9F must be from 0 to less than 90\xC2\xB0"},
        {kExternalGearing, "facewidth 0", [] { G.b = 0; }, "Facewidth must be greater than 0"},
        {kExternalGearing, "addendum above its limit", [] { G.haP1 = 2; },
         "Pinion addendum (proportion height) ha1* must be from 0 to 1.9079"},
        {kExternalGearing, "negative tip clearance", [] { G.cP2 = -0.1; },
         "Wheel tip clearance (proportion height) c2* must be from 0 to 1.1579"},
        {kExternalGearing, "backlash above the module", [] { G.jn = 1.5; },
         "Backlash must be smaller than normal module"},
        {kBevelGearing, "shaft angle 180", [] { G.SigmaDeg = 180; },
         "Gearing shafts angle must be greater than 0 and less than 180\xC2\xB0"},
        {kExternalGearing, "typed negative tip diameter", [] { G.da1 = -50, G.TipDiameter1Given = true; },
         "Pinion tip diameter must be greater than 0"},
        {kInternalGearing, "typed positive annular tip diameter", [] { G.da2 = 50, G.TipDiameter2Given = true; },
         "Wheel tip diameter must be negative"},
        {kRackMateType, "rack addendum above its limit", [] { G.ha2 = 3; },
         "Rack addendum must be from 0 to 2.1579 mm"},
        {kExternalGearing, "typed sum of AMC -1e308",
         [] { G.mn = 1e15, G.xsum = -1e308, G.LastComputingInput = kXsumInput; },
         "Sum of Addendum Modification Coefficients x1+x2 must be from -15 to 10"},
        {kExternalGearing, "typed x1 of 8.5", [] { G.x1 = 8.5, G.LastComputingInput = kX1Input; },
         "Pinion Addendum Modification Coefficient x1 must be from -15 to 8"},
        {kInternalGearing, "typed positive annular centre distance", [] { G.aw = 30, G.LastComputingInput = kAwInput; },
         "Working centre distance a must be negative"},
    };
    for (const Case& c : cases) {
        // A rack mate starts from external defaults and becomes a rack through WindowDefaults.
        Defaults(c.type == kRackMateType ? kExternalGearing : c.type);
        WindowDefaults(c.type);
        Save();
        Defaults(kExternalGearing);
        G.x1 = 0.25;
        // The unedited case must open, so the refusal below comes from the edit alone.
        ASSERT_TRUE(Open()) << c.what;  // the case before the edit
        Defaults(c.type == kRackMateType ? kExternalGearing : c.type);
        WindowDefaults(c.type);
        c.edit();
        Save();
        Defaults(kExternalGearing);
        G.x1 = 0.25;
        const std::string bytes = ReadBytes(path);
        // No cause is given, because the exact line depends on the edit; the returned text is
        // parsed instead.
        const std::string cause = ExpectRefused(bytes, c.what, "");
        // "Line N of FILE holds TEXT: rule", TEXT being what line N holds
        std::smatch m;
        // The lazy group stops at the first ": ", separating the line's text from the rule.
        ASSERT_TRUE(std::regex_match(cause, m, std::regex("Line ([0-9]+) of (.+) holds (.+?): (.+)"))) << cause;
        const std::vector<std::string> lines = SplitLines(bytes);
        const std::size_t line = std::stoul(m[1]);
        // The named line must exist in the file just written.
        ASSERT_TRUE(line >= 1 && line <= lines.size()) << cause;
        EXPECT_EQ(m[2], path);
        // The writer may pad a line with leading blanks, so these are removed before the text is
        // compared with the quoted one.
        EXPECT_EQ(lines[line - 1].substr(lines[line - 1].find_first_not_of(' ')), m[3].str()) << cause;
        EXPECT_EQ(m[4], c.rule) << c.what;
    }
}
