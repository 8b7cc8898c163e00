// The service life of a case through the program's windows: the required safety factors beside
// the computed ones, the lives of the factors shown, and the marks of a life over the static
// strength.
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include "KarveloFixture.h"
#include "karvelo/calc/Odvozene.h"

namespace karvelo::test {
namespace {

using ui::test::Click;

class ServiceLifeCase : public KarveloTest {
protected:
    static void OkIn(ui::Form* window, ui::Button* button) {
        ui::test::QueueModal(window, [button](ui::Form&) { Click(button); });
    }
    // Load data of a spectrum file, its spectrum window left with Ok.
    static void LoadData(const std::string& file) {
        OkIn(Spektrum_F, Spektrum_F->Button2);
        ui::test::QueueFileName(file), Click(Form1->Button10);
    }
    static std::string Stage() {
        return std::string(TEST_SOURCE_ROOT) + "/tests/karvelo/cases/spectrum-then-one-level.PEV";
    }
    // The service-life window opened from the main window, the script run in it, then Back.
    static void InLife(const std::function<void(TZivotnost_F&)>& script) {
        ui::test::QueueModal(Zivotnost_F, [script](ui::Form&) {
            script(*Zivotnost_F);
            Click(Zivotnost_F->Button2);
        });
        Click(Form1->Button13);
    }
    // "Enter spectrum" and its Ok; the lives (or factors) shown.
    static std::vector<std::string> Computed(TZivotnost_F& life, bool lives = true) {
        OkIn(Spektrum_F, Spektrum_F->Button2);
        Click(life.Button1);
        std::vector<std::string> shown;
        for (ui::Label* l : lives ? life.LifeLabels : life.SafetyLabels) shown.push_back(l->Caption());
        return shown;
    }
    static std::vector<std::string> Fields(TZivotnost_F& life) {
        std::vector<std::string> shown;
        for (int k = 1; k <= 4; ++k) shown.push_back(life.Field(k)->Text());
        return shown;
    }
    // Calculation, then Save data.
    void Save(const std::string& name) {
        Click(Form1->Button8);
        ui::test::QueueFileName((dir / (name + ".VYS")).string()), Click(Form1->Button9);
    }
    std::string Path(const std::string& name) const { return (dir / (name + ".PEV")).string(); }
    // The data file with every line `from` made `to` (lines end in CR LF).
    void Rewrite(const std::string& name, const std::string& from, const std::string& to) {
        std::ifstream in(Path(name), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::string s = text.str();
        int n = 0;
        for (size_t at = s.find(from + "\r\n"); at != std::string::npos; at = s.find(from + "\r\n", at + 1), ++n)
            s.replace(at, from.size(), to);
        ASSERT_GT(n, 0);
        std::ofstream(Path(name), std::ios::binary) << s;
    }
    ScratchDir dir;
};

// A typed requirement stays through the other way and back, also saved and loaded there; one not
// above 0 (as files of the previous version may hold it) is shown, its lives withdrawn saying why,
// and rating it is refused naming its field.
TEST_F(ServiceLifeCase, TheRequirementStaysAndNoneAt0IsRated) {
    const std::vector<std::string> typed(4, "1.2300");
    std::vector<std::string> lives;
    LoadData(Stage());
    InLife([&](TZivotnost_F& life) {
        for (int k = 1; k <= 4; ++k) Put(life.Field(k), "1.23");
        lives = Computed(life);
        Click(life.RadioButton2);
        Computed(life, false);
        Click(life.RadioButton1);
        EXPECT_EQ(Fields(life), typed);
        EXPECT_EQ(Computed(life), lives);
        Click(life.RadioButton2);
        Computed(life, false);
    });
    Save("other-way");
    SetUp();
    LoadData(Path("other-way"));
    InLife([&](TZivotnost_F& life) {
        Click(life.RadioButton1);
        EXPECT_EQ(Fields(life), typed);
        EXPECT_EQ(Computed(life), lives);
    });
    Save("zero");
    Rewrite("zero", " 1.23000000000000E+0000", " 0.00000000000000E+0000");

    SetUp();
    LoadData(Path("zero"));
    EXPECT_FALSE(Form1->Panel1->Visible());
    EXPECT_EQ(Messages(), std::vector<std::string>{"The service lives held in the file are not shown: they can not be "
                                                   "computed for its data.\r\rRequired safety factor SF1 must be "
                                                   "greater than 0."});
    ui::test::Notices().Clear();
    InLife([](TZivotnost_F& life) {
        EXPECT_EQ(Fields(life), std::vector<std::string>(4, "0.0000"));
        EXPECT_EQ(life.LifeLabels[0]->Caption(), "  0.0");
        Click(life.Button1);  // no spectrum window
        EXPECT_EQ(Messages(), std::vector<std::string>{"Required safety factor SF1 must be greater than 0."});
        EXPECT_EQ(life.ActiveControl(), life.Field(1));
        EXPECT_FALSE(G.LifeValid);
    });
}

// The factors computed for the spectrum's life are not carried into the requirement; a requirement
// is held as its field shows it, typed or loaded, and the lives shown, saved and loaded are those
// of the factors shown, also where a file holds more digits.
TEST_F(ServiceLifeCase, LivesAreThoseOfTheFactorsShown) {
    std::vector<std::string> factors, lives;
    LoadData(Stage());
    Click(Form1->RadioButton5);  // Miner
    InLife([&](TZivotnost_F& life) {
        Click(life.RadioButton2);
        factors = Computed(life, false);
        Click(life.RadioButton1);
        EXPECT_EQ(Fields(life), std::vector<std::string>(4, "1.0000"));
        EXPECT_EQ(G.SF1required, 1);
        Put(life.Field(1), factors[0] + "4");  // a digit the field does not show
        EXPECT_EQ(G.SF1required, std::stod(factors[0]));
        for (int k = 2; k <= 4; ++k) Put(life.Field(k), factors[k - 1]);
        lives = Computed(life);
    });
    Save("shown");
    // A file of the previous version, which held a requirement with digits no field shows.
    Rewrite("shown", rt::StrReal(std::stod(factors[0])), rt::StrReal(std::stod(factors[0] + "4")));
    SetUp();
    LoadData(Path("shown"));
    EXPECT_TRUE(Form1->Panel1->Visible());  // the lives rated for the factor the field shows
    InLife([&](TZivotnost_F& life) {
        EXPECT_EQ(life.Field(1)->Text(), factors[0]);
        for (int k = 0; k < 4; ++k) EXPECT_EQ(life.LifeLabels[k]->Caption(), lives[k]);
        EXPECT_EQ(Computed(life), lives);
    });
}

// The spectrum the service life makes of a one-level case or of given equivalent loads starts from
// the case's own load (the largest given), speed and cycles as one level, in the program that made
// the case and in a fresh one given it alike (also where the case took the loads from a spectrum,
// whose table it does not hold); a spectrum the case holds is kept.
TEST_F(ServiceLifeCase, ItsSpectrumStartsFromTheCasesOwnLoad) {
    const auto table = [] {  // the spectrum window's count and levels, left with Esc
        const double own = G.LoadInputMethod == kDirectEquivalentLoad ? LargestEquivalentLoad(G)
                           : G.LoadInputMethod == kOneLevelLoading    ? G.Tjm
                                                                      : 0;
        std::vector<std::string> shown;
        InLife([&](TZivotnost_F& life) {
            ui::test::QueueModal(Spektrum_F, [&](ui::Form&) {
                TSpektrum_F& s = *Spektrum_F;
                shown.push_back(s.Edit1->Text());
                for (int j = 1; j <= G.LevelCount; ++j)
                    for (int column : {TSpektrum_F::kLoad, TSpektrum_F::kCycles, TSpektrum_F::kSpeed})
                        shown.push_back(s.LevelField(column, j)->Text());
                Click(s.Button4);
            });
            Click(life.Button1);
        });
        EXPECT_EQ(shown.at(0), own > 0 ? "  1" : "  3");
        EXPECT_EQ(shown.at(1), own > 0 ? rt::Str(own, 7, 1) : "50000.0");
        return shown;
    };
    const auto open = [](const std::string& file) {
        if (file == Stage()) return LoadData(file);
        ui::test::QueueFileName(file), Click(Form1->Button10);
    };
    // One level or equivalent loads given taken from the spectrum case, calculated and saved.
    const auto taken = [&](const std::string& name) {
        LoadData(Stage());
        ui::test::QueueModal(Zatizeni_F, [name](ui::Form&) {
            TZatizeni_F& w = *Zatizeni_F;
            Click(name == "one" ? w.RadioButton3 : w.RadioButton5);
            for (int n = 22; n <= 25 && name == "direct"; ++n) Put(w.Field(n), std::to_string(5000 * (n - 17)));
            Click(w.Button14);
        });
        Click(Form1->Button3);
        Save(name);
    };
    const std::string cases = std::string(TEST_SOURCE_ROOT) + "/tests/karvelo/cases/";
    for (const std::string& file : {Path("one"), Path("direct"), cases + "direct-equivalent-loads.PEV", Stage()}) {
        SCOPED_TRACE(file);
        SetUp();
        if (file == Path("one") || file == Path("direct"))
            taken(file == Path("one") ? "one" : "direct");
        else
            LoadData(Stage()), open(file);
        const std::vector<std::string> running = table();
        SetUp();
        open(file);
        EXPECT_EQ(table(), running);
    }
}

// A life over the static strength (none: it fails at once) keeps its mark wherever it is shown:
// after a unit switch taken back in the spectrum window, whose results stand, and while the lives
// stand without them.
TEST_F(ServiceLifeCase, ALifeKeepsItsOverloadMark) {
    const auto marked = [](TZivotnost_F& life) {
        EXPECT_EQ(life.LifeLabels[1]->Caption(), "  0.0 *");
        EXPECT_EQ(life.LifeLabels[1]->Font().Color, ui::clRed);
        EXPECT_EQ(life.LifeLabels[0]->Caption(), "3.414E+6");
        EXPECT_TRUE(life.WarningLabels[1]->Visible());
    };
    // The program's sample spectrum as the case's, its level factors computed.
    G.LoadInputMethod = kMultilevelLoading, G.SpectrumLevelsShown = false, G.KA = 1;
    InLife([&](TZivotnost_F& life) {
        Computed(life);
        marked(life);
        ui::test::QueueModal(Spektrum_F, [](ui::Form&) {
            Click(Spektrum_F->RadioButton1);  // "Tangent. forces"
            Click(Spektrum_F->Button4);       // Esc
        });
        Click(life.Button1);
        EXPECT_TRUE(SpectrumResultsStand(G));
        marked(life);
        // The level stresses withdrawn, the lives standing: their marks stand with them.
        for (TLevelArray* s : {&G.SigmaF1Level, &G.SigmaH1Level, &G.SigmaF2Level, &G.SigmaH2Level}) s->Fill(0);
        life.Repaint();
        EXPECT_TRUE(G.LifeValid);
        marked(life);
    });
}

// Lives loaded with their case take their marks from the levels of the spectrum evaluated on
// Load data (the file holds the last level's stresses only), and a life of 0 loads as saved.
TEST_F(ServiceLifeCase, LoadedLivesKeepTheirMarks) {
    G.LoadInputMethod = kMultilevelLoading, G.SpectrumLevelsShown = false, G.KA = 1;  // the sample spectrum
    InLife([](TZivotnost_F& life) { Computed(life); });
    Save("marked");
    SetUp();
    LoadData(Path("marked"));
    InLife([](TZivotnost_F& life) {
        EXPECT_EQ(life.LifeLabels[1]->Caption(), "  0.0 *");
        EXPECT_EQ(life.LifeLabels[1]->Font().Color, ui::clRed);
    });
}

// A spectrum of one hour whose peak damages little: its life is the hour repeated 1 / D times, far
// beyond 25,000 repetitions, not "Infin.".
TEST_F(ServiceLifeCase, ALongLifeIsNoInfiniteOne) {
    LoadData(std::string(TEST_SOURCE_ROOT) + "/tests/karvelo/cases/miner-life-beyond-25000.PEV");
    InLife([](TZivotnost_F& life) {
        Click(life.RadioButton1);
        for (int k = 1; k <= 4; ++k) Put(life.Field(k), "1");
        EXPECT_EQ(Computed(life)[0], "47176");  // [h]
        Click(life.RadioButton3);
        EXPECT_EQ(life.LifeLabels[0]->Caption(), "2.831E+9");
    });
}

// Results a file of the previous version holds are shown as this program rates the file's inputs:
// every level lies past its static strength, so no life is carried, after Load data and after a
// Calculation alike; a safety factor computed otherwise is that of the inputs too.
TEST_F(ServiceLifeCase, LoadedLivesAreRatedAgain) {
    LoadData(std::string(TEST_SOURCE_ROOT) + "/tests/karvelo/cases/lives-of-an-earlier-version.PEV");
    const auto none = [](TZivotnost_F& life) {
        for (ui::Label* l : life.LifeLabels) EXPECT_EQ(l->Caption(), "  0.0 *");
    };
    InLife(none);
    Click(Form1->Button8);
    InLife(none);

    std::vector<std::string> factors;
    InLife([&](TZivotnost_F& life) { Click(life.RadioButton2), factors = Computed(life, false); });
    Save("factors");
    Rewrite("factors", rt::StrRealExact(G.SH1life), " 4.72620000000000E+0000");
    SetUp();
    LoadData(Path("factors"));
    InLife([&](TZivotnost_F& life) {
        for (int k = 0; k < 4; ++k) EXPECT_EQ(life.SafetyLabels[k]->Caption(), factors[k]);
    });
}

// A file of lives holds their requirement twice, with the lives and among the inputs (its last four
// lines).  Where a hand edit makes them disagree, the inputs' copy is the case's: the lives shown
// are its own.
TEST_F(ServiceLifeCase, LivesFollowTheRequirementAmongTheInputs) {
    std::vector<std::string> lives;
    LoadData(Stage());
    ui::test::QueueModal(Geometrie_F, [](ui::Form&) {  // a protuberance: an input of the last section
        Put(Geometrie_F->EditField(17), "0.5"), Click(Geometrie_F->Button1);
    });
    Click(Form1->Button1);
    InLife([&](TZivotnost_F& life) {
        for (int k = 1; k <= 4; ++k) Put(life.Field(k), "1.95");
        lives = Computed(life);
        for (int k = 1; k <= 4; ++k) Put(life.Field(k), "2");
        Computed(life);
    });
    Save("edited");
    std::string text;
    {
        std::ifstream in(Path("edited"), std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::string two = rt::StrReal(2) + "\r\n";
    ASSERT_TRUE(text.ends_with(two + two + two + two));
    text.resize(text.size() - 4 * two.size());
    for (int k = 0; k < 4; ++k) text += rt::StrReal(1.95) + "\r\n";
    std::ofstream(Path("edited"), std::ios::binary) << text;
    SetUp();
    LoadData(Path("edited"));
    InLife([&](TZivotnost_F& life) {
        EXPECT_EQ(Fields(life), std::vector<std::string>(4, "1.9500"));
        for (int k = 0; k < 4; ++k) EXPECT_EQ(life.LifeLabels[k]->Caption(), lives[k]);
    });
}

}  // namespace
}  // namespace karvelo::test
