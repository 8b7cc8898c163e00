/*
 * Runs the gear dimensions window for pinion and wheel: face width, web width, rim, hub and shaft,
 * plus the axial offset db and optional direct J1, J2 and c'. Per-gear validators and check-box
 * handlers take a GearBodyFields bundle of references into G, built by Pinion() or Wheel(), so one
 * function serves both gears. A validator writes into G; AfterCheck then recomputes mass, inertia
 * and stiffness unless they were given directly, and repaints. FormPaint rebuilds the fields,
 * warnings and picture from G. FormActivate refreshes contact ratios, tooth depths and rim limits
 * before it replays the check-box handlers that read them.
 */
#include "karvelo/forms/RozmeryF.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "karvelo/calc/Epsilon.h"
#include "karvelo/calc/Geometrie.h"
#include "karvelo/calc/Global.h"
#include "karvelo/calc/InputRules.h"
#include "karvelo/calc/Odvozene.h"
#include "karvelo/calc/Rozmery.h"
#include "karvelo/calc/Vypocty1.h"
#include "runtime/NumText.h"

namespace karvelo {

TRozmery_F* Rozmery_F = nullptr;

// The variables, fields and words of the pinion or the wheel.
struct GearBodyFields {
    // References into G, so writing through a bundle changes the global data; df, ht and sRmin are
    // only read.
    double& b;
    double& bs;
    double& sR;
    double& sd;
    double& dh;
    const double& df;
    const double& ht;
    const double& sRmin;
    bool& thinRim;
    bool& full;
    bool& pressed;
    // Field numbers of this gear's web width, rim, hub and shaft: odd for the pinion, even for the
    // wheel.
    int bsField, sRField, sdField, dhField;
    std::string name;   // "pinion", "wheel"
    std::string index;  // "1", "2"
};

namespace {

// The references point into the global G, so the returned bundle stays valid after the call.
GearBodyFields Pinion() {
    return {G.b1, G.bs1, G.sR1, G.sd1, G.dh1,    G.df1, G.ht1, G.sRmin1, G.sR1BelowMin, G.FullPinion, G.ControlPressed1,
            3,    5,     7,     9,     "pinion", "1"};
}

GearBodyFields Wheel() {
    return {G.b2, G.bs2, G.sR2, G.sd2, G.dh2,   G.df2, G.ht2, G.sRmin2, G.sR2BelowMin, G.FullWheel, G.ControlPressed2,
            4,    6,     8,     10,    "wheel", "2"};
}

bool External() { return G.GearingType == kExternalPair; }

std::string F(double x, int w, int d) { return rt::Str(x, w, d); }
// A body dimension of 0 does not apply.
std::string Body(double x) { return x == 0 ? std::string(kNotApplicable) : F(x, 5, 1); }

// The common and the bending face widths.
std::string FaceWidthsText() {
    return "b = " + F(G.b, 1, 2) + "     bF1 = " + F(G.bF1, 1, 2) + "     bF2 = " + F(G.bF2, 1, 2);
}

std::string NoFit(const GearBodyFields& g) {
    return "All does not fit to the " + g.name + " root diameter df" + g.index + ".";
}

// The web of a web gear (narrower than the face) takes what the shaft and the rim leave.
void FitHub(const GearBodyFields& g) {
    // Example: df 100, dh 40 and sR 12 give sd 18; with sR 35 the result would be -5, so sd
    // becomes 0. A web as wide as the face keeps its hub.
    if (g.bs < g.b) g.sd = std::max(0.0, (g.df - g.dh) / 2 - g.sR);
}

// ---- the pictures: axial half-sections of the pair, not to scale

constexpr int kPictureWidth = 330, kPictureHeight = 232;

void Line(ui::Canvas& c, int x1, int y1, int x2, int y2) {
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

void Axis(ui::Canvas& c, int y) {
    // The axis is drawn dash-dot, then the pen goes back to solid so later outlines are not
    // dashed.
    c.Pen = {ui::clBlack, 1, ui::PenStyle::DashDot};
    Line(c, 6, y, kPictureWidth - 6, y);
    c.Pen = {ui::clBlack, 1, ui::PenStyle::Solid};
}

// A ring of the section between the radii r1 < r2 (in pixels from the axis at axisY; up = -1
// draws above the axis), from x to x + width.
void Ring(ui::Canvas& c, int axisY, int up, int x, int width, int r1, int r2, ui::Color fill) {
    c.Brush = {fill, ui::BrushStyle::Solid};
    // up picks the side of the axis: with axisY 220, up -1 and radii 26 to 46, the ring spans y
    // 174 to 194. The +1 on the right and bottom edges takes in the last pixel column and row.
    const int y1 = axisY + up * r1, y2 = axisY + up * r2;
    c.Rectangle(x, std::min(y1, y2), x + width + 1, std::max(y1, y2) + 1);
}

void Text(ui::Canvas& c, int x, int y, const std::string& text, ui::Color colour) {
    c.Brush.Style = ui::BrushStyle::Clear;
    c.Font.Color = colour;
    c.TextOut(x, y, text);
}

// A gear with bore, hub, web, rim and teeth, labelled with the names of its fields (on the right,
// from labelX).
constexpr int kGearWidth = 100;
void GearBody(ui::Canvas& c, int axisY, int up, int x, const std::string& i, ui::Color colour, int labelX = 0) {
    // Radii grow outward from the bore: hub 26 to 46, web 46 to 72, rim 72 to 90, teeth 90 to 104,
    // so the tooth tip is 104 pixels from the axis. Only the web is narrower, 30 of 100 pixels,
    // centred.
    constexpr int width = kGearWidth, web = 30, bore = 26, hub = 20, webHeight = 26, rim = 18, teeth = 14;
    // A labelX of 0 selects the default column just right of the gear.
    if (!labelX) labelX = x + width + 6;
    int r = bore;
    Ring(c, axisY, up, x, width, r, r + hub, ui::clSilver);
    // Each text moves up 7 pixels to sit centred on its ring.
    Text(c, labelX, axisY + up * (r + hub / 2) - 7, "sd" + i, colour);
    Text(c, labelX, axisY + up * (r / 2) - 7, "dh" + i, colour);
    r += hub;
    Ring(c, axisY, up, x + (width - web) / 2, web, r, r + webHeight, ui::clSilver);
    Text(c, labelX, axisY + up * (r + webHeight / 2) - 7, "bs" + i, colour);
    r += webHeight;
    Ring(c, axisY, up, x, width, r, r + rim, ui::clSilver);
    Text(c, labelX, axisY + up * (r + rim / 2) - 7, "sR" + i, colour);
    r += rim;
    // The teeth are tinted after the gear colour: blue gives light blue, any other colour gives
    // light green.
    Ring(c, axisY, up, x, width, r, r + teeth, colour == ui::clBlue ? ui::RGB(170, 190, 255) : ui::RGB(160, 220, 160));
    Text(c, labelX, axisY + up * (r + teeth / 2) - 7, "b" + i, colour);
}

// The axial offset db between the left faces of pinion and wheel, marked above the mesh.
void OffsetMark(ui::Canvas& c, int pinionFace, int pinionTop, int wheelFace, int wheelTop, int markY) {
    c.Pen = {ui::clBlack, 1, ui::PenStyle::Solid};
    Line(c, pinionFace, pinionTop, pinionFace, markY - 4);
    // The wheel's face line is drawn only when it starts below the mark; otherwise only the pinion
    // line and the horizontal mark appear.
    if (wheelTop > markY) Line(c, wheelFace, wheelTop, wheelFace, markY - 4);
    Line(c, pinionFace, markY, wheelFace, markY);
    Text(c, std::min(pinionFace, wheelFace) - 20, markY - 8, "db", ui::clBlack);
}

void DrawExternalPair(ui::Canvas& c) {
    c.Brush = {ui::clWhite, ui::BrushStyle::Solid};
    c.FillRect({0, 0, kPictureWidth, kPictureHeight});
    // The pinion tip (220 - 104) and the wheel tip (12 + 104) both reach y 116, so the sections
    // meet at the mesh; shifting the wheel right by offset shows db.
    constexpr int pinionAxis = 220, wheelAxis = 12, pinionLeft = 90, offset = 14;
    Axis(c, pinionAxis);
    Axis(c, wheelAxis);
    GearBody(c, pinionAxis, -1, pinionLeft, "1", ui::clBlue);
    GearBody(c, wheelAxis, 1, pinionLeft + offset, "2", ui::clGreen);
    OffsetMark(c, pinionLeft, 116, pinionLeft + offset, 74, 74);
}

// The annulus round the pinion: a rim outside its teeth, which point to its axis (below the
// pinion's, by the centre distance).
void DrawInternalPair(ui::Canvas& c) {
    c.Brush = {ui::clWhite, ui::BrushStyle::Solid};
    c.FillRect({0, 0, kPictureWidth, kPictureHeight});
    constexpr int pinionAxis = 200, ringAxis = 222, pinionLeft = 90, offset = 14, width = kGearWidth;
    Axis(c, pinionAxis);
    Axis(c, ringAxis);
    // teethBottom is the pinion tip, 200 - 104 = 96; the annulus teeth sit right above it from 82
    // to 96, and its rim from 60 to 83.
    const int ringLeft = pinionLeft + offset, teethBottom = pinionAxis - 104;
    c.Brush = {ui::RGB(160, 220, 160), ui::BrushStyle::Solid};
    c.Rectangle(ringLeft, teethBottom - 14, ringLeft + width + 1, teethBottom + 1);
    c.Brush = {ui::clSilver, ui::BrushStyle::Solid};
    c.Rectangle(ringLeft, teethBottom - 36, ringLeft + width + 1, teethBottom - 13);
    Text(c, ringLeft + width + 6, teethBottom - 32, "sR2", ui::clGreen);
    Text(c, ringLeft + width + 6, teethBottom - 14, "b2", ui::clGreen);
    // The pinion labels share the annulus label column, so they line up with sR2 and b2.
    GearBody(c, pinionAxis, -1, pinionLeft, "1", ui::clBlue, ringLeft + width + 6);
    // The annulus top at 60 lies below mark 48, so both face lines are drawn.
    OffsetMark(c, pinionLeft, teethBottom, ringLeft, teethBottom - 36, 48);
}

}  // namespace

TRozmery_F::TRozmery_F() : InputWindow("Rozmery_F") {
    SetCaption("Input of gears dimensions and related  parameters");
    SetClientSize(660, 432);
    Position = ui::Position::BesideOwner;
    BorderStyle = ui::BorderStyle::Single;
    BorderIcons = 0;
    KeyPreview = true;

    // The fields of pinion (left, blue) and wheel (right, green), row by row.
    const char* const labels[11] = {"b1 [mm]",  "b2 [mm]",  "bs1 [mm]", "bs2 [mm]", "sR1 [mm]", "sR2 [mm]",
                                    "sd1 [mm]", "sd2 [mm]", "dh1 [mm]", "dh2 [mm]", "db [mm]"};
    // Indexed by field number minus 1: fields 1 to 11 form the grid, 12 and 13 are J1 and J2, and
    // 14 is c'.
    void (TRozmery_F::*const checks[14])() = {
        &TRozmery_F::CheckInputB1,  &TRozmery_F::CheckInputB2,     &TRozmery_F::CheckInputBs1,
        &TRozmery_F::CheckInputBs2, &TRozmery_F::CheckInputSr1,    &TRozmery_F::CheckInputSr2,
        &TRozmery_F::CheckInputSd1, &TRozmery_F::CheckInputSd2,    &TRozmery_F::CheckInputDh1,
        &TRozmery_F::CheckInputDh2, &TRozmery_F::CheckInputDb,     &TRozmery_F::CheckInputJ1,
        &TRozmery_F::CheckInputJ2,  &TRozmery_F::CheckInputCPrime,
    };
    // The inner lambda copies the member pointer, so each field's handler still works after the
    // local checks array is gone.
    auto check = [this, &checks](int n) { return [this, c = checks[n - 1]] { (this->*c)(); }; };
    for (int n = 1; n <= 11; ++n) {
        // Fields 1 to 10 form two columns, odd ones at x 12 and even ones at x 160, in rows 26
        // pixels apart; fields 9 and 10 sit at y 120 and db alone at y 146.
        const int left = n == 11 ? 12 : 12 + (n - 1) % 2 * 148, top = 16 + (n - 1) / 2 * 26;
        auto* label = new ui::Label(this, "Label" + std::to_string(n), {left, top + 3, 70, 16}, labels[n - 1]);
        // db is black, pinion fields blue and wheel fields green, as in the pictures.
        label->SetFontColor(n == 11 ? ui::clBlack : n % 2 ? ui::clBlue : ui::clGreen);
        AddField(n, this, {left + 72, top, 56, 21}, check(n));
    }
    Edit1 = Field(1);
    Edit2 = Field(2);
    CB1 = new ui::CheckBox(this, "CB1", {12, 176, 130, 17}, "Full pinion");
    CB2 = new ui::CheckBox(this, "CB2", {160, 176, 130, 17}, "Full wheel");
    CB1->SetFontColor(ui::clBlue);
    CB2->SetFontColor(ui::clGreen);
    CB3 = new ui::CheckBox(this, "CB3", {12, 200, 182, 17}, "ISO method for calcul. of  m ");
    new ui::Label(this, "Label12", {168, 206, 0, 0}, "red");

    // J1 above J2, each field wide enough for a wheel of a few metres (13 characters).
    auto* inertia = new ui::GroupBox(this, "GroupBox2", {8, 226, 292, 74}, "Moment of inertia");
    // FormCreate unchecks and disables this box; it is enabled only while the ISO reduced mass is
    // off.
    CheckBox5 = new ui::CheckBox(inertia, "CheckBox5", {8, 20, 110, 17}, "Direct input of");
    (new ui::Label(inertia, "Label13", {122, 22, 70, 16}, "J1 [kg mm2]"))->SetFontColor(ui::clBlue);
    AddField(12, inertia, {194, 18, 90, 21}, check(12));
    (new ui::Label(inertia, "Label14", {122, 48, 70, 16}, "J2 [kg mm2]"))->SetFontColor(ui::clGreen);
    AddField(13, inertia, {194, 44, 90, 21}, check(13));

    auto* stiffness = new ui::GroupBox(this, "GroupBox3", {8, 306, 292, 50}, "Tooth stiffness per unit  (1 pair)");
    CheckBox6 = new ui::CheckBox(stiffness, "CheckBox6", {8, 22, 130, 17}, "Direct input of  c'");
    new ui::Label(stiffness, "Label15", {140, 24, 84, 16}, "c' [N/(mm um)]");
    AddField(14, stiffness, {224, 20, 56, 21}, check(14));

    FaceWidthLabel = new ui::Label(this, "Label16", {12, 366, 288, 16}, "");

    Button1 = new ui::Button(this, "Button1", {12, 396, 89, 25}, "&Ok");
    Button3 = new ui::Button(this, "Button3", {110, 396, 89, 25}, "&Help");
    Button2 = new ui::Button(this, "Button2", {208, 396, 89, 25}, "&Nuluj");
    Button3->SetEnabled(false);
    Button2->Hide();

    Image1 = new ui::PaintBox(this, "Image1", {316, 10, kPictureWidth, kPictureHeight});
    // Both pictures share one rectangle; FormPaint shows one of them according to the gearing
    // type.
    Image2 = new ui::PaintBox(this, "Image2", {316, 10, kPictureWidth, kPictureHeight});
    Image1->OnPaint = [this] { DrawExternalPair(Image1->Canvas()); };
    Image2->OnPaint = [this] { DrawInternalPair(Image2->Canvas()); };

    auto* hints = new ui::GroupBox(this, "GroupBox1", {316, 250, kPictureWidth, 138}, "Hints");
    auto hint = [hints](const std::string& name, int left, int top, const std::string& caption, ui::Color colour) {
        auto* label = new ui::Label(hints, name, {left, top, 0, 0}, caption);
        label->SetFontColor(colour);
        return label;
    };
    hint("Label17", 8, 20, "r1,2 min", ui::clBlack);
    RimLimitValue = hint("Label18", 70, 20, "", ui::clBlack);
    hint("Label19", 8, 40, "df1", ui::clBlue);
    Df1Value = hint("Label20", 70, 40, "", ui::clBlue);
    hint("Label21", 170, 40, "df2", ui::clGreen);
    Df2Value = hint("Label22", 230, 40, "", ui::clGreen);
    // The gap in the caption makes room for the small R1 subscript label placed over it; FormPaint
    // shows and hides the two together.
    ThinRimWarning1 = hint("Label23", 8, 62, "s     is insufficient", ui::clRed);
    hint("Label24", 15, 68, "R1", ui::clRed)->SetFontPixels(9);
    ThinRimWarning2 = hint("Label25", 170, 62, "s     is insufficient", ui::clRed);
    hint("Label26", 177, 68, "R2", ui::clRed)->SetFontPixels(9);
    PinionFitWarning = hint("Label27", 8, 86, "Impossible pinion's dimens.", ui::clRed);
    WheelFitWarning = hint("Label28", 170, 86, "Impossible wheel's dimens.", ui::clRed);
    GearsOutWarning = hint("Label29", 8, 110, "Gears are out", ui::clRed);
    StiffnessWarning = hint("Label30", 170, 110, "Impossible to fix c'", ui::clRed);

    AddPreview(CB1, G.ControlPressed1);
    AddPreview(CB2, G.ControlPressed2);
    AddPreview(CB3, G.ControlPressed3);
    AddPreview(Button3, G.ControlPressed4);
    CB1->OnClick = [this] { CB1Click(); };
    CB2->OnClick = [this] { CB2Click(); };
    CB3->OnClick = [this] { CB3Click(); };
    CheckBox5->OnClick = [this] { CheckBox5Click(); };
    CheckBox6->OnClick = [this] { CheckBox6Click(); };
    Button1->OnClick = [this] { Button1Click(); };
    Button2->OnClick = [this] { Button2Click(); };
    Button3->OnClick = [this] { Button3Click(); };
    OnCreate = [this] { FormCreate(); };
    OnActivate = [this] { FormActivate(); };
    OnPaint = [this] { FormPaint(); };
    OnKeyPress = [this](ui::KeyChar& key) { FormKeyPress(key); };
    OnKeyUp = [](ui::Word& key, ui::ShiftState) { HelpKeyUp(key, 51); };
}

void TRozmery_F::PreviewRozmeryMouseDown(const ui::Message& msg) { PreviewMouse(msg); }

void TRozmery_F::FormCreate() {
    // The J fields start with the not-applicable text and a disabled box; FormActivate enables the
    // box again when the ISO reduced mass is off.
    ClearPreviewFlags();
    CheckBox5->SetChecked(false);
    CheckBox5->SetEnabled(false);
    Field(12)->SetText(kNotApplicable);
    Field(13)->SetText(kNotApplicable);
}

// The check boxes follow the data: each box's handler runs, also when the box showed the state
// already, and brings the fields and the derived values into line (a full body its full-body
// dimensions).  A box the data has left is unchecked without undoing the data.
void TRozmery_F::FormActivate() {
    ClearPreviewFlags();
    ComputeContactRatios();
    // Tooth depths ht and rim limits sRmin are refreshed before the full-body boxes are replayed,
    // because FullBodyClick reads ht and df.
    ComputeToothDepthsAndRimLimits(G.dNa1, G.dNa2);
    ShowChecked(CB1, G.FullPinion);
    ShowChecked(CB2, G.FullWheel);
    // This comes after the full-body handlers, which may have set a default face width.
    ComputeEffectiveFaceWidths();
    FaceWidthLabel->SetCaption(FaceWidthsText());
    ShowChecked(CB3, G.mredISO);
    // CB3 is settled first, so CheckBox5 can be enabled before its own state is replayed.
    CheckBox5->SetEnabled(!G.mredISO);
    ShowChecked(CheckBox5, G.JDirect);
    ShowChecked(CheckBox6, G.cDirect);
}

void TRozmery_F::FormPaint() {
    FillField(1, F(G.b1, 5, 1));
    FillField(2, F(G.b2, 5, 1));
    FillField(3, Body(G.bs1));
    FillField(4, Body(G.bs2));
    FillField(5, F(G.sR1, 5, 1));
    FillField(6, F(G.sR2, 5, 1));
    FillField(7, Body(G.sd1));
    FillField(8, Body(G.sd2));
    FillField(9, Body(G.dh1));
    FillField(10, Body(G.dh2));
    FillField(11, F(G.db, 5, 1));
    // Under the ISO reduced mass the moments of inertia are not used and show as not applicable.
    FillField(12, G.mredISO ? std::string(kNotApplicable) : F(G.J1, 5, 2));
    FillField(13, G.mredISO ? std::string(kNotApplicable) : F(G.J2, 5, 2));
    FillField(14, F(G.cprime, 5, 2));
    // One limit is shown for both rims: the smaller of sRmin1 and sRmin2.
    RimLimitValue->SetCaption(F(std::min(G.sRmin1, G.sRmin2), 5, 2));
    Df1Value->SetCaption(F(G.df1, 5, 2));
    Df2Value->SetCaption(F(G.df2, 5, 2));

    // An internal wheel has only its face width, rim and offset.
    const bool external = External();
    Image1->SetVisible(external);
    Image2->SetVisible(!external);
    // Fields 4, 8 and 10 are bs2, sd2 and dh2; their labels carry the same numbers from the
    // constructor loop.
    for (int n : {4, 8, 10}) {
        Field(n)->SetVisible(external);
        FindControl("Label" + std::to_string(n))->SetVisible(external);
    }
    CB2->SetVisible(external);

    const bool thin1 = G.sR1 < G.sRmin1, thin2 = G.sR2 < G.sRmin2;
    ThinRimWarning1->SetVisible(thin1);
    FindControl("Label24")->SetVisible(thin1);
    ThinRimWarning2->SetVisible(thin2);
    FindControl("Label26")->SetVisible(thin2);
    // Hub, rim and shaft must fit inside the root diameter with 0.01 mm slack: df 100, dh 40, sR
    // 12 and sd 18 give 99.99, so no warning appears.
    PinionFitWarning->SetVisible(2 * (G.sd1 + G.sR1) + G.dh1 - 0.01 > G.df1);
    WheelFitWarning->SetVisible(external && 2 * (G.sd2 + G.sR2) + G.dh2 - 0.01 > G.df2);
    // An offset at least as large as the pinion face width leaves no overlap.
    GearsOutWarning->SetVisible(G.db >= G.b1);
    Field(12)->SetEnabled(CheckBox5->Checked());
    Field(13)->SetEnabled(CheckBox5->Checked());
    Field(14)->SetEnabled(CheckBox6->Checked());
    // The single stiffness of ISO 6336-1 holds for these pairs only.
    const bool stiffnessValid =
        G.beta <= std::numbers::pi / 4 && G.x1 >= G.x2 && G.x1 + G.x2 >= -0.5 && G.x1 + G.x2 <= 2 && G.epsalfa >= 1.2;
    StiffnessWarning->SetVisible(!G.cDirect && !stiffnessValid);
    // An out-of-range stiffness shows an empty field rather than a value.
    if (!G.cDirect && !stiffnessValid) FillField(14, "");
}

void TRozmery_F::FormKeyPress(ui::KeyChar& key) {
    // Key code 27 is Esc.
    if (key == 27) Close();
}

// Masses and moments of inertia, and the tooth stiffness, unless given.
void TRozmery_F::Recompute() {
    // Values given directly are left as entered.
    if (!G.JDirect) ComputeGearMassAndInertia();
    if (!G.cDirect) ComputeToothStiffness();
}

void TRozmery_F::AfterCheck(int, FieldEvent) {
    Recompute();
    Repaint();
}

// Restored values get fresh derived values without a repaint.
void TRozmery_F::ValuesRestored() { Recompute(); }

// ---- validators

void TRozmery_F::CheckFaceWidth(double& b) {
    // The negated test refuses 0, negative values and NaN alike.
    if (!ReadNumber(b) || !(b > 0)) return Refuse("Invalid input");
    ComputeEffectiveFaceWidths();
    FaceWidthLabel->SetCaption(FaceWidthsText());
}

void TRozmery_F::CheckWebWidth(const GearBodyFields& g) {
    if (!ReadNumber(g.bs) || !(g.bs > 0)) return Refuse("Invalid input");
    // A web narrower than the face gets its hub refitted to the remaining room.
    FitHub(g);
}

void TRozmery_F::CheckRim(const GearBodyFields& g) {
    if (!ReadNumber(g.sR) || !(g.sR > 0)) return Refuse("Invalid input");
    // thinRim records whether the rim is below its limit; FormPaint takes its warning from sR
    // directly.
    g.thinRim = g.sR < g.sRmin;
    FitHub(g);
}

// A hub too thick for the rim and the shaft: the rim is the one to change.
void TRozmery_F::CheckBody(const GearBodyFields& g) {
    if (!ReadNumber(g.sd) || g.sd < 0) return Refuse("Invalid input");
    // An oversized hub is kept, not refused: the user is told and sent to the rim field, which is
    // the one to change.
    if (g.sd > (g.df - g.dh) / 2 - g.sR) {
        ui::ShowMessage(NoFit(g));
        FocusField(g.sRField);
    }
}

void TRozmery_F::CheckShaft(const GearBodyFields& g) {
    if (!ReadNumber(g.dh) || g.dh < 0) return Refuse("Invalid input");
    if (g.dh >= g.df)
        return Refuse("Shaft diameter dh" + g.index + " is greater than the " + g.name + " root diameter df" + g.index +
                      ".");
    // With no hub, the rim fills the whole gap: df 100 and dh 40 give sR 30.
    if (g.sd == 0) g.sR = (g.df - g.dh) / 2;
    // A hub that no longer fits keeps its value; the user is sent to the rim field, as in
    // CheckBody.
    if (g.df - 2 * (g.sR + g.sd) < g.dh) {
        ui::ShowMessage(NoFit(g));
        FocusField(g.sRField);
    }
}

void TRozmery_F::CheckPositive(double& value) {
    if (!ReadNumber(value) || !(value > 0)) Refuse("Invalid input");
}

void TRozmery_F::CheckInputB1() { CheckFaceWidth(G.b1); }
void TRozmery_F::CheckInputB2() { CheckFaceWidth(G.b2); }
void TRozmery_F::CheckInputBs1() { CheckWebWidth(Pinion()); }
void TRozmery_F::CheckInputBs2() { CheckWebWidth(Wheel()); }
void TRozmery_F::CheckInputSr1() { CheckRim(Pinion()); }
void TRozmery_F::CheckInputSr2() { CheckRim(Wheel()); }
void TRozmery_F::CheckInputSd1() { CheckBody(Pinion()); }
void TRozmery_F::CheckInputSd2() { CheckBody(Wheel()); }
void TRozmery_F::CheckInputDh1() { CheckShaft(Pinion()); }
void TRozmery_F::CheckInputDh2() { CheckShaft(Wheel()); }

// The axial offset of the wheel: the faces must still overlap.
void TRozmery_F::CheckInputDb() {
    if (!ReadNumber(G.db)) return Refuse("Invalid input");
    // A refused offset stays out of the effective face widths, which are recomputed only on
    // success.
    if (!FacesOverlap(G.b1, G.b2, G.db)) return Refuse("Gears are out.");
    ComputeEffectiveFaceWidths();
    FaceWidthLabel->SetCaption(FaceWidthsText());
}

void TRozmery_F::CheckInputJ1() { CheckPositive(G.J1); }
void TRozmery_F::CheckInputJ2() { CheckPositive(G.J2); }
void TRozmery_F::CheckInputCPrime() { CheckPositive(G.cprime); }

// ---- check boxes and buttons

// A full body has no web, hub or bore: the rim reaches the axis.  Unchecked, the body gets a rim
// of the tooth depth (smaller where the gear is too small for it) on a shaft of the rest.
void TRozmery_F::FullBodyClick(const GearBodyFields& g, bool checked) {
    // Each click clears this gear's pressed flag.
    g.pressed = false;
    const bool wasFull = g.full;
    g.full = checked;
    if (checked) {
        TakeFullBody(g.sR, g.sd, g.dh, g.bs, g.df);
        // A full body with no face width yet gets 10 modules.
        if (!(g.b > 0)) g.b = 10 * G.mn;
    } else if (wasFull) {
        g.sR = g.ht;
        // The rim starts at the tooth depth and, while it exceeds the root radius, drops to 3, 2,
        // then 1 module: df 8, mn 2 and ht 4.5 give 6, then 4, which fits.
        for (double m : {3.0, 2.0, 1.0})
            if (g.sR > g.df / 2) g.sR = m * G.mn;
        if (g.sR == 0) g.sR = g.ht;
        g.sd = 0;
        // With no hub, the shaft takes what the rim leaves: df 8 and sR 4 give dh 0.
        g.dh = g.df - 2 * g.sR;
        g.bs = g.b;
    }
    // The web, rim, hub and shaft fields are locked while the body is full.
    for (int n : {g.bsField, g.sRField, g.sdField, g.dhField}) Field(n)->SetEnabled(!checked);
    Recompute();
    Repaint();
}

void TRozmery_F::CB1Click() {
    // Checking the full pinion also sets PinionShrinkFitted; unchecking leaves that flag as it is.
    if (CB1->Checked()) G.PinionShrinkFitted = true;
    FullBodyClick(Pinion(), CB1->Checked());
}

void TRozmery_F::CB2Click() { FullBodyClick(Wheel(), CB2->Checked()); }

// The reduced mass by ISO needs no moments of inertia.
void TRozmery_F::CB3Click() {
    G.ControlPressed3 = false;
    G.mredISO = CB3->Checked();
    // The ISO reduced mass turns off direct J input and locks its box with the fields marked not
    // applicable.
    if (G.mredISO) {
        G.JDirect = false;
        CheckBox5->SetChecked(false);
        CheckBox5->SetEnabled(false);
        Field(12)->SetText(kNotApplicable);
        Field(13)->SetText(kNotApplicable);
    } else {
        CheckBox5->SetEnabled(true);
    }
    Recompute();
    Repaint();
}

void TRozmery_F::CheckBox5Click() {
    G.JDirect = CheckBox5->Checked();
    Field(12)->SetEnabled(G.JDirect);
    Field(13)->SetEnabled(G.JDirect);
    // Leaving direct input recomputes J from the dimensions at once.
    if (!G.JDirect) ComputeGearMassAndInertia();
    Repaint();
}

void TRozmery_F::CheckBox6Click() {
    G.cDirect = CheckBox6->Checked();
    Field(14)->SetEnabled(G.cDirect);
    // Leaving direct input recomputes c' at once.
    if (!G.cDirect) ComputeToothStiffness();
    Repaint();
}

// Closes only with bodies that fit inside the root diameters (0.1 mm tolerance) and positive rims.
void TRozmery_F::Button1Click() {
    ComputeEffectiveFaceWidths();
    auto misfit = [](const GearBodyFields& g) {
        // A full body never misfits; otherwise there is 0.1 mm slack: df 100, sR 12, sd 18 and dh
        // 40.05 pass, since 40.1 >= 40.05.
        if (g.full || g.df - 2 * (g.sR + g.sd) + 0.1 >= g.dh) return false;
        ui::ShowMessage("All does not fit to the " + g.name + " root diameter df" + g.index +
                        ", dimensions must be adjusted.");
        return true;
    };
    auto negativeRim = [](const GearBodyFields& g) {
        if (g.sR > 0) return false;
        ui::ShowMessage("Negative value of sr" + g.index + ".");
        // A rim of zero or less also clears ResumeCalculation.
        G.ResumeCalculation = false;
        return true;
    };
    // The checks stop at the first failure, so at most one message appears; an internal pair skips
    // the wheel body check but still has its rim checked.
    if (misfit(Pinion()) || (External() && misfit(Wheel())) || negativeRim(Pinion()) || negativeRim(Wheel())) return;
    Recompute();
    Repaint();
    // Only sR1BelowMin is cleared on Ok; sR2BelowMin is kept.
    G.sR1BelowMin = false;
    ModalResult = ui::mrOk;
}

void TRozmery_F::Button2Click() {
    G.b1 = G.b2 = G.bs1 = G.bs2 = G.sR1 = G.sR2 = G.sd1 = G.sd2 = G.dh1 = G.dh2 = G.db = 0;
    G.b = 0;
    G.bFmin = 0;
    // Tooth depths and rim limits are recomputed so the hints follow the cleared dimensions.
    ComputeToothDepthsAndRimLimits(G.dNa1, G.dNa2);
    CB1->SetChecked(false);
    CB2->SetChecked(false);
    // Both full-body flags are cleared in G directly, as well as the boxes.
    G.FullPinion = false;
    G.FullWheel = false;
    Repaint();
}

void TRozmery_F::Button3Click() {
    G.ControlPressed4 = false;
    ShowHelpTopic(51);
}

}  // namespace karvelo
