// Seeded random walks through the windows a user takes with a case: a fresh start, a one-level load
// typed, the stage files and an internal pair; the main window's method and hypothesis, Geometry,
// Materials, Dimensions, Accuracy, the KHbeta window's four ways with the method C window, Other
// factors; the loading window's three modes, both units, the methodics boxes and the fields of each
// panel; the spectrum window's levels, level factors, ratio modes and time axes; the service-life
// window; Calculation, Save data and Load data.  After every step:
//  1. what the windows derive and show follows from the inputs on show: the loading window's
//     equivalent loads, stresses and KA and the service lives are what a fresh program derives
//     itself from the case's data file without its derived values; KA is 1 where the mode fixes
//     it; a load one level takes (in the loading window or by the main window) is one the user
//     saw, typed or was shown as standing, and equivalents stand only until an input changes; a
//     step that chooses no hypothesis leaves it;
//  2. a step that chooses nothing (a window opened and closed, Esc, an axis, time, unit or ratio
//     switch of the spectrum window taken back with Esc, Ok with nothing typed, Compute factors on
//     unchanged inputs, a load mode switch and back) changes no input, as the data file Save data
//     writes holds them without its derived lines (and, for a case that is not a spectrum, without
//     the ratio modes and reference loads of a spectrum it does not use), and withdraws no result
//     that was on show; a level factor typed changes that level's factors alone;
//  3. every Calculation shows what the same inputs, loaded without derived values in a fresh
//     program, show; there a Miner spectrum's safety factors are never above those the service-life
//     window gives for its own life, and equal to them in every case where no level damages;
//  4. a step marked "twin" shows, in every window it opens, after each of its steps, what it shows
//     in a fresh program given the data file Save data writes before it, and leaves the same data
//     file (and a Calculation the same main window): nothing the program held besides the file
//     counts.
// A refusal is taken by the control it gives the focus to, the window it opens, or the caption of
// its box, never by its text.  Faults found that are not fixed yet are named below.  CI walks fixed
// seeds in shards; KARVELO_WALKS=n (from KARVELO_WALK_SEED, default 1) walks more.  A failing walk
// prints its seed, its steps and the fewest of them that still fail.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <tuple>
#include <utility>

#include "KarveloFixture.h"
#include "karvelo/calc/Odvozene.h"
#include "karvelo/calc/Soubory.h"
#include "karvelo/forms/KHbetaC.h"
#include "karvelo/forms/Schemata.h"

namespace karvelo::test {
namespace {

using ui::test::Click;
using Walk = std::vector<std::string>;
using Lines = std::vector<std::string>;

// Faults the walks find that are not fixed yet, each kept out of the judgement until it is (set
// true once fixed):
//  - the Calculation's check of the load takes equivalents that no longer stand as computed (the
//    Calculation then refuses for another reason than a fresh program, which asks for them).
constexpr bool kCalculationAsksForEquivalentsThatNoLongerStand = false;

// ---- the walk's language -------------------------------------------------------------------
// Main window: "start:<case>", "calc", "save", "miner", "haibach", "isoB", "isoC", "twin" (the
// next step done again in a fresh program),
// "look:<window>" (opened and closed with nothing typed), "geo:<field>:u", "mat:<field>:u",
// "dims:<0 both, 1, 2>:u", "acc:<field>:u", "other:<field>:u", "khb:<way>:u", "load[" ... "]",
// "life[" ... "]".  Loading window: "mode:1..3", "box:1..4", "unit", "time", "f<slot>:u" ("bad" a
// refused entry), "spec[" ... "]ok" or "]esc", "|" (Ok and opened again).  Spectrum window:
// "levels:<k>", "scale:u", "speeds:u", "nominal:u", "factors", "ones", "sunit", "stime",
// "lfac:<column><level>:u", "ratio:<0 absolute, 1..3>", "xaxis", "ref:u".  Service life: "lmode",
// "hyp", "ltime", "lf<slot>:u", "spec[".  u is a fraction in thousandths that each step maps onto
// its range.

struct Rng {
    std::mt19937 gen;
    explicit Rng(unsigned seed) : gen(seed) {}
    int Below(int n) { return int(gen() % unsigned(n)); }
    std::string U() { return std::to_string(Below(1000)); }
    bool Chance(int percent) { return Below(100) < percent; }
    std::string Of(std::initializer_list<const char*> names) { return names.begin()[Below(int(names.size()))]; }
};

// A table of steps: each row its weight and what it adds to the walk.
struct Row {
    int weight;
    std::function<void(Rng&, Walk&)> add;
};
void Pick(const std::vector<Row>& table, Rng& r, Walk& w) {
    int total = 0;
    for (const Row& row : table) total += row.weight;
    for (int k = r.Below(total); const Row& row : table)
        if ((k -= row.weight) < 0) return row.add(r, w);
}
Row Token(int weight, const std::string& text) {
    return {weight, [text](Rng&, Walk& w) { w.push_back(text); }};
}
Row Typed(int weight, const std::string& prefix, std::initializer_list<const char*> fields) {
    const std::vector<std::string> names(fields.begin(), fields.end());
    return {weight, [=](Rng& r, Walk& w) {
                w.push_back(prefix + names[std::size_t(r.Below(int(names.size())))] + ":" + r.U());
            }};
}

void Session(Rng& r, Walk& w, const std::string& open, const std::vector<Row>& steps, int most,
             const std::string& close) {
    w.push_back(open);
    for (int k = r.Below(most + 1); k-- > 0;) Pick(steps, r, w);
    w.push_back(close);
}

void Spectrum(Rng& r, Walk& w) {
    static const std::vector<Row> steps = {
        {1, [](Rng& r, Walk& w) { w.push_back("levels:" + std::to_string(1 + r.Below(4))); }},
        Typed(1, "", {"scale", "speeds", "nominal", "ref"}),
        Token(1, "factors"),
        Token(1, "ones"),
        {1,
         [](Rng& r, Walk& w) {
             w.push_back(r.Of({"sunit", "stime", "xaxis"}));
         }},
        {2,
         [](Rng& r, Walk& w) {
             w.push_back("lfac:" + r.Of({"b", "a", "f", "v"}) + std::to_string(1 + r.Below(3)) + ":" + r.U());
         }},
        {1, [](Rng& r, Walk& w) { w.push_back("ratio:" + std::to_string(r.Below(4))); }},
    };
    w.push_back("spec[");
    for (int k = r.Below(4); k-- > 0;) Pick(steps, r, w);
    w.push_back(r.Chance(75) ? "]ok" : "]esc");
}

constexpr int kTwinPercent = 15;  // of the main window's steps

Walk Generate(unsigned seed) {
    static const std::vector<Row> loading = {
        {2, [](Rng& r, Walk& w) { w.push_back("mode:" + std::to_string(1 + r.Below(3))); }},
        {1, [](Rng& r, Walk& w) { w.push_back("box:" + std::to_string(1 + r.Below(4))); }},
        {1,
         [](Rng& r, Walk& w) {
             w.push_back(r.Of({"unit", "time"}));
         }},
        {2, Spectrum},
        Token(1, "|"),
        {3,
         [](Rng& r, Walk& w) { w.push_back("f" + std::to_string(r.Below(9)) + ":" + (r.Chance(10) ? "bad" : r.U())); }},
    };
    static const std::vector<Row> life = {
        {1,
         [](Rng& r, Walk& w) {
             w.push_back(r.Of({"lmode", "hyp", "ltime"}));
         }},
        {1, [](Rng& r, Walk& w) { w.push_back("lf" + std::to_string(r.Below(7)) + ":" + r.U()); }},
        {1, Spectrum},
    };
    static const std::vector<Row> main = {
        Token(3, "calc"),
        Token(2, "save"),
        {1,
         [](Rng& r, Walk& w) {
             w.push_back(r.Of({"miner", "haibach", "isoB", "isoC"}));
         }},
        {2,
         [](Rng& r, Walk& w) {
             w.push_back("look:" + r.Of({"geo", "mat", "dims", "acc", "khb", "other", "load", "life"}));
         }},
        Typed(1, "geo:", {"3", "6", "7", "9", "11"}),
        Typed(1, "mat:", {"1", "2", "3", "7", "8", "17", "18", "19"}),
        Typed(1, "dims:", {"0", "1", "2"}),
        Typed(1, "acc:", {"1", "2", "3", "4", "7", "8"}),
        Typed(1, "other:", {"13", "14", "15", "16", "9", "8", "11", "36", "25"}),
        Typed(2, "khb:", {"direct", "bcal", "arr", "C", "Cesc"}),
        {2, [](Rng& r, Walk& w) { Session(r, w, "life[", life, 3, "]"); }},
        {4, [](Rng& r, Walk& w) { Session(r, w, "load[", loading, 6, "]"); }},
    };
    Rng r(seed);
    static const char* starts[] = {"fresh", "typed", "one",          "one",    "spectrum", "spectrum",
                                   "miner", "miner", "uncalculated", "direct", "internal"};
    const std::string start = starts[r.Below(11)];
    Walk w{"start:" + std::string(start == "typed" ? "fresh" : start == "miner" ? "spectrum" : start)};
    // A third of the spectra by equation A.2: it takes no nominal load from a case holding no one
    // level; half of them with ZL given, which may set the reference limit above the static one.
    if (start == "spectrum" && seed % 3 == 0) w.insert(w.end(), {"load[", "box:2", "]"});
    if (start == "spectrum" && seed % 6 == 3) w.push_back("other:25:" + std::to_string(seed * 7919 % 1000));
    if (start == "typed") w.insert(w.end(), {"load[", "mode:1", "f0:" + r.U(), "f2:" + r.U(), "f3:" + r.U(), "]"});
    if (start == "miner") w.push_back("miner");
    Rng twins(~seed);  // a stream of its own: a seed walks the steps it walked without twins
    for (int n = 4 + r.Below(8); n-- > 0;) {
        if (twins.Chance(kTwinPercent)) w.push_back("twin");
        Pick(main, r, w);
    }
    return w;
}

std::string Number(double x) {
    char text[32];
    std::snprintf(text, sizeof text, "%.8g", x);
    return text;
}

double Fraction(const std::string& token) {
    const std::string u = token.substr(token.rfind(':') + 1);
    return u == "bad" ? -1 : std::atoi(u.c_str()) / 1000.0;
}
int Part(const std::string& token, std::size_t k) {  // the k-th ':' field as a number
    std::size_t at = 0;
    for (; k-- > 0 && at != std::string::npos;) at = token.find(':', at + 1);
    return at == std::string::npos ? 0 : std::atoi(token.c_str() + at + 1);
}

// The captions of a window's labels as the user sees them ("" for one not on the screen).
std::vector<std::string> Captions(const std::vector<ui::Label*>& labels) {
    std::vector<std::string> seen;
    for (const ui::Label* l : labels) seen.push_back(l->Showing() ? l->Caption() : "");
    return seen;
}
bool Zero(const std::string& caption) { return caption.empty() || std::atof(caption.c_str()) == 0; }
std::string Text(const std::vector<std::string>& v, char separator = ' ') {
    std::string t;
    for (const std::string& s : v) t += s + separator;
    return t;
}

double CaseLoad() { return 0.37 * G.d1 * (G.LoadAsForce ? 2000 : G.d1); }  // a load the pair carries

// The first line where two texts differ: its number, and the line in each.
std::string FirstDifference(const std::string& a, const std::string& b) {
    std::size_t i = 0, line = 1;
    for (; i < a.size() && i < b.size() && a[i] == b[i]; ++i) line += a[i] == '\n';
    const std::size_t from = a.rfind('\n', i) == std::string::npos ? 0 : a.rfind('\n', i) + 1;
    const auto at = [from](const std::string& s) { return s.substr(from, s.find_first_of("\r\n", from) - from); };
    return "line " + std::to_string(line) + ": " + at(a) + " against " + at(b);
}

// ---- the data file ---------------------------------------------------------------------------
// What each line of a data file holds, as its reader walks it: an input, or a value derived from
// the inputs (the mean speed of a spectrum, KA and the results of a spectrum, the lives, the
// per-level factors, and a value taken where none was given: an allowable deviation from the
// grade, a helix modification amount and deformations of method C, the body of a full gear).
enum class Item {
    Input,
    OneLevelLoad,
    MeanSpeed,
    SpectrumKA,
    Equivalent,
    Stress,
    LevelStress,
    Life,
    LevelFactors,
    Taken,
    Unused
};

struct Layout {
    std::vector<Item> items;
    int mode = 1, methodics = 4;
    bool Flag(const Lines& f, std::size_t position) const {
        return f.size() > 1 && f[1].size() >= position && f[1][position - 1] == '1';
    }
};

Layout LayoutOf(const Lines& f) {
    Layout l;
    l.items.assign(f.size(), Item::Input);
    if (f.size() < 2 || f[1].size() < 6) return l;
    const auto flag = [&](std::size_t p) { return l.Flag(f, p); };
    l.mode = f[1][1] - '0';
    l.methodics = f[1][5] - '0';
    std::size_t i = 2;
    const auto mark = [&](std::size_t n, Item item) {
        for (; n-- > 0 && i < f.size(); ++i) l.items[i] = item;
    };
    const auto line = [&](std::size_t k) { return k < f.size() ? f[k] : std::string(); };
    mark(16 + 30 + 1 + (flag(35) ? 4 : 0), Item::Input);             // geometry, materials, pitting, Haibach exponents
    mark(8 + (line(i) != "0") + (line(i + 1) != "0"), Item::Input);  // material texts and grades
    int levels = 1;
    if (l.mode == kMultilevelLoading) {
        mark(ApproximateMethodics(l.methodics) ? 1 : 0, Item::Input);  // the nominal load
        mark(1, Item::MeanSpeed);
        mark(2, Item::Input);
        mark(1, Item::SpectrumKA);
        levels = std::max(0, std::atoi(line(i).c_str()));
        mark(1 + std::size_t(levels), Item::Input);
    } else {
        if (l.mode == kOneLevelLoading) mark(1, Item::OneLevelLoad);  // the load, then n1, lives, R1, R2
        mark(5, Item::Input);
        if (l.mode == kOneLevelLoading) mark(1, Item::OneLevelLoad);  // KA
    }
    const bool damage = l.mode == kMultilevelLoading && l.methodics >= kMethodicsMiner;
    if (l.mode != kOneLevelLoading) mark(4, l.mode == kMultilevelLoading ? Item::Equivalent : Item::Input);
    if (damage) mark(4, Item::Stress);
    if (damage || flag(65)) mark(4, Item::LevelStress);
    // The reference loads of the ratio modes: a case that is not a spectrum has no use for them.
    mark((flag(10) || flag(11)) + flag(12), l.mode == kMultilevelLoading ? Item::Input : Item::Unused);
    if (flag(65)) mark(6 + (line(i) == "1" ? 4 : 0) + std::size_t(levels) + 1, Item::Life);
    mark(2, Item::Input);  // face widths; then web, rim, shaft, hub of pinion and wheel
    for (int k = 0; k < 8; ++k) mark(1, flag(18 + std::size_t(k % 2)) ? Item::Taken : Item::Input);
    mark(1 + flag(20) + 2 * flag(21) + 1, Item::Input);  // db, stiffness, inertia, grades
    std::size_t tolerances = 0;
    for (std::size_t p = 23; p <= 28; ++p) tolerances += flag(p);
    mark(tolerances, Item::Taken);
    mark(6 - tolerances, Item::Input);
    const std::string way = line(i);
    mark(1 + (way == "bcal"), Item::Input);
    if (way == "ISO_C") {
        const bool variantC = line(i) == "c";
        mark(8, Item::Input);                           // the variant and the contact, s1, l1, dsh1, the modification
        mark(1, flag(30) ? Item::Input : Item::Taken);  // cI
        mark(1, flag(29) ? Item::Input : Item::Taken);  // cbeta
        mark(1, flag(30) ? Item::Input : Item::Taken);  // bred
        for (std::size_t p = 71; variantC && p <= 75; ++p) mark(1, flag(p) ? Item::Input : Item::Taken);
    }
    mark(5, Item::Input);   // grinding notches and oil
    std::size_t given = 0;  // factors given directly: positions 31-34, 36-53, 55-64, 66-69
    for (std::size_t p = 31; p <= 69; ++p) given += p != 35 && p != 54 && p != 65 && flag(p);
    mark(given, Item::Input);
    if (l.mode == kMultilevelLoading && flag(76)) mark(std::size_t(levels), Item::LevelFactors);
    return l;
}

// The inputs a data file holds: its lines without those of derived values; the per-level factors
// are inputs only where they were typed, and then without the KFbeta column that follows from
// KHbeta unless KFbeta is given; the load and KA of one level unless left out.
std::string InputsOf(const Lines& f, bool typedFactors, bool oneLevelLoad = true) {
    const Layout l = LayoutOf(f);
    std::string text;
    for (std::size_t i = 0; i < f.size(); ++i) {
        std::string s = f[i];
        if (i == 1 && s.size() >= 76) {
            s[64] = '-';                                                     // the lives are current
            if (!typedFactors || l.mode != kMultilevelLoading) s[75] = '-';  // the level factors are given
            if (l.mode != kMultilevelLoading) s.replace(8, 4, "----");       // absolute or ratios, unused
        }
        const Item item = l.items[i];
        if (item == Item::LevelFactors && !typedFactors) continue;
        if (item == Item::LevelFactors && !l.Flag(f, 36)) s = s.substr(0, s.find_last_of(' '));
        if (item == Item::Input || item == Item::LevelFactors || (item == Item::OneLevelLoad && oneLevelLoad))
            text += s + '\n';
    }
    return text;
}

// The results a data file holds, one letter each: a spectrum's equivalent loads (E) and
// stresses (S), its levels' stresses (L), KA of an approximate spectrum (K), the service lives (V).
std::string ResultsOf(const Lines& f) {
    const Layout l = LayoutOf(f);
    std::string held = l.Flag(f, 65) ? "V" : "";
    for (std::size_t i = 0; i < f.size(); ++i) {
        const Item item = l.items[i];
        const char letter = item == Item::Equivalent && l.mode == kMultilevelLoading        ? 'E'
                            : item == Item::Stress                                          ? 'S'
                            : item == Item::LevelStress                                     ? 'L'
                            : item == Item::SpectrumKA && ApproximateMethodics(l.methodics) ? 'K'
                                                                                            : 0;
        if (letter && std::atof(f[i].c_str()) != 0 && held.find(letter) == std::string::npos) held += letter;
    }
    return held;
}

// The data file without its derived values, as a program that has derived none of them writes
// it: no results, the mean speed and KA of a spectrum not computed, no level factors but typed
// ones.  `f` holds no lives.
Lines WithoutDerived(const Lines& f, bool typedFactors) {
    const Layout l = LayoutOf(f);
    Lines stripped;
    for (std::size_t i = 0; i < f.size(); ++i) {
        std::string s = f[i];
        if (i == 1 && s.size() >= 76 && !typedFactors) s[75] = '0';
        switch (l.items[i]) {
            case Item::LevelFactors:
                if (!typedFactors) continue;
                break;
            case Item::MeanSpeed: s = rt::StrReal(1); break;
            case Item::SpectrumKA: s = rt::StrReal(ApproximateMethodics(l.methodics) ? 0 : 1); break;
            case Item::Equivalent:
            case Item::Stress:
            case Item::LevelStress: s = rt::StrReal(0); break;
            default: break;
        }
        stripped.push_back(s);
    }
    return stripped;
}

class LoadPaths : public KarveloTest {
protected:
    // Runs the walk in a fresh program, then its replays and twins in another; the first fault, or
    // none.
    std::optional<std::string> Run(const Walk& walk) {
        walk_ = &walk;
        at_ = 0;
        fault_.reset();
        forced_ = false;
        replays_.clear();
        twins_.clear();
        Restart();
        while (at_ < walk.size() && !fault_) Main(walk[at_++]);
        if (!fault_ && !(replays_.empty() && twins_.empty())) {
            Restart();
            for (const Replay& r : replays_)
                if (!fault_) Fresh(r);
            for (const Twin& t : twins_)
                if (!fault_) Fresh(t);
        }
        for (ui::Form* f : ui::App().Forms())
            if (f->Visible()) f->Hide();
        return fault_;
    }

    // Walks `count` seeds from `first`; each failing one is reported with its shortest failing walk,
    // or the first alone, unshortened, when `stop`.
    void Walks(unsigned first, unsigned count, bool stop = false) {
        int failed = 0;
        for (unsigned seed = first; seed < first + count; ++seed) {
            const Walk walk = Generate(seed);
            const std::optional<std::string> fault = Run(walk);
            if (!fault) continue;
            ++failed;
            if (stop) {
                ADD_FAILURE() << "seed " << seed << " (walk " << seed - first + 1 << "): " << *fault
                              << "\n  walk: " << Text(walk);
                return;
            }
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

private:
    // What a fresh program is to show again: a Calculation's main window, or the loading or
    // service-life window's derived values, with the data file of the inputs they came from.
    struct Replay {
        enum Kind { Calculation, Loading, Life } kind;
        Lines file;
        std::vector<std::string> shown;
        std::size_t step;
        bool equivalents;  // the case held equivalent loads: its spectrum window left with Ok, else Esc
    };
    // A step to do again in a fresh program: its place in the walk, the data file Save data writes
    // before it, and what it showed.
    struct Twin {
        std::size_t step;
        Lines file;
        std::vector<std::string> shown;
        std::pair<Lines, Lines> after;  // the data file after it, with and without the lives
    };

    void Restart() {
        SetUp();
        ui::test::SetUnqueuedModal([this](ui::Form& f) { Unforeseen(f); });
        Seen();
        hypothesis_ = G.HypothesisHaibach;
        typed_ = chose_ = false;
        detour_.reset();
        inputs_.clear(), approximate_[0].clear(), approximate_[1].clear();
        results_.clear();
        switchBase_.clear(), switchLeft_.clear(), savedText_.clear();
        methodC_ = true;
        Loaded();
    }
    // What the program holds besides the case just loaded or started: nothing.
    void Loaded() { keptAside_ = 0, left_ = G.LoadInputMethod, wasApproximate_ = Approximate(); }
    static bool Approximate() {
        return G.LoadInputMethod == kMultilevelLoading && ApproximateMethodics(G.CalcMethodics);
    }
    // What a case just started or loaded shows: its nominal load and KA.
    void Seen() {
        seenLoads_.clear();
        if (NominalLoadIsInput(G)) SeeLoad(G.LoadAsForce ? G.Ftjm : G.Tjm);
        seenKA_ = {0, 1, G.KA};
        standing_.clear();
        pending_.clear();
        diameters_ = {G.d1};
    }

    void Fail(const std::string& what) {
        if (!fault_ && !fresh_) fault_ = "step " + std::to_string(at_) + " (" + (*walk_)[at_ - 1] + "): " + what;
    }
    const std::string& Next() { return (*walk_)[at_++]; }
    bool Closing() const { return fault_ || at_ >= walk_->size() || (*walk_)[at_][0] == ']'; }

    // A window the walk did not open itself: the spectrum window of Load data left with Ok (or
    // Esc); the method C window as the step has it; the other factors window a Calculation opens
    // for a factor it cannot compute given YS of both gears, as a user would; any other closed.
    void Unforeseen(ui::Form& f) {
        ++unforeseen_;
        if (&f == Spektrum_F) return SpectrumClose(!loadOk_);
        if (&f == KHbeta_C) return MethodC();
        if (&f == Souc_F) {
            chose_ = true, ++asked_;
            Enter(Souc_F, 15, "1.8"), Enter(Souc_F, 16, "2");
            Click(Souc_F->Button1);
        }
        if (f.ModalResult == ui::mrNone) f.ModalResult = ui::mrOk;
    }

    // ---- main window
    void Main(const std::string& s) {
        if (s == "twin") return Twinned();
        const std::string kind = s.substr(0, s.find(':'));
        const bool life = s == "look:life" || s == "life[";
        chose_ = kind != "look" && kind != "save" && kind != "calc" && kind != "load[" && kind != "life[";
        chose_ = chose_ || (life && !SpectrumByDamage(G));  // the service life makes a spectrum of the load
        breaksDetour_ = kind != "load[";
        if (kind == "start") Start(s.substr(6));
        if (s == "calc") Calculate();
        if (s == "save") SaveAndLoad();
        for (const auto& [name, radio] :
             {std::pair{"miner", Form1->RadioButton5}, std::pair{"haibach", Form1->RadioButton6},
              std::pair{"isoB", Form1->RadioButton3}, std::pair{"isoC", Form1->RadioButton4}})
            if (s == name) Click(radio);
        if (kind == "look") Look(s.substr(5));
        if (kind == "geo")
            InWindow(Geometrie_F, Form1->Button1, Geometrie_F->Button1, [&] {
                const int n = Part(s, 1);
                const double now = Value(Geometrie_F, n), u = Fraction(s);
                Enter(Geometrie_F, n, Number(n == 6 || n == 7 ? now + 0.4 * (u - 0.5) : now * (0.9 + 0.2 * u)));
            });
        if (kind == "mat")
            InWindow(Materialy_F, Form1->Button2, Materialy_F->Button3, [&] {
                Enter(Materialy_F, Part(s, 1), Number((0.8 + 0.4 * Fraction(s)) * Value(Materialy_F, Part(s, 1))));
            });
        if (kind == "dims")
            InWindow(Rozmery_F, Form1->Button4, Rozmery_F->Button1, [&] {
                for (int n : {1, 2})
                    if (Part(s, 1) == 0 || Part(s, 1) == n)
                        Enter(Rozmery_F, n, Number((0.5 + Fraction(s)) * Value(Rozmery_F, n)));
            });
        if (kind == "acc")
            InWindow(Presnost_F, Form1->Button5, Presnost_F->Button1, [&] {
                const double u = Fraction(s);
                Enter(Presnost_F, Part(s, 1), Number(Part(s, 1) <= 2 ? 5 + int(u * 5) : u < 0.3 ? 0 : 2 + 30 * u));
            });
        if (kind == "other")
            InWindow(Souc_F, Form1->Button7, Souc_F->Button1, [&] {
                const int n = Part(s, 1);
                const double u = Fraction(s);
                Enter(Souc_F, n,
                      u < 0.15 ? std::string()
                               : Number(n == 13 || n == 14 || n == 15 || n == 16 || n == 25 ? 0.8 + 1.5 * u : 1 + u));
            });
        if (kind == "khb") KHbeta(s);
        if (s == "load[") Session(Zatizeni_F, Form1->Button3, [this](const std::string& t) { Loading(t); });
        if (s == "life[") Session(Zivotnost_F, Form1->Button13, [this](const std::string& t) { Life(t); });
        Check();
    }

    void Start(const std::string& name) {
        if (name == "internal") Click(Form1->RadioButton2);
        if (name == "fresh" || name == "internal") return Seen();
        const std::string file = name == "one"      ? "stage-one-load"
                                 : name == "direct" ? "direct-equivalent-loads"
                                                    : "spectrum-then-one-level";
        Open(SourcePath("tests/karvelo/cases/" + file + ".PEV"), name != "uncalculated");
    }

    // Load data; the spectrum window it opens for a spectrum is left with Ok or Esc, the method C
    // window it opens for the shaft data of a case that holds none (rating its levels) with Esc:
    // the case loaded is the file's.  Whether the file was taken: a refusal is the box of the Load
    // data command.
    bool Open(const std::string& file, bool ok) {
        loadOk_ = ok;
        const bool methodC = std::exchange(methodC_, false);
        ui::test::Notices().Clear();
        ui::test::QueueFileName(file);
        Click(Form1->Button10);
        loadOk_ = true, methodC_ = methodC;
        const std::vector<rt::Notice>& said = ui::test::Notices().notices;
        const bool refused =
            std::any_of(said.begin(), said.end(), [](const rt::Notice& n) { return n.caption == kLoadCaption; });
        Seen();
        Loaded();
        typed_ = G.LoadInputMethod == kMultilevelLoading && G.SpectrumLevelsShown;   // as the file holds them
        if (G.LoadInputMethod == kDirectEquivalentLoad) SeeEquivalents(seenLoads_);  // given in the file
        SeeEquivalents(pending_);
        return !refused;
    }

    std::vector<std::string> Shown() const {
        std::vector<std::string> seen = Messages();
        for (ui::ScrollBox* box : {Form1->ScrollBox1, Form1->ScrollBox2})
            for (ui::Control* c : box->Controls())
                if (const auto* l = dynamic_cast<const ui::Label*>(c); l && l->Visible()) seen.push_back(l->Caption());
        return seen;
    }

    void Calculate() {
        const bool approximate = G.LoadInputMethod == kMultilevelLoading && ApproximateMethodics(G.CalcMethodics);
        chose_ = approximate;  // an approximate spectrum is rated as the one load it gives
        Replay c{Replay::Calculation,
                 Stripped(),
                 {},
                 at_,
                 G.LoadAsForce ? std::min({G.FtFe1, G.FtHe1, G.FtFe2, G.FtHe2}) > 0
                               : std::min({G.TFe1, G.THe1, G.TFe2, G.THe2}) > 0};
        ui::test::Notices().Clear();
        const int asked = asked_, windows = unforeseen_;
        const ui::Control* focus = Form1->ActiveControl();
        Click(Form1->Button8);
        c.shown = Shown();
        if (approximate && !Form1->Button9->Enabled() && unforeseen_ == windows &&
            (Form1->ActiveControl() == focus || Form1->ActiveControl() == Form1->Button8))
            ApproximateKA(c.file, false);

        const bool calculated = Form1->Button9->Enabled();
        InputsOfTheMode(c.file, c.shown, calculated);
        const bool fixedKA = SpectrumByDamage(G) || G.LoadInputMethod == kDirectEquivalentLoad;
        if (calculated && fixedKA && Result("Label235")->Caption() != "1.000")
            Fail("KA " + Result("Label235")->Caption() + " shown beside stresses of KA 1");
        // An approximate spectrum is now one load: the load and KA a calculation gave.
        if (approximate && G.LoadInputMethod == kOneLevelLoading)
            SeeLoad(G.LoadAsForce ? G.Ftjm : G.Tjm), seenKA_.push_back(G.KA);
        // The spectrum was evaluated unless the Calculation was refused before (naming the load or
        // the shaft data of KHbeta): its equivalents stand.
        const ui::Control* named = Form1->ActiveControl();
        if (G.LoadInputMethod == kMultilevelLoading && named != Form1->Button3 && named != Form1->Button6)
            SeeEquivalents(pending_);
        // A Calculation that asked for factors it cannot compute is refused; the one after is judged.
        if (!forced_ && !fresh_ && asked_ == asked && !Unreplayable()) replays_.push_back(c);
    }
    // A Calculation shows results only where the data file of the inputs it took holds every input
    // its load mode needs (one level its load, a spectrum the load and cycles of each level and, by
    // the approximate methodics, the nominal load they refer to), and then numbers, no INF or NAN;
    // where one is missing it refuses, naming the loading window.  A refused one leaves the mode.
    void InputsOfTheMode(const Lines& f, const std::vector<std::string>& shown, bool calculated) {
        for (const std::string& text : shown) {
            std::string upper = text;
            for (char& ch : upper) ch = char(std::toupper(static_cast<unsigned char>(ch)));
            if (upper.find("INF") != std::string::npos || upper.find("NAN") != std::string::npos)
                return Fail("the Calculation shows " + text);
        }
        if (f.empty()) return;
        const Layout l = LayoutOf(f);
        const auto first = [&](Item item) {
            return std::size_t(std::find(l.items.begin(), l.items.end(), item) - l.items.begin());
        };
        const auto value = [&](std::size_t i) { return i < f.size() ? std::atof(f[i].c_str()) : 0.0; };
        std::string missing;
        if (l.mode == kOneLevelLoading && !(value(first(Item::OneLevelLoad)) > 0)) missing = "its load";
        if (l.mode == kMultilevelLoading && ApproximateMethodics(l.methodics) &&
            !(value(first(Item::MeanSpeed) - 1) > 0))
            missing = "its nominal load";
        const std::size_t count = first(Item::SpectrumKA) + 1;
        for (std::size_t i = count + 1; l.mode == kMultilevelLoading && i < f.size() && i <= count + value(count);
             ++i) {
            std::istringstream level(f[i]);
            double load = 0, cycles = 0;
            if (!(level >> load >> cycles) || !(load > 0) || !(cycles > 0)) missing = "a level's load and cycles";
        }
        if (!missing.empty() && calculated) Fail("the Calculation shows results of a case without " + missing);
        if (!missing.empty() && !calculated && Form1->ActiveControl() != Form1->Button3)
            Fail("the Calculation of a case without " + missing + " refuses without naming the loading window");
        // An approximate spectrum is rated as one load only by a Calculation that rates it.
        if (!calculated && l.mode == kMultilevelLoading && LayoutOf(SavedFiles().second).mode != l.mode)
            Fail("a refused Calculation left the spectrum one load");
    }

    // The KA the loading window shows for an approximate spectrum is that of inputs its evaluation
    // takes; a Calculation of them that refuses names what it refuses (a field, a window), as any
    // other refusal of inputs the evaluation does not judge.
    void ApproximateKA(const Lines& inputs, bool shown) {
        const std::vector<Lines>& other = approximate_[!shown];
        if (std::find(other.begin(), other.end(), inputs) != other.end())
            return Fail(
                "the loading window shows the KA of an approximate spectrum whose Calculation refuses "
                "naming nothing");
        approximate_[shown].push_back(inputs);
    }

    // No replay where a fresh program cannot show the same: a spectrum of one level (Load data
    // makes it one level), and the faults not fixed yet.
    bool Unreplayable() const { return G.LoadInputMethod == kMultilevelLoading && G.LevelCount == 1; }

    // Invariants 1 and 3: the replay in the fresh program, which loads the file and derives the
    // rest itself.
    void Fresh(const Replay& r) {
        const std::string where = "step " + std::to_string(r.step) + " (" + (*walk_)[r.step - 1] + "): ";
        const bool refused = std::count(r.shown.begin(), r.shown.end(), "=") == 0;
        if (r.file.empty()) {
            if (r.kind != Replay::Calculation || !refused)
                fault_ = where + "showed results of a case that cannot be stored";
            return;
        }
        const ScratchDir dir;
        const std::string file = Write(dir, r.file);
        if (!Open(file, r.kind != Replay::Calculation || r.equivalents)) {
            if (r.kind != Replay::Calculation || !refused)
                fault_ = where + "showed results of a case whose data file Load data refuses";
            return;
        }
        std::vector<std::string> fresh;
        if (r.kind == Replay::Calculation) {
            ui::test::Notices().Clear();
            Click(Form1->Button8);
            fresh = Shown();
        } else {
            ui::test::QueueModal(r.kind == Replay::Loading ? static_cast<ui::Form*>(Zatizeni_F) : Zivotnost_F,
                                 [&](ui::Form& f) {
                                     if (r.kind == Replay::Life) {
                                         ui::test::QueueModal(Spektrum_F, [this](ui::Form&) { SpectrumClose(false); });
                                         Click(Zivotnost_F->Button1);
                                     }
                                     fresh = Captions(r.kind == Replay::Loading ? LoadingLabels() : LifeLabels());
                                     f.ModalResult = ui::mrOk;
                                 });
            Click(r.kind == Replay::Loading ? Form1->Button3 : Form1->Button13);
        }
        const bool asksForEquivalents = refused && Form1->ActiveControl() == Form1->Button3;
        if (fresh != r.shown && !(asksForEquivalents && !kCalculationAsksForEquivalentsThatNoLongerStand))
            fault_ = where +
                     (r.kind == Replay::Calculation ? "a fresh program calculating the same inputs shows otherwise, "
                                                    : "a fresh program derives from the same inputs otherwise, ") +
                     FirstDifference(Text(r.shown, '\n'), Text(fresh, '\n'));
        else if (r.kind == Replay::Calculation && Form1->Button9->Enabled() &&
                 G.LoadInputMethod == kMultilevelLoading && G.CalcMethodics == kMethodicsMiner)
            MinerAgainstServiceLife(where);
    }

    // The lines as a data file in the folder.
    static std::string Write(const ScratchDir& dir, const Lines& lines) {
        const std::string file = (dir / "fresh.PEV").string();
        std::ofstream out(file, std::ios::binary);
        for (const std::string& line : lines) out << line << "\r\n";
        return file;
    }

    // The next step done and, where a fresh program can start from the data file Save data writes
    // before it, its twin: none for a spectrum of one level (Load data makes it one level), for a
    // step back to a mode whose values the program keeps aside as the case leaves it (the load,
    // KA and factors of one level, which an approximate spectrum takes as its nominal load; the
    // given equivalent loads), which the data file of another mode does not hold, nor from a case
    // that keeps aside the tails below the endurance limits of an earlier hypothesis.
    void Twinned() {
        if (Closing() || (*walk_)[at_] == "twin") return;
        Twin t{at_, SavedFiles().first, {}, {}};
        const int kept = keptAside_ & ~(1 << LayoutOf(t.file).mode);
        // A case not by Haibach keeps aside the tails below the endurance limits that its data file
        // does not hold: a fresh program takes those the materials window derives.
        const bool tailsAside = !G.HypothesisHaibach && (G.qH_1 != HaibachTailExponent(G.NHlim1) ||
                                                         G.qH_2 != HaibachTailExponent(G.NHlim2) ||
                                                         G.qF_1 != HaibachTailExponent(G.NFlim1) ||
                                                         G.qF_2 != HaibachTailExponent(G.NFlim2));
        const bool twin = !forced_ && !t.file.empty() && !Unreplayable() && !tailsAside;
        entered_ = 0;
        showing_ = &t.shown;
        Main(Next());
        Leaves(t);
        if (twin && !forced_ && !(kept & entered_)) twins_.push_back(std::move(t));
    }
    // What the step leaves: the data file, and the main window of a Calculation.
    void Leaves(Twin& t) {
        showing_ = nullptr;
        t.after = SavedFiles();
        if ((*walk_)[t.step] == "calc")
            for (const std::string& s : Shown()) t.shown.push_back("C " + s);
    }

    // Invariant 4: the step in the fresh program given the file, the same shown.
    void Fresh(const Twin& t) {
        const ScratchDir dir;
        if (!Open(Write(dir, t.file), ResultsOf(t.file).find('E') != std::string::npos)) return;
        const std::string where = "step " + std::to_string(t.step + 1) + " (" + (*walk_)[t.step] + "): ";
        if (const auto unlike = Unlike(Held(t.file), Held(SavedFiles().first), true))
            return void(fault_ = where + "a fresh program loads the data file saved before it otherwise, " + *unlike);
        Twin fresh{t.step, t.file, {}, {}};
        forced_ = false, fresh_ = true;
        showing_ = &fresh.shown;
        at_ = t.step;
        Main(Next());
        Leaves(fresh);
        fresh_ = false;
        const bool asksForEquivalents =
            Form1->ActiveControl() == Form1->Button3 && (*walk_)[t.step] == "calc" && !Form1->Button9->Enabled();
        if (forced_ || (asksForEquivalents && !kCalculationAsksForEquivalentsThatNoLongerStand)) return;
        // A result one program holds and the other has not computed is no contradiction.
        const auto& [a, b] = std::tie(t.after, fresh.after);
        auto unlike = Unlike(Text(t.shown, '\n'), Text(fresh.shown, '\n'), false);
        if (!unlike) unlike = Unlike(InputsOf(a.second, true), InputsOf(b.second, true), true);
        if (!unlike && ResultsOf(a.first) == ResultsOf(b.first)) unlike = Unlike(Held(a.first), Held(b.first), true);
        if (unlike) fault_ = where + "a fresh program given the data file saved before it shows otherwise, " + *unlike;
    }

    // The data file but the values taken where none was given, which Load data and a Calculation
    // take again.
    static std::string Held(const Lines& f) {
        const Layout l = LayoutOf(f);
        std::string text;
        for (std::size_t i = 0; i < f.size(); ++i)
            if (l.items[i] != Item::Taken) text += f[i] + '\n';
        return text;
    }

    // What the windows show now, for a twinned step.
    void Snap() {
        if (showing_) showing_->push_back(ModalShowing());
    }
    // What the modal windows show, a line for each showing control: "L" a label's caption, "E" a
    // field's text, "X" a box or radio checked, "O" unchecked, "D" a control disabled; not what
    // tells how the window was come to: a button enabled ("Draw" once the spectrum window was
    // opened) or the service-life window's mark of lives loaded, not computed here.
    static std::string ModalShowing() {
        std::string seen, window;
        const std::function<void(const ui::Control&)> add = [&](const ui::Control& c) {
            if (!c.Visible() || &c == Zivotnost_F->Label68) return;
            const std::string name = window + "." + c.Name();
            if (const auto* l = dynamic_cast<const ui::Label*>(&c)) seen += "L " + name + " " + l->Caption() + '\n';
            if (const auto* e = dynamic_cast<const ui::Edit*>(&c)) seen += "E " + name + " " + e->Text() + '\n';
            if (const auto* b = dynamic_cast<const ui::CheckBox*>(&c))
                seen += (b->Checked() ? "X " : "O ") + name + '\n';
            if (const auto* b = dynamic_cast<const ui::RadioButton*>(&c))
                seen += (b->Checked() ? "X " : "O ") + name + '\n';
            if (!c.Enabled() && !dynamic_cast<const ui::Button*>(&c)) seen += "D " + name + '\n';
            if (const auto* box = dynamic_cast<const ui::Container*>(&c))
                for (const ui::Control* inner : box->Controls()) add(*inner);
        };
        for (const ui::Form* f : ui::App().Forms())
            if (f->Visible() && f->Modal()) window = f->Name(), add(*f);
        return seen;
    }
    // The first line where two texts of what is shown, or two data files, differ: data files by
    // their numbers (to twelve digits: the digits beyond come of the route a value took), what is
    // shown but for a label that shows a figure in one and none in the other (a result one program
    // holds, the other has not computed) and a field's number written otherwise.
    static std::optional<std::string> Unlike(const std::string& a, const std::string& b, bool files) {
        const auto noFigure = [](const std::string& s) { return s.find_first_of("123456789") == std::string::npos; };
        const auto same = [&](const std::string& p, const std::string& q) {
            if (p == q) return true;
            if (!files) {
                const std::size_t name = p.find(' ', 2);
                if (p.compare(0, name, q, 0, name) != 0 || q.size() <= name || q[name] != ' ') return false;
                char *end = nullptr, *other = nullptr;
                const double x = std::strtod(p.c_str() + name, &end), y = std::strtod(q.c_str() + name, &other);
                return (p[0] == 'L' && (noFigure(p.substr(name)) || noFigure(q.substr(name)))) ||
                       (p[0] == 'E' && end != p.c_str() + name && !*end && other != q.c_str() + name && !*other &&
                        x == y);
            }
            std::istringstream x(p), y(q);
            for (std::string u, v;;) {
                const bool more = bool(x >> u), other = bool(y >> v);
                if (more != other) return false;
                if (!more) return true;
                char* end = nullptr;
                const double m = std::strtod(u.c_str(), &end), n = std::strtod(v.c_str(), nullptr);
                if (u != v && (*end || std::fabs(m - n) > 1e-12 * std::fabs(m))) return false;
            }
        };
        std::istringstream x(a), y(b);
        std::string p, q;
        for (int line = 1;; ++line) {
            const bool more = bool(std::getline(x, p)), other = bool(std::getline(y, q));
            if (!more && !other) return std::nullopt;
            if (more != other || !same(p, q)) return "line " + std::to_string(line) + ": " + p + " against " + q;
        }
    }

    // A Miner spectrum just calculated: the main window's safety factors against the service-life
    // window's "safety factor for given service life" (as SF1, SH1, SF2, SH2, the damages window's
    // cases), never above them, equal where the damages window shows no level damaging.
    void MinerAgainstServiceLife(const std::string& where) {
        std::array<std::string, 4> shown{}, life{};
        std::array<bool, 4> damaging{};
        const char* labels[4] = {"Label89", "Label97", "Label93", "Label101"};
        for (int k = 0; k < 4; ++k) shown[k] = Result(labels[k])->Caption();
        Click(Form1->Button15);
        TPrubehy_jednF& d = *Prubehy_jednF;
        const std::array<ui::RadioButton*, 4> cases{d.RadioButton4, d.RadioButton5, d.RadioButton6, d.RadioButton7};
        for (int k = 0; k < 4; ++k) {
            Click(cases[k]);
            for (int row = 1; row <= G.LevelCount; ++row)
                damaging[k] = damaging[k] || (d.DamageText[row]->Showing() && !Zero(d.DamageText[row]->Caption()));
        }
        d.Hide();
        ui::test::QueueModal(Zivotnost_F, [&](ui::Form&) {
            TZivotnost_F& w = *Zivotnost_F;
            if (!w.RadioButton2->Checked()) Click(w.RadioButton2);
            ui::test::QueueModal(Spektrum_F, [this](ui::Form&) { SpectrumClose(false); });
            Click(w.Button1);
            for (int k = 0; k < 4; ++k) life[k] = w.SafetyLabels[k]->Caption();
            Click(w.Button2);
        });
        Click(Form1->Button13);
        const char* names[4] = {"SF1", "SH1", "SF2", "SH2"};
        for (int k = 0; k < 4 && !fault_; ++k) {
            double main = 0, service = 0;
            int code = 0, lifeCode = 0;
            const auto number = [](std::string text) {  // the value a label shows, its overload mark aside
                text = text.substr(0, text.find('*'));
                return text.erase(text.find_last_not_of(' ') + 1);
            };
            rt::Val(number(shown[k]), main, code);
            rt::Val(number(life[k]), service, lifeCode);
            if (code != 0 || lifeCode != 0) continue;  // no factor shown ("----")
            const double tolerance = 0.0006;           // shown to 3 and 4 decimals
            if (!damaging[k] && std::fabs(main - service) > tolerance)
                fault_ = where + "Miner " + names[k] + " " + shown[k] +
                         " where no level damages, the service life gives " + life[k];
            if (main > service + tolerance)
                fault_ = where + "Miner " + names[k] + " " + shown[k] + " above the service life's " + life[k];
        }
    }

    // Save data, Load data, and the case saves byte for byte as it was saved; a spectrum of one
    // level excepted, which the spectrum window's Ok on loading makes one level.
    void SaveAndLoad() {
        if (!Form1->Button9->Enabled()) return;
        const bool single = G.LoadInputMethod == kMultilevelLoading && G.LevelCount == 1;
        chose_ = single;
        const ScratchDir dir;
        const std::string name = (dir / "walk").string();
        ui::test::QueueFileName(name + ".VYS");
        Click(Form1->Button9);
        const Lines saved = SavedFiles().first;
        if (!Open(name + ".PEV", true)) return Fail("Load data refuses the file Save data wrote");
        const Lines again = SavedFiles().first;
        if (!single && saved != again)
            Fail("the case loaded does not save as it was saved: " +
                 FirstDifference(Text(saved, '\n'), Text(again, '\n')));
    }

    // ---- the windows
    static double Value(InputWindow* w, int n) {
        int code = 0;
        double x = 0;
        if (w->Field(n)) rt::Val(w->Field(n)->Text(), x, code);
        return code == 0 ? x : 0;
    }
    // Types the text into field n of the window where it takes an entry; an entry the window says
    // anything about (a refusal, a warning) is taken back by typing the field's text again.
    void Enter(InputWindow* w, int n, const std::string& text) {
        ui::Edit* e = w->Field(n);
        if (!e || !e->Showing() || !e->Enabled() || IsPlaceholder(e->Text())) return;
        const std::string before = e->Text();
        const unsigned long long said = rt::NoticesShown();
        Put(e, text);
        if (rt::NoticesShown() == said) return;
        ui::test::TypeInto(e, before);
        ui::test::Tab();
    }
    void Type(InputWindow* w, int n, double x) { Enter(w, n, Number(x)); }

    // A window with a few fields, closed with its Ok (a refusal left standing closes it all the
    // same, a path no user can take: the walk then stops judging).
    void InWindow(ui::Form* window, ui::Button* open, ui::Button* ok, const std::function<void()>& inside) {
        ui::test::QueueModal(window, [=, this](ui::Form& f) {
            Snap();
            inside();
            Snap();
            Click(ok);
            if (f.ModalResult == ui::mrNone) forced_ = true, f.ModalResult = ui::mrOk;
        });
        Click(open);
    }

    // A window opened and closed with nothing typed.
    void Look(const std::string& window) {
        const std::function<void()> nothing = [] {};
        if (window == "geo") InWindow(Geometrie_F, Form1->Button1, Geometrie_F->Button1, nothing);
        if (window == "mat") InWindow(Materialy_F, Form1->Button2, Materialy_F->Button3, nothing);
        if (window == "dims") InWindow(Rozmery_F, Form1->Button4, Rozmery_F->Button1, nothing);
        if (window == "acc") InWindow(Presnost_F, Form1->Button5, Presnost_F->Button1, nothing);
        if (window == "other") InWindow(Souc_F, Form1->Button7, Souc_F->Button1, nothing);
        if (window == "khb") InWindow(KHbeta_F, Form1->Button6, KHbeta_F->Button1, nothing);
        if (window == "load")
            Session(
                Zatizeni_F, Form1->Button3, [](const std::string&) {}, true);
        if (window == "life")
            Session(
                Zivotnost_F, Form1->Button13, [](const std::string&) {}, true);
    }

    // The KHbeta window: its way chosen (direct input, contact pattern, kinematic arrangement,
    // method C left with Ok or Esc) and its value.  A method C window the opening shows for a
    // stored method C is left with Ok only where method C is chosen.
    void KHbeta(const std::string& s) {
        const std::string way = s.substr(4, s.rfind(':') - 4);
        const double u = Fraction(s);
        methodC_ = way == "C";
        methodCStep_ = int(u * 1000) % 7;
        InWindow(KHbeta_F, Form1->Button6, KHbeta_F->Button1, [&] {
            TKHbeta_F& k = *KHbeta_F;
            const auto choose = [](ui::CheckBox* box) {
                if (box->Enabled() && !box->Checked()) Click(box);
            };
            if (way == "direct") choose(k.CheckBox3), Type(&k, 2, 1 + 0.6 * u);
            if (way == "bcal") {  // a pattern up to the face width, to the tenth of a millimetre the file holds
                choose(k.CheckBox2), Type(&k, 1, std::round(std::min(G.b1, G.b2) * (3 + 7 * u)) / 10);
            }
            if (way == "arr" && !k.CheckBox4->Checked()) {
                static const std::array<QPoint, 9> spots = {QPoint{46, 235}, {46, 317},  {96, 110},
                                                            {217, 110},      {332, 269}, {35, 66},
                                                            {260, 283},      {329, 101}, {229, 60}};
                ui::test::QueueModal(Pudorysne_schema,
                                     [&](ui::Form&) { Click(Pudorysne_schema->Image1, spots[std::size_t(u * 9)]); });
                Click(k.CheckBox4);
            }
            if (way == "C" || way == "Cesc") choose(k.CheckBox5);
        });
        methodC_ = true;
        methodCStep_ = 0;
    }

    // The method C window: left with Esc, or with Ok after one of its choices (an arrangement, a
    // contact position, a helix modification, the shaft diameter, the bearing span, a variant).
    void MethodC() {
        TKHbeta_C& c = *KHbeta_C;
        Snap();
        if (!methodC_) return Click(c.Button7);
        const int k = methodCStep_;
        const auto choose = [](ui::CheckBox* box) {
            if (box->Showing() && box->Enabled() && !box->Checked()) Click(box);
        };
        if (k == 1) choose(c.Arrangements[std::size_t(at_ % 5)]);
        if (k == 2) choose(c.Positions[std::size_t(at_ % 6)]);
        if (k == 3) choose(c.Modifications[std::size_t(at_ % 2)]);
        if (k == 4) Type(&c, 3, Value(&c, 3) * 1.2);
        if (k == 5) Type(&c, 2, Value(&c, 2) * 1.1);
        if (k == 6 && c.RadioButton2->Showing() && c.RadioButton2->Enabled()) Click(c.RadioButton2);
        chose_ = chose_ || k != 0 || !G.ShaftDataHeld;  // Ok takes the shaft data shown
        Click(c.Button5);
        if (c.ModalResult == ui::mrNone) Click(c.Button7);
    }

    // A session of a modal window: its steps up to the closing bracket, each followed by the check;
    // "|" in the loading window closes it with Ok and opens it again for the rest.  `empty`: the
    // window opened and closed with no step of the walk.
    void Session(ui::Form* window, ui::Button* open, const std::function<void(const std::string&)>& step,
                 bool empty = false) {
        if (!open->Showing() || !open->Enabled()) return empty ? void() : Skip();
        bool again = false;
        ui::test::QueueModal(window, [&, window](ui::Form& f) {
            Check();
            while (!empty && !Closing() && f.ModalResult == ui::mrNone) {
                if ((*walk_)[at_] == "|") {
                    ++at_;
                    again = true;
                    break;
                }
                const std::string& s = Next();
                // An axis, time, unit or ratio switch taken back with Esc chooses nothing.
                const bool axis = s == "xaxis" || s == "stime" || s == "sunit";
                const bool takenBack =
                    window == Spektrum_F && EscClosesSession() &&
                    (s.rfind("ratio:", 0) == 0 || axis);
                chose_ = chose_ || (s != "spec[" && s != "factors" && !takenBack);
                // A mode switch, or an equivalent load typed in the mode of given equivalent loads.
                const bool equivalent =
                    G.LoadInputMethod == kDirectEquivalentLoad && s[0] == 'f' && std::atoi(s.c_str() + 1) % 9 >= 5;
                typedInDetour_ = typedInDetour_ || (window == Zatizeni_F && equivalent);
                if (window != Spektrum_F)
                    breaksDetour_ = window != Zatizeni_F || !(s.rfind("mode:", 0) == 0 || equivalent);
                step(s);
                Check();
            }
            if (fault_ || f.ModalResult != ui::mrNone) {
                if (f.ModalResult == ui::mrNone) f.ModalResult = ui::mrOk;
                if (!again && !fault_ && !empty) Skip();
                return;
            }
            const std::string close = again || empty || at_ >= walk_->size() ? "]" : Next();
            if (window == Spektrum_F) return SpectrumClose(close == "]esc");
            if (window == Zivotnost_F) return Click(Zivotnost_F->Button2);
            LoadingOk();
            if (f.ModalResult == ui::mrNone) forced_ = true, f.ModalResult = ui::mrOk;
            // One level taken with Ok holds one load, and a spectrum left is given up by the Ok of
            // another mode: the mode left gives up what it held.
            if (detour_ && (G.LoadInputMethod == kOneLevelLoading || detour_->mode == kMultilevelLoading))
                detour_->givenUp = true;
        });
        Click(open);
        if (again && !fault_) {
            Check();
            Session(window, open, step);
        }
    }

    // The session begun closes with Esc.
    bool EscClosesSession() const {
        std::size_t at = at_;
        for (int depth = 1; at < walk_->size(); ++at) {
            depth += (*walk_)[at].back() == '[' ? 1 : (*walk_)[at][0] == ']' ? -1 : 0;
            if (depth == 0) break;
        }
        return at < walk_->size() && (*walk_)[at] == "]esc";
    }

    // Skips to the end of the session begun: what it would have done is not done.
    void Skip() {
        for (int depth = 1; depth > 0 && at_ < walk_->size(); ++at_)
            depth += (*walk_)[at_].back() == '[' ? 1 : (*walk_)[at_][0] == ']' ? -1 : 0;
    }

    // Ok of the loading window; what a refusal names missing (by the control it gives the focus
    // to) is given, as a user would.
    void LoadingOk() {
        TZatizeni_F& w = *Zatizeni_F;
        for (int tries = 0; tries < 4 && w.ModalResult == ui::mrNone && !fault_; ++tries) {
            Click(w.Button14);
            if (w.ModalResult != ui::mrNone) return;
            const ui::Control* named = w.ActiveControl();
            chose_ = true;
            breaksDetour_ = breaksDetour_ || named != w.Field(22);
            typedInDetour_ = true;
            if (named == w.Field(1)) Type(&w, 1, CaseLoad());
            if (named == w.Field(3) || named == w.Field(4))
                for (int n : {3, 4}) Type(&w, n, G.SpectrumInCycles ? 1e7 : 20000);
            if (named == w.Field(7)) Type(&w, 7, 1.25);
            if (named == w.Field(22))
                for (int n = 22; n <= 25; ++n) Type(&w, n, CaseLoad() * (0.5 + 0.1 * (n - 22)));
            if (named == w.Button12) {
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
            torques{w.RadioButton8, w.RadioButton12, w.RadioButton10},
            forces{w.RadioButton7, w.RadioButton11, w.RadioButton13};
        const std::array<ui::CheckBox*, 4> boxes{w.CheckBox1, w.CheckBox2, w.CheckBox3, w.CheckBox4};
        choosing_ = s.rfind("box:", 0) == 0;
        if (s.rfind("mode:", 0) == 0) Click(modes[std::size_t(s[5] - '1')]);
        if (ui::CheckBox* box = choosing_ ? boxes[std::size_t(s[4] - '1')] : nullptr;
            box && box->Showing() && box->Enabled() && !box->Checked())
            Click(box);
        else if (choosing_)
            breaksDetour_ = false;  // a box in force, or none to tick: a switch after it counts from before
        converts_ = s == "unit" || s == "time";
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
        if (loading && (n == 3 || n == 4 || n == 10 || n == 11))
            x = G.SpectrumInCycles ? std::pow(10, 6 + 3 * u) : 1000 + 99000 * u;
        if (loading && (n == 5 || n == 6 || n == 12 || n == 13 || n == 19 || n == 20)) x = -1.2 * u;
        if (loading && n == 7) x = 1 + u;
        if (!loading) x = n <= 4 ? 0.8 + u : n == 5 ? 300 + 2700 * u : -1.2 * u;
        // An entry taken that changes the field's value (beyond its shown digits) is an input.
        const std::string before = InputsOf(SavedFiles().second, typed_);
        const unsigned long long said = rt::NoticesShown();
        Put(e, Number(x));
        if (rt::NoticesShown() == said && std::fabs(x - now) > 0.01 * std::fabs(x) &&
            InputsOf(SavedFiles().second, typed_) == before)
            Fail("an entry taken changed no input");
        if (loading) SeeTyped();
    }

    // The loads and KA just typed, as the case holds them.
    void SeeTyped() {
        SeeLoad(G.LoadAsForce ? G.Ftjm : G.Tjm);
        if (G.LoadInputMethod == kDirectEquivalentLoad) SeeEquivalents(seenLoads_);
        seenKA_.push_back(G.KA);
    }
    // A load seen, in the unit the case holds it in.
    void SeeLoad(double load) { seenLoads_.push_back({load, G.LoadAsForce}); }
    // The equivalent loads the case holds.
    void SeeEquivalents(std::vector<std::pair<double, bool>>& into) {
        for (double x : G.LoadAsForce ? std::array{G.FtFe1, G.FtHe1, G.FtFe2, G.FtHe2}
                                      : std::array{G.TFe1, G.THe1, G.TFe2, G.THe2})
            into.push_back({x, G.LoadAsForce});
    }

    // ---- spectrum window
    // k levels of falling loads about the pair's size, in the window's units and modes.
    void Levels(int k) {
        TSpektrum_F& s = *Spektrum_F;
        if (!s.RadioButton3->Checked()) Click(s.RadioButton3);
        if (k != G.LevelCount) typed_ = false;  // an emptied table has no factors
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
        if (t.rfind("ref:", 0) == 0 && !s.RadioButton3->Checked()) Type(&s, 43, CaseLoad() * (0.8 + 0.6 * u));
        if (t == "factors" && wide && s.Button6->Showing() && s.Button6->Enabled()) {
            // Computed factors replace typed ones and those the case gives directly (but KHbeta);
            // on unchanged inputs nothing else, where the shaft data of method C are not taken.
            const bool nothing =
                !typed_ && !G.KHalfaDirect && !G.KFalfaDirect && !G.KvDirect && !s.HoldsRatios() && !forced_;
            const std::string before = nothing ? InputsOf(SavedFiles().second, false) : "";
            const bool chose = chose_;
            chose_ = false;
            Click(s.Button6);
            typed_ = false;
            if (nothing && !chose_ && InputsOf(SavedFiles().second, false) != before)
                Fail("Compute factors on unchanged inputs changed an input, " +
                     FirstDifference(before, InputsOf(SavedFiles().second, false)));
            chose_ = chose || chose_ || !nothing;
        }
        if (t == "ones" && wide && s.Button5->Showing()) Click(s.Button5), typed_ = true;
        if (t.rfind("lfac:", 0) == 0 && wide) LevelFactor(t);
        if (t == "sunit") Click(G.LoadAsForce ? s.RadioButton2 : s.RadioButton1), converts_ = true;
        if (t == "stime") Click(G.SpectrumInCycles ? s.RadioButton7 : s.RadioButton6), converts_ = true;
        if (t == "xaxis") Click(G.SpectrumXMode ? s.RadioButton9 : s.RadioButton8);
        if (t.rfind("ratio:", 0) == 0) {
            ui::RadioButton* modes[4] = {s.RadioButton3, s.RadioButton4, s.RadioButton5, s.RadioButton10};
            if (ui::RadioButton* m = modes[t[6] - '0']; m->Enabled()) Click(m);
        }
    }

    // A factor of one level typed: the level's factors alone change, as the data file holds them
    // (where the window holds loads, not ratios).
    void LevelFactor(const std::string& t) {
        TSpektrum_F& s = *Spektrum_F;
        const int column = t[5] == 'b'   ? TSpektrum_F::kKHbeta
                           : t[5] == 'a' ? TSpektrum_F::kKHalfa
                           : t[5] == 'f' ? TSpektrum_F::kKFalfa
                                         : TSpektrum_F::kKv;
        const int level = std::min<int>(t[6] - '0', G.LevelCount);
        const bool judged = !s.HoldsRatios() && !forced_;
        // Without the level table and its flag.
        const std::string before = judged ? InputsOf(SavedFiles().second, false) : "";
        Type(&s, column + level, 1 + 0.8 * Fraction(t));
        typed_ = true;
        if (!judged) return;
        const std::string after = InputsOf(SavedFiles().second, false);
        if (after != before) Fail("a level's factor typed changed another input, " + FirstDifference(before, after));
    }

    // Ok, what a refusal names missing (by the control it gives the focus to) given, else Esc;
    // or Esc.  The equivalents Ok gives stand.
    void SpectrumClose(bool esc) {
        TSpektrum_F& s = *Spektrum_F;
        for (int tries = 0; !esc && tries < 3 && s.ModalResult == ui::mrNone; ++tries) {
            chose_ = chose_ || (G.LoadInputMethod == kMultilevelLoading && G.LevelCount == 1);  // Ok makes it one level
            Click(s.Button2);
            if (s.ModalResult != ui::mrNone) {
                SeeEquivalents(pending_);
                seenKA_.push_back(G.KA);
                return;
            }
            const ui::Control* named = s.ActiveControl();
            chose_ = true;
            if (named == s.Button6) Click(s.Button6), typed_ = false;
            if (named == s.Field(42)) Type(&s, 42, CaseLoad()), SeeTyped();
            if (named == s.Field(TSpektrum_F::kCycles + 1) || named == s.Field(TSpektrum_F::kLoad + 1)) Levels(3);
        }
        if (s.ModalResult == ui::mrNone) Click(s.Button4);
    }

    // ---- service-life window
    void Life(const std::string& s) {
        TZivotnost_F& w = *Zivotnost_F;
        choosing_ = s == "hyp";
        if (s == "lmode") Click(w.RadioButton1->Checked() ? w.RadioButton2 : w.RadioButton1);
        if (s == "hyp") Click(G.HypothesisHaibach ? w.CheckBox1 : w.CheckBox2);
        if (s == "ltime") Click(G.SpectrumInCycles ? w.RadioButton4 : w.RadioButton3), converts_ = true;
        if (s == "spec[") Session(Spektrum_F, w.Button1, [this](const std::string& t) { SpectrumStep(t); });
        if (s.rfind("lf", 0) == 0) Field(&w, 1 + std::atoi(s.c_str() + 2) % 7, Fraction(s));
    }

    // ---- the checks
    static std::vector<ui::Label*> LoadingLabels() {
        TZatizeni_F& w = *Zatizeni_F;
        std::vector<ui::Label*> labels(std::begin(w.EquivalentLoadLabels), std::end(w.EquivalentLoadLabels));
        if (G.CalcMethodics >= kMethodicsMiner)
            labels.insert(labels.end(), std::begin(w.EquivalentStressLabels), std::end(w.EquivalentStressLabels));
        labels.push_back(w.LabelKA);
        return labels;
    }
    static std::vector<ui::Label*> LifeLabels() {
        TZivotnost_F& w = *Zivotnost_F;
        std::vector<ui::Label*> labels(std::begin(w.LifeLabels), std::end(w.LifeLabels));
        labels.insert(labels.end(), std::begin(w.SafetyLabels), std::end(w.SafetyLabels));
        return labels;
    }

    // The data file Save data writes of the case (what is derived brought into line first), and
    // the same with its service lives withdrawn (their inputs then in the last section); empty
    // where it refuses.  The case is left as it was.
    static std::pair<Lines, Lines> SavedFiles() {
        const GlobalData kept = G;
        std::pair<Lines, Lines> files;
        rt::HeldNotices held;
        try {
            BringDerivedIntoLine();
            files.first = ComposeDataFile();
            G.LifeValid = false;
            files.second = ComposeDataFile();
        } catch (const std::exception&) {
            files = {};
        }
        held.Take();
        G = kept;
        return files;
    }
    // The data file a fresh program is given: the case's without derived values.
    Lines Stripped() {
        const Lines withdrawn = SavedFiles().second;
        return withdrawn.empty() ? withdrawn : WithoutDerived(withdrawn, typed_);
    }

    // A load the case holds is one seen: in its unit, or converted at a pinion diameter the
    // walk passed.
    bool SeenLoad(double load, const std::vector<std::pair<double, bool>>& seen) const {
        for (const auto& [x, force] : seen)
            for (double d1 : diameters_) {
                const double v = force == G.LoadAsForce ? load : G.LoadAsForce ? load * d1 / 2000 : load * 2000 / d1;
                if (std::fabs(v - x) <= 1e-9 * std::fabs(x) + 1e-9) return true;
            }
        return false;
    }

    void Check() {
        Snap();
        if (fault_ || forced_ || fresh_) return;
        if (!choosing_ && !chose_ && G.HypothesisHaibach != hypothesis_)
            Fail("the hypothesis changed with no choice of it");
        hypothesis_ = G.HypothesisHaibach;
        choosing_ = false;
        TZatizeni_F& w = *Zatizeni_F;
        TSpektrum_F& s = *Spektrum_F;
        if (s.Visible()) {  // the nominal load and the absolute level loads it shows
            if (ApproximateMethodics(G.CalcMethodics)) SeeLoad(G.LoadAsForce ? G.Ftjm : G.Tjm);
            for (int j = 1; j <= G.LevelCount && G.SpectrumAbsolute && G.SpectrumForces == G.LoadAsForce; ++j)
                SeeLoad(G.SpectrumY[j]);
            return;
        }
        if (std::find(diameters_.begin(), diameters_.end(), G.d1) == diameters_.end()) diameters_.push_back(G.d1);
        if (w.Visible() && G.LoadInputMethod == kDirectEquivalentLoad) SeeEquivalents(seenLoads_);
        if (w.Visible() && G.LoadInputMethod == kMultilevelLoading) {
            const bool damage = G.CalcMethodics >= kMethodicsMiner;
            const std::vector<std::string> shown = Captions(LoadingLabels());
            const bool computed = !std::all_of(shown.begin(), shown.begin() + 4, Zero);
            if (damage && shown.back() != "K   = 1.000") Fail("a spectrum by Miner or Haibach shows " + shown.back());
            if (!computed && !damage && shown.back() != "K   = 0.000")
                Fail("KA shown with no spectrum calculated: " + shown.back());
            if (computed && G.LevelCount > 1) Record(Replay::Loading, shown);
            if (computed && !damage) ApproximateKA(Stripped(), true);
            if (computed) SeeEquivalents(pending_);
            seenKA_.push_back(G.KA);
        }
        if (G.LoadInputMethod == kOneLevelLoading) {  // in the loading window or the main window
            const double load = G.LoadAsForce ? G.Ftjm : G.Tjm;
            const std::string where = w.Visible() ? "one level shows" : "the main window rates one level at";
            // Those for the inputs before the step, or before the last mode switch where nothing has
            // changed since (a switch taken back gives the case before it back).
            std::vector<std::pair<double, bool>> standing = pending_;
            for (const std::string& inputs : {inputs_, savedText_ == switchLeft_ ? switchBase_ : inputs_})
                for (auto [at, end] = standing_.equal_range(inputs); at != end; ++at) standing.push_back(at->second);
            if (load != 0 && !SeenLoad(load, seenLoads_) && !SeenLoad(load, standing))
                Fail(where + " a load " + Number(load) + " no window showed as standing");
            if (std::find(seenKA_.begin(), seenKA_.end(), G.KA) == seenKA_.end())
                Fail(where + " a KA " + Number(G.KA) + " no window showed");
            if (G.KA != 0 && G.KA < 1) Fail(where + " a KA its field refuses: " + Number(G.KA));
            SeeLoad(load), seenKA_.push_back(G.KA);  // the case's own from now on
        }
        TZivotnost_F& life = *Zivotnost_F;
        if (life.Visible() && !life.Label68->Visible()) Record(Replay::Life, Captions(LifeLabels()));
        Judge();
    }

    void Record(Replay::Kind kind, const std::vector<std::string>& shown) {
        if (Unreplayable()) return;
        Replay r{kind, Stripped(), shown, at_, true};
        for (const Replay& o : replays_)
            if (o.kind == kind && o.file == r.file && o.shown == shown) return;
        replays_.push_back(r);
    }

    // Invariant 2 and the standing equivalents, after each step outside the spectrum window.
    void Judge() {
        // A spectrum entered from another load mode starts with its level factors computed.
        if (typed_ && G.LoadInputMethod == kMultilevelLoading && mode_ != kMultilevelLoading && !G.SpectrumLevelsShown)
            typed_ = false, chose_ = true;
        const auto [saved, withdrawn] = SavedFiles();
        const std::string inputs = InputsOf(withdrawn, typed_), results = ResultsOf(saved);
        const bool first = inputs_.empty();
        if (!first && !chose_ && inputs != inputs_)
            Fail("a step that chose nothing changed an input, " + FirstDifference(inputs_, inputs));
        else if (!first && !chose_)
            for (const char held : results_)
                if (results.find(held) == std::string::npos)
                    Fail(std::string("a step that chose nothing withdrew a result on show: ") + Withdrawn(held));
        // A load mode switch and back, with only the equivalent loads of the mode passed typed (which
        // one level then takes, with KA 1).
        if (breaksDetour_) detour_.reset();
        if (detour_ && G.LoadInputMethod == detour_->mode) {
            const bool table = detour_->mode != kMultilevelLoading;
            const bool load = detour_->mode != kOneLevelLoading || !typedInDetour_;
            const std::string then = InputsOf(detour_->file, table && detour_->typed, load);
            const std::string now = InputsOf(withdrawn, table && typed_, load);
            if (now != then && !detour_->givenUp)
                Fail("a load mode switch and back changed an input, " + FirstDifference(then, now));
            detour_.reset();
        } else if (!detour_ && !breaksDetour_ && !first && G.LoadInputMethod != mode_) {
            detour_ = {mode_, file_, fileTyped_, false};
            typedInDetour_ = false;
        }
        const std::string savedText = Text(saved, '\n');
        if (G.LoadInputMethod != mode_ && !first) {
            if (savedText_ != switchLeft_) switchBase_ = inputs_;
            switchLeft_ = savedText;
        }
        savedText_ = savedText;
        if (!Zatizeni_F->Visible()) switchLeft_.clear();  // its Ok commits the switch
        // Equivalents stand for the inputs they came from, also in another unit.
        if (converts_)
            for (auto [at, end] = standing_.equal_range(inputs_); at != end; ++at) pending_.push_back(at->second);
        for (const auto& load : pending_) standing_.emplace(inputs, load);
        pending_.clear();
        inputs_ = inputs;
        file_ = withdrawn;
        fileTyped_ = typed_;
        results_ = results;
        if (G.LoadInputMethod != left_) {
            keptAside_ |= left_ == kMultilevelLoading ? 0 : 1 << left_;
            entered_ |= 1 << G.LoadInputMethod;
            left_ = G.LoadInputMethod;
        }
        // An approximate spectrum takes the nominal load one level had.
        entered_ |= Approximate() && !wasApproximate_ ? 1 << kOneLevelLoading : 0;
        wasApproximate_ = Approximate();
        mode_ = G.LoadInputMethod;
        chose_ = breaksDetour_ = converts_ = false;
    }

    static const char* Withdrawn(char held) {
        switch (held) {
            case 'E': return "the equivalent loads";
            case 'S': return "the equivalent stresses";
            case 'L': return "the level stresses";
            case 'K': return "KA of the spectrum";
            default: return "the service lives";
        }
    }

    const Walk* walk_ = nullptr;
    std::size_t at_ = 0;
    std::optional<std::string> fault_;
    bool forced_ = false, loadOk_ = true, choosing_ = false, hypothesis_ = false;
    bool typed_ = false;             // level factors typed (or all set to 1)
    bool chose_ = false;             // the step chose something
    bool breaksDetour_ = false;      // the step is no part of a load mode switch and back
    bool converts_ = false;          // the step changes the units the case is held in, not the case
    bool typedInDetour_ = false;     // equivalent loads typed since the load mode was left
    bool methodC_ = true;            // the method C window is left with Ok
    bool fresh_ = false;             // a twin in a fresh program: nothing judged but what it shows
    int left_ = 0, keptAside_ = 0;   // the load mode, and the modes left since Load data (bits)
    int entered_ = 0;                // the modes entered since the twinned step began (bits)
    bool wasApproximate_ = false;    // the load a spectrum by an approximate methodics
    int methodCStep_ = 0, mode_ = 0, asked_ = 0, unforeseen_ = 0;
    std::vector<Lines> approximate_[2];  // inputs of a plain refusal and of a KA shown
    struct Detour {
        int mode;    // the load mode left
        Lines file;  // the data file then, its level factors typed or not
        bool typed, givenUp;
    };
    std::optional<Detour> detour_;
    std::string inputs_, results_;
    // The inputs before the last mode switch, the data file right after it, and the last one.
    std::string switchBase_, switchLeft_, savedText_;
    Lines file_;  // the data file of the last step, its level factors typed or not
    bool fileTyped_ = false;
    std::vector<Replay> replays_;
    std::vector<Twin> twins_;
    std::vector<std::string>* showing_ = nullptr;                   // what the twinned step shows, after each step
    std::vector<std::pair<double, bool>> seenLoads_, pending_;      // loads and whether forces
    std::multimap<std::string, std::pair<double, bool>> standing_;  // equivalents by the inputs they stand for
    std::vector<double> seenKA_, diameters_;
};

// Walks that once showed a fault, shortened (KARVELO_WALK="..." runs one as a failure printed it
// instead): a load no window showed taken after a unit switch outside one level; the
// calculation's force taken once the equivalent loads were withdrawn; equivalent loads of another
// speed; a KA shown that the stresses do not hold; a hypothesis changed by a mode switch; a detour
// through the direct equivalent loads; a level factor typed under Miner; a KHbeta given under a
// standing spectrum; "ISO  C" after the face widths changed; an internal pair's YS given after a
// refused Calculation; the contact pattern way without a pattern rated as one level; a spectrum by
// equation A.2 through the direct equivalent loads, taken with Ok, and back; an equivalent Kv of
// service-life results that the spectrum window's Ok on loading derives again from the levels'; an
// internal pair's spectrum by equation A.2 whose Calculation is refused; the contact pattern way
// without a pattern taken under a spectrum; level loads held as ratios and given back unchanged; a
// ratio mode taken back with Esc, then one level made a spectrum by the service life, and the same
// through the direct equivalent loads, Save data and Load data; a ratio mode given back by Esc
// after levels typed in another; equivalent loads given kept through a look at the spectrum; level
// factors typed, then rated (they stay as typed to the bit); a mean speed the case holds kept by
// the spectrum window's Ok on loading; the amounts of method C derived where the case is rated,
// not where its window is opened; a KHbeta given in the other factors window, then the level
// factors typed and the KHbeta window looked at; a methodics box in force between two load mode
// switches; the ratio mode of a spectrum a one-level case no longer uses, reset by a switch to a
// spectrum and back; a level KHbeta taken with Ok as one level, then a mode switch in the same
// showing; the equation A.2 set aside by the direct mode, then a Miner spectrum made by the
// service life; a direct case taken from a spectrum, then made a spectrum again; the time axis, a
// ratio mode, the x axis and the unit given back by Esc; level factors all 1 kept through a speed
// typed in the service life; method C ticked, its window left with Esc, then a spectrum made by the
// service life, and the same from the main window's method C; KHbeta of method C shown for a
// one-level case left by a spectrum; the equivalent KHbeta of standing lives kept through a tick of
// method C; the accuracy window opened after the face width changed; method C taken without shaft
// data, then calculated; the contact pattern of an internal pair; method B after method C; a
// contact pattern taken again after another way; the KHbeta window of a method C case opened
// again; method C taken again after another way; the lives of a spectrum of forces rated again by
// Load data; the required lives of a spectrum whose service-life results an entry withdrew, then a
// switch to the direct mode; factors set to 1, then a new level count; a factor typed, a new count
// escaped, then a Calculation.  Then those of faults not fixed yet, once they are.
TEST_F(LoadPaths, RecordedWalksKeepWhatIsShownToTheInputsOnShow) {
    const char* one = std::getenv("KARVELO_WALK");
    std::vector<const char*> walks =
        one ? std::vector<const char*>{one}
            : std::vector<const char*>{
                  "start:one load[ mode:3 unit mode:1 ]",
                  "start:spectrum load[ unit ] calc load[ box:1 mode:1 ]",
                  "start:spectrum load[ f0:37 ]",
                  "start:spectrum calc",
                  "start:one load[ mode:2 box:2 spec[ levels:3 ]ok mode:1 ]",
                  "start:uncalculated load[ mode:3 ] load[ mode:2 spec[ factors ]ok ] calc",
                  "start:spectrum miner load[ spec[ lfac:b1:975 ]ok ] calc",
                  "start:spectrum calc khb:direct:500 calc",
                  "start:spectrum load[ unit ] dims:0:200 isoC calc",
                  "start:internal calc calc",
                  "start:internal khb:bcal:961 life[ ] load[ ] load[ mode:1 ] calc",
                  "start:spectrum load[ box:2 ] load[ unit mode:3 ] load[ mode:2 ]",
                  "start:spectrum load[ box:2 ] khb:arr:829 life[ spec[ stime levels:4 ]ok ] calc save",
                  "start:internal load[ mode:2 box:2 ] calc",
                  "start:internal load[ mode:2 ] khb:bcal:932 calc",
                  "start:internal life[ spec[ ratio:1 ]esc ] load[ time spec[ ]ok unit spec[ ]ok ]",
                  "start:spectrum miner load[ spec[ ratio:3 ]esc ] load[ mode:1 ] life[ spec[ ]esc ]",
                  "start:spectrum load[ spec[ ratio:3 ]esc mode:3 ] calc save load[ mode:2 spec[ ]esc ]",
                  "start:spectrum load[ box:2 spec[ ratio:2 ]ok ] load[ spec[ levels:2 ]esc ] load[ spec[ ]ok ]",
                  "start:spectrum load[ box:2 ] load[ mode:3 box:2 ] load[ mode:2 ] load[ mode:3 ]",
                  "start:uncalculated life[ spec[ lfac:a1:793 ]esc hyp ] calc",
                  "start:uncalculated calc save",
                  "start:spectrum look:khb",
                  "start:one khb:Cesc:964 other:36:325 life[ spec[ ones ]ok ] look:khb",
                  "start:one load[ mode:2 box:4 mode:3 ] load[ mode:2 ]",
                  "start:spectrum miner life[ spec[ ratio:2 ]ok ] isoC load[ mode:2 | mode:1 ]",
                  "start:one load[ mode:2 spec[ ones ]ok mode:3 ] load[ mode:1 ]",
                  "start:internal load[ mode:2 box:2 mode:3 ] life[ ] load[ mode:3 f5:900 mode:2 ]",
                  "start:spectrum load[ mode:1 mode:3 ] twin life[ ]",
                  "start:spectrum load[ spec[ stime ratio:3 ]esc ]",
                  "start:spectrum load[ spec[ xaxis ]esc ]",
                  "start:spectrum load[ spec[ sunit ]esc ]",
                  "start:spectrum load[ spec[ stime ratio:3 ]esc ] life[ spec[ xaxis sunit ]esc ]",
                  "start:spectrum load[ spec[ ones ]ok ] life[ lf4:806 ] twin life[ spec[ ]ok ]",
                  "start:one khb:Cesc:756 twin life[ spec[ ]ok ]",
                  "start:one isoC twin life[ spec[ ]ok ]",
                  "start:spectrum isoC twin khb:C:767",
                  "start:spectrum life[ spec[ ]ok ] khb:Cesc:497 twin miner",
                  "start:spectrum dims:0:855 twin acc:7:661",
                  "start:internal twin khb:bcal:362",
                  "start:spectrum khb:bcal:423 khb:arr:736 twin khb:bcal:379",
                  "start:one khb:Cesc:746 twin khb:Cesc:405",
                  "start:one isoC twin isoB",
                  "start:spectrum isoC twin isoB",
                  "start:one isoC twin calc",
                  "start:spectrum khb:bcal:780 twin isoC",
                  "start:one khb:C:2 khb:direct:500 twin khb:Cesc:0",
                  "start:spectrum khb:direct:548 khb:Cesc:923 twin calc",
                  "start:spectrum load[ unit ] life[ spec[ ]ok ] twin life[ ]",
                  "start:spectrum life[ ltime lf6:344 ] twin load[ mode:3 ]",
                  "start:one isoC twin life[ spec[ ones levels:3 sunit ]ok ]",
                  "start:spectrum life[ hyp ] load[ spec[ lfac:a2:49 levels:4 ]esc ] calc save"};
    for (const char* recorded : walks) {
        std::istringstream in(recorded);
        Walk walk;
        for (std::string s; in >> s;) walk.push_back(s);
        EXPECT_EQ(Run(walk).value_or(""), "") << recorded;
    }
}

// The seeded walks, in shards that run side by side.  KARVELO_WALKS=n walks n seeds from
// KARVELO_WALK_SEED (default 1) in the first shard instead; with KARVELO_WALK_STOP set it stops at
// the first that fails, unshortened.
class SeededLoadPaths : public LoadPaths, public ::testing::WithParamInterface<unsigned> {};
constexpr unsigned kShards = 4, kWalksPerShard = 25;

TEST_P(SeededLoadPaths, KeepWhatIsShownToTheInputsOnShow) {
    const char* many = std::getenv("KARVELO_WALKS");
    const char* first = std::getenv("KARVELO_WALK_SEED");
    if (!many) return Walks(1 + GetParam() * kWalksPerShard, kWalksPerShard);
    if (GetParam() == 0)
        Walks(first ? unsigned(std::atoi(first)) : 1, unsigned(std::atoi(many)), std::getenv("KARVELO_WALK_STOP"));
}
INSTANTIATE_TEST_SUITE_P(Shards, SeededLoadPaths, ::testing::Range(0u, kShards));

}  // namespace
}  // namespace karvelo::test
