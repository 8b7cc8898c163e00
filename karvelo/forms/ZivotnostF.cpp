/*
 * Service-life window: computes either the lives of the four cases for required safety factors or
 * the safety factors for the life a spectrum requires, by Miner's or Haibach's hypothesis. Fields
 * 1 to 4 hold the required safety factors, 5 the equivalent speed, and 6 and 7 the stress ratios;
 * each accepted entry goes straight into G. On activation the case's load is made a spectrum, and
 * the methodics is pinned to Miner or Haibach. The results live in G and are shown by FormPaint
 * through the pointer tables below; the spectrum window opened by "Enter spectrum" produces them.
 * Mode and unit switches clear them unless G.LifeValid holds.
 */
#include "karvelo/forms/ZivotnostF.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "karvelo/calc/Global.h"
#include "karvelo/calc/Odvozene.h"
#include "karvelo/calc/Zivotnost.h"
#include "karvelo/forms/Help1.h"
#include "karvelo/forms/SpektrumF.h"
#include "karvelo/forms/ZatizeniF.h"
#include "runtime/NumText.h"

namespace karvelo {

TZivotnost_F* Zivotnost_F = nullptr;

namespace {

// The four results share one case order: pinion bending, pinion contact, wheel bending, wheel
// contact. This order matches the cases and symbols arrays and the indices of LifeLabels and
// SafetyLabels, so an index k >= 2 is always the wheel.
double* const kSafety[4] = {&G.SF1life, &G.SH1life, &G.SF2life, &G.SH2life};
double* const kLives[4] = {&G.LF1, &G.LH1, &G.LF2, &G.LH2};
bool* const kOverStatic[4] = {&G.LifeOverStaticF1, &G.LifeOverStaticH1, &G.LifeOverStaticF2, &G.LifeOverStaticH2};

// A result with the mark of its case where the spectrum it was computed for has a level over the
// static strength: " *", in red.
void ShowLifeResult(ui::Label* label, const std::string& text, int k) {
    // Flags left from results that are no longer valid put no mark on the label.
    const bool over = G.LifeValid && *kOverStatic[k];
    label->SetCaption(text + (over ? " *" : ""));
    label->SetFontColor(over ? ui::clRed : ui::clBlack);
}

}  // namespace

// Field numbers are fixed here: 1 to 4 are the required safety factors, 5 is n1, and 6 and 7 are
// R1 and R2. FillField and FocusField use the same numbers.
TZivotnost_F::TZivotnost_F() : InputWindow("Zivotnost_F") {
    SetCaption("Service life calculation");
    SetClientSize(600, 372);
    Position = ui::Position::BesideOwner;
    BorderIcons = 0;
    BorderStyle = ui::BorderStyle::Single;
    KeyPreview = true;
    const char* const cases[4] = {"Pinion bending", "Pinion contact", "Wheel bending", "Wheel contact"};
    const char* const symbols[4] = {"SF1", "SH1", "SF2", "SH2"};

    RadioButton1 = new ui::RadioButton(this, "RadioButton1", {12, 10, 400, 17},
                                       "Calculation of service life for given safety factor");
    RadioButton2 = new ui::RadioButton(this, "RadioButton2", {12, 30, 400, 17},
                                       "Calculation of safety factor for given service life ");
    CheckBox1 = new ui::CheckBox(this, "CheckBox1", {440, 10, 140, 17}, "Miner");
    CheckBox2 = new ui::CheckBox(this, "CheckBox2", {440, 30, 140, 17}, "Haibach");

    Panel1 = new ui::Panel(this, "Panel1", {12, 56, 280, 140});
    AddLabel(Panel1, 8, 6, "Enter required safety factor");
    for (int k = 0; k < 4; ++k) {
        const int y = 30 + 26 * k;
        AddLabel(Panel1, 8, y + 3, cases[k]);
        AddLabel(Panel1, 120, y + 3, symbols[k]);
        AddField(k + 1, Panel1, {160, y, 80, 21}, [this, k] {
            double& required = G.*kRequiredSafetyFactors[k];
            if (!ReadNumber(required)) return Refuse("Invalid input");
            required = RequiredSafetyAsShown(required);  // the lives are those of the factor shown
            // The value is checked after it is rounded to the shown form. Zero, negative values
            // and NaN all fail this test.
            if (!(required > 0)) Refuse("Invalid input");
        });
    }
    // Panel3 has the same rectangle as Panel1, and Panel2 the same as Panel4. The mode buttons
    // keep one of each pair visible.
    Panel3 = new ui::Panel(this, "Panel3", {12, 56, 280, 140});
    RequiredHeading = AddLabel(Panel3, 8, 6, "Required service life in cycles");
    AddLabel(Panel3, 8, 22, "(given by the spectrum)");
    const char* const gears[2] = {"Pinion", "Wheel"};
    for (int i = 0; i < 2; ++i) {
        AddLabel(Panel3, 8, 56 + 26 * i, gears[i]);
        RequiredLifeLabels[i] = AddLabel(Panel3, 120, 56 + 26 * i, "0");
    }

    Panel4 = new ui::Panel(this, "Panel4", {304, 56, 284, 140});
    LifeHeading = AddLabel(Panel4, 8, 6, "Calculated service live in cycles");
    Panel2 = new ui::Panel(this, "Panel2", {304, 56, 284, 140});
    AddLabel(Panel2, 8, 6, "Calculated safety factor");
    AddLabel(Panel2, 8, 22, "(for given spectrum)");
    for (int k = 0; k < 4; ++k) {
        const int y = 44 + 22 * k;
        AddLabel(Panel4, 8, y, cases[k]);
        LifeLabels[k] = AddLabel(Panel4, 140, y, "0");
        AddLabel(Panel2, 8, y, cases[k]);
        AddLabel(Panel2, 120, y, std::string(symbols[k]) + " =");
        SafetyLabels[k] = AddLabel(Panel2, 170, y, "0");
    }

    auto* units = new ui::Panel(this, "Panel5", {12, 204, 180, 44});
    units->SetBevelOuter(ui::BevelCut::None);
    RadioButton3 = new ui::RadioButton(units, "RadioButton3", {4, 2, 170, 17}, "Cycles");
    RadioButton4 = new ui::RadioButton(units, "RadioButton4", {4, 22, 170, 17}, "Hours");

    AddLabel(this, 12, 262, "n1ekv  [rev/min]");
    AddField(5, this, {130, 258, 80, 21}, [this] {
        const double previous = G.n1;
        if (!ReadNumber(G.n1) || !(G.n1 > 0)) return Refuse("Invalid input");
        // An unchanged speed leaves the levels and their factors untouched.
        if (G.n1 == previous) return;
        // The equivalent speed is the levels' mean: every level runs at it, as the loading window
        // gives a spectrum its speed.  Level factors computed follow the speeds where they are
        // shown or taken; those typed stay as typed.
        RunLevelsAt(G, G.n1);
    });
    AddLabel(this, 12, 288, "R1");
    AddField(6, this, {130, 284, 80, 21}, [this] { CheckInputStressRatio(1); });
    AddLabel(this, 12, 314, "R2");
    AddField(7, this, {130, 310, 80, 21}, [this] { CheckInputStressRatio(2); });
    Button3 = new ui::Button(this, "Button3", {216, 297, 50, 21}, "Help");
    AddLabel(this, 12, 344, "K    = 1");
    // The small "A" drawn below and to the right of "K" forms the subscript of KA.
    AddLabel(this, 20, 350, "A")->SetFontPixels(9);

    // The red arrow points at "Enter spectrum" while no valid results are shown.
    // ClearServiceLifeResults shows it, and FormActivate hides it.
    Label68 = new ui::Label(this, "Label68", {310, 206, 0, 0}, ">>>");
    Label68->SetFontPixels(32);
    Label68->SetFontStyle(ui::fsBold);
    Label68->SetFontColor(ui::clRed);
    Button1 = new ui::Button(this, "Button1", {400, 212, 130, 25}, "Enter spectrum");
    Button4 = new ui::Button(this, "Button4", {400, 254, 130, 25}, "Draw");
    Button2 = new ui::Button(this, "Button2", {400, 296, 130, 25}, "Back");
    const char* const warnings[4] = {"*", "Strength", "limit", "is exceeded !"};
    const int warningLeft[4] = {304, 316, 366, 396};
    for (int i = 0; i < 4; ++i) {
        WarningLabels[i] = AddLabel(this, warningLeft[i], 344, warnings[i]);
        WarningLabels[i]->SetFontColor(ui::clRed);
    }

    // The design state.
    RadioButton1->SetChecked(true);
    // The design state is service life in cycles with Panel1 and Panel4 visible. FormCreate hides
    // Panel3.
    RadioButton3->SetChecked(true);
    Panel2->Hide();

    RadioButton1->OnClick = [this] { RadioButton1Click(); };
    RadioButton2->OnClick = [this] { RadioButton2Click(); };
    RadioButton3->OnClick = [this] { RadioButton3Click(); };
    RadioButton4->OnClick = [this] { RadioButton4Click(); };
    CheckBox1->OnClick = [this] { CheckBox1Click(); };
    CheckBox2->OnClick = [this] { CheckBox2Click(); };
    Button1->OnClick = [this] { Button1Click(); };
    Button2->OnClick = [this] { Button2Click(); };
    Button3->OnClick = [this] { Button3Click(); };
    Button4->OnClick = [this] { Button4Click(); };
    OnCreate = [this] { FormCreate(); };
    OnActivate = [this] { FormActivate(); };
    OnPaint = [this] { FormPaint(); };
    // Closing the window while it is active runs Back. The main window then still learns whether
    // results are valid.
    OnClose = [this](ui::CloseAction&) {
        if (G.LifeFormActive) Back();
    };
}

void TZivotnost_F::FormCreate() {
    // The first mode is lives from safety factors, and every required factor starts at 1.0.
    G.LifeFromSafety = true;
    G.LifeInHours = false;
    G.LifeFormActive = false;
    Button4->SetEnabled(false);
    Label68->Show();
    for (double GlobalData::*sf : kRequiredSafetyFactors) G.*sf = 1.0;
    Panel3->Hide();
}

// Results loaded from a data file are kept on this first activation after the load.  A case whose
// load is not a spectrum is made one of its own load (MakeSpectrumOfLoad), before its lives are
// cleared with the cycles they are given for.
void TZivotnost_F::FormActivate() {
    GlobalData& g = G;
    BringDerivedIntoLine();
    g.LifeFormActive = true;
    // The one-level load is remembered before MakeSpectrumOfLoad and the switch of the input
    // method below change the case.
    if (g.LoadInputMethod == kOneLevelLoading) RememberOneLevelLoad(g);
    if (g.LoadInputMethod != kMultilevelLoading) g.SpectrumLevelsShown = false;  // computed until typed
    MakeSpectrumOfLoad(g);
    // A fresh load from a file keeps the arrow and the disabled Draw on this activation. Because
    // LoadedFromFile is reset at the end, the next activation enables Draw.
    if (g.LifeValid && g.LoadedFromFile == 0) {
        Label68->Hide();
        Button4->SetEnabled(true);
    }
    if (!g.LifeValid) ClearServiceLifeResults();
    // A case made a spectrum by Miner or Haibach here takes their KA, as their boxes give it: the
    // levels are the actual loads.
    if (!SpectrumByDamage(g)) g.KA = 1;
    g.LoadInputMethod = kMultilevelLoading;
    // The loading window's one-level panel is hidden, since the case is now a spectrum.
    if (Zatizeni_F) Zatizeni_F->Panel2->Hide();
    // Eq. A2 and Miner map to Miner. Fig. A3, Haibach and any other value map to Haibach.
    const bool miner = g.CalcMethodics == kMethodicsEqA2 || g.CalcMethodics == kMethodicsMiner;
    g.CalcMethodics = miner ? kMethodicsMiner : kMethodicsHaibach;
    CheckBox1->SetChecked(miner);
    CheckBox2->SetChecked(!miner);
    (g.LifeFromSafety ? RadioButton1 : RadioButton2)->SetChecked(true);
    // From here on, mode and hypothesis switches invalidate the results; a file load spares them
    // only up to this point.
    g.LoadedFromFile = 0;
    Repaint();
}

void TZivotnost_F::FormPaint() {
    GlobalData& g = G;
    // The warning is recomputed on every paint, so it follows the current flags and LifeValid.
    UpdateStaticLimitWarning();
    (g.SpectrumInCycles ? RadioButton3 : RadioButton4)->SetChecked(true);
    for (int k = 0; k < 4; ++k) {
        ShowLifeResult(SafetyLabels[k], rt::Str(*kSafety[k], 5, 4), k);
        FillField(k + 1, rt::Str(g.*kRequiredSafetyFactors[k], 5, 4));
    }
    FillField(5, rt::Str(g.n1, 5, 1));
    FillField(6, StressRatioText(g.R1, 4));
    FillField(7, StressRatioText(g.R2, 4));
    // FormActivate always leaves one of these two methodics, so after activation the caption
    // always names the calculation.
    if (g.CalcMethodics == kMethodicsMiner || g.CalcMethodics == kMethodicsHaibach) SetCaption(CalculationCaption());

    const bool cycles = g.SpectrumInCycles;
    RequiredHeading->SetCaption(cycles ? "Required service life in cycles" : "Required service life in hours");
    LifeHeading->SetCaption(cycles ? "Calculated service life in cycles" : "Calculated service life in hours");
    RequiredLifeLabels[0]->SetCaption(FormatServiceLifeValue(cycles ? g.NL1 : g.NL1h));
    RequiredLifeLabels[1]->SetCaption(FormatServiceLifeValue(cycles ? g.NL2 : g.NL2h));
    // n1 is in rev/min, so one pinion cycle lasts 1/(60·n1) hours. For example, with n1 = 1500 a
    // cycle lasts 1/90000 h, and 90000 cycles make 1 h. A zero speed gives 0 hours.
    const double pinionHours = g.n1 > 0 ? 1 / (60 * g.n1) : 0;
    // A wheel cycle lasts |z2|/z1 times a pinion cycle. With z1 = 20 and z2 = -60, it lasts
    // 3/90000 h. The absolute value lets a negative z2 still give a positive time.
    const double wheelHours = pinionHours * std::fabs(g.z2) / g.z1;
    for (int k = 0; k < 4; ++k) {
        const double life = *kLives[k];
        const bool wheel = k >= 2;
        const double shown = cycles ? life : life * (wheel ? wheelHours : pinionHours);
        // The infinite-life test uses the life in cycles, before any conversion to hours.
        ShowLifeResult(LifeLabels[k], life >= kNoFailureLife ? "Infin." : FormatServiceLifeValue(shown), k);
    }
}

// Values above 99999 use the large-number format. Values below 10 get one decimal, so 7.25 shows
// with one decimal place. Values from 10 up to 99999 get none.
std::string TZivotnost_F::FormatServiceLifeValue(double x) {
    if (x > 99999) return rt::FormatFloat(G.LargeNumberFormat, x);
    return x < 10 ? rt::Str(x, 5, 1) : rt::Str(x, 5, 0);
}

std::string TZivotnost_F::CalculationCaption() {
    return std::string("Calculation of ") + (G.LifeFromSafety ? "service life" : "safety factor") +
           (G.CalcMethodics == kMethodicsMiner ? " by Miner's hypothesis" : " by Haibach's hypothesis");
}

// The lives shown stand until an entry changes what they follow from.
void TZivotnost_F::AfterCheck(int, FieldEvent) {
    BringDerivedIntoLine();
    if (!G.LifeValid) ClearServiceLifeResults();
}

// Does nothing while LifeValid holds. Otherwise the lives are always zeroed in G and on their
// labels. The safety factors are zeroed only when LifeInHours is set, which is the safety-factor
// mode. Draw is then disabled and the arrow shown.
void TZivotnost_F::ClearServiceLifeResults() {
    GlobalData& g = G;
    if (!g.LifeValid) {
        if (g.LifeInHours) {
            for (int k = 0; k < 4; ++k) {
                *kSafety[k] = 0;
                SafetyLabels[k]->SetCaption("0");
            }
        }
        for (int k = 0; k < 4; ++k) {
            *kLives[k] = 0;
            LifeLabels[k]->SetCaption("0");
        }
        Button4->SetEnabled(false);
        Label68->Show();
    }
}

void TZivotnost_F::UpdateStaticLimitWarning() {
    CountStaticOverloads();  // the spectrum's counters, which the main window's warning takes
    const bool over =
        G.LifeValid && std::any_of(std::begin(kOverStatic), std::end(kOverStatic), [](bool* b) { return *b; });
    for (ui::Label* l : WarningLabels) l->SetVisible(over);
}

// LifeInHours follows the calculation mode, not the cycles/hours choice, which is held in
// SpectrumInCycles.
void TZivotnost_F::RadioButton1Click() {
    if (G.LoadedFromFile == 0) G.LifeValid = false;
    G.LifeFromSafety = true;
    G.LifeInHours = false;
    Panel1->Show();
    Panel4->Show();
    Panel2->Hide();
    Panel3->Hide();
    ClearServiceLifeResults();
    Repaint();  // the caption names the mode
}

// Same as RadioButton1Click for the safety-factor mode: Panel3 with the required lives and Panel2
// with the computed factors.
void TZivotnost_F::RadioButton2Click() {
    if (G.LoadedFromFile == 0) G.LifeValid = false;
    G.LifeInHours = true;
    G.LifeFromSafety = false;
    Panel3->Show();
    Panel2->Show();
    Panel1->Hide();
    Panel4->Hide();
    ClearServiceLifeResults();
    Repaint();
}

// Hours are converted only when the unit actually changes, so clicking the chosen unit again
// converts nothing.
void TZivotnost_F::RadioButton3Click() {
    ConvertKeepingResults(G, [] {
        if (!G.SpectrumInCycles) ConvertHoursToCycles();
        G.SpectrumInCycles = true;
    });
    Repaint();
}

void TZivotnost_F::RadioButton4Click() {
    ConvertKeepingResults(G, [] {
        if (G.SpectrumInCycles) ConvertCyclesToHours();
        G.SpectrumInCycles = false;
    });
    Repaint();
}

// Choosing the hypothesis that is already set changes nothing.
void TZivotnost_F::ChooseHypothesis(bool haibach) {
    GlobalData& g = G;
    ui::CheckBox* chosen = haibach ? CheckBox2 : CheckBox1;
    // The method also returns when the click unchecked the chosen box; the other box is then left
    // as it is.
    if (g.HypothesisHaibach == haibach || !chosen->Checked()) return;
    (haibach ? CheckBox1 : CheckBox2)->SetChecked(false);
    // Choosing a hypothesis makes the case a spectrum, sets its methodics and resets KA to 1.
    g.LoadInputMethod = kMultilevelLoading;
    g.CalcMethodics = haibach ? kMethodicsHaibach : kMethodicsMiner;
    g.KA = 1;
    g.HypothesisHaibach = haibach;
    if (g.LoadedFromFile == 0) g.LifeValid = false;
    ClearServiceLifeResults();
    Repaint();
    // The main window is repainted only when it provides the hook.
    if (MainWindow().RepaintMainWindow) MainWindow().RepaintMainWindow();
}

void TZivotnost_F::CheckBox1Click() { ChooseHypothesis(false); }
void TZivotnost_F::CheckBox2Click() { ChooseHypothesis(true); }

// The spectrum window's Ok computes the lives afresh; its Esc leaves those that stand.  No life is
// computed for a required safety factor that is no requirement.
void TZivotnost_F::Button1Click() {
    // RefusedRequiredSafety gives the index of a refused factor, or a negative value. The factors
    // are checked only when lives are computed from safety factors, and focus goes to field k+1.
    if (const int k = RefusedRequiredSafety(G); G.LifeFromSafety && k >= 0) {
        ui::ShowMessage(RequiredSafetyMessage(k));
        return FocusField(k + 1);
    }
    // The values are saved before the spectrum window opens, so its Esc can leave the standing
    // results.
    SaveSpectrumEscValues();
    if (!Spektrum_F) return;
    Spektrum_F->SetCaption(CalculationCaption());
    Spektrum_F->ShowModal();
    Repaint();
}

void TZivotnost_F::Button2Click() {
    // Back clears LifeFormActive first, so closing the window afterwards does not run Back a
    // second time.
    Back();
    ModalResult = ui::mrOk;
}

void TZivotnost_F::Back() {
    G.LifeFormActive = false;
    // The main window's life panel is shown only when the results are valid.
    if (MainWindow().SetLifePanelVisible) MainWindow().SetLifePanelVisible(G.LifeValid);
}

void TZivotnost_F::Button3Click() {
    // The stress-ratio help opens modelessly, beside the R1 and R2 fields.
    if (Help_1) Help_1->Show();
}

// "Draw": the S-N curves of the current case, beside this window.
void TZivotnost_F::Button4Click() {
    // Draw is enabled only while valid results are shown, as FormActivate and
    // ClearServiceLifeResults set it.
    if (MainWindow().ShowCoursesWindow) MainWindow().ShowCoursesWindow();
}

}  // namespace karvelo
