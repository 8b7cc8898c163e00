// Seeded random walks through the windows a user takes with a load: the three load modes, both
// units, the methodics boxes, the fields of each panel, the spectrum window, the windows the
// equivalent loads depend on, the service-life window, Calculation, Save data and Load data.
// After every step:
//  1. what the windows derive and show follows from the inputs on show: the equivalent loads,
//     stresses and KA of a spectrum, and the service lives, are those a calculation gives for the
//     inputs as they stand (or shown as not computed); KA is 1 where the mode fixes it; a load one
//     level shows is one the user saw, typed or was shown as standing, never a value no window
//     showed; a step that chooses no hypothesis leaves it;
//  2. every Calculation shows what the same inputs, saved and loaded in a fresh program, show.
// CI walks a fixed set of seeds; KARVELO_WALKS=n (from KARVELO_WALK_SEED, default 1) walks more.
// A failing walk prints its seed, its steps and the fewest of them that still fail.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <sstream>

#include "KarveloFixture.h"
#include "karvelo/calc/Odvozene.h"
#include "karvelo/calc/Soubory.h"
#include "karvelo/calc/Vypocet.h"
#include "karvelo/calc/Vypocet1i.h"

namespace karvelo::test {
namespace {

using ui::test::Click;
using Walk = std::vector<std::string>;

// ---- the walk's language -------------------------------------------------------------------
// Main window: "start:<case>", "calc", "save", "dims:u", "acc:u", "mat:u", "khb:u", "miner",
// "haibach", "load[" ... "]", "life[" ... "]".  Loading window: "mode:1..3", "box:1..4", "unit",
// "time", "f<slot>:u" (field <slot> of the panel shown, "bad" a refused entry), "spec[" ... "]ok"
// or "]esc", "|" (Ok and opened again).  Spectrum window: "levels:<k>", "scale:u", "speeds:u",
// "nominal:u", "factors", "ones", "sunit", "stime".  Service life: "lmode", "hyp", "ltime",
// "lf<slot>:u", "spec[".  u is a fraction in thousandths that each step maps onto its range.

struct Rng {
    std::mt19937 gen;
    explicit Rng(unsigned seed) : gen(seed) {}
    int Below(int n) { return int(gen() % unsigned(n)); }
    std::string U() { return std::to_string(Below(1000)); }
    bool Chance(int percent) { return Below(100) < percent; }
};

void Spectrum(Rng& r, Walk& w) {
    w.push_back("spec[");
    for (int k = r.Below(4); k-- > 0;) {
        const char* steps[] = {"levels:", "scale:", "speeds:", "nominal:", "factors", "ones", "sunit", "stime"};
        const std::string s = steps[r.Below(8)];
        w.push_back(s.back() == ':' ? s + (s == "levels:" ? std::to_string(1 + r.Below(4)) : r.U()) : s);
    }
    w.push_back(r.Chance(75) ? "]ok" : "]esc");
}

Walk Generate(unsigned seed) {
    Rng r(seed);
    const char* cases[] = {"start", "one", "spectrum", "uncalculated", "direct"};
    Walk w{std::string("start:") + cases[r.Below(5)]};
    for (int n = 4 + r.Below(8); n-- > 0;) {
        switch (r.Below(10)) {
            case 0:
            case 1: w.push_back("calc"); break;
            case 2: w.push_back("save"); break;
            case 3: {
                const char* other[] = {"dims:", "acc:", "mat:", "khb:"};
                w.push_back(other[r.Below(4)] + r.U());
                break;
            }
            case 4: w.push_back(r.Chance(50) ? "miner" : "haibach"); break;
            case 5:
                w.push_back("life[");
                for (int k = r.Below(4); k-- > 0;) {
                    const int s = r.Below(5);
                    if (s == 4)
                        Spectrum(r, w);
                    else
                        w.push_back(s == 0 ? "lmode" : s == 1 ? "hyp" : s == 2 ? "ltime" : "lf" + std::to_string(r.Below(7)) + ":" + r.U());
                }
                w.push_back("]");
                break;
            default:
                w.push_back("load[");
                for (int k = 1 + r.Below(6); k-- > 0;) {
                    switch (r.Below(8)) {
                        case 0:
                        case 1: w.push_back("mode:" + std::to_string(1 + r.Below(3))); break;
                        case 2: w.push_back("box:" + std::to_string(1 + r.Below(4))); break;
                        case 3: w.push_back(r.Chance(50) ? "unit" : "time"); break;
                        case 4: Spectrum(r, w); break;
                        case 5: w.push_back("|"); break;
                        default:
                            w.push_back("f" + std::to_string(r.Below(9)) + ":" + (r.Chance(10) ? "bad" : r.U()));
                    }
                }
                w.push_back("]");
        }
    }
    return w;
}

std::string Number(double x) {
    char text[32];
    std::snprintf(text, sizeof text, "%.8g", x);
    return text;
}

double Fraction(const std::string& token) {
    const std::string u = token.substr(token.find(':') + 1);
    return u == "bad" ? -1 : std::atoi(u.c_str()) / 1000.0;
}

// The visible captions of a window's labels and texts of its edits (a form or a panel of it).
std::vector<std::string> Captions(const std::vector<ui::Label*>& labels) {
    std::vector<std::string> seen;
    for (const ui::Label* l : labels) seen.push_back(l->Visible() ? l->Caption() : "");
    return seen;
}

bool Zero(const std::string& caption) { return caption.empty() || std::atof(caption.c_str()) == 0; }

double CaseLoad() { return 0.37 * G.d1 * (G.LoadAsForce ? 2000 : G.d1); }  // a load the pair carries

class LoadPaths : public KarveloTest {
protected:
    // Runs the walk in a fresh program; the first fault it shows, or none.
    std::optional<std::string> Run(const Walk& walk) {
        walk_ = &walk;
        at_ = 0;
        fault_.reset();
        forced_ = false;
        calculations_.clear();
        Restart();
        while (at_ < walk.size() && !fault_) Main(walk[at_++]);
        for (const Calculated& c : calculations_)
            if (!fault_) Fresh(c);
        for (ui::Form* f : ui::App().Forms())
            if (f->Visible()) f->Hide();
        return fault_;
    }

    // Walks `count` seeds from `first`; each failing one is reported with its shortest failing walk.
    void Walks(unsigned first, unsigned count) {
        int failed = 0;
        for (unsigned seed = first; seed < first + count; ++seed) {
            const Walk walk = Generate(seed);
            const std::optional<std::string> fault = Run(walk);
            if (!fault) continue;
            ++failed;
            const Walk shortest = Shorten(walk);
            ADD_FAILURE() << "seed " << seed << ": " << Run(shortest).value_or(*fault) << "\n  walk: " << Text(walk)
                          << "\n  shortest: " << Text(shortest);
        }
        std::printf("%u walks from seed %u, %d failed\n", count, first, failed);
    }

    // The walk with every step and bracketed session dropped that it can do without and still fail.
    Walk Shorten(Walk walk) {
        for (bool shorter = true; shorter;) {
            shorter = false;
            for (std::size_t i = walk.size(); i-- > 1;) {
                if (walk[i][0] == ']') continue;
                std::size_t end = i + 1;  // a session goes with its brackets
                for (int depth = walk[i].back() == '[' ? 1 : 0; depth > 0 && end < walk.size(); ++end)
                    depth += walk[end].back() == '[' ? 1 : walk[end][0] == ']' ? -1 : 0;
                Walk fewer = walk;
                fewer.erase(fewer.begin() + long(i), fewer.begin() + long(end));
                if (Run(fewer)) {
                    walk = fewer;
                    shorter = true;
                }
            }
        }
        return walk;
    }

    static std::string Text(const Walk& walk) {
        std::string t;
        for (const std::string& s : walk) t += s + ' ';
        return t;
    }

private:
    struct Calculated {
        std::vector<std::string> file, shown;
        std::size_t step;
        bool equivalents;  // the case held equivalent loads: its spectrum window left with Ok, else Esc
    };

    void Restart() {
        SetUp();
        ui::test::SetUnqueuedModal([this](ui::Form& f) { Unforeseen(f); });
        Seen();
        hypothesis_ = G.HypothesisHaibach;
    }
    // What a case just started or loaded shows: its nominal load and KA.
    void Seen() {
        seenLoads_ = {Force(G.LoadAsForce ? G.Ftjm : G.Tjm)};
        seenKA_ = {0, 1, G.KA};
        standing_.clear();
    }

    void Fail(const std::string& what) {
        if (!fault_) fault_ = "step " + std::to_string(at_) + " (" + (*walk_)[at_ - 1] + "): " + what;
    }
    const std::string& Next() { return (*walk_)[at_++]; }
    bool Closing() const { return fault_ || at_ >= walk_->size() || (*walk_)[at_][0] == ']'; }

    // A window the walk did not open itself: the spectrum window of Load data left with Ok (or Esc),
    // any other (the accuracy window of a check, a question) closed.
    void Unforeseen(ui::Form& f) {
        if (&f == Spektrum_F) return SpectrumClose(!loadOk_);
        if (f.ModalResult == ui::mrNone) f.ModalResult = ui::mrOk;
    }

    // ---- main window
    void Main(const std::string& s) {
        choosing_ = s == "miner" || s == "haibach" || s.rfind("start:", 0) == 0 || s == "save";
        if (s.rfind("start:", 0) == 0) Start(s.substr(6));
        if (s == "calc") Calculate();
        if (s == "save") SaveAndLoad();
        if (s == "miner") Click(Form1->RadioButton5);
        if (s == "haibach") Click(Form1->RadioButton6);
        if (s.rfind("dims:", 0) == 0)
            InWindow(Rozmery_F, Form1->Button4, Rozmery_F->Button1, [&] {
                for (int n : {1, 2}) Type(Rozmery_F, n, (0.5 + Fraction(s)) * Value(Rozmery_F, n));
            });
        if (s.rfind("acc:", 0) == 0)
            InWindow(Presnost_F, Form1->Button5, Presnost_F->Button1,
                     [&] { Type(Presnost_F, 1, 5 + int(Fraction(s) * 5)); });
        if (s.rfind("mat:", 0) == 0)
            InWindow(Materialy_F, Form1->Button2, Materialy_F->Button3,
                     [&] { Type(Materialy_F, 1, (0.8 + 0.4 * Fraction(s)) * Value(Materialy_F, 1)); });
        if (s.rfind("khb:", 0) == 0)
            InWindow(KHbeta_F, Form1->Button6, KHbeta_F->Button1, [&] {
                if (!KHbeta_F->CheckBox3->Checked()) Click(KHbeta_F->CheckBox3);
                Type(KHbeta_F, 2, 1 + 0.6 * Fraction(s));
            });
        if (s == "load[") Session(Zatizeni_F, Form1->Button3, [this](const std::string& t) { Loading(t); });
        if (s == "life[") Session(Zivotnost_F, Form1->Button13, [this](const std::string& t) { Life(t); });
        Check();
    }

    void Start(const std::string& name) {
        if (name == "start") return;
        const std::string file = name == "one"      ? "stage-one-load"
                                 : name == "direct" ? "direct-equivalent-loads"
                                                    : "spectrum-then-one-level";
        Open(SourcePath("tests/karvelo/cases/" + file + ".PEV"), name != "uncalculated");
    }

    // Load data; the spectrum window it opens for a spectrum is left with Ok or Esc.  Whether the
    // file was taken.
    bool Open(const std::string& file, bool ok) {
        loadOk_ = ok;
        ui::test::Notices().Clear();
        ui::test::QueueFileName(file);
        Click(Form1->Button10);
        loadOk_ = true;
        Seen();
        // The file's equivalents stand for the case it holds, whichever way its window was left.
        if (G.LoadInputMethod == kMultilevelLoading && SpectrumResultsStand(G)) SeeEquivalents(standing_);
        for (const std::string& m : Messages())
            if (m.find("can not be used for loading data") != std::string::npos) return false;
        return true;
    }

    std::vector<std::string> Shown() const {
        std::vector<std::string> seen = Messages();
        for (ui::ScrollBox* box : {Form1->ScrollBox1, Form1->ScrollBox2})
            for (ui::Control* c : box->Controls())
                if (const auto* l = dynamic_cast<const ui::Label*>(c); l && l->Visible()) seen.push_back(l->Caption());
        return seen;
    }

    void Calculate() {
        Calculated c;
        try {
            c.file = ComposeDataFile();
        } catch (const std::exception&) {
        }
        c.equivalents = G.LoadAsForce ? std::min({G.FtFe1, G.FtHe1, G.FtFe2, G.FtHe2}) > 0
                                      : std::min({G.TFe1, G.THe1, G.TFe2, G.THe2}) > 0;
        const bool approximate = G.LoadInputMethod == kMultilevelLoading && G.CalcMethodics < kMethodicsMiner;
        const std::string inputs = CaseInputsKey(G);
        ui::test::Notices().Clear();
        Click(Form1->Button8);
        if (!approximate && CaseInputsKey(G) != inputs) Fail("the Calculation changed an input: " + FirstDifference(inputs, CaseInputsKey(G)));
        c.shown = Shown();
        c.step = at_;
        const bool calculated = Form1->Button9->Enabled();
        const bool fixedKA = SpectrumByDamage(G) || G.LoadInputMethod == kDirectEquivalentLoad;
        if (calculated && fixedKA && Result("Label235")->Caption() != "1.000")
            Fail("KA " + Result("Label235")->Caption() + " shown beside stresses of KA 1");
        // An approximate spectrum is now one load: the load and KA a calculation gave.
        if (calculated && G.LoadInputMethod == kOneLevelLoading)
            seenLoads_.push_back(Force(G.LoadAsForce ? G.Ftjm : G.Tjm)), seenKA_.push_back(G.KA);
        if (!forced_) calculations_.push_back(c);
    }

    // Invariant 2: the same inputs in a fresh program give what the walk's Calculation showed.
    void Fresh(const Calculated& c) {
        const bool refused = std::count(c.shown.begin(), c.shown.end(), "=") == 0;
        const std::string where = "step " + std::to_string(c.step) + " (calc): ";
        if (c.file.empty()) {
            if (!refused) fault_ = where + "calculated a case that cannot be stored";
            return;
        }
        const ScratchDir dir;
        const std::string file = (dir / "fresh.PEV").string();
        {
            std::ofstream out(file, std::ios::binary);
            for (const std::string& line : c.file) out << line << "\r\n";
        }
        Restart();
        if (!Open(file, c.equivalents)) {
            if (!refused) fault_ = where + "calculated a case whose data file Load data refuses";
            return;
        }
        ui::test::Notices().Clear();
        Click(Form1->Button8);
        const std::vector<std::string> fresh = Shown();
        const auto lines = [](const std::vector<std::string>& v) {
            std::string t;
            for (const std::string& s : v) t += s + '\n';
            return t;
        };
        if (fresh != c.shown)
            fault_ = where + "what the same inputs loaded in a fresh program show differs, " +
                     FirstDifference(lines(c.shown), lines(fresh));
    }

    // Save data, Load data, and the case saves as it was saved; a spectrum of one level excepted,
    // which the spectrum window's Ok on loading makes one level.
    void SaveAndLoad() {
        if (!Form1->Button9->Enabled()) return;
        const bool single = G.LoadInputMethod == kMultilevelLoading && G.LevelCount == 1;
        const ScratchDir dir;
        const std::string name = (dir / "walk").string();
        ui::test::QueueFileName(name + ".VYS");
        Click(Form1->Button9);
        std::ifstream saved(name + ".PEV", std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(saved), {}};
        if (!Open(name + ".PEV", true)) return Fail("Load data refuses the file Save data wrote");
        std::string again;
        try {
            for (const std::string& line : ComposeDataFile()) again += line + "\r\n";
        } catch (const std::exception&) {
        }
        if (again != bytes && !single) Fail("the case loaded does not save as it was saved: " + FirstDifference(bytes, again));
    }

    // The first line where two data files differ: its number, and the line in each.
    static std::string FirstDifference(const std::string& a, const std::string& b) {
        std::size_t i = 0, line = 1;
        for (; i < a.size() && i < b.size() && a[i] == b[i]; ++i) line += a[i] == '\n';
        const std::size_t from = a.rfind('\n', i) == std::string::npos ? 0 : a.rfind('\n', i) + 1;
        const auto at = [from](const std::string& s) { return s.substr(from, s.find_first_of("\r\n", from) - from); };
        return "line " + std::to_string(line) + ": " + at(a) + " against " + at(b);
    }

    // ---- the windows
    static double Value(InputWindow* w, int n) {
        int code = 0;
        double x = 0;
        rt::Val(w->Field(n)->Text(), x, code);
        return code == 0 ? x : 0;
    }
    void Type(InputWindow* w, int n, double x) {
        if (w->Field(n) && w->Field(n)->Showing() && w->Field(n)->Enabled()) Put(w->Field(n), Number(x));
    }

    // A window with a few fields, closed with its Ok (a refusal left standing closes it all the
    // same, a path no user can take: the walk then stops judging).
    void InWindow(ui::Form* window, ui::Button* open, ui::Button* ok, const std::function<void()>& inside) {
        ui::test::QueueModal(window, [=, this](ui::Form& f) {
            inside();
            Click(ok);
            if (f.ModalResult == ui::mrNone) forced_ = true, f.ModalResult = ui::mrOk;
        });
        Click(open);
    }

    // A session of a modal window: its steps up to the closing bracket, each followed by the check;
    // "|" in the loading window closes it with Ok and opens it again for the rest.
    void Session(ui::Form* window, ui::Button* open, const std::function<void(const std::string&)>& step) {
        if (!open->Showing() || !open->Enabled()) return Skip();
        bool again = false;
        ui::test::QueueModal(window, [&, window](ui::Form& f) {
            Check();
            while (!Closing() && f.ModalResult == ui::mrNone) {
                if ((*walk_)[at_] == "|") {
                    ++at_;
                    again = true;
                    break;
                }
                step(Next());
                Check();
            }
            if (fault_ || f.ModalResult != ui::mrNone) {
                if (f.ModalResult == ui::mrNone) f.ModalResult = ui::mrOk;
                if (!again && !fault_) Skip();
                return;
            }
            const std::string close = again || at_ >= walk_->size() ? "]" : Next();
            if (window == Spektrum_F) return SpectrumClose(close == "]esc");
            if (window == Zivotnost_F) return Click(Zivotnost_F->Button2);
            LoadingOk();
            if (f.ModalResult == ui::mrNone) forced_ = true, f.ModalResult = ui::mrOk;
        });
        Click(open);
        if (again && !fault_) Session(window, open, step);
    }

    // Skips to the end of the session begun: what it would have done is not done.
    void Skip() {
        for (int depth = 1; depth > 0 && at_ < walk_->size(); ++at_)
            depth += (*walk_)[at_].back() == '[' ? 1 : (*walk_)[at_][0] == ']' ? -1 : 0;
    }

    // Ok of the loading window; what a refusal names missing is given, as a user would.
    void LoadingOk() {
        TZatizeni_F& w = *Zatizeni_F;
        for (int tries = 0; tries < 4 && w.ModalResult == ui::mrNone && !fault_; ++tries) {
            ui::test::Notices().Clear();
            Click(w.Button14);
            if (w.ModalResult != ui::mrNone || Messages().empty()) return;
            const std::string m = Messages().back();
            const bool given = m.find("forces of the spectrum") != std::string::npos;
            if (m.find("nominal") != std::string::npos) Type(&w, 1, CaseLoad());
            if (m.find("cycles (hours) are missing") != std::string::npos)
                for (int n : {3, 4}) Type(&w, n, G.SpectrumInCycles ? 1e7 : 20000);
            if (m.find("KA") != std::string::npos) Type(&w, 7, 1.25);
            if (given)
                for (int n = 22; n <= 25; ++n) Type(&w, n, CaseLoad() * (0.5 + 0.1 * (n - 22)));
            if (!given && (m.find("spectrum") != std::string::npos || m.find("Some moments") != std::string::npos)) {
                ui::test::QueueModal(Spektrum_F, [this](ui::Form&) { Levels(3), SpectrumClose(false); });
                Click(w.Button12);
            }
            SeeTyped();
            Check();
        }
    }

    void Loading(const std::string& s) {
        TZatizeni_F& w = *Zatizeni_F;
        const int mode = G.LoadInputMethod;
        const std::array<ui::RadioButton*, 3> modes{w.RadioButton3, w.RadioButton4, w.RadioButton5},
            torques{w.RadioButton8, w.RadioButton12, w.RadioButton10}, forces{w.RadioButton7, w.RadioButton11, w.RadioButton13};
        const std::array<ui::CheckBox*, 4> boxes{w.CheckBox1, w.CheckBox2, w.CheckBox3, w.CheckBox4};
        choosing_ = s.rfind("box:", 0) == 0;
        if (s.rfind("mode:", 0) == 0) Click(modes[std::size_t(s[5] - '1')]);
        if (choosing_ && boxes[std::size_t(s[4] - '1')]->Showing() && boxes[std::size_t(s[4] - '1')]->Enabled())
            Click(boxes[std::size_t(s[4] - '1')]);
        if (s == "unit") Click((G.LoadAsForce ? torques : forces)[std::size_t(mode - 1)]);
        if (s == "time" && mode != kMultilevelLoading)
            Click(mode == kOneLevelLoading ? (G.SpectrumInCycles ? w.RadioButton2 : w.RadioButton1)
                                           : (G.SpectrumInCycles ? w.RadioButton9 : w.RadioButton6));
        if (s == "spec[") Session(Spektrum_F, w.Button12, [this](const std::string& t) { SpectrumStep(t); });
        if (s[0] == 'f') {
            static const std::vector<int> fields[] = {
                {1, 2, 3, 4, 5, 6, 7}, {18, 19, 20}, {9, 10, 11, 12, 13, 22, 23, 24, 25}};
            const std::vector<int>& panel = fields[mode - 1];
            Field(&w, panel[std::size_t(std::atoi(s.c_str() + 1)) % panel.size()], Fraction(s));
        }
    }

    // A field typed: its kind sets the range the fraction u maps onto; u < 0 types a refused text,
    // then the text the field had again.
    void Field(InputWindow* w, int n, double u) {
        ui::Edit* e = w->Field(n);
        if (!e || !e->Showing() || !e->Enabled()) return;
        if (u < 0) {
            const std::string before = e->Text();
            Put(e, "x1");
            ui::test::TypeInto(e, before);
            ui::test::Tab();
            return;
        }
        const double now = Value(w, n);
        double x = (now > 0 ? now : CaseLoad()) * (0.5 + u);  // a load
        const bool loading = w == Zatizeni_F;
        if (loading && (n == 2 || n == 18 || n == 9)) x = 300 + 2700 * u;
        if (loading && (n == 3 || n == 4 || n == 10 || n == 11)) x = G.SpectrumInCycles ? std::pow(10, 6 + 3 * u) : 1000 + 99000 * u;
        if (loading && (n == 5 || n == 6 || n == 12 || n == 13 || n == 19 || n == 20)) x = -1.2 * u;
        if (loading && n == 7) x = 1 + u;
        if (!loading) x = n <= 4 ? 0.8 + u : n == 5 ? 300 + 2700 * u : -1.2 * u;
        Put(e, Number(x));
        if (loading) SeeTyped();
    }

    // The loads and KA just typed, as the case holds them.
    void SeeTyped() {
        seenLoads_.push_back(Force(G.LoadAsForce ? G.Ftjm : G.Tjm));
        if (G.LoadInputMethod == kDirectEquivalentLoad) SeeEquivalents(seenLoads_);
        seenKA_.push_back(G.KA);
    }
    // The equivalent loads shown: inputs where they are given, else standing for the case until
    // the next check (the checks of mode switches alone pass them on).
    void SeeEquivalents(std::vector<double>& into) {
        for (double x : G.LoadAsForce ? std::array{G.FtFe1, G.FtHe1, G.FtFe2, G.FtHe2} : std::array{G.TFe1, G.THe1, G.TFe2, G.THe2})
            into.push_back(Force(x));
    }

    // ---- spectrum window
    // k levels of falling loads about the pair's size, in the window's units and modes.
    void Levels(int k) {
        TSpektrum_F& s = *Spektrum_F;
        if (!s.RadioButton3->Checked()) Click(s.RadioButton3);
        Put(s.Field(1), std::to_string(k));
        double x = 0;
        for (int j = 1; j <= k; ++j) {
            const double level = G.SpectrumInCycles ? std::pow(10, 4 + j) : 500.0 * j * j;
            x = G.SpectrumXMode ? x + level : level;
            Put(s.Field(TSpektrum_F::kLoad + j), Number(CaseLoad() * (1.3 - 0.25 * j)));
            Put(s.Field(TSpektrum_F::kCycles + j), Number(x));
        }
    }

    void SpectrumStep(const std::string& t) {
        TSpektrum_F& s = *Spektrum_F;
        const double u = Fraction(t);
        if (t.rfind("levels:", 0) == 0) Levels(t[7] - '0');
        if (t.rfind("scale:", 0) == 0 && s.RadioButton3->Checked())
            for (int j = 1; j <= G.LevelCount; ++j) Type(&s, TSpektrum_F::kLoad + j, G.SpectrumY[j] * (0.6 + 0.8 * u));
        const bool wide = SpectrumByDamage(G);  // the factor and speed columns in view
        if (t.rfind("speeds:", 0) == 0 && wide)
            for (int j = 1; j <= G.LevelCount; ++j)
                Type(&s, TSpektrum_F::kSpeed + j, 100 + 2900 * std::fmod(u * j * 7.3, 1.0));
        if (t.rfind("nominal:", 0) == 0) Type(&s, 42, CaseLoad() * (0.6 + 0.8 * u));
        if (t == "factors" && wide && s.Button6->Showing() && s.Button6->Enabled()) Click(s.Button6);
        if (t == "ones" && wide && s.Button5->Showing()) Click(s.Button5);
        if (t == "sunit") Click(G.LoadAsForce ? s.RadioButton2 : s.RadioButton1);
        if (t == "stime") Click(G.SpectrumInCycles ? s.RadioButton7 : s.RadioButton6);
    }

    // Ok, what a refusal names missing given (else Esc), or Esc.
    void SpectrumClose(bool esc) {
        TSpektrum_F& s = *Spektrum_F;
        for (int tries = 0; !esc && tries < 3 && s.ModalResult == ui::mrNone; ++tries) {
            // A single level becomes one level as Ok evaluates it, taking loads no window shows.
            if (G.LoadInputMethod == kMultilevelLoading && G.LevelCount == 1) AsOkEvaluates();
            ui::test::Notices().Clear();
            Click(s.Button2);
            if (s.ModalResult != ui::mrNone) {
                // A calculation gave them; the one level a single level becomes takes them.
                SeeEquivalents(standing_);
                seenKA_.push_back(G.KA);
                return;
            }
            const std::string m = Messages().empty() ? "" : Messages().back();
            if (m.find("factors") != std::string::npos) Click(s.Button6);
            if (m.find("nominal") != std::string::npos) Type(&s, 42, CaseLoad()), SeeTyped();
            if (m.find("zero") != std::string::npos || m.find("Wrongly") != std::string::npos) Levels(3);
        }
        if (s.ModalResult == ui::mrNone) Click(s.Button4);
    }

    // The equivalent loads and KA the spectrum window's Ok gives, as standing.
    void AsOkEvaluates() {
        const GlobalData saved = G;
        Silently([] {
            if (!G.KFbetaDirect) ComputeKFbetaLevels();
            ComputeLevelFactorProducts(G, G.LevelCount);
            EvaluateSpectrum();
        });
        SeeEquivalents(standing_);
        seenKA_.push_back(G.KA);
        G = saved;
    }

    // A computation with what it says and asks of the windows held back.
    static void Silently(const std::function<void()>& compute) {
        const WindowHooks hooks = InstallWindowHooks(WindowHooks{});
        rt::HeldNotices held;
        compute();
        held.Take();
        InstallWindowHooks(hooks);
    }

    // ---- service-life window
    void Life(const std::string& s) {
        TZivotnost_F& w = *Zivotnost_F;
        choosing_ = s == "hyp";
        if (s == "lmode") Click(w.RadioButton1->Checked() ? w.RadioButton2 : w.RadioButton1);
        if (s == "hyp") Click(G.HypothesisHaibach ? w.CheckBox1 : w.CheckBox2);
        if (s == "ltime") Click(G.SpectrumInCycles ? w.RadioButton4 : w.RadioButton3);
        if (s == "spec[") Session(Spektrum_F, w.Button1, [this](const std::string& t) { SpectrumStep(t); });
        if (s.rfind("lf", 0) == 0) Field(&w, 1 + std::atoi(s.c_str() + 2) % 7, Fraction(s));
    }

    // ---- invariant 1
    double Force(double load) const { return G.LoadAsForce ? load : load * 2000 / G.d1; }
    static bool Among(double x, const std::vector<double>& values) {
        for (double v : values)
            if (std::fabs(x - v) <= 1e-9 * std::fabs(v) + 1e-9) return true;
        return false;
    }

    // The labels as the window paints them from the spectrum calculated afresh from the inputs.
    static std::vector<std::string> Recomputed(ui::Form* window, const std::vector<ui::Label*>& labels) {
        const GlobalData saved = G;
        Silently([] { PrepareSpectrumLevels(), EvaluateSpectrum(); });
        window->Repaint();
        const std::vector<std::string> shown = Captions(labels);
        G = saved;
        window->Repaint();
        return shown;
    }

    void Check() {
        if (fault_ || forced_) return;
        if (!choosing_ && G.HypothesisHaibach != hypothesis_) Fail("the hypothesis changed with no choice of it");
        hypothesis_ = G.HypothesisHaibach;
        choosing_ = false;
        TZatizeni_F& w = *Zatizeni_F;
        TSpektrum_F& s = *Spektrum_F;
        if (s.Visible()) {  // the nominal load and the absolute level loads it shows
            seenLoads_.push_back(Force(G.LoadAsForce ? G.Ftjm : G.Tjm));
            for (int j = 1; j <= G.LevelCount && G.SpectrumAbsolute && G.SpectrumForces == G.LoadAsForce; ++j)
                seenLoads_.push_back(Force(G.SpectrumY[j]));
            return;
        }
        const std::vector<double> standing = standing_;
        if (w.Visible() && (*walk_)[at_ - 1].rfind("mode:", 0) != 0) standing_.clear();
        if (w.Visible() && G.LoadInputMethod == kDirectEquivalentLoad) SeeEquivalents(seenLoads_);
        if (w.Visible() && G.LoadInputMethod == kMultilevelLoading) {
            const bool damage = G.CalcMethodics >= kMethodicsMiner;
            std::vector<ui::Label*> labels(std::begin(w.EquivalentLoadLabels), std::end(w.EquivalentLoadLabels));
            if (damage) labels.insert(labels.end(), std::begin(w.EquivalentStressLabels), std::end(w.EquivalentStressLabels));
            labels.push_back(w.LabelKA);
            const std::vector<std::string> shown = Captions(labels);
            const bool computed = !std::all_of(shown.begin(), shown.begin() + 4, Zero);
            if (damage && shown.back() != "K   = 1.000") Fail("a spectrum by Miner or Haibach shows " + shown.back());
            if (!computed && !damage && shown.back() != "K   = 0.000") Fail("KA shown with no spectrum calculated: " + shown.back());
            if (const std::vector<std::string> afresh = computed ? Recomputed(&w, labels) : shown; afresh != shown)
                Fail("equivalent values shown that the inputs on show do not give: " + Text(shown) + "/ " + Text(afresh));
            if (computed) SeeEquivalents(standing_);
            seenKA_.push_back(G.KA);
        }
        if (w.Visible() && G.LoadInputMethod == kOneLevelLoading) {
            const double load = Force(G.LoadAsForce ? G.Ftjm : G.Tjm);
            if (load != 0 && !Among(load, seenLoads_) && !Among(load, standing))
                Fail("one level shows a load " + w.Field(1)->Text() + " no window showed as standing");
            if (!Among(G.KA, seenKA_)) Fail("one level shows a KA " + w.Field(7)->Text() + " no window showed");
            if (G.KA != 0 && G.KA < 1) Fail("one level holds a KA its field refuses: " + w.Field(7)->Text());
            seenLoads_.push_back(load);
            seenKA_.push_back(G.KA);
        }
        TZivotnost_F& life = *Zivotnost_F;
        if (life.Visible() && !life.Label68->Visible()) {
            std::vector<ui::Label*> labels(std::begin(life.LifeLabels), std::end(life.LifeLabels));
            labels.insert(labels.end(), std::begin(life.SafetyLabels), std::end(life.SafetyLabels));
            const std::vector<std::string> shown = Captions(labels), afresh = Recomputed(&life, labels);
            if (shown != afresh) Fail("service lives shown that the inputs on show do not give: " + Text(shown) + "/ " + Text(afresh));
        }
    }

    const Walk* walk_ = nullptr;
    std::size_t at_ = 0;
    std::optional<std::string> fault_;
    bool forced_ = false, loadOk_ = true, choosing_ = false, hypothesis_ = false;
    std::vector<Calculated> calculations_;
    std::vector<double> seenLoads_, seenKA_, standing_;
};

// Walks that once showed a fault, shortened (KARVELO_WALK="..." runs one as a failure printed it
// instead): a load no window showed taken after a unit switch outside one level; the
// calculation's force taken once the equivalent loads were withdrawn; equivalent loads of another
// speed; a KA shown that the stresses do not hold; a hypothesis changed by a mode switch.  Then the
// seeded walks.
TEST_F(LoadPaths, WalksKeepWhatIsShownToTheInputsOnShow) {
    const char* one = std::getenv("KARVELO_WALK");
    for (const char* recorded :
         one ? std::vector<const char*>{one}
             : std::vector<const char*>{"start:one load[ mode:3 unit mode:1 ]",
                                        "start:spectrum load[ unit ] calc load[ box:1 mode:1 ]",
                                        "start:spectrum load[ f0:37 ]", "start:spectrum calc",
                                        "start:one load[ mode:2 box:2 spec[ levels:3 ]ok mode:1 ]"}) {
        std::istringstream in(recorded);
        Walk walk;
        for (std::string s; in >> s;) walk.push_back(s);
        EXPECT_EQ(Run(walk).value_or(""), "") << recorded;
    }
    if (one) return;
    const char* many = std::getenv("KARVELO_WALKS");
    const char* first = std::getenv("KARVELO_WALK_SEED");
    Walks(first ? unsigned(std::atoi(first)) : 1, many ? unsigned(std::atoi(many)) : 40);
}

}  // namespace
}  // namespace karvelo::test
